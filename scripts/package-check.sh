#!/usr/bin/env bash
# Installs a build into a scratch root and checks what a user of the installed program
# gets: the desktop entry and the metainfo pass their validators (with no network), the
# Debian package holds exactly the installed files and depends on the libraries, and the
# installed program, started with a fresh home under a virtual display, fills its
# working folder and shows its window.
# usage: package-check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "-- install into a scratch root"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
root="$work/root"
for file in usr/bin/kiv-configurator usr/bin/kivc usr/share/kiv-configurator/help/Main.txt \
    usr/share/kiv-configurator/Condiag1.bmp usr/share/kiv-configurator/russian.lng \
    usr/share/applications/kiv-configurator.desktop \
    usr/share/icons/hicolor/scalable/apps/kiv-configurator.svg usr/share/mime/packages/kiv-configurator.xml; do
    [ -f "$root/$file" ] || fail "the install has no $file"
done

echo "-- desktop entry, file type and metainfo"
desktop-file-validate "$root/usr/share/applications/kiv-configurator.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
grep -q '<glob pattern="\*.kiv"/>' "$root/usr/share/mime/packages/kiv-configurator.xml" ||
    fail "the file type does not name *.kiv"
shot=$(sed -n 's#.*<image>.*/\(docs/screenshots/[^<]*\)</image>.*#\1#p' "$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "$(dirname "$0")/../$shot" ] || fail "the metainfo's screenshot $shot is not in the sources"

echo "-- Debian package"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/*.deb)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort > "$work/packaged"
(cd "$root" && find . ! -type d | sed 's#^\./##' | sort) > "$work/installed"
diff -u "$work/installed" "$work/packaged" || fail "the package does not hold exactly the installed files"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6serialport6 libqt6svg6 libc6; do
    case "$depends" in *"$lib"*) ;; *) fail "the package does not depend on $lib: $depends" ;; esac
done

echo "-- the installed kivc"
"$root/usr/bin/kivc" new "$work/new.kiv" > /dev/null || fail "the installed kivc did not run"

echo "-- first start of the installed program"
cat > "$work/first-start.sh" <<'INNER'
set -euo pipefail
root=$1 home=$2 projects=$3
HOME="$home" "$root/usr/bin/kiv-configurator" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# A first start has no settings file: it writes one and opens the window, no box first.
timeout 30 xdotool search --sync --onlyvisible --name 'No Project' > /dev/null
[ -f "$home/KIV/settings.cfg" ] || { echo "the first start wrote no settings.cfg" >&2; exit 1; }
kill -0 "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true

# A project named on the command line, relative to where the user is, opens at start.
printf '[SETTINGS]\r\nCOM=\r\nLANG=\r\n[END]\r\n' > "$home/KIV/settings.cfg"
cd "$projects"
HOME="$home" "$root/usr/bin/kiv-configurator" Station.kiv &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Station' > /dev/null
INNER
mkdir "$work/projects"
cp "$root/usr/share/kiv-configurator/Station.kiv" "$work/projects/"
xvfb-run -a bash "$work/first-start.sh" "$root" "$work/home" "$work/projects" ||
    fail "the installed program did not show its window, or not the project named on its command line"
for file in help/Main.txt help/ru/Main.txt Condiag1.bmp Condiag2.bmp ru/Condiag1.bmp russian.lng english.lng Station.kiv .kiv-installed; do
    [ -f "$work/home/KIV/$file" ] || fail "the first start did not install $file into ~/KIV"
done
cmp -s "$root/usr/share/kiv-configurator/help/Main.txt" "$work/home/KIV/help/Main.txt" ||
    fail "~/KIV/help/Main.txt is not the installed one"
echo "package-check: ok ($(basename "$deb"))"
