#!/usr/bin/env bash
# Desktop test of both programs on a bare X server (no window manager), the
# real SDL backend driven by real X input: the window fits the desktop and
# shows a picture; `xdotool click 1` (a click shorter than a frame) starts the
# game from the title; F12 writes a PNG into screenshots/ in both programs;
# Alt+Enter fills the display and comes back, in both programs; neither F12
# nor Alt+Enter reaches a program as a key (the --record file tells what
# reached it); Escape ends each with exit code 1. On the title screen, whose
# frames do not change, the game presents its first frame only (its frame log
# tells), and draws again what another window covered. Skipped (77) where
# Xvfb or xdotool is missing.
#
# usage: desktop_game.sh GAME EDITOR DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_game.sh GAME EDITOR DATADIR}
editor=${2:?}
cp -r "${3:?}" "$work/data"
need_tools Xvfb xdotool xwd od xmessage
start_xvfb 1024x768

# The window, its picture and its keys, for one program; $1 its name.
check_desktop_keys() {
    local name=$1 record=$2
    window_size
    # 2x would not fit 1024x768: the window opens at 1x.
    [ "$win_width" -eq 640 ] && [ "$win_height" -eq 480 ] || fail "$name: window of ${win_width}x${win_height}"

    xdotool windowfocus --sync "$window" >/dev/null 2>&1
    xdotool key F12
    poll 100 sh -c "ls '$work'/data/screenshots/*.png" || fail "$name: F12 wrote no screenshot"
    local shot
    shot=$(ls "$work"/data/screenshots/*.png | head -n1)
    [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$name: $shot is no PNG"
    mv "$shot" "$work/${name}_screenshot.png"

    xwd -silent -id "$window" >"$work/${name}_window.xwd" || fail "$name: no screenshot of the window"
    xdotool key alt+Return
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1024x768'" ||
        fail "$name: Alt+Enter did not fill the display ($(xdotool getwindowgeometry "$window" | tail -n1))"
    # The whole frame, scaled 1.6 times: about 2.56 times the lit pixels
    # (a frame left at 1x in a corner would have no more than before).
    local before after=0
    before=$(lit_pixels "$work/${name}_window.xwd")
    for _ in $(seq 50); do
        xwd -silent -id "$window" >"$work/${name}_full.xwd" || fail "$name: no screenshot in full screen"
        after=$(lit_pixels "$work/${name}_full.xwd")
        [ "$after" -gt $((before * 2)) ] && break
        sleep 0.1
    done
    [ "$after" -gt $((before * 2)) ] || fail "$name: full screen shows $after lit pixels, the window $before"
    xdotool key alt+Return
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 640x480'" ||
        fail "$name: a second Alt+Enter did not give the window back"

    press_escape
    # Nothing but the Escape that ended it was a key to the program.
    [ "$(recorded "$record" 'key(down|up)')" -eq 1 ] && [ "$(recorded "$record" 'keydown ESCAPE')" -eq 1 ] ||
        fail "$name: keys reached the program: $(grep key "$record" | tr '\n' ' ')"
}

# The title screen: the same frame again and again. Another window covers
# part of it and goes: the part it covered is drawn again.
QMX_FRAME_LOG="$work/title.log" start_program "$game" --windowed --data "$work/data"
wait_for_window '^qmx_DD$'
# The pointer stays over the game, away from the other window, so the game
# keeps the focus (no pause, which would present a picture of its own).
xdotool mousemove --window "$window" 600 440
sleep 1
xwd -silent -id "$window" >"$work/title.xwd"
xmessage -name cover -geometry 300x200+200+150 "a window over the game" &
cover_pid=$!
poll 100 xdotool search --onlyvisible --name '^cover$' || fail "the covering window did not appear"
kill "$cover_pid"
poll 50 sh -c "xwd -silent -id $window >'$work/uncovered.xwd' && cmp -s '$work/title.xwd' '$work/uncovered.xwd'" ||
    fail "the part of the title another window covered was not drawn again"
press_escape
frames=$(grep -c '^p ' "$work/title.log")
shown=$(grep -c '^p .* 1$' "$work/title.log")
[ "$frames" -ge 20 ] && [ "$shown" -le 2 ] || fail "title: $shown of $frames frames presented"

start_program "$game" --windowed --data "$work/data" --record "$work/game.txt" --trace "$work/game.jsonl"
wait_for_window '^qmx_DD$'
# A click of xdotool lasts well under a frame; it starts normal mode.
xdotool mousemove --window "$window" 320 240 click 1
poll 100 grep -q "release left" "$work/game.txt" || fail "the click did not reach the game"
check_desktop_keys game "$work/game.txt"
grep -q '"mode":1' "$work/game.jsonl" || fail "the click did not start the game from the title"

start_program "$editor" --windowed --data "$work/data" --record "$work/editor.txt"
wait_for_window '^ubek_XQ'
check_desktop_keys editor "$work/editor.txt"

echo "PASS: windows fit the desktop; a click starts the game; F12 and Alt+Enter work in both programs, no key of theirs reaches them; Escape ends both"
