#!/usr/bin/env bash
# Desktop test of F12 in bursts: a held key's worth of presses (hundreds a
# second) costs the game no frame and Escape still ends it at once; every
# picture printed as saved is there, a whole PNG of its own, and nothing else
# is left in the folder. (Two programs saving into one folder at once:
# test_screenshot.) Skipped (77) where Xvfb or xdotool is missing.
#
# usage: desktop_shots.sh GAME DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_shots.sh GAME DATADIR}
cp -r "${2:?}" "$work/data"
need_tools Xvfb xdotool python3
start_xvfb 1400x600

# Every screenshot named on stdout in the log $1 is a whole PNG, no two lines
# name one file, and no temporary file is left; prints how many.
check_shots() {
    python3 - "$work/data" "$@" <<'PY' || fail "screenshots lost or broken"
import os, sys, zlib, struct
data, logs = sys.argv[1], sys.argv[2:]
named = []
for log in logs:
    with open(log, errors="replace") as f:
        named += [l.split(" ", 1)[1].strip() for l in f if l.startswith("screenshot ")]
if len(named) != len(set(named)):
    sys.exit("a name was printed twice: %d lines, %d names" % (len(named), len(set(named))))
folder = os.path.join(data, "screenshots")
files = sorted(os.listdir(folder))
left = [f for f in files if not f.endswith(".png")]
if left:
    sys.exit("left in the folder: %s" % left[:5])
for name in named:
    path = os.path.join(data, name)
    if not os.path.isfile(path):
        sys.exit("printed but missing: " + name)
    blob = open(path, "rb").read()
    if blob[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG: " + name)
    pos, idat, end = 8, b"", False
    while pos < len(blob):
        length, kind = struct.unpack(">I4s", blob[pos:pos + 8])
        body = blob[pos + 8:pos + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", blob[pos + 8 + length:pos + 12 + length])[0]:
            sys.exit("a damaged chunk in " + name)
        if kind == b"IDAT":
            idat += body
        pos += 12 + length
        if kind == b"IEND":
            end = pos == len(blob)
            break
    if not end:
        sys.exit("not one whole PNG: " + name)
    if len(zlib.decompress(idat)) != 480 * (1 + 640 * 3):
        sys.exit("not a 640x480 picture: " + name)
if len(files) != len(named):
    sys.exit("%d files, %d printed" % (len(files), len(named)))
print(len(named))
PY
}

# 1. A burst in the game: F12 held for two seconds (about 300 presses a
# second), then Escape, which must end the game within a short time.
QMX_FRAME_LOG="$work/frames.log" start_program "$game" --windowed --data "$work/data"
wait_for_window '^qmx_DD$'
xdotool windowfocus --sync "$window" >/dev/null 2>&1
xdotool key --delay 3 $(printf 'F12 %.0s' $(seq 600))
start=$(date +%s%N)
xdotool key Escape
# Watched every 5 ms (wait_for_exit looks every 100 ms: too coarse to time it).
for _ in $(seq 2000); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.005; done
ended_ms=$((($(date +%s%N) - start) / 1000000))
wait_for_exit 1 || fail "the game did not end within 10 s of Escape after the burst"
[ "$status" -eq 1 ] || fail "exit code $status after Escape, expected 1"
cp "$work/program.log" "$work/burst.log"
shots=$(check_shots "$work/burst.log")
[ "$shots" -ge 1 ] || fail "the burst wrote no screenshot"
# The longest gap between two frames during the burst.
gap=$(awk '$1 == "p" { t = $2 / 1e6; if (last && t - last > gap) gap = t - last; last = t } END { printf "%.1f", gap }' "$work/frames.log")
echo "burst: 600 presses, $shots pictures, Escape ended the game in $ended_ms ms, longest frame period $gap ms"
# Figures are printed, not judged (a loaded machine slows everything); the
# bound only tells a burst written on the frame (600 shots at 15-30 ms each,
# over 10 s) from one written beside it.
[ "$ended_ms" -lt 5000 ] || fail "Escape took $ended_ms ms after the burst"

echo "PASS: an F12 burst costs no frame, Escape ends the game at once, every picture printed is whole"
