#!/usr/bin/env bash
# What no command may do to the user's files: a project that does not read through to its
# end is reported with the file and the line it stopped at, and a compile in a received
# folder whose listing and image are links writes only into that folder.
# usage: project_safety.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

# A damaged project: "FILE:LINE: reason" on standard error; the log and the exit code
# stay those of a load that stops (1), or of a number that is no integer (2).
head -c 5000 "$src/share/Station.kiv" > Truncated.kiv
for command in "compile Truncated.kiv" "resave Truncated.kiv out.kiv" "simulate Truncated.kiv none.scenario"; do
    set +e
    "$kivc" $command > out.txt 2> err.txt
    rc=$?
    set -e
    line=$(head -n 1 err.txt)
    [[ "$line" =~ ^Truncated\.kiv:[0-9]+:\ (Wrong\ record\ number\ \([0-9]+\)|Can\`t\ Find\ .*|\'.*\'\ is\ not\ a\ valid\ integer\ value)$ ]] \
        || fail "$command: standard error began: $line"
    case "$line" in
        *"is not a valid integer value") expected=2 ;;
        *) expected=$([ "${command%% *}" = simulate ] && echo 2 || echo 1) ;;
    esac
    [ "$rc" -eq "$expected" ] || fail "$command exited $rc"
    [ ! -e out.kiv ] || fail "$command wrote out.kiv"
done
printf '[KIV Configuration File]\r\n[@INFO]\r\nVER=2.0\r\n' > Old.kiv
set +e
"$kivc" compile Old.kiv > out.txt 2> err.txt
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "compile of another version exited $rc"
[ "$(cat err.txt)" = "Old.kiv:3: Wrong Version" ] || fail "another version: $(cat err.txt)"
grep -qx $'red\tWrong Version' out.txt || fail "the red line is gone: $(cat out.txt)"

# A received folder: KIV_Out.txt links to a file elsewhere, the image's name is a
# dangling link to a place elsewhere. The compile writes both as files of the folder.
mkdir received elsewhere
echo "not the listing" > elsewhere/notes.txt
"$kivc" new received/Yard.kiv > /dev/null
sed -i 's/^NAME=No Project\r$/NAME=Yard\r/' received/Yard.kiv
ln -s "$work/elsewhere/notes.txt" received/KIV_Out.txt
ln -s "$work/elsewhere/created.bin" received/Yard.bin
snapshot() { (cd elsewhere && find . -printf '%p %y %s %T@\n' | sort && md5sum ./*); }
before=$(snapshot)
(cd received && "$kivc" compile Yard.kiv > /dev/null) || fail "compile in the received folder exited $?"
after=$(snapshot)
[ "$before" = "$after" ] || fail "the compile changed the folder elsewhere:
$after"
[ ! -e elsewhere/created.bin ] || fail "the dangling link created a file elsewhere"
for file in KIV_Out.txt Yard.bin; do
    [ -f "received/$file" ] && [ ! -L "received/$file" ] || fail "received/$file is not a file of its own"
done
[ "$(stat -c %s received/Yard.bin)" -eq 5120 ] || fail "the image is not 5120 bytes"

# A shared-files folder that is a link is refused with a red line; nothing goes there.
mkdir home
ln -s "$work/elsewhere" home/help
out=$("$kivc" install-share "$src/share" home) || fail "install-share exited $?"
printf '%s\n' "$out" | grep -qx $'red\tShared files not installed into help: it is a link' || fail "no red line: $out"
after=$(snapshot)
[ "$before" = "$after" ] || fail "install-share wrote into the linked folder"
echo "project_safety: ok"
