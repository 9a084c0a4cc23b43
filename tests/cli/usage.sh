#!/usr/bin/env bash
# kivc --help, -h and --version answer on standard output with exit 0; an unknown command
# or option, or no command at all, prints the usage on standard error with exit 2. After a
# command, --help or -h prints that command's usage on standard output with exit 0, and an
# option the command does not know its usage on standard error with exit 2, never taken
# for a file name.
# usage: usage.sh KIVC SOURCE_DIR
source "$(dirname "$0")/lib/common.sh"

# run ARGS...: sets $rc, $out (standard output) and $err (standard error).
run() {
    set +e
    "$kivc" "$@" > out.txt 2> err.txt
    rc=$?
    set -e
    out=$(cat out.txt)
    err=$(cat err.txt)
}

for asked in --help -h; do
    run "$asked"
    [ "$rc" -eq 0 ] || fail "kivc $asked exited $rc"
    [ -z "$err" ] || fail "kivc $asked wrote to standard error: $err"
    printf '%s\n' "$out" | grep -q '^usage:$' || fail "kivc $asked printed no usage: $out"
    for command in new resave compile dump ports upload; do
        printf '%s\n' "$out" | grep -q "^  kivc $command" || fail "kivc $asked does not list $command"
    done
done
usage=$out

run --version
[ "$rc" -eq 0 ] || fail "kivc --version exited $rc"
[ -z "$err" ] || fail "kivc --version wrote to standard error: $err"
printf '%s\n' "$out" | grep -Eq '^kivc [0-9]+\.[0-9]+\.[0-9]+$' || fail "kivc --version printed: $out"

# Mistakes: the same usage, on standard error only.
for wrong in "" bogus --bogus -x --Help "-h extra" "--version 2"; do
    # shellcheck disable=SC2086
    run $wrong
    [ "$rc" -eq 2 ] || fail "kivc $wrong exited $rc"
    [ -z "$out" ] || fail "kivc $wrong wrote to standard output: $out"
    [ "$err" = "$usage" ] || fail "kivc $wrong did not print the usage to standard error: $err"
done

# Options after a command. Each case: the words, the exit code, the stream that gets the
# command's usage line (the other stays empty).
while IFS='|' read -r words want stream; do
    # shellcheck disable=SC2086
    run $words
    command=${words%% *}
    line=$(printf '%s\n' "$usage" | grep -E "^  kivc $command( |$)")
    line="usage: kivc ${line#  kivc }"
    [ "$rc" -eq "$want" ] || fail "kivc $words exited $rc"
    if [ "$stream" = out ]; then
        [ "$out" = "$line" ] || fail "kivc $words printed: $out"
        [ -z "$err" ] || fail "kivc $words wrote to standard error: $err"
    else
        [ "$err" = "$line" ] || fail "kivc $words printed to standard error: $err"
        [ -z "$out" ] || fail "kivc $words wrote to standard output: $out"
    fi
    # No word was taken for a file to make.
    [ -z "$(find . -name '-*')" ] || fail "kivc $words made $(find . -name '-*')"
done <<'CASES'
new --help|0|out
new -h|0|out
resave a.kiv --help|0|out
compile --help|0|out
dump -h|0|out
ports --help|0|out
upload image.kiv --port SIM --help|0|out
install-share -h|0|out
simulate a.kiv b.txt --help|0|out
new -x|2|err
new --force a.kiv|2|err
compile --help=no|2|err
compile -|2|err
upload image.kiv --image --port SIM|2|err
simulate a.kiv b.txt --port|2|err
CASES

# The options a command knows reach it, with their values whatever they look like: the
# command runs and fails on its missing file, not on its words.
for words in "simulate missing.kiv missing.txt --image" "upload missing.img --port -odd"; do
    # shellcheck disable=SC2086
    run $words
    [ "$rc" -ne 0 ] && [ -n "$err" ] || fail "kivc $words gave $rc: $err"
    if printf '%s\n' "$err" | grep -q '^usage:'; then fail "kivc $words was refused: $err"; fi
done

# A file really named "-x" is given with its folder.
run new ./-x
[ "$rc" -eq 0 ] || fail "kivc new ./-x exited $rc: $err"
[ -f ./-x ] || fail "kivc new ./-x made no file -x"
echo ok
