#!/usr/bin/env bash
# The installer under Wine: run silently (/S) into a fresh prefix it puts the
# programs, the data set, the read-me files and the licences under Program
# Files\QMX, Start-menu entries for both programs and an uninstaller, and
# registers itself; the installed game starts once (headless, from its own
# folder's data set); the silent uninstaller removes all of it but the
# player's folder %APPDATA%\qmx. Skipped (77) where Wine is missing.
#
# usage: wine_installer.sh SETUP.EXE
. "$(dirname "$0")/../desktop/lib.sh"
. "$(dirname "$0")/wine_lib.sh"

setup=${1:?usage: wine_installer.sh SETUP.EXE}
need_tools wine wineserver
# A prefix of its own: the install must not leak into other tests.
QMX_WINE_PREFIX="" wine_prefix
drive=$WINEPREFIX/drive_c
install_dir="$drive/Program Files/QMX"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/QMX"

HOME=$wine_home_silent wine "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer failed: $(cat "$work/setup.log")"
wineserver -w
for file in qmx.exe qmx-editor.exe README.md README-windows.txt Uninstall.exe dataset/body licences; do
    [ -e "$install_dir/$file" ] || fail "the install lacks $file"
done
for link in QMX.lnk "QMX Editor.lnk"; do
    [ -e "$menu/$link" ] || fail "no Start-menu entry $link"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QMX' >/dev/null 2>&1 ||
    fail "the install is not registered for removal"

# The installed game, started once: it fills the player's folder in
# %APPDATA% from the installed data set, with no XDG_DATA_HOME to lean on.
appdata=$drive/users/$(whoami)/AppData/Roaming
HOME=$wine_home_silent env -u XDG_DATA_HOME \
    wine "C:\\Program Files\\QMX\\qmx.exe" --headless --frames 40 >"$work/game.log" 2>&1 ||
    fail "the installed game did not run: $(cat "$work/game.log")"
[ -e "$appdata/qmx/body" ] || fail "the player's folder was not filled: $(ls "$appdata/qmx" 2>&1)"

# A player's folder under a Japanese name (the roaming folder moved there in
# the registry, as a Japanese user name would): filled under that very name,
# not under its UTF-8 bytes read in the ANSI code page.
japanese=$drive/users/$(whoami)/ユーザー
mkdir -p "$japanese"
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\r\n"AppData"="C:\\\\users\\\\%s\\\\ユーザー"\r\n' \
    "$(whoami)" | iconv -f UTF-8 -t UTF-16 >"$work/japanese.reg"
wine regedit /S "$(winepath -w "$work/japanese.reg")" >/dev/null 2>&1 && wineserver -w
HOME=$wine_home_silent wine "C:\\Program Files\\QMX\\qmx.exe" --headless --frames 40 >"$work/game_jp.log" 2>&1 ||
    fail "the installed game did not run with a Japanese folder: $(cat "$work/game_jp.log")"
[ -e "$japanese/qmx/body" ] ||
    fail "the player's folder under a Japanese name was not filled: $(ls "$(dirname "$japanese")" 2>&1 | tr '\n' ' ')"

# The player's folder survives the uninstaller.
echo kept >"$appdata/qmx/mine.txt"
HOME=$wine_home_silent wine "C:\\Program Files\\QMX\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1
# The uninstaller runs on as a copy of itself: wait for every program of the prefix.
wineserver -w
[ -e "$install_dir" ] && fail "the uninstaller left $(ls "$install_dir" | tr '\n' ' ')"
[ -e "$menu" ] && fail "the uninstaller left the Start-menu entries"
[ "$(cat "$appdata/qmx/mine.txt" 2>/dev/null)" = kept ] || fail "the uninstaller touched the player's folder"
echo "PASS: the installer installs silently, the installed game runs and fills the player's folder (also under a Japanese name), the uninstaller removes the install and keeps the player's folder"
