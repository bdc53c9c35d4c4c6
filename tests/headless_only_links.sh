#!/usr/bin/env bash
# The headless-only build's programs link nothing of a display, sound or
# fonts: none of SDL2, SDL2_mixer, libX11, libxcb, fontconfig or FreeType.
# usage: headless_only_links.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    libs=$(ldd "$program")
    if found=$(grep -E -o 'lib(SDL2|SDL2_mixer|X11|xcb|fontconfig|freetype)[^ ]*' <<<"$libs"); then
        echo "FAIL: $program links $(tr '\n' ' ' <<<"$found")"
        status=1
    else
        echo "ok: $program links none of SDL2, SDL2_mixer, X11, xcb, fontconfig, FreeType"
    fi
done
exit $status
