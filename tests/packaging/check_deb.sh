#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its contents and dependencies, and has
# lintian check it.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ "$prefix" = /usr ] ||
  fail "the build installs under $prefix; configure it with -DCMAKE_INSTALL_PREFIX=/usr"

# pack NAME: the package, built in a folder of that name; prints its path.
pack() {
  mkdir "$out/$1"
  (cd "$out/$1" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/$1" >/dev/null)
  ls "$out/$1"/quorvane_*.deb
}
deb=$(pack first)

info=$(dpkg-deb -I "$deb")
depends=$(grep -E '^ Depends:' <<<"$info")
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 fonts-liberation; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -qE '^ Version: 2\.1\.2$' <<<"$info" || fail "wrong version"
grep -qE '^ Section: games$' <<<"$info" || fail "not in the games section"

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/Quorvane ./usr/games/QuorvaneRepair \
         ./usr/lib/$multiarch/quorvane/libquorvane_network.so \
         ./usr/share/games/quorvane/HlpQuorvane.pdf ./usr/share/games/quorvane/numpic/pno1.bmp \
         ./usr/share/applications/org.telmorans.Quorvane.desktop \
         ./usr/share/applications/org.telmorans.QuorvaneRepair.desktop \
         ./usr/share/metainfo/org.telmorans.Quorvane.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/quorvane.svg \
         ./usr/share/doc/quorvane/copyright ./usr/share/doc/quorvane/changelog.gz \
         ./usr/share/man/man6/Quorvane.6.gz ./usr/share/man/man6/QuorvaneRepair.6.gz; do
  grep -qx -- "$f" <<<"$contents" || fail "$f is not in the package"
done
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $(echo $outside)"

# lintian: no error and no warning; the overrides it used, with their reasons, are in
# packaging/lintian-overrides.
if ! report=$(lintian --fail-on error,warning --display-level '>=warning' --show-overrides \
                      --tag-display-limit 0 "$deb" 2>&1); then
  echo "$report"
  fail "lintian found errors or warnings"
fi
echo "$report"

echo "1 passed, 0 failed"
