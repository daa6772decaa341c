#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that everything is where the menu
# entries and the two programs expect it.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in opt/quorvane/Quorvane opt/quorvane/QuorvaneRepair; do
  [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
for f in opt/quorvane/libquorvane_network.so opt/quorvane/HlpQuorvane.pdf \
         opt/quorvane/numpic/pnoGus.bmp opt/quorvane/numpic/backBingoPic.gif \
         usr/share/applications/org.telmorans.Quorvane.desktop \
         usr/share/applications/org.telmorans.QuorvaneRepair.desktop \
         usr/share/metainfo/org.telmorans.Quorvane.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/quorvane.svg \
         usr/share/icons/hicolor/48x48/apps/quorvane.png \
         usr/share/icons/hicolor/256x256/apps/quorvane.png; do
  [ -s "$root/$f" ] || fail "$f is missing"
done
# The scalable icon is the one the build wrote beside the PNGs, from the same description.
cmp -s "$build/icons/hicolor/scalable/apps/quorvane.svg" \
       "$root/usr/share/icons/hicolor/scalable/apps/quorvane.svg" ||
  fail "the installed quorvane.svg is not the one the build wrote"
for d in 1 2 3 4 5 6 7 8 9; do
  [ -s "$root/opt/quorvane/numpic/pno$d.bmp" ] || fail "pno$d.bmp is missing"
done
# The entries start what the install put there.
grep -qx 'Exec=/opt/quorvane/Quorvane' "$root/usr/share/applications/org.telmorans.Quorvane.desktop" ||
  fail "the game's entry does not start /opt/quorvane/Quorvane"
grep -qx 'Exec=/opt/quorvane/QuorvaneRepair' "$root/usr/share/applications/org.telmorans.QuorvaneRepair.desktop" ||
  fail "the repair entry does not start /opt/quorvane/QuorvaneRepair"
grep -qx 'Name=Quorvane Repair' "$root/usr/share/applications/org.telmorans.QuorvaneRepair.desktop" ||
  fail "the repair tool is not called Quorvane Repair in the menu"
# Nothing points back into the build tree.
for f in Quorvane QuorvaneRepair libquorvane_network.so; do
  if readelf -d "$root/opt/quorvane/$f" | grep -qE 'R(UN)?PATH'; then
    fail "the installed $f keeps a build RPATH"
  fi
done
# Qt Network comes with the network module, loaded when the game first goes online; the
# programs start without it.
for f in Quorvane QuorvaneRepair; do
  if readelf -d "$root/opt/quorvane/$f" | grep -q 'NEEDED.*Qt6Network'; then
    fail "$f needs Qt Network at start-up"
  fi
done
readelf -d "$root/opt/quorvane/libquorvane_network.so" | grep -q 'NEEDED.*Qt6Network' ||
  fail "the network module does not bring Qt Network"
# The build's program folder holds the programs and their data only; test programs stay in the
# folders of their tests.
extra=$(ls -A "$build/bin" | grep -vxE 'Quorvane|QuorvaneRepair|libquorvane_network\.so|numpic|HlpQuorvane\.pdf' || true)
[ -z "$extra" ] || fail "the program folder of the build also holds: $(echo $extra)"
echo "1 passed, 0 failed"
