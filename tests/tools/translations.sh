#!/usr/bin/env bash
# The Russian translation is finished: every text of the window's code (lupdate finds
# it in src/gui, new ones included, whoever wrote them) has its Russian in
# translations/kiv_ru.ts, no entry is left unfinished, and one English text has one
# Russian text wherever it stands, so that switching languages finds every text again.
# Adding a text: `cmake --build build --target update_translations`, then write its
# Russian into the .ts (Qt Linguist, or by hand; tools/ts/fill_ts.py fills entries from
# a table).
# usage: translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/translations/kiv_ru.ts" "$work/kiv_ru.ts"
"$lupdate" -silent -no-obsolete -locations none "$src/src/gui" -ts "$work/kiv_ru.ts" >/dev/null
fail=0
# Entries lupdate added or that were never finished; vanished and empty ones as well.
if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"\|<translation></translation>' "$work/kiv_ru.ts"; then
    echo "FAIL: texts without a finished Russian translation in translations/kiv_ru.ts:" >&2
    grep -B3 'type="unfinished"\|<translation></translation>' "$work/kiv_ru.ts" | grep '<source>' |
        sed 's/^ *<source>\(.*\)<\/source>/    \1/' >&2
    fail=1
fi
# One Russian text per English text.
pairs=$(tr -d '\n' < "$work/kiv_ru.ts" | grep -o '<source>[^<]*</source>[^<]*\(<comment>[^<]*</comment>[^<]*\)\?<translation[^>]*>[^<]*</translation>' |
    sed 's/<source>\([^<]*\)<\/source>.*<translation[^>]*>\([^<]*\)<\/translation>/\1\t\2/' | sort -u)
clashes=$(printf '%s\n' "$pairs" | cut -f1 | uniq -d)
if [ -n "$clashes" ]; then
    echo "FAIL: English texts translated differently in different places:" >&2
    printf '    %s\n' "$clashes" >&2
    fail=1
fi
[ $fail -eq 0 ] && echo "translations: ok"
exit $fail
