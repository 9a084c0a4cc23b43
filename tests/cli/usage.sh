#!/usr/bin/env bash
# kivc --help, -h and --version answer on standard output with exit 0; an unknown command
# or option, or no command at all, prints the usage on standard error with exit 2.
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
echo ok
