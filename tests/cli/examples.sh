#!/usr/bin/env bash
# The example projects in share: each one saves back byte for byte, compiles
# without errors and gives an image that dump can read; and installing share/ into a
# working folder puts them into it without replacing a user's copy.
# usage: examples.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

shopt -s nullglob
examples=("$src"/share/*.kiv)
[ "${#examples[@]}" -gt 0 ] || fail "no example projects in share"

for example in "${examples[@]}"; do
    name=$(basename "$example")
    mkdir "$work/$name.d" && cd "$work/$name.d"

    "$kivc" resave "$example" resaved.kiv > /dev/null || fail "resave of $name exited $?"
    cmp -s "$example" resaved.kiv || fail "resave of $name changed it"

    out=$("$kivc" compile "$example") || fail "compile of $name exited $?:
$out"
    printf '%s\n' "$out" | tail -n 1 | grep -q $'^black\tErrors:0,' || fail "compile of $name:
$out"
    image=$(printf '%s\n' "$out" | sed -n 's/^black\tData saved in //p')
    [ -n "$image" ] && [ "$(stat -c %s "$image")" -eq 5120 ] || fail "compile of $name wrote no image:
$out"
    "$kivc" dump "$image" > dump.txt || fail "dump of the image of $name exited $?"
done

# Installing puts the examples into the working folder, and a second
# install leaves a copy the user has changed alone.
cd "$work"
"$kivc" install-share "$src/share" home
for example in "${examples[@]}"; do
    cmp -s "$example" "home/$(basename "$example")" || fail "install did not copy $(basename "$example")"
done
echo changed >> "home/$(basename "${examples[0]}")"
"$kivc" install-share "$src/share" home
[ "$(tail -n 1 "home/$(basename "${examples[0]}")")" = changed ] || fail "install replaced a changed example"

echo "examples: ok"
