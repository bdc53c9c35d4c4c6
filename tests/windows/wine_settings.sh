#!/usr/bin/env bash
# The Windows game under Wine on Xvfb (no window manager) keeps the display
# as the player left it, and takes names outside the ANSI code page on its
# command line. Every path here is Japanese (Wine's code page is a Western
# one): the data folder, the settings file, the record, and in a headless
# run the script, the trace and a shot.
# - A window opens at the size the settings file gives; resized by X and
#   switched to full screen by Alt+Enter, the file keeps full screen and the
#   new size when Escape ends the game; the next start opens in full screen
#   and Alt+Enter gives back a window of that size, which the file then keeps.
# - --windowed --scale 1 with a settings file in a folder not made yet: the
#   folder and the file are made, with the window mode.
# - Headless, the trace, the record and the shot written under Japanese names
#   are byte for byte those written under plain names.
# Skipped (77) where Xvfb, xdotool or Wine is missing.
#
# usage: wine_settings.sh WINDOWS_BIN_DIR DATA_DIR MAKE_SCRIPT
. "$(dirname "$0")/../desktop/lib.sh"
. "$(dirname "$0")/wine_lib.sh"

bin=${1:?usage: wine_settings.sh WINDOWS_BIN_DIR DATA_DIR MAKE_SCRIPT}
data=${2:?}
make_script=${3:?}
need_tools Xvfb xdotool xwd wine wineserver
start_xvfb 1024x768
wine_prefix

folder="$work/データ"
cp -r "$data" "$folder"
settings="$work/設定/settings.ini"
mkdir -p "$work/設定"
printf '# kept as written\nwindow_size = 800x600\nfullscreen = false\n' >"$settings"

# Waits for the window's geometry to be $1 (WIDTHxHEIGHT); $2 says when.
expect_geometry() {
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: $1\$'" ||
        fail "$2: the window is not $1 ($(xdotool getwindowgeometry "$window" | tail -n1))"
}

# Escape ends the game with 1.
end_game() {
    xdotool key Escape
    wait_for_exit 100 || fail "$1: no end within 10 s of Escape"
    [ "$status" -eq 1 ] || fail "$1: exit code $status after Escape, expected 1"
}

# The settings file holds each line given.
expect_settings() {
    local line
    for line in "$@"; do
        grep -qx "$line" "$settings" || fail "the settings do not say '$line': $(cat "$settings")"
    done
}

# A window of the file's size; resized, then full screen; both kept.
start_wine "$bin/qmx.exe" --data "$folder" --settings "$settings" --record "$work/記録.txt"
wait_for_window '^qmx_DD$'
expect_geometry 800x600 "the first start"
xdotool windowsize "$window" 720 540
expect_geometry 720x540 "the resize"
sleep 0.3
xdotool key alt+Return
expect_geometry 1024x768 "Alt+Enter"
end_game "the first run"
expect_settings "# kept as written" "fullscreen = true" "window_size = 720x540"
grep -q "keydown ESCAPE" "$work/記録.txt" || fail "the record under a Japanese name lacks the Escape"

# The next start: full screen, and Alt+Enter gives back the 720x540 window.
start_wine "$bin/qmx.exe" --data "$folder" --settings "$settings"
wait_for_window '^qmx_DD$'
expect_geometry 1024x768 "the second start"
xdotool key alt+Return
expect_geometry 720x540 "Alt+Enter in the second run"
end_game "the second run"
expect_settings "fullscreen = false" "window_size = 720x540"

# The command line wins; a settings folder not made yet is made.
settings="$work/新しい設定/settings.ini"
start_wine "$bin/qmx.exe" --windowed --scale 1 --data "$folder" --settings "$settings"
wait_for_window '^qmx_DD$'
expect_geometry 640x480 "--windowed --scale 1"
end_game "the third run"
[ -f "$settings" ] || fail "no settings file was made in a new folder with a Japanese name"
expect_settings "fullscreen = false"

# Headless: the same outputs under Japanese names as under plain ones.
"$make_script" game 7 60 >"$work/script.txt"
cp "$work/script.txt" "$work/スクリプト.txt"
headless() { # SCRIPT TRACE RECORD SHOT
    HOME=$wine_home_silent wine "$bin/qmx.exe" --headless --frames 60 --data "$folder" --script "$1" \
        --trace "$2" --record "$3" --shot "40:$4" >>"$work/headless.log" 2>&1 ||
        fail "the headless run with $1 failed: $(cat "$work/headless.log")"
}
headless "$work/script.txt" "$work/trace.jsonl" "$work/record.txt" "$work/shot.png"
headless "$work/スクリプト.txt" "$work/トレース.jsonl" "$work/記録2.txt" "$work/画面.png"
cmp "$work/trace.jsonl" "$work/トレース.jsonl" || fail "the trace under a Japanese name differs"
cmp "$work/record.txt" "$work/記録2.txt" || fail "the record under a Japanese name differs"
cmp "$work/shot.png" "$work/画面.png" || fail "the shot under a Japanese name differs"
[ -s "$work/trace.jsonl" ] && [ -s "$work/shot.png" ] || fail "the headless run wrote nothing"
echo "PASS: under Wine the game opens at the kept size, keeps a resize and Alt+Enter's full screen and opens so again; a new settings folder is made; data, settings, script, trace, record and shot under Japanese names work"
