#!/usr/bin/env bash
# Copies what the program reads from its working folder (help texts, connection diagram
# pictures, language files, example projects and their scenarios) into the folder given. The user's own
# files are never touched: a settings file is never copied, and an example or scenario is
# copied only where the folder holds no file of that name.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)/share"
dest="$1"
mkdir -p "$dest"
[ -d "$src" ] || exit 0
(cd "$src" && find . -type f ! -iname settings.cfg) | while IFS= read -r file; do
  mkdir -p "$dest/$(dirname "$file")"
  case "$file" in
    *.kiv | *.scenario) [ -e "$dest/$file" ] || cp "$src/$file" "$dest/$file" ;;
    *) cp "$src/$file" "$dest/$file" ;;
  esac
done
