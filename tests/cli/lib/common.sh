# Sourced first by each command-line check (usage: name.sh KIVC SOURCE_DIR): strict mode,
# $kivc and $src as absolute paths, a scratch working folder that is removed on exit and
# is the current folder, and fail().
set -euo pipefail
kivc=$(realpath "$1")
src=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
