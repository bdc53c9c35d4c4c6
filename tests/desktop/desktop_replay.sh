#!/usr/bin/env bash
# Desktop test of record and replay on Xvfb: a score attack played with real
# X input is recorded (--record, its seed in the first line) together with
# its trace; the record replayed headless, and replayed in a real window at
# real speed (--script without --headless), gives the very same trace, line
# for line, to the Escape that ended it. Skipped (77) where Xvfb or xdotool
# is missing.
#
# usage: desktop_replay.sh GAME DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_replay.sh GAME DATADIR}
cp -r "${2:?}" "$work/data"
need_tools Xvfb xdotool xwd od
start_xvfb 1024x768

start_program "$game" --windowed --data "$work/data" --record "$work/record.txt" --trace "$work/live.jsonl"
wait_for_window '^qmx_DD$'
# Score attack (a right click on the title: the readouts that real time
# changes are shown only while the right button is held in play).
xdotool mousemove --window "$window" 320 240 click 3
poll 100 grep -q "release right" "$work/record.txt" || fail "the right click did not reach the game"
for step in 1 2 3 4 5 6; do
    xdotool mousemove_relative -- $((step * 7)) $((20 - step * 5))
    sleep 0.1
done
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove_relative -- $((step % 2 ? 25 : -25)) $((step % 3 ? 10 : -12))
    sleep 0.05
done
xdotool mouseup 1 key B
sleep 0.5
press_escape
head -n1 "$work/record.txt" | grep -qE '^0 seed [0-9]+$' || fail "the record does not open with its seed"
[ "$(recorded "$work/record.txt" 'press left')" -eq 1 ] || fail "the record lacks the drag: $(cat "$work/record.txt")"

"$game" --headless --frames 100000 --data "$work/data" --script "$work/record.txt" \
    --trace "$work/headless.jsonl" >"$work/headless.log" 2>&1
[ $? -eq 1 ] || fail "the headless replay did not end with Escape's exit code 1"
cmp -s "$work/live.jsonl" "$work/headless.jsonl" ||
    fail "the headless replay differs: $(diff "$work/live.jsonl" "$work/headless.jsonl" | head -c 600)"

start_program "$game" --windowed --data "$work/data" --script "$work/record.txt" --trace "$work/replay.jsonl"
wait_for_exit 600 || fail "the replay in the window did not end within 60 s"
[ "$status" -eq 1 ] || fail "the replay in the window ended with exit code $status"
cmp -s "$work/live.jsonl" "$work/replay.jsonl" ||
    fail "the replay in the window differs: $(diff "$work/live.jsonl" "$work/replay.jsonl" | head -c 600)"
echo "PASS: a recorded score attack of $(wc -l <"$work/live.jsonl") frames replays to the same trace, headless and in the window"
