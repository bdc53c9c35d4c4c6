#!/usr/bin/env bash
# Desktop test of the player's settings on Xvfb: with --mouse-speed 0.5, 200
# counts of real X motion reach the game as 100 (the hand moves 150 pixels);
# F6 raises the speed in play, the settings file keeps it, and the next start
# plays at the kept speed; a window resized, then Alt+Enter, open that way
# at the next start. The counts the game took are read from its record
# (--record writes the events after the speed), each measured after two
# presses of M (sound off and on again) that mark where it starts. Skipped
# (77) where Xvfb or xdotool is missing.
#
# usage: desktop_settings.sh GAME DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_settings.sh GAME DATADIR}
cp -r "${2:?}" "$work/data"
need_tools Xvfb xdotool xwd od
start_xvfb 1280x1024
settings=$work/config/settings.ini

# The x counts the record holds after its last M press.
counts_since_mark() {
    awk '$2 == "keydown" && $3 == "0x4D" { sum = 0 }
         $2 == "move" || $2 == "movex" { sum += $3 }
         END { print sum + 0 }' "$1"
}

# True when the record holds at least $2 presses of M.
marked() {
    [ "$(recorded "$1" 'keydown 0x4D')" -ge "$2" ]
}

# Marks the record, moves the mouse 200 counts right in four steps and
# prints the counts the game took.
measure_200() {
    local marks
    marks=$(recorded "$1" 'keydown 0x4D')
    xdotool key m m
    poll 50 marked "$1" $((marks + 2)) || fail "M did not reach the game"
    for _ in 1 2 3 4; do
        xdotool mousemove_relative -- 50 0
        sleep 0.15
    done
    sleep 0.5
    counts_since_mark "$1"
}

start_program "$game" --windowed --mouse-speed 0.5 --settings "$settings" --data "$work/data" --record "$work/one.txt"
wait_for_window '^qmx_DD$'
xdotool mousemove --window "$window" 320 240 click 1
sleep 0.5
[ "$(measure_200 "$work/one.txt")" -eq 100 ] || fail "at speed 0.5, 200 counts did not become 100: $(cat "$work/one.txt")"
xdotool key F6
poll 50 grep -q "mouse_speed = 0.75" "$settings" || fail "F6 did not write the speed: $(cat "$settings" 2>&1)"
[ "$(measure_200 "$work/one.txt")" -eq 150 ] || fail "after F6, 200 counts did not become 150"
press_escape

start_program "$game" --windowed --settings "$settings" --data "$work/data" --record "$work/two.txt"
wait_for_window '^qmx_DD$'
xdotool mousemove --window "$window" 320 240 click 1
sleep 0.5
[ "$(measure_200 "$work/two.txt")" -eq 150 ] || fail "the next start did not keep speed 0.75"
press_escape
grep -q "^fullscreen = false$" "$settings" || fail "the window mode was not kept: $(cat "$settings")"

# The window's size and mode chosen in a run are there in the next.
geometry() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
start_program "$game" --settings "$settings" --data "$work/data"
wait_for_window '^qmx_DD$'
xdotool windowsize "$window" 960 720
poll 50 geometry 960x720 || fail "the window could not be resized"
sleep 0.3
press_escape
grep -q "^window_size = 960x720$" "$settings" || fail "the window's size was not kept: $(cat "$settings")"
start_program "$game" --settings "$settings" --data "$work/data"
wait_for_window '^qmx_DD$'
poll 50 geometry 960x720 || fail "the next start did not open at 960x720 ($(xdotool getwindowgeometry "$window" | tail -n1))"
xdotool windowfocus --sync "$window" >/dev/null 2>&1
xdotool key alt+Return
poll 100 geometry 1280x1024 || fail "Alt+Enter did not fill the display"
press_escape
grep -q "^fullscreen = true$" "$settings" || fail "full screen was not kept: $(cat "$settings")"
start_program "$game" --settings "$settings" --data "$work/data"
wait_for_window '^qmx_DD$'
poll 100 geometry 1280x1024 || fail "the next start did not open in full screen"
press_escape
echo "PASS: 200 counts became 100 at speed 0.5 (the hand 150 pixels), 150 after F6, and 150 again at the next start; the window's size and full screen kept"
