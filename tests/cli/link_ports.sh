#!/usr/bin/env bash
# kivc ports: one name a line, the simulated controller last.
# usage: link_ports.sh KIVC SOURCE_DIR
set -euo pipefail
kivc=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$kivc" ports) || fail "kivc ports exited $?"
[ "$(printf '%s\n' "$out" | tail -n 1)" = "SIM" ] || fail "last port is not SIM:
$out"
[ "$(printf '%s\n' "$out" | grep -c '^SIM$')" -eq 1 ] || fail "SIM listed more than once"
set +e
"$kivc" ports extra > /dev/null 2>&1
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "kivc ports with an argument exited $rc"
echo ok
