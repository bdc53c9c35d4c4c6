#!/usr/bin/env bash
# Both Windows programs under Wine on Xvfb (no window manager), driven by
# real X input: the window shows the F12 screenshot's frame pixel for pixel,
# at 1x and in Alt+Enter's full screen; a click (shorter than a frame) on the
# title starts normal mode; the editor's title names its enemy; neither F12 nor Alt+Enter reaches the program as
# a key; Escape ends it with exit code 1. With a sound file missing the game
# stops with its message box naming the file, and OK ends it with exit code
# 1. On an ALSA null sink the game's voices open in DirectSound and a scream
# is started (a replayed script tears a part; Wine's own trace of DirectSound
# shows the buffers made and played). Skipped (77) where Xvfb, xdotool or
# Wine is missing.
#
# usage: wine_game.sh WINDOWS_BIN_DIR DATA_DIR MAKE_SCRIPT
. "$(dirname "$0")/../desktop/lib.sh"
. "$(dirname "$0")/wine_lib.sh"

bin=${1:?usage: wine_game.sh WINDOWS_BIN_DIR DATA_DIR MAKE_SCRIPT}
data=${2:?}
make_script=${3:?}
here=$(dirname "$0")
need_tools Xvfb xdotool xwd wine wineserver python3
start_xvfb 1024x768
wine_prefix

fresh_data() {
    rm -rf "$work/data" && cp -r "$data" "$work/data"
}

# F12's screenshot and the window's picture are the same frame; so is full
# screen, scaled. $1 names the program.
check_picture() {
    local name=$1
    window_size
    [ "$win_width,$win_height" = "640,480" ] || fail "$name: window of ${win_width}x$win_height"
    xdotool key F12
    poll 100 sh -c "ls '$work'/data/screenshots/*.png" || fail "$name: F12 wrote no screenshot"
    local shot
    shot=$(ls "$work"/data/screenshots/*.png | head -n1)
    mv "$shot" "$work/${name}_shot.png"
    xwd -silent -id "$window" >"$work/${name}_window.xwd"
    python3 "$here/../desktop/same_picture.py" "$work/${name}_shot.png" "$work/${name}_window.xwd" ||
        fail "$name: the window does not show the screenshot's frame"
    xdotool key alt+Return
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1024x768'" ||
        fail "$name: Alt+Enter did not fill the display ($(xdotool getwindowgeometry "$window" | tail -n1))"
    sleep 0.5
    xwd -silent -id "$window" >"$work/${name}_full.xwd"
    python3 "$here/../desktop/same_picture.py" "$work/${name}_shot.png" "$work/${name}_full.xwd" ||
        fail "$name: full screen does not show the screenshot's frame scaled"
    xdotool key alt+Return
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 640x480'" ||
        fail "$name: a second Alt+Enter did not give the window back"
}

# Escape ends the program with 1; nothing but it reached the program as a key.
check_escape() {
    local name=$1 record=$2
    xdotool key Escape
    wait_for_exit 100 || fail "$name: no end within 10 s of Escape"
    [ "$status" -eq 1 ] || fail "$name: exit code $status after Escape, expected 1"
    [ "$(recorded "$record" 'key(down|up)')" -eq 1 ] && [ "$(recorded "$record" 'keydown ESCAPE')" -eq 1 ] ||
        fail "$name: keys reached the program: $(grep key "$record" | tr '\n' ' ')"
}

# The game: picture, full screen, a click on the title, Escape.
fresh_data
start_wine "$bin/qmx.exe" --windowed --data "$work/data" --record "$work/game.txt" --trace "$work/game.jsonl"
wait_for_window '^qmx_DD$'
check_picture game
xdotool mousemove --window "$window" 320 240 click 1
poll 100 grep -q "release left" "$work/game.txt" || fail "the click did not reach the game"
poll 100 grep -q '"mode":1' "$work/game.jsonl" || fail "the click did not start normal mode"
check_escape game "$work/game.txt"

# The editor: picture, full screen, Escape.
fresh_data
start_wine "$bin/qmx-editor.exe" --windowed --lang en --data "$work/data" --record "$work/editor.txt"
wait_for_window '^ubek_XQ'
# The title, set while the editor runs, names the enemy being edited.
poll 100 sh -c "[ \"\$(xdotool getwindowname $window)\" = 'ubek_XQ  enemy 0' ]" ||
    fail "editor: the title is '$(xdotool getwindowname "$window")', not the enemy 0's"
check_picture editor
check_escape editor "$work/editor.txt"

# A sound file missing: the box names it and waits; OK ends the game with 1.
fresh_data
rm "$work/data/wave2/himei3.wav"
start_wine "$bin/qmx.exe" --windowed --data "$work/data"
box=""
for _ in $(seq 300); do
    box=$(xdotool search --name '^Message$' 2>/dev/null | head -n1)
    [ -n "$box" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the game ended without its box"
    sleep 0.1
done
[ -n "$box" ] || fail "no message box within 30 s"
grep -qE '^wave2[/\\]himei3\.wav ' "$work/program.log" || fail "the message does not name wave2/himei3.wav"
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the game did not wait for the box"
xdotool key --window "$box" Return
wait_for_exit 100 || fail "OK in the box did not end the game"
[ "$status" -eq 1 ] || fail "exit code $status after the box, expected 1"

# Sound on the null sink: a script replayed in the window tears a part at
# frame 323 (seed 11), which screams.
fresh_data
"$make_script" game 11 400 >"$work/script.txt"
WINEDEBUG=-all,trace+dsound start_wine "$bin/qmx.exe" --windowed --data "$work/data" --seed 11 \
    --script "$work/script.txt" --trace "$work/sound.jsonl"
poll 1200 grep -qE '"buffer":(1[2-9]|2[0-9]),"started":true' "$work/sound.jsonl" ||
    fail "no scream was started within 120 s"
window=$(xdotool search --name '^qmx_DD$' | head -n1)
xdotool key Escape
wait_for_exit 100 || fail "the sound run did not end"
buffers=$(grep -cE 'IDirectSound8?Impl_CreateSoundBuffer' "$work/program.log" || true)
plays=$(grep -c 'IDirectSoundBufferImpl_Play' "$work/program.log" || true)
[ "$buffers" -ge 12 ] || fail "DirectSound made $buffers sound buffers, not one for each of the bank's voices"
[ "$plays" -ge 1 ] || fail "DirectSound played nothing"
echo "PASS: under Wine both programs show F12's frame pixel for pixel (window and full screen), a click starts normal mode, F12 and Alt+Enter stay the desktop's, Escape exits 1; a missing sound stops with its box and exit 1; $buffers DirectSound buffers made and $plays played on the null sink"
