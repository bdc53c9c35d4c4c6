# Shared helpers of the tests of the Windows programs under Wine, sourced
# after tests/desktop/lib.sh (Xvfb, polling, XWD dumps, clean-up): a Wine
# prefix, a HOME whose ALSA default is a null sink (so that DirectSound finds
# a device to play on) or none at all, and the program started under Wine.
# A prefix made once by scripts/test-windows is reused through
# QMX_WINE_PREFIX; otherwise each test makes its own (about 15 s).

export WINEDEBUG=-all
# No Mono or Gecko installer: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_home_sound="$work/home-sound"
wine_home_silent="$work/home-silent"
mkdir -p "$wine_home_sound" "$wine_home_silent"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$wine_home_sound/.asoundrc"
# No card and no default: ALSA finds no device at all.
printf 'pcm.!default { type hw card 99 }\n' >"$wine_home_silent/.asoundrc"

# Uses the shared prefix or makes one in the work folder; its wineserver is
# ended with the test.
wine_prefix() {
    if [ -n "${QMX_WINE_PREFIX:-}" ] && [ -d "$QMX_WINE_PREFIX/drive_c" ]; then
        export WINEPREFIX=$QMX_WINE_PREFIX
    else
        export WINEPREFIX=$work/prefix
        HOME=$wine_home_silent wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make a prefix"
    fi
    # The server stays up between the programs of the test (each then
    # starts in a tenth of a second) and goes with the test.
    HOME=$wine_home_silent wineserver -p 30
    trap 'wineserver -k 2>/dev/null; cleanup' EXIT
}

# Starts a Windows program under Wine in the background, its output in
# program.log; HOME=$wine_home_sound or $wine_home_silent before it chooses
# the sound.
# usage: start_wine PROGRAM.exe [ARGUMENTS...]
start_wine() {
    HOME=${wine_home:-$wine_home_sound} wine "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# Waits up to $2 tenths of a second for a line matching $1 in the output.
wait_for_output() {
    poll "$2" grep -qE "$1" "$work/program.log"
}
