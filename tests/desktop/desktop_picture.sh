#!/usr/bin/env bash
# Desktop test of what the window shows, on each way of drawing it (SDL's
# software path, which draws into the window's framebuffer, and the
# accelerated renderer, here OpenGL on the CPU): the title screen in a 640x480
# window is the game's own F12 screenshot, pixel for pixel; in full screen
# (1200x1000: the frame 1.875 times, bars above and below) each window pixel
# shows the frame pixel under its centre and the bars are black (the GPU path
# may round a centre on an edge either way: up to 1 % of the pixels). The editor's window likewise at 1x.
# Skipped (77) where Xvfb or xdotool is missing.
#
# usage: desktop_picture.sh GAME EDITOR DATADIR
. "$(dirname "$0")/lib.sh"

game=${1:?usage: desktop_picture.sh GAME EDITOR DATADIR}
editor=${2:?}
cp -r "${3:?}" "$work/data"
need_tools Xvfb xdotool xwd od python3
start_xvfb 1200x1000
same_picture="$(dirname "$0")/same_picture.py"

# F12 in the window named $1; the screenshot moved to $2.
take_shot() {
    rm -f "$work"/data/screenshots/*.png
    xdotool mousemove --window "$window" 600 440
    xdotool windowfocus --sync "$window" >/dev/null 2>&1
    xdotool key F12
    poll 100 sh -c "ls '$work'/data/screenshots/*.png" || fail "$1: F12 wrote no screenshot"
    mv "$(ls "$work"/data/screenshots/*.png | head -n1)" "$2"
}

# The window's picture against the screenshot, polled while the window may
# still be drawing; $3 the share of pixels that may differ.
check_picture() {
    local name=$1 shot=$2 tolerance=$3
    for _ in $(seq 30); do
        xwd -silent -id "$window" >"$work/$name.xwd" || fail "$name: no picture of the window"
        python3 "$same_picture" "$shot" "$work/$name.xwd" "$tolerance" >"$work/$name.txt" && return 0
        sleep 0.1
    done
    fail "$name: the window does not show the frame: $(cat "$work/$name.txt")"
}

for renderer in software accelerated; do
    tolerance=0
    [ "$renderer" = accelerated ] && tolerance=0.01
    QMX_RENDERER=$renderer QMX_FRAME_LOG="$work/$renderer.log" start_program "$game" --windowed --data "$work/data"
    wait_for_window '^qmx_DD$'
    take_shot "$renderer" "$work/title.png"
    check_picture "$renderer-1x" "$work/title.png" 0
    xdotool key alt+Return
    poll 100 sh -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1200x1000'" ||
        fail "$renderer: Alt+Enter did not fill the display"
    check_picture "$renderer-full" "$work/title.png" "$tolerance"
    press_escape
    echo "$renderer ($(awk '$1 == "start" { print $4; exit }' "$work/$renderer.log")): $(cat "$work/$renderer-1x.txt"); $(cat "$work/$renderer-full.txt")"
done

start_program "$editor" --windowed --data "$work/data"
wait_for_window '^ubek_XQ'
take_shot editor "$work/editor.png"
check_picture editor-1x "$work/editor.png" 0
press_escape

echo "PASS: the window shows the screenshot's frame, at 1x and in full screen, on both renderers"
