#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that everything is where Debian lays
# out games, where the menu entries and the two programs expect it, with the package's papers.
set -euo pipefail
build=$1
shift
languages=("$@") # every language the game is translated into
[ ${#languages[@]} -gt 0 ] || { echo "usage: $0 build-folder language..." >&2; exit 2; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ "$prefix" = /usr ] ||
  fail "the build installs under $prefix; configure it with -DCMAKE_INSTALL_PREFIX=/usr"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
games=usr/games data=usr/share/games/quorvane modules=usr/lib/$multiarch/quorvane
doc=usr/share/doc/quorvane

DESTDIR=$root cmake --install "$build" >/dev/null

for f in $games/Quorvane $games/QuorvaneRepair; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
for f in $modules/libquorvane_network.so $data/HlpQuorvane.pdf \
         $data/numpic/pnoGus.bmp $data/numpic/backBingoPic.gif \
         usr/share/applications/org.telmorans.Quorvane.desktop \
         usr/share/applications/org.telmorans.QuorvaneRepair.desktop \
         usr/share/metainfo/org.telmorans.Quorvane.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/quorvane.svg \
         usr/share/icons/hicolor/48x48/apps/quorvane.png \
         usr/share/icons/hicolor/256x256/apps/quorvane.png \
         $doc/copyright $doc/changelog.gz \
         usr/share/man/man6/Quorvane.6.gz usr/share/man/man6/QuorvaneRepair.6.gz; do
  [ -s "$root/$f" ] || fail "$f is missing"
done
for d in 1 2 3 4 5 6 7 8 9; do
  [ -s "$root/$data/numpic/pno$d.bmp" ] || fail "pno$d.bmp is missing"
done
# Every language: its translation and its help document, and the menu entries in it.
for language in "${languages[@]}"; do
  for f in $data/translations/quorvane_$language.qm $data/HlpQuorvane_$language.pdf; do
    [ -s "$root/$f" ] || fail "$f is missing"
  done
  for entry in Quorvane QuorvaneRepair; do
    grep -q "^Comment\[$language\]=." "$root/usr/share/applications/org.telmorans.$entry.desktop" ||
      fail "the $entry menu entry has no $language comment"
  done
  grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/org.telmorans.Quorvane.metainfo.xml" ||
    fail "the AppStream data has no $language summary"
done
# Nothing anywhere else: no /opt, no /usr/local.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 2 ! -path ./usr ! -path './usr/*' | sed 's|^\./||')
[ -z "$outside" ] || fail "installed outside /usr: $(echo $outside)"
# The scalable icon is the one the build wrote beside the PNGs, from the same description.
cmp -s "$build/icons/hicolor/scalable/apps/quorvane.svg" \
       "$root/usr/share/icons/hicolor/scalable/apps/quorvane.svg" ||
  fail "the installed quorvane.svg is not the one the build wrote"
# The entries start what the install put there.
grep -qx "Exec=/$games/Quorvane" "$root/usr/share/applications/org.telmorans.Quorvane.desktop" ||
  fail "the game's entry does not start /$games/Quorvane"
grep -qx "Exec=/$games/QuorvaneRepair" "$root/usr/share/applications/org.telmorans.QuorvaneRepair.desktop" ||
  fail "the repair entry does not start /$games/QuorvaneRepair"
grep -qx 'Name=Quorvane Repair' "$root/usr/share/applications/org.telmorans.QuorvaneRepair.desktop" ||
  fail "the repair tool is not called Quorvane Repair in the menu"

# The papers: compressed without a name or a time in them, and readable.
for f in $doc/changelog.gz usr/share/man/man6/Quorvane.6.gz usr/share/man/man6/QuorvaneRepair.6.gz; do
  read -r -a header < <(od -An -tu1 -N8 "$root/$f")
  [ "${header[0]} ${header[1]}" = "31 139" ] || fail "$f is not gzip"
  [ $((header[3] & 8)) -eq 0 ] || fail "$f keeps a file name"
  [ "${header[4]}${header[5]}${header[6]}${header[7]}" = 0000 ] || fail "$f keeps a time"
done
zcat "$root/$doc/changelog.gz" | head -n 1 | grep -q '^quorvane (2\.1\.2) ' ||
  fail "the changelog's newest entry is not 2.1.2"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/$doc/copyright" || fail "the copyright file is not machine-readable"
for page in Quorvane QuorvaneRepair; do
  zcat "$root/usr/share/man/man6/$page.6.gz" | grep -q "^$page \\\\- " ||
    fail "the manual page of $page does not name it"
done

# Nothing points back into the build tree.
for f in $games/Quorvane $games/QuorvaneRepair $modules/libquorvane_network.so; do
  if readelf -d "$root/$f" | grep -qE 'R(UN)?PATH'; then
    fail "the installed $f keeps a build RPATH"
  fi
done
# Qt Network comes with the network module, loaded when the game first goes online; the
# programs start without it.
for f in Quorvane QuorvaneRepair; do
  if readelf -d "$root/$games/$f" | grep -q 'NEEDED.*Qt6Network'; then
    fail "$f needs Qt Network at start-up"
  fi
done
# The module is a shared library of its own: it names the C library and Qt's, and every
# symbol it uses is found when it is loaded alone.
module=$root/$modules/libquorvane_network.so
for lib in libc.so.6 libQt6Core.so.6 libQt6Network.so.6; do
  readelf -d "$module" | grep NEEDED | grep -qF "[$lib]" || fail "the network module does not name $lib"
done
unresolved=$(LD_BIND_NOW=1 ldd -r "$module" 2>&1 | grep -i 'undefined symbol' || true)
[ -z "$unresolved" ] || fail "the network module loaded alone misses: $unresolved"

# The build's program folder holds the programs and their data only; test programs stay in the
# folders of their tests.
extra=$(ls -A "$build/bin" | grep -vxE 'Quorvane|QuorvaneRepair|libquorvane_network\.so|numpic|translations|HlpQuorvane(_[a-zA-Z_]+)?\.pdf' || true)
[ -z "$extra" ] || fail "the program folder of the build also holds: $(echo $extra)"
echo "1 passed, 0 failed"
