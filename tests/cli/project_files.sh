#!/usr/bin/env bash
# kivc new / resave: the file New leaves, byte-exact round trips, and the exit codes of a
# load that stops and of a file that cannot be read.
# usage: project_files.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

# Runs kivc where it may fail: standard output in $out, standard error in err.txt, the exit
# code in $rc; a run longer than 20 s (a read that hangs) ends with 124.
run_kivc() {
  set +e
  out=$(timeout 20 "$kivc" "$@" 2> err.txt)
  rc=$?
  set -e
}

# New: 3524 lines, each ending in CR LF, and the log line on standard output.
out=$("$kivc" new new.kiv) || fail "kivc new exited $?"
[ "$out" = $'green\tSaving to new.kiv' ] || fail "kivc new printed: $out"
[ "$(wc -l < new.kiv)" -eq 3524 ] || fail "new.kiv has $(wc -l < new.kiv) lines"
[ "$(grep -c $'\r$' new.kiv)" -eq 3524 ] || fail "not every line of new.kiv ends in CR LF"
[ "$(tail -c 2 new.kiv | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "new.kiv does not end in CR LF"

# Resave gives back the same bytes, for the empty project and for one with every kind of
# record and Cyrillic names; the Cyrillic output path comes out in UTF-8.
"$kivc" resave new.kiv new2.kiv > /dev/null || fail "resave of new.kiv exited $?"
cmp -s new.kiv new2.kiv || fail "resave of new.kiv changed it"
out=$("$kivc" resave "$src/tests/fixtures/rich.kiv" "станция.kiv") || fail "resave of rich.kiv exited $?"
expected=$'green\tLoading project '"$src/tests/fixtures/rich.kiv"$'\ngreen\tSaving to станция.kiv'
[ "$out" = "$expected" ] || fail "resave of rich.kiv printed: $out"
cmp -s "$src/tests/fixtures/rich.kiv" "станция.kiv" || fail "resave of rich.kiv changed it"

# A load that stops: exit 1, the red line, and no output file.
sed '2s/.*/[INFO]\r/' new.kiv > broken.kiv
run_kivc resave broken.kiv out.kiv
[ "$rc" -eq 1 ] || fail "resave of a broken file exited $rc"
[ "$out" = $'green\tLoading project broken.kiv\nred\tCan`t Find INFO Section' ] || fail "broken file printed: $out"
[ ! -e out.kiv ] || fail "a stopped load still wrote out.kiv"

# A missing file: the message-box failure on standard error, exit 2.
run_kivc resave missing.kiv out.kiv
[ "$rc" -eq 2 ] || fail "resave of a missing file exited $rc"
[ "$(cat err.txt)" = "kivc: File not found" ] || fail "missing file reported: $(cat err.txt)"
[ ! -e out.kiv ] || fail "a missing input still wrote out.kiv"

# Resave over an existing project keeps the replaced file as OUT.bak, one generation.
"$kivc" resave new.kiv kept.kiv > /dev/null || fail "first resave exited $?"
out=$("$kivc" resave "$src/tests/fixtures/rich.kiv" kept.kiv) || fail "resave over kept.kiv exited $?"
[ "$(printf '%s\n' "$out" | tail -n 1)" = $'black\tPrevious file kept as kept.kiv.bak' ] \
  || fail "resave over a file printed: $out"
cmp -s new.kiv kept.kiv.bak || fail "kept.kiv.bak is not the replaced file"
cmp -s "$src/tests/fixtures/rich.kiv" kept.kiv || fail "kept.kiv is not the new project"

# Files no project can be: a pipe without a writer and a device are refused at once (the
# time limit only catches a hang), a file beyond the size bound stops with a red line.
mkfifo pipe.kiv
for input in pipe.kiv /dev/zero; do
  run_kivc resave "$input" out.kiv
  [ "$rc" -eq 2 ] || fail "resave of $input exited $rc"
  [ "$(cat err.txt)" = "kivc: Not a regular file ($input)" ] || fail "$input reported: $(cat err.txt)"
done
truncate -s 65M huge.kiv
run_kivc resave huge.kiv out.kiv
[ "$rc" -eq 1 ] || fail "resave of an oversized file exited $rc"
[ "$out" = $'green\tLoading project huge.kiv\nred\tFile too large (huge.kiv)' ] || fail "oversized file printed: $out"
[ ! -e out.kiv ] || fail "a refused input still wrote out.kiv"

echo "project_files: ok"
