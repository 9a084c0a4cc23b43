#!/usr/bin/env bash
# Installing the shared files into a working folder: everything shipped arrives (the
# settings file never), a file the user changed survives every later install, and a
# file the user left alone follows the shipped version.
# usage: shared_files.sh KIVC SOURCE_DIR
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh" || exit 1

cp -r "$src/share" shipped
printf '[SETTINGS]\r\nCOM=x\r\nLANG=\r\n[END]\r\n' > shipped/settings.cfg
"$kivc" install-share shipped home || fail "first install exited $?"
rm shipped/settings.cfg
# The signal types' help is shipped as SignalTypes.txt and installed as the Aspects box's
# topic; everything else keeps its name.
for d in help help/ru; do
  cmp -s "shipped/$d/SignalTypes.txt" "home/$d/Aspects.txt" || fail "$d/Aspects.txt is not the shipped signal types' help"
  [ ! -e "home/$d/SignalTypes.txt" ] || fail "$d/SignalTypes.txt was installed under its shipped name"
done
diff -r shipped home --exclude=.kiv-installed --exclude=SignalTypes.txt --exclude=Aspects.txt > /dev/null ||
  fail "the first install is not the shipped files"
[ ! -e home/settings.cfg ] || fail "a settings file was installed"

# The user edits a language file, a help text and the example, and deletes a picture;
# a new version of the program ships changes to those and to one the user left alone.
echo "my caption" >> home/russian.lng
echo "my note" >> home/help/COM.txt
echo "my change" >> home/Station.kiv
rm home/Condiag2.bmp
for file in russian.lng help/COM.txt help/Key.txt Station.kiv; do echo "new version" >> "shipped/$file"; done

for round in 1 2; do
    "$kivc" install-share shipped home || fail "install $round exited $?"
    [ "$(tail -n 1 home/russian.lng)" = "my caption" ] || fail "install $round replaced a changed language file"
    [ "$(tail -n 1 home/help/COM.txt)" = "my note" ] || fail "install $round replaced a changed help text"
    [ "$(tail -n 1 home/Station.kiv)" = "my change" ] || fail "install $round replaced a changed example"
    cmp -s shipped/help/Key.txt home/help/Key.txt || fail "install $round did not update an unchanged help text"
    cmp -s shipped/Condiag2.bmp home/Condiag2.bmp || fail "install $round did not bring back a deleted picture"
done

"$kivc" install-share shipped > /dev/null 2>&1 && fail "install-share without a folder succeeded"
echo "shared_files: ok"
