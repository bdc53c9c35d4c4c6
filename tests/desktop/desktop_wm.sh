#!/usr/bin/env bash
# Desktop test of the game under a window manager (openbox) on Xvfb, driven
# by real X input: the window manager's maximise shows the whole frame
# scaled, not a 640x480 corner of it; when another window takes the focus the
# game pauses (no frame runs, so the score-attack clock stands still), shows
# its frame dimmed, and takes no input, even from a pointer moved and a wheel
# turned over it; with the focus back it goes on where it stopped, without a jump of
# the hand. Skipped (77) where Xvfb or xdotool is missing.
#
# usage: desktop_wm.sh GAME DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_wm.sh GAME DATADIR}
cp -r "${2:?}" "$work/data"
need_tools Xvfb xdotool xwd od
start_xvfb 1024x768
start_window_manager

start_program "$game" --windowed --seed 7 --data "$work/data" --record "$work/game.txt" --trace "$work/game.jsonl"
wait_for_window '^qmx_DD$'
xwd -silent -id "$window" >"$work/window.xwd"
before=$(lit_pixels "$work/window.xwd")

# The window manager's maximise: the frame scaled into the larger window.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz || fail "wmctrl could not maximise"
poll 100 sh -c "xdotool getwindowgeometry $window | grep -qE 'Geometry: (9[0-9][0-9]|10[0-9][0-9])x'" ||
    fail "the window was not maximised ($(xdotool getwindowgeometry "$window" | tail -n1))"
after=0
for _ in $(seq 50); do
    xwd -silent -id "$window" >"$work/maximised.xwd"
    after=$(lit_pixels "$work/maximised.xwd")
    [ "$after" -gt $((before * 2)) ] && break
    sleep 0.1
done
[ "$after" -gt $((before * 2)) ] || fail "maximised, the window shows $after lit pixels, at 1x $before"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz

# Score attack, then a move of the hand the record dates.
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool mousemove --window "$window" 320 240 click 3
poll 100 grep -q "release right" "$work/game.txt" || fail "the right click did not reach the game"
xdotool mousemove_relative 10 0
poll 100 grep -q "movex" "$work/game.txt" || fail "the move did not reach the game"
lines_before=$(wc -l <"$work/game.txt")
xwd -silent -id "$window" >"$work/playing.xwd"

# Another window takes the focus for three seconds.
xmessage -name other "another window" &
other_pid=$!
poll 100 sh -c "[ \"\$(xdotool getactivewindow getwindowname)\" = other ]" || fail "the other window got no focus"
away=$(date +%s%N)
# The pointer moved and the wheel turned over the game (a click would give
# it the focus back).
for x in 100 300 500; do xdotool mousemove --window "$window" "$x" 200; done
xdotool click 4 click 5
sleep 3
xwd -silent -id "$window" >"$work/paused.xwd"
[ "$(wc -l <"$work/game.txt")" -eq "$lines_before" ] || fail "input reached the game without focus: $(tail -n +"$((lines_before + 1))" "$work/game.txt" | tr '\n' ' ')"
[ "$(brightness "$work/paused.xwd")" -lt $(($(brightness "$work/playing.xwd") * 2 / 3)) ] ||
    fail "the paused game is not shown dimmed"
kill "$other_pid" 2>/dev/null

xdotool windowactivate --sync "$window" >/dev/null 2>&1
poll 100 sh -c "[ \"\$(xdotool getactivewindow)\" = $window ]" || fail "the game did not get the focus back"
xdotool mousemove_relative 10 0
poll 100 sh -c "[ \$(grep -c movex '$work/game.txt') -ge 2 ]" || fail "the move after the pause did not reach the game"
back=$(date +%s%N)
press_escape

# More than three seconds went by between the two moves; the frames
# between them are only those before and after the pause.
first=$(grep movex "$work/game.txt" | head -n1 | cut -d' ' -f1)
second=$(grep movex "$work/game.txt" | tail -n1 | cut -d' ' -f1)
seconds_between=$(((back - away) / 1000000000))
[ "$seconds_between" -ge 3 ] || fail "the pause lasted only $seconds_between s"
[ $((second - first)) -lt 50 ] || fail "$((second - first)) frames ran between the moves around a 3 s pause"
# No jump of the hand: from 200, two moves of 10 counts, 15 pixels each.
grep -q "\"frame\":$second,\"mouse\":{\"x\":230," "$work/game.jsonl" ||
    fail "the hand is not where two moves put it: $(grep "\"frame\":$second," "$work/game.jsonl" | cut -c1-80)"
echo "PASS: maximised shows the scaled frame; focus loss pauses the game dimmed, without input; play goes on without a jump"
