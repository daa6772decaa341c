#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its contents and dependencies.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/quorvane_*.deb)
fail() { echo "FAIL: $*"; exit 1; }

info=$(dpkg-deb -I "$deb")
depends=$(grep -E '^ Depends:' <<<"$info")
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 fonts-liberation; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -qE '^ Version: 2\.1\.2' <<<"$info" || fail "wrong version"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./opt/quorvane/Quorvane ./opt/quorvane/QuorvaneRepair ./opt/quorvane/libquorvane_network.so \
         ./opt/quorvane/HlpQuorvane.pdf \
         ./opt/quorvane/numpic/pno1.bmp ./usr/share/applications/org.telmorans.Quorvane.desktop \
         ./usr/share/applications/org.telmorans.QuorvaneRepair.desktop \
         ./usr/share/metainfo/org.telmorans.Quorvane.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/quorvane.svg; do
  grep -qx -- "$f" <<<"$contents" || fail "$f is not in the package"
done
echo "1 passed, 0 failed"
