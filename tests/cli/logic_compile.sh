#!/usr/bin/env bash
# kivc compile / dump: the log of a project straight after New, the image and listing it
# writes, the exit codes of a failed compilation and of files that cannot be read.
# usage: logic_compile.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

"$kivc" new new.kiv > /dev/null || fail "kivc new exited $?"
out=$("$kivc" compile new.kiv) || fail "kivc compile exited $?"
ff=$(printf '0xFF %.0s' 1 2 3 4 5 6 7 8)
zero=$(printf '0x00 %.0s' $(seq 24))
expected="green	Loading project new.kiv
black	Compiling...
black	Checking Feedbacks...
black	(XDATA FB_ADR SECTION is:${ff})
black	Checking DCC Devices...
black	[XDATA DCC SECTION is:${zero}]
black	Checking Keys...
black	Checking Indication...
black	Checking Functions...
olive	Warning, no external inputs found (FB/key)!
green	FeedBacks used: 0 / 64 FeedBacks, in 0 / 8 addresses (0%)
green	DCC Devices used: 0 / 32 DCC Device, in 0 / 32 addresses, (0%)
green	Indication used: 0 / 64 Indicator, in 0 / 64 blocks, (0%)
green	Keys used: 0 / 64 Key, (0%)
green	Functions used: 0 / 256 DCC functions, and 0 / 64 Indication functions, (0%)
black	Target MCU .cseg use: 344 of 5120 bytes, (6%)
black	Data saved in No Project.bin
black	Compilation Time: @ ms
green	Compilation Complete
black	Errors:0, Warnings:1"
got=$(printf '%s\n' "$out" | sed -E 's/^(black	Compilation Time: )[0-9]+ ms$/\1@ ms/')
[ "$got" = "$expected" ] || fail "compile printed:
$out"

[ "$(stat -c %s 'No Project.bin')" -eq 5120 ] || fail "the image is not 5120 bytes"
[ "$(wc -l < KIV_Out.txt)" -eq 642 ] || fail "KIV_Out.txt has $(wc -l < KIV_Out.txt) lines"
[ "$(grep -c $'\r$' KIV_Out.txt)" -eq 642 ] || fail "not every listing line ends in CR LF"
[ "$(head -n 1 KIV_Out.txt)" = $'     .org 0x0200\r' ] || fail "listing does not start at .org 0x0200"
[ "$(tail -n 1 KIV_Out.txt)" = $';END\r' ] || fail "listing does not end with ;END"
[ "$(sed -n 44p KIV_Out.txt)" = $'   .db 0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\r' ] || fail "listing line 44"
[ "$(sed -n 45p KIV_Out.txt)" = $'   .db 0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF\r' ] || fail "listing line 45"

out=$("$kivc" dump 'No Project.bin') || fail "kivc dump exited $?"
[ "$(printf '%s\n' "$out" | head -n 1)" = "FB_ADR: 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF" ] || fail "dump printed:
$out"

# A project with findings: exit 1, "Errors:" last, and no file written.
mkdir failed && cd failed
set +e
out=$("$kivc" compile "$src/tests/fixtures/rich.kiv")
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "compile of a project with errors exited $rc"
printf '%s\n' "$out" | grep -qx $'red\tCompilation Failed!' || fail "no failure line: $out"
printf '%s\n' "$out" | tail -n 1 | grep -q $'^black\tErrors:[1-9]' || fail "last line: $out"
[ -z "$(ls)" ] || fail "a failed compilation wrote $(ls)"
cd ..

# Files that cannot be read: the message-box failure, exit 2.
set +e
"$kivc" compile missing.kiv > /dev/null 2> err.txt; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "compile of a missing file exited $rc"
[ "$(cat err.txt)" = "kivc: File not found" ] || fail "compile of a missing file said: $(cat err.txt)"
head -c 5119 'No Project.bin' > short.bin
for image in short.bin missing.bin; do
    set +e
    "$kivc" dump "$image" > /dev/null 2>&1; rc=$?
    set -e
    [ "$rc" -eq 2 ] || fail "dump of $image exited $rc"
done
# A file size limit makes the write fail with its message, never kills kivc with SIGXFSZ;
# the old image stays whole and no temporary file is left.
before=$(cksum < 'No Project.bin')
set +e
(ulimit -f 1; exec "$kivc" compile new.kiv) > /dev/null 2> err.txt; rc=$?
set -e
[ "$rc" -eq 2 ] || fail "compile over a file size limit exited $rc"
[ "$(cat err.txt)" = "kivc: File too large (No Project.bin)" ] || fail "over a file size limit: $(cat err.txt)"
[ "$(cksum < 'No Project.bin')" = "$before" ] || fail "the old image was not kept whole"
[ -z "$(ls -A | grep '^\.kiv')" ] || fail "a temporary file was left: $(ls -A)"
echo "logic_compile: ok"
