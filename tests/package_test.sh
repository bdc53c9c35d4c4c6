#!/usr/bin/env bash
# The Debian package end to end, without root: cpack makes it from this
# build and dpkg-deb unpacks it into a temporary folder. Two checks:
#
# run: the unpacked programs run headless from an unrelated folder with HOME
#   in a temporary folder and XDG_DATA_HOME unset. Checks the package's
#   dependencies and menu entries, that a score attack's high score lands in
#   the player's folder ~/.local/share/qmx (filled from the installed data
#   set), that the editor's saved enemy is what the game plays next, that
#   neither the player's files nor the unpacked install are ever overwritten,
#   and that a player's folder that cannot be made is a message and exit 1.
# lint: Debian's own checks: lintian finds no error and no warning,
#   appstreamcli validates the AppStream metadata with the menu entries, both
#   manual pages render without a warning and name every option the
#   programs' usage names, and the programs, the changelog and the metadata
#   all say the package's version. Skipped (exit 77) where lintian,
#   appstreamcli or man is not installed (scripts/bootstrap installs them).
# usage: tests/package_test.sh BUILD_DIR run|lint
set -euo pipefail
mode=${2:-}
case "$mode" in
run | lint) ;;
*)
    echo "usage: tests/package_test.sh BUILD_DIR run|lint" >&2
    exit 2
    ;;
esac
if [ "$mode" = lint ]; then
    missing=""
    for tool in lintian appstreamcli man; do command -v $tool >/dev/null || missing="$missing $tool"; done
    if [ -n "$missing" ]; then
        echo "SKIPPED: not installed:$missing (scripts/bootstrap installs lintian, appstream and man-db)"
        exit 77
    fi
fi
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qmx_package_XXXXXX")
trap 'status=$?; if [ $status -eq 0 ] || [ $status -eq 77 ]; then rm -rf "$work"; else echo "kept $work" >&2; fi' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- The package ------------------------------------------------------------
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//')
# Computed by dpkg-shlibdeps from the programs. The glyphs are in the data
# set: no font and no font library at run time.
for dep in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16; do
    grep -qx "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
for dep in fonts-unifont libfontconfig1 libfreetype6; do
    ! grep -qx "$dep" <<<"$names" || fail "Depends still names $dep: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
# Where Debian puts games.
installed=$root/usr/share/games/qmx
for f in usr/games/qmx usr/games/qmx-editor; do [ -x "$root/$f" ] || fail "$f is not in the package"; done
[ -f "$installed/lion.bmp" ] && [ -f "$installed/body/QMXD_ene 0.dat" ] || fail "no data set in usr/share/games/qmx"
[ -f "$installed/font/glyphs.dat" ] && [ -f "$installed/font/glyphs-licence.txt" ] ||
    fail "no glyph file and licence in usr/share/games/qmx/font"

if [ "$mode" = lint ]; then
    # --- Debian's checks -------------------------------------------------------
    # lintian warns that it runs as root (in containers); that is no finding.
    lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || true
    grep -v "running with root privileges is not recommended" "$work/lintian" >"$work/findings" || true
    if [ -s "$work/findings" ]; then
        cat "$work/findings" >&2
        fail "lintian finds the above in $(basename "$deb")"
    fi
    appstreamcli validate-tree --no-net "$root" >"$work/appstream" 2>&1 ||
        { cat "$work/appstream" >&2; fail "appstreamcli does not validate the metadata"; }
    metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
    [ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "expected one metainfo file: ${metainfo[*]}"
    appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream" 2>&1 ||
        { cat "$work/appstream" >&2; fail "appstreamcli validate --no-net fails"; }

    version=$(dpkg-deb -f "$deb" Version)
    for program in qmx qmx-editor; do
        said=$("$root/usr/games/$program" --version) || fail "$program --version failed"
        [ "$said" = "$program $version" ] || fail "$program --version says '$said', the package is $version"

        page=$root/usr/share/man/man6/$program.6.gz
        [ -f "$page" ] || fail "no manual page $program(6)"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/$program.txt" 2>"$work/man.err" ||
            fail "man -l $page failed: $(cat "$work/man.err")"
        [ ! -s "$work/man.err" ] || fail "man -l $page warns: $(cat "$work/man.err")"
        grep -q "^qmx $version " "$work/$program.txt" || fail "$program(6) does not say version $version"
        # Every option of the usage is described in the manual page.
        "$root/usr/games/$program" --help | grep -o -- '--[a-z-]*' | sort -u | while read -r option; do
            grep -qE -- "^ *(-[a-z], )?$option( |\$)" "$work/$program.txt" || fail "$program(6) does not describe $option"
        done
    done
    zcat "$root/usr/share/doc/qmx/changelog.gz" | head -1 | grep -qx "qmx ($version) unstable; urgency=medium" ||
        fail "changelog.gz does not start with $version: $(zcat "$root/usr/share/doc/qmx/changelog.gz" | head -1)"
    grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the metadata has no release $version"
    for entry in qmx qmx-editor; do
        grep -q "<launchable type=\"desktop-id\">$entry.desktop</launchable>" "${metainfo[0]}" ||
            fail "the metadata does not launch $entry.desktop"
    done
    copyright=$root/usr/share/doc/qmx/copyright
    head -1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
        fail "the copyright file is not in the machine-readable format"
    grep -q "^License: Expat" "$copyright" && grep -q "Unifont" "$copyright" && grep -q "^License: GPL-2+" "$copyright" ||
        fail "the copyright file lacks the project's or the font's licence"
    echo "package lint: $(basename "$deb"): lintian and appstreamcli find nothing; manual pages, versions agree"
    exit 0
fi

[ -z "$(find "$root" -name QMX_j.dat)" ] || fail "the package ships a high score"
for entry in qmx qmx-editor; do
    desktop=$root/usr/share/applications/$entry.desktop
    desktop-file-validate "$desktop" || fail "$entry.desktop does not validate"
    grep -qx "Exec=$entry" "$desktop" || fail "$entry.desktop does not start $entry"
    grep -qx "Icon=$entry" "$desktop" || fail "$entry.desktop does not show the icon $entry"
    grep -q "^Categories=Game;" "$desktop" || fail "$entry.desktop is not in the games menu"
    for size in 48x48 64x64 128x128 256x256; do
        [ -f "$root/usr/share/icons/hicolor/$size/apps/$entry.png" ] || fail "no $size icon $entry.png"
    done
done

# Everything in the unpacked install: names, sizes, times, modes, contents.
snapshot() {
    (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -print0 | xargs -0 md5sum | sort)
}
snapshot >"$work/install.before"

# --- Runs from an unrelated folder --------------------------------------------
mkdir -p "$work/elsewhere" "$work/home"
player=$work/home/.local/share/qmx
# run PROGRAM ARGS...: in $work/elsewhere, HOME in the temporary folder,
# XDG_DATA_HOME unset; the exit code is in $code, stderr in $work/err.
run() {
    local program=$1
    shift
    set +e
    (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" "$root/usr/games/$program" "$@") 2>"$work/err"
    code=$?
    set -e
}
# trace_check FILE PYTHON-EXPRESSION: the expression holds for `lines`, the
# trace's lines as JSON.
trace_check() {
    python3 - "$1" "$2" <<'PY' || fail "trace $1: $2"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
texts = lambda n: [t["text"] for t in lines[n]["texts"]]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

run qmx --help >"$work/help"
[ $code -eq 0 ] && grep -q "^usage: qmx " "$work/help" || fail "qmx --help: exit $code, $(cat "$work/help")"

# A score attack: right click on the title, the clock runs out, space.
printf '1 press right\n2 release right\n610 keydown SPACE\n611 keyup SPACE\n' >"$work/attack.txt"
run qmx --headless --frames 615 --script ../attack.txt --trace ../attack.jsonl --seed 1
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "the score attack ended with exit $code"; }
trace_check "$work/attack.jsonl" 'len(lines) == 615 and lines[605]["mode"] == 2 and lines[614]["mode"] == 0'
[ "$(stat -c %s "$player/QMX_j.dat" 2>/dev/null)" = 44 ] || fail "no high score in $player"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"
# The player's folder holds the whole installed data set.
(cd "$installed" && find . -type f) | while read -r f; do
    cmp -s "$installed/$f" "$player/$f" || fail "$f was not copied into the player's folder"
done

# The player's high score and an author's enemy are never overwritten: the
# editor marks the head and saves, the game plays it and shows the score.
printf '\x00\x00\x9a\x42' >"$player/QMX_j.dat" # 77.0
head -c 40 /dev/zero >>"$player/QMX_j.dat"
cp "$player/QMX_j.dat" "$work/score.dat"
cat >"$work/edit.txt" <<'SCRIPT'
0 keydown DOWN
0 keydown DOWN
0 keydown DOWN
0 keyup DOWN
1 move -100 -150
1 press left
2 release left
3 move 60 70
3 press right
4 release right
5 keydown UP
5 keydown UP
5 keydown UP
5 keyup UP
6 keydown B
7 keyup B
SCRIPT
run qmx-editor --headless --frames 9 --script ../edit.txt --trace ../edit.jsonl
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "the editor ended with exit $code"; }
cmp -s "$player/body/QMXD_ene 0.dat" "$installed/body/QMXD_ene 0.dat" && fail "the editor's save did not land"
cp "$player/body/QMXD_ene 0.dat" "$work/enemy.dat"

printf '1 press left\n2 release left\n' >"$work/play.txt"
run qmx --headless --frames 5 --script ../play.txt --trace ../play.jsonl --seed 1
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "the second start ended with exit $code"; }
trace_check "$work/play.jsonl" '"HIGH SCORE=  77" in texts(0)'
trace_check "$work/play.jsonl" 'lines[4]["parts"][1]["srcX"] == 100 and lines[4]["parts"][1]["width"] == 60'
cmp -s "$player/QMX_j.dat" "$work/score.dat" || fail "the high score was overwritten"
cmp -s "$player/body/QMXD_ene 0.dat" "$work/enemy.dat" || fail "the edited enemy was overwritten"

# English on request, the editor too.
run qmx-editor --headless --frames 2 --trace ../en.jsonl --lang en
[ $code -eq 0 ] || fail "the editor in English ended with exit $code"
trace_check "$work/en.jsonl" '"head" in texts(1) and "left foot" in texts(1)'

# XDG_DATA_HOME, when set, is where the player's folder goes.
set +e
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/xdg" HOME="$work/home" "$root/usr/games/qmx" --headless --frames 2) 2>"$work/err"
code=$?
set -e
[ $code -eq 0 ] && [ -f "$work/xdg/qmx/lion.bmp" ] || fail "XDG_DATA_HOME was not used (exit $code)"

# A player's folder that cannot be made: a message and exit code 1.
touch "$work/file"
set +e
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/file" "$root/usr/games/qmx" --headless --frames 2) 2>"$work/err"
code=$?
(cd "$work/elsewhere" && env -u XDG_DATA_HOME -u HOME "$root/usr/games/qmx-editor" --headless --frames 2) 2>"$work/err2"
code2=$?
set -e
[ $code -eq 1 ] && grep -q "cannot fill the folder for your files $work/file/qmx" "$work/err" ||
    fail "an unusable XDG_DATA_HOME gave exit $code: $(cat "$work/err")"
[ $code2 -eq 1 ] && grep -q "neither XDG_DATA_HOME nor HOME is set" "$work/err2" ||
    fail "no HOME gave exit $code2: $(cat "$work/err2")"

snapshot >"$work/install.after"
diff "$work/install.before" "$work/install.after" >&2 || fail "the unpacked install was written"
echo "package test: $(basename "$deb") passed; Depends: $depends"
