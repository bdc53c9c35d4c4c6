#!/usr/bin/env bash
# Desktop test of the message box on Xvfb: with a sound file missing, the
# game stops with a box titled "Message" that waits for the player and names
# the file as it lies on disk; under the C locale the box shows exactly the
# same picture as under a UTF-8 one (once, C drew the Japanese text as
# garbage). OK ends the game with exit code 1. Skipped (77) where Xvfb or
# xdotool is missing.
#
# usage: desktop_box.sh GAME DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_box.sh GAME DATADIR}
cp -r "${2:?}" "$work/data"
rm "$work/data/wave2/himei3.wav"
need_tools Xvfb xdotool xwd xwininfo od
start_xvfb 1024x768

# Shows the box under the locale $1 and keeps its picture in box_$1.xwd.
box_under() {
    LANG=$1 LC_ALL=$1 start_program "$game" --windowed --data "$work/data"
    local box=""
    for _ in $(seq 300); do
        box=$(xwininfo -root -tree 2>/dev/null | awk '/"Message"/ { print $1; exit }')
        [ -n "$box" ] && break
        kill -0 "$program_pid" 2>/dev/null || fail "$1: the game ended without its box"
        sleep 0.1
    done
    [ -n "$box" ] || fail "$1: no message box within 30 s"
    grep -q "^wave2/himei3.wav " "$work/program.log" || fail "$1: the message does not name wave2/himei3.wav"
    sleep 0.5 # the box draws itself once mapped
    xwd -silent -id "$box" >"$work/box_$1.xwd" || fail "$1: no picture of the box"
    kill -0 "$program_pid" 2>/dev/null || fail "$1: the game did not wait for the box"
    xdotool key --window "$box" Return
    wait_for_exit 100 || fail "$1: the box did not end the game"
    [ "$status" -eq 1 ] || fail "$1: exit code $status, expected 1"
}

box_under C.UTF-8
box_under C
xwd_pixels "$work/box_C.UTF-8.xwd" >"$work/utf8.pixels"
xwd_pixels "$work/box_C.xwd" >"$work/c.pixels"
cmp -s "$work/utf8.pixels" "$work/c.pixels" || fail "the box under C differs from the box under C.UTF-8"
echo "PASS: the box names wave2/himei3.wav, waits, and looks the same under C and C.UTF-8"
