#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its contents and dependencies, has
# lintian check it, and builds it again later, from files of other times, in another time zone
# and under another umask: the packages are the same bytes.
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
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 fonts-liberation fonts-wqy-microhei fonts-ipafont-gothic qt6-translations-l10n; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
recommends=$(grep -E '^ Recommends:' <<<"$info") || fail "no Recommends"
for pkg in xdg-utils pdf-viewer; do
  grep -qE "(^|[ ,|])$pkg(\$|[ ,|])" <<<"$recommends" || fail "Recommends lacks $pkg: $recommends"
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

# Again, a second or more later, from files of other times, in another time zone: the same
# bytes.
started=$(date +%s)
touch "$build/bin/Quorvane" "$build/bin/QuorvaneRepair" "$build/packaging/changelog.gz" \
      "$build/packaging/man/Quorvane.6.gz"
while [ "$(date +%s)" = "$started" ]; do sleep 0.05; done
again=$(TZ=QRV-13:45 pack second)
cmp "$deb" "$again" || fail "two packages of the same build differ"
# Under a umask that closes every folder to others, the package's files and folders are the
# same (the ar archive around them notes cpack's own files with the umask's modes).
closed=$(umask 077 && pack closed)
cmp <(dpkg-deb --fsys-tarfile "$deb") <(dpkg-deb --fsys-tarfile "$closed") ||
  fail "the package's files differ under umask 077: $(diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$closed") | head -n 4)"
cmp <(dpkg-deb --ctrl-tarfile "$deb") <(dpkg-deb --ctrl-tarfile "$closed") ||
  fail "the package's control files differ under umask 077"
echo "1 passed, 0 failed"
