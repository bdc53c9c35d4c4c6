#!/usr/bin/env bash
# The replay set (tests/replay/) played by the Windows programs under Wine,
# headless: every trace, exit code, printed line and written file must give
# the digest committed for Linux. Screenshots are compared where the digests
# are of their decoded pixels (tests/replay/output_digests.py); digests of a
# PNG file's own bytes differ between encoders and are then left out.
# Skipped (77) where Wine is missing.
#
# usage: wine_replay.sh WINDOWS_BIN_DIR MAKE_SCRIPT DATA_DIR
set -euo pipefail
windows_bin=$(cd "${1:?usage: wine_replay.sh WINDOWS_BIN_DIR MAKE_SCRIPT DATA_DIR}" && pwd)
make_script=${2:?}
data=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }
work=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "${QMX_WINE_PREFIX:-}" ] && [ -d "$QMX_WINE_PREFIX/drive_c" ]; then
    export WINEPREFIX=$QMX_WINE_PREFIX
else
    export WINEPREFIX=$work/prefix
    wineboot -i >/dev/null 2>&1
fi
wineserver -p 30
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

# The programs as run_replays.sh calls them, each a Windows program under
# Wine (which maps the Linux paths of the arguments to its drive Z:).
mkdir -p "$work/bin"
for pair in game:qmx editor:qmx-editor; do
    printf '#!/bin/sh\nexec wine "%s/%s.exe" "$@"\n' "$windows_bin" "${pair#*:}" >"$work/bin/${pair%%:*}"
    chmod +x "$work/bin/${pair%%:*}"
done
started=$(date +%s)
"$here/../replay/run_replays.sh" "$make_script" "$work/bin" "$data" "$work/run"
seconds=$(($(date +%s) - started))

# PNG lines are compared only where the digests are of pixels.
compare() { grep -v '\.png$' "$1" || true; }
if [ -f "$here/../replay/output_digests.py" ]; then
    compare() { cat "$1"; }
fi
if ! diff -u <(compare "$here/../replay/expected_digests.txt") <(compare "$work/run/digests.txt"); then
    kept=${TMPDIR:-/tmp}/qmx_wine_replay_failure
    rm -rf "$kept" && cp -r "$work/run" "$kept"
    echo "FAIL: under Wine the replays differ from the Linux digests; outputs kept in $kept"
    exit 1
fi
echo "PASS: $(compare "$work/run/digests.txt" | wc -l) replay outputs under Wine as on Linux ($seconds s)"
