# Shared helpers of the desktop tests: an Xvfb server of their own (with
# -noreset, optionally a window manager), the program under test started in
# the background, polling instead of fixed sleeps, XWD pixel counts, and a
# clean-up that kills everything they started. Sourced by each test, which
# then calls need_tools and start_xvfb.
set -u

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
status=""

cleanup() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        # A message box under X11 ignores SIGTERM: dismiss it with a key
        # press, then insist.
        for w in $(xdotool search --name '^Message$' 2>/dev/null); do
            xdotool key --window "$w" Return >/dev/null 2>&1
        done
        sleep 0.3
        pkill -9 -P "$program_pid" 2>/dev/null
        kill -9 "$program_pid" 2>/dev/null
    fi
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -s "$work/program.log" ]; then
        echo "--- program output ---"
        cat "$work/program.log"
    fi
    exit 1
}

# Exit 77 (skipped) when a tool the test needs is missing.
need_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs the command every tenth of a second until it succeeds; false after
# $1 tenths of a second.
poll() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The server picks a free display number and tells it on fd 3. Without
# -noreset it would reset when its last client leaves, and the readiness
# probe is such a client: the program could then find no display.
# usage: start_xvfb [WIDTHxHEIGHT]
start_xvfb() {
    local size=${1:-1024x768}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -br -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    if poll 100 test -s "$work/display"; then
        export DISPLAY=":$(head -n1 "$work/display")"
        # On a busy machine it may still be slow to answer the first clients.
        poll 100 xdotool getdisplaygeometry && return 0
    fi
    cat "$work/xvfb.log"
    fail "Xvfb did not start"
}

# A window manager on the server, once it has taken over the root window.
start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    poll 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
}

# Starts the program in the background, its output in program.log.
start_program() {
    SDL_AUDIODRIVER=dummy "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# Waits up to 30 s for a visible window named $1 that shows a picture (the
# program's first frame: SDL may make its window anew for its renderer, so
# the first window seen is not always the last); its id in $window.
wait_for_window() {
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        if [ -n "$window" ] && xwd -silent -id "$window" >"$work/first.xwd" 2>/dev/null; then
            local lit
            lit=$(lit_pixels "$work/first.xwd")
            [ "$lit" != unsupported ] || fail "the screenshot is not a 24-bit picture"
            [ "$lit" -gt 3000 ] && return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window appeared"
        sleep 0.1
    done
    fail "the window $1 did not show a picture within 30 s"
}

# Waits up to $1 tenths of a second for the program to end; its code in
# $status.
wait_for_exit() {
    for _ in $(seq "$1"); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            status=$?
            program_pid=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Ends the program with a real Escape key press; it must exit with code 1.
press_escape() {
    xdotool windowfocus --sync "$window" >/dev/null 2>&1
    xdotool key Escape || fail "could not send Escape"
    wait_for_exit 100 || fail "the program did not end within 10 s of Escape"
    [ "$status" -eq 1 ] || fail "exit code $status after Escape, expected 1"
}

# Big-endian 32-bit field number $2 of the XWD header in file $1.
xwd_field() {
    od -An -tu1 -j $(($2 * 4)) -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}

# Reads the header of an XWD dump of a 24-bit window: $xwd_width,
# $xwd_height, $xwd_bytes_per_line, $xwd_step (3 or 4 bytes a pixel) and
# $xwd_skip (1 where a fourth byte, not colour, comes first); false for any
# other kind of dump.
xwd_header() {
    local bits byte_order
    xwd_width=$(xwd_field "$1" 4)
    xwd_height=$(xwd_field "$1" 5)
    byte_order=$(xwd_field "$1" 7)
    bits=$(xwd_field "$1" 11)
    xwd_bytes_per_line=$(xwd_field "$1" 12)
    xwd_step=$((bits / 8))
    xwd_skip=$((bits == 32 && byte_order == 1))
    [ "$(xwd_field "$1" 3)" -eq 24 ] && { [ "$bits" -eq 24 ] || [ "$bits" -eq 32 ]; }
}

# The rows of the dump read by xwd_header, one line of byte values a row (the
# image data is the dump's last bytes_per_line * height bytes).
xwd_rows() {
    tail -c $((xwd_height * xwd_bytes_per_line)) "$1" | od -An -v -tu1 -w"$xwd_bytes_per_line"
}

# Counts the pixels that are not black in an XWD dump of a 24-bit window, in
# the rectangle x0 <= x < x1, y0 <= y < y1 (the whole dump by default).
# usage: lit_pixels FILE [X0 Y0 X1 Y1]
lit_pixels() {
    xwd_header "$1" || { echo "unsupported"; return; }
    xwd_rows "$1" |
        awk -v step="$xwd_step" -v skip="$xwd_skip" \
            -v x0="${2:-0}" -v y0="${3:-0}" -v x1="${4:-$xwd_width}" -v y1="${5:-$xwd_height}" '
            NR - 1 >= y0 && NR - 1 < y1 {
                for (x = x0; x < x1; x++) { i = x * step + skip + 1; if ($i + $(i + 1) + $(i + 2) > 0) n++ }
            }
            END { print n + 0 }'
}

# The picture part of an XWD dump (its header holds the window's name).
xwd_pixels() {
    tail -c $(($(xwd_field "$1" 5) * $(xwd_field "$1" 12))) "$1"
}

# The window's size: $win_width and $win_height.
window_size() {
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    win_width=$WIDTH
    win_height=$HEIGHT
}

# The number of lines of the record that match the pattern.
recorded() {
    grep -cE "$2" "$1" 2>/dev/null || true
}

# The mean brightness (r + g + b, 0 to 765) of an XWD dump of a 24-bit window.
brightness() {
    xwd_header "$1" || { echo 0; return; }
    xwd_rows "$1" |
        awk -v w="$xwd_width" -v step="$xwd_step" -v skip="$xwd_skip" '
            { for (x = 0; x < w; x++) { i = x * step + skip + 1; sum += $i + $(i + 1) + $(i + 2); n++ } }
            END { print int(sum / (n ? n : 1)) }'
}

# The frame of the last record line that matches the pattern.
recorded_frame() {
    grep -E "$2" "$1" | tail -n1 | cut -d' ' -f1
}
