#!/usr/bin/env bash
# The Windows backend alone under Wine on Xvfb, driven by real X input
# through win32_probe.exe: the window shows the frame pixel for pixel;
# clicks, raw mouse motion and keys arrive as the programs' events, F12 as a
# screenshot request and Alt+Enter as neither (it switches to a borderless
# window over the screen, where the frame is letterboxed and scaled, and
# back; --integer-scale keeps it at 1x there); Escape ends with exit code 1; the voices open on a null sound sink
# and, with no sound device at all, keep time by the clock; under a window
# manager the maximised window shows the frame letterboxed, and the window
# pauses while another window has the focus.
# Skipped (77) where Xvfb, xdotool or Wine is missing.
#
# usage: wine_probe.sh WIN32_PROBE.EXE
. "$(dirname "$0")/../desktop/lib.sh"
. "$(dirname "$0")/wine_lib.sh"

probe=${1:?usage: wine_probe.sh WIN32_PROBE.EXE}
here=$(dirname "$0")
need_tools Xvfb xdotool xwd wine wineserver python3 wmctrl xmessage openbox
start_xvfb 1024x768
wine_prefix
python3 "$here/probe_pattern.py" "$work/pattern.png"

# Without a window manager: the frame, input, full screen, the exit code.
start_wine "$probe"
wait_for_window '^qmx probe$'
grep -q "audio open 1 device 1 load 1 first 1 second 0" "$work/program.log" ||
    fail "the voices did not open on the null sink, or a playing voice was started again"
window_size
[ "$win_width,$win_height" = "640,480" ] || fail "the window is ${win_width}x$win_height, expected 640x480"
xwd -silent -id "$window" >"$work/window.xwd"
python3 "$here/../desktop/same_picture.py" "$work/pattern.png" "$work/window.xwd" || fail "the window does not show the frame"

xdotool mousemove --window "$window" 320 240
xdotool click 1
wait_for_output '^mouse 12 0$' 50 || fail "the click did not arrive"
grep -q '^mouse 12 128$' "$work/program.log" || fail "the press did not arrive before the release"
xdotool click 3
wait_for_output '^mouse 13 0$' 50 || fail "the right click did not arrive"
before=$(grep -c '^mouse 0 ' "$work/program.log")
xdotool mousemove_relative 7 0
poll 50 sh -c "[ \$(grep -c '^mouse 0 ' '$work/program.log') -gt $before ]" || fail "raw motion did not arrive"
xdotool key a
wait_for_output '^keyup 65$' 50 || fail "the key A did not arrive"
xdotool key F12
wait_for_output '^screenshot ' 50 || fail "F12 did not ask for a screenshot"
grep -q '^keydown 123$' "$work/program.log" && fail "F12 reached the program as a key"

xdotool key alt+Return
poll 50 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1024x768'" ||
    fail "Alt+Enter did not cover the screen ($(xdotool getwindowgeometry "$window" | tail -n1))"
sleep 0.5
xwd -silent -id "$window" >"$work/fullscreen.xwd"
python3 "$here/../desktop/same_picture.py" "$work/pattern.png" "$work/fullscreen.xwd" ||
    fail "full screen does not show the frame scaled"
xdotool key alt+Return
poll 50 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 640x480'" || fail "Alt+Enter did not come back"
grep -qE '^key(down|up) (13|18)$' "$work/program.log" && fail "Alt+Enter reached the program as keys"

started=$(date +%s%N)
xdotool key Escape
wait_for_exit 100 || fail "the probe did not end within 10 s of Escape"
[ "$status" -eq 1 ] || fail "exit code $status after Escape, expected 1"
echo "probe: ended $((($(date +%s%N) - started) / 1000000)) ms after Escape"

# Full screen at whole multiples only: 1x in the middle of 1024x768, the
# rest black.
start_wine "$probe" --fullscreen --integer-scale
wait_for_window '^qmx probe$'
poll 50 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1024x768'" || fail "--fullscreen did not cover the screen"
sleep 0.5
xwd -silent -id "$window" >"$work/integer.xwd"
[ "$(lit_pixels "$work/integer.xwd" 192 144 832 624)" -eq "$(lit_pixels "$work/window.xwd")" ] &&
    [ "$(lit_pixels "$work/integer.xwd")" -eq "$(lit_pixels "$work/window.xwd")" ] ||
    fail "--integer-scale does not show the frame at 1x in the middle with black bars: $(lit_pixels "$work/integer.xwd" 192 144 832 624) and $(lit_pixels "$work/integer.xwd") lit, $(lit_pixels "$work/window.xwd") at 1x"
xdotool key Escape
wait_for_exit 100 || fail "the full-screen probe did not end"

# No sound device at all: the voices keep time by the clock.
wine_home=$wine_home_silent start_wine "$probe"
wait_for_window '^qmx probe$'
grep -q "audio open 1 device 0 load 1 first 1 second 0" "$work/program.log" ||
    fail "without a sound device the voices did not keep time: $(grep audio "$work/program.log")"
xdotool key Escape
wait_for_exit 100 || fail "the silent probe did not end"

# Under a window manager: another window's focus pauses, the focus back resumes.
start_window_manager
start_wine "$probe"
wait_for_window '^qmx probe$'
# The window manager's maximise: the frame scaled and letterboxed in a window
# that is not 4:3 (the title bar takes some height), the bars black.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz || fail "wmctrl could not maximise"
poll 100 sh -c "xdotool getwindowgeometry $window | grep -qE 'Geometry: 1024x'" || fail "the window was not maximised"
sleep 0.5
xwd -silent -id "$window" >"$work/maximised.xwd"
python3 "$here/../desktop/same_picture.py" "$work/pattern.png" "$work/maximised.xwd" ||
    fail "the maximised window does not show the frame letterboxed"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xmessage -name other "another window" &
other_pid=$!
poll 100 sh -c "[ \"\$(xdotool getactivewindow getwindowname)\" = other ]" || fail "the other window got no focus"
wait_for_output '^paused$' 50 || fail "the probe did not pause without the focus"
kill "$other_pid" 2>/dev/null
xdotool windowactivate --sync "$window" >/dev/null 2>&1
# With the focus back the pause ends: no "paused" line comes for a second.
resumed=0
for _ in $(seq 20); do
    paused_lines=$(grep -c '^paused$' "$work/program.log")
    sleep 1
    if [ "$(grep -c '^paused$' "$work/program.log")" -eq "$paused_lines" ]; then
        resumed=1
        break
    fi
done
[ "$resumed" -eq 1 ] || fail "the probe stayed paused with the focus back"
xdotool key Escape
wait_for_exit 100 || fail "the probe under openbox did not end"
[ "$status" -eq 1 ] || fail "exit code $status after Escape under openbox"
echo "PASS: under Wine the window shows the frame pixel for pixel (window and full screen), input arrives, Alt+Enter and F12 stay the desktop's, Escape exits 1, voices on a null sink and by the clock, focus loss pauses"
