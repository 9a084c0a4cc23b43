#!/usr/bin/env bash
# The shipped connection diagram pictures are exactly what their generator draws, with
# the drawing the window uses: one drawing, not two. After a change of that drawing,
# `cmake --build build --target share_files` brings share/ up to date.
# usage: shipped_pictures.sh MAKE_CONDIAG SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$work" 2>/dev/null
for picture in Condiag1.bmp Condiag2.bmp ru/Condiag1.bmp ru/Condiag2.bmp; do
    cmp "$work/$picture" "$2/share/$picture" || {
        echo "FAIL: share/$picture is not what make_condiag draws" >&2
        exit 1
    }
done
echo "shipped_pictures: ok"
