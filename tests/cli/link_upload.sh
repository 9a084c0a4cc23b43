#!/usr/bin/env bash
# kivc upload: a whole upload to the simulated controller (in real time, about 25 s of
# pauses the protocol demands), an image that cannot be read, a port that cannot be
# opened, a port that never answers and a wrong command line.
# usage: link_upload.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

run() { # run CMD...: sets rc, out, err
    set +e
    out=$("$@" 2> err.txt)
    rc=$?
    set -e
    err=$(cat err.txt)
}

"$kivc" new new.kiv > /dev/null || fail "kivc new exited $?"
"$kivc" compile new.kiv > /dev/null || fail "kivc compile exited $?"
[ -f "No Project.bin" ] || fail "no image written"

run "$kivc" upload "No Project.bin" --port SIM
[ "$rc" -eq 0 ] || fail "upload to SIM exited $rc: $out $err"
expected="black	Stopping F_UPADTE Proces...
red	Resetting target..."
[ "$out" = "$expected" ] || fail "upload printed:
$out"
[ -z "$err" ] || fail "upload wrote to stderr: $err"

head -c 100 "No Project.bin" > short.bin
run "$kivc" upload --port SIM short.bin
[ "$rc" -eq 2 ] || fail "short image exited $rc"
[ "$out" = "black	Stopping F_UPADTE Proces..." ] || fail "short image printed: $out"
case "$err" in "kivc: Cannot read the controller image short.bin") ;; *) fail "short image: $err" ;; esac

run "$kivc" upload "No Project.bin" --port /dev/kiv-no-such-port
[ "$rc" -eq 2 ] || fail "missing port exited $rc"
[ "$err" = "kivc: Ошибка при открытии COM-порта!" ] || fail "missing port: $err"
# The log line the window shows too: which port, and the system's reason (its wording is
# the system's).
case "$out" in "red	Port /dev/kiv-no-such-port: "?*) ;; *) fail "missing port printed: $out" ;; esac
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "missing port printed more: $out"

# A fresh pseudo-terminal master opens like a serial port but nobody answers on it.
if [ -e /dev/ptmx ]; then
    run "$kivc" upload "No Project.bin" --port /dev/ptmx
    [ "$rc" -eq 1 ] || fail "silent port exited $rc: $out $err"
    expected="black	Stopping F_UPADTE Proces...
red	Communication Error!"
    [ "$out" = "$expected" ] || fail "silent port printed:
$out"
fi

for bad in "" "x.bin" "--port SIM" "a.bin b.bin --port SIM" "a.bin --port"; do
    # shellcheck disable=SC2086
    run "$kivc" upload $bad
    [ "$rc" -eq 2 ] || fail "'upload $bad' exited $rc"
done
echo ok
