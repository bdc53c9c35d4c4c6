#!/usr/bin/env bash
# Desktop test of what the editor tells its author outside the frame, on the
# real SDL backend under Xvfb: the window's title names the enemy on show
# (after the right arrow, the next one) and marks rectangles that differ from
# the enemy file; holding B on SAVE shows a notice over the picture, so that
# the window differs from the F12 screenshot of the frame in the notices'
# band only, and about two seconds later the window is the frame again.
# Skipped (77) where Xvfb or xdotool is missing.
#
# usage: desktop_editor.sh EDITOR DATADIR
. "$(dirname "$0")/lib.sh"

editor=${1:?usage: desktop_editor.sh EDITOR DATADIR}
cp -r "${2:?}" "$work/data"
need_tools Xvfb xdotool xwd od python3
start_xvfb 1024x768
region="$(dirname "$0")/notice_region.py"

title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }

# Holds key $1 for a few frames.
hold_key() {
    xdotool keydown "$1"
    sleep 0.2
    xdotool keyup "$1"
}

# F12's screenshot of the frame, moved to $1.
take_shot() {
    rm -f "$work"/data/screenshots/*.png
    xdotool key F12
    poll 100 sh -c "ls '$work'/data/screenshots/*.png" || fail "F12 wrote no screenshot"
    mv "$(ls "$work"/data/screenshots/*.png | head -n1)" "$1"
}

start_program "$editor" --windowed --scale 1 --lang en --data "$work/data"
wait_for_window '^ubek_XQ'
xdotool windowfocus --sync "$window" >/dev/null 2>&1
poll 100 title_is "ubek_XQ  enemy 0" || fail "title '$(xdotool getwindowname "$window")', expected the enemy 0"

xdotool key Right
poll 100 title_is "ubek_XQ  enemy 1" || fail "after Right: title '$(xdotool getwindowname "$window")'"

# A rectangle moved: the title marks it; LOAD brings the file back.
xdotool key Down Down Down
sleep 0.3
xdotool mousemove --window "$window" 300 300 click 1
poll 100 title_is "ubek_XQ  enemy 1 *" || fail "after an edit: title '$(xdotool getwindowname "$window")'"
xdotool key Up Up
sleep 0.3
hold_key b
poll 100 title_is "ubek_XQ  enemy 1" || fail "after LOAD: title '$(xdotool getwindowname "$window")'"

# SAVE: the notice over the picture, never in the frame.
xdotool key Up
sleep 3 # the LOAD notices are gone
hold_key b
take_shot "$work/saved.png"
xwd -silent -id "$window" >"$work/saved.xwd" || fail "no picture of the window"
python3 "$region" --notice "$work/saved.png" "$work/saved.xwd" >"$work/saved.txt" ||
    fail "SAVE showed no notice over the picture: $(cat "$work/saved.txt")"
same=""
for _ in $(seq 50); do
    xwd -silent -id "$window" >"$work/after.xwd" || fail "no picture of the window"
    if python3 "$region" --same "$work/saved.png" "$work/after.xwd" >"$work/after.txt"; then
        same=yes
        break
    fi
    sleep 0.1
done
[ -n "$same" ] || fail "the notice stayed: $(cat "$work/after.txt")"
press_escape

echo "PASS: the title names the enemy and marks unsaved rectangles; SAVE's notice: $(cat "$work/saved.txt"), then gone"
