#!/usr/bin/env bash
# kivc simulate: the shipped scenario holds for the example station both by the PC
# evaluation and by the compiled image; failed expectations, print, and the refusals of
# bad scenarios and projects with their exit codes.
# usage: logic_simulate.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

station="$src/share/Station.kiv"
for mode in "" --image; do
    out=$("$kivc" simulate "$station" "$src/share/Station.scenario" $mode) || fail "Station.scenario $mode exited $?:
$out"
    [ -z "$out" ] || fail "Station.scenario $mode printed: $out"
done

# A failed expectation names its line, the run goes on, and the exit code is 1.
cat > routes.scenario <<'SCENARIO'
# names with the window's text; the lowest slot wins
press Маршрут_П1
tick
expect Сигнал_Н F2 off
expect Путь1_маршрут on

expect Сигнал_закрыт on
print
SCENARIO
for mode in "" --image; do
    set +e
    out=$("$kivc" simulate "$station" routes.scenario $mode)
    rc=$?
    set -e
    [ "$rc" -eq 1 ] || fail "a failed expectation exited $rc ($mode)"
    expected="routes.scenario:4: expected Сигнал_Н F2 off, got on
routes.scenario:7: expected Сигнал_закрыт on, got off
Перегон_занят off
Путь1_маршрут on
Путь2_маршрут off
Сигнал_закрыт off
Сигнал_Н F0 off
Сигнал_Н F1 off
Сигнал_Н F2 on"
    [ "$(printf '%s\n' "$out" | head -n 9)" = "$expected" ] || fail "failed expectations and print ($mode):
$out"
    printf '%s\n' "$out" | grep -qx 'БлокСтрелок1 F0 on' || fail "print lacks the turnout's output ($mode):
$out"
done

# explain: the output's name, a line per term with the operand's value and the running
# result, then the value; the same text from the PC evaluation and from the image.
cat > explain.scenario <<'SCENARIO'
press Маршрут_П1
feedback Путь1 on
tick
explain Сигнал_Н F2
release Маршрут_П1
feedback Путь1 off
tick
explain Путь1_маршрут
SCENARIO
expected="Сигнал_Н F2:
= Маршрут_П1 (1) → 1
AND NOT Путь1 (1) → 0
AND NOT Стрелка1_минус (0) → 0
AND NOT Отмена (0) → 0
= 0
Путь1_маршрут:
= Маршрут_П1 (0) → 0
AND NOT Путь1 (0) → 0
AND NOT Отмена (0) → 0
OR Тест_ламп (0) → 0
= 0"
for mode in "" --image; do
    out=$("$kivc" simulate "$station" explain.scenario $mode) || fail "explain ($mode) exited $?"
    [ "$out" = "$expected" ] || fail "explain ($mode) printed:
$out"
done

# Bad lines: the scenario, the line number and the reason on standard error, exit 2,
# and nothing run before.
check_bad() {
    local text=$1 line=$2 reason=$3
    printf '%s\n' "expect Сигнал_Н F0 off" "$text" > bad.scenario
    set +e
    out=$("$kivc" simulate "$station" bad.scenario 2> err.txt)
    rc=$?
    set -e
    [ "$rc" -eq 2 ] || fail "'$text' exited $rc"
    [ -z "$out" ] || fail "'$text' ran: $out"
    grep -qF "bad.scenario:$line: $reason" err.txt || fail "'$text' reported: $(cat err.txt)"
}
check_bad "jump 3" 2 'unknown step "jump"'
check_bad "press Нет_такой" 2 'no key named "Нет_такой"'
check_bad "feedback Путь1" 2 "feedback needs a name and then on or off"
check_bad "feedback on" 2 "feedback needs a name before on"
check_bad "feedback Путь9 on" 2 'no feedback named "Путь9"'
check_bad "expect Сигнал_Н F8 on" 2 'no LED or device output named "Сигнал_Н F8"'
check_bad "expect Путь1_маршрут maybe" 2 "expect needs a name and then on or off"
check_bad "tick 0" 2 "tick takes a count from 1 to"
check_bad "tick two" 2 "tick takes a count from 1 to"
check_bad "print all" 2 "print takes nothing after it"
check_bad "explain" 2 "explain needs the name of an LED or device output"
check_bad "explain Сигнал_Н F9" 2 'no LED or device output named "Сигнал_Н F9"'

# A project that does not compile runs by the PC evaluation, but gives no image: exit 2
# with the compiler's errors. A project that cannot be read and a wrong option exit 2.
sed '0,/^ADR=1\r\?$/s//ADR=40/' "$station" > far.kiv
printf 'tick\nexpect Сигнал_Н F0 on\n' > one.scenario
"$kivc" simulate far.kiv one.scenario || fail "the PC evaluation of far.kiv exited $?"
set +e
"$kivc" simulate far.kiv one.scenario --image > out.txt 2> err.txt; rc_image=$?
"$kivc" simulate missing.kiv one.scenario 2> err2.txt; rc_missing=$?
"$kivc" simulate "$station" missing.scenario 2> err3.txt; rc_no_scenario=$?
mkdir -p d.sc
"$kivc" simulate "$station" d.sc 2> err4.txt; rc_folder=$?
"$kivc" simulate "$station" one.scenario --fast 2> /dev/null; rc_usage=$?
set -e
[ "$rc_image" -eq 2 ] || fail "a project that does not compile exited $rc_image with --image"
[ ! -s out.txt ] || fail "a project that does not compile ran: $(cat out.txt)"
grep -qF 'kivc: Error, Feedback address out of range! (Перегон)' err.txt || fail "not compiling reported: $(cat err.txt)"
[ "$rc_missing" -eq 2 ] || fail "a missing project exited $rc_missing"
[ "$(cat err2.txt)" = "kivc: File not found" ] || fail "a missing project reported: $(cat err2.txt)"
[ "$rc_no_scenario" -eq 2 ] || fail "a missing scenario exited $rc_no_scenario"
[ "$(cat err3.txt)" = "kivc: File not found (missing.scenario)" ] || fail "a missing scenario reported: $(cat err3.txt)"
[ "$rc_folder" -eq 2 ] || fail "a scenario folder exited $rc_folder"
[ "$(cat err4.txt)" = "kivc: Is a directory (d.sc)" ] || fail "a scenario folder reported: $(cat err4.txt)"
[ "$rc_usage" -eq 2 ] || fail "an unknown option exited $rc_usage"

echo "simulate: ok"
