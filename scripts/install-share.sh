#!/usr/bin/env bash
# Copies what the program reads from its working folder (help texts, connection diagram
# pictures, language files, example projects) into the folder given. The user's own
# files (projects, settings) are never touched.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/share"
dest="$1"
mkdir -p "$dest"
[ -d "$src" ] || exit 0
cp -r "$src"/. "$dest"/
