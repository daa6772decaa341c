#!/usr/bin/env bash
# Builds what the Windows release links against into PREFIX: Qt for 64-bit Windows from
# Debian's qt6-base source (the version the Linux build uses), as shared libraries with TLS
# through Schannel, and SQLite from Debian's sqlite3 source. Run by scripts/windows-qt.sh, which
# holds the cache entry's lock; usage: windows-qt-build.sh PREFIX QT_VERSION SQLITE_VERSION.
# The result is installed under its final name inside a temporary root and renamed into place
# when complete, so a half-built one is never used. Only the installed files are kept; a build
# that stops half-way leaves its work folder (PREFIX.work), and the next build goes on from it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mends=$here/packaging/windows/qt
toolchain=$here/cmake/toolchains/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
prefix=$1 qt_version=$2 sqlite_version=$3

say() { echo "windows-qt: $*" >&2; }

say "building Qt $qt_version and SQLite $sqlite_version for Windows into $prefix"
say "(once per machine: about an hour on two cores)"
work=$prefix.work
root=$prefix.tmp.$$
staging=$root$prefix
trap 'rm -rf "$root"' EXIT
started=$(date +%s)

mkdir -p "$work"
cd "$work"
if [ ! -f sources.done ]; then
  rm -rf qtbase sqlite
  apt-get source --download-only "qt6-base=$qt_version" "sqlite3=$sqlite_version" >&2
  dpkg-source --no-check -x qt6-base_*.dsc qtbase >&2
  dpkg-source --no-check -x sqlite3_*.dsc sqlite >&2
  # Qt. Debian's source lacks the Wintab headers (Wine's LGPL ones serve), and its Windows
  # plug-in names OpenGL and Direct2D code that this configuration leaves out.
  mkdir -p qtbase/src/3rdparty/wintab
  cp "$mends/wintab.h" qtbase/src/3rdparty/wintab/wintab.h
  cp /usr/include/wine/wine/windows/wintab.h qtbase/src/3rdparty/wintab/wine-wintab.h
  cp /usr/include/wine/wine/windows/pktdef.h qtbase/src/3rdparty/wintab/pktdef.h
  for patch in "$mends"/*.patch; do
    patch -d qtbase -p1 --forward <"$patch" >&2
  done
  touch sources.done
fi

# SQLite: its one-file form, made from the source, as a DLL.
(
  cd sqlite
  ./configure --disable-tcl >/dev/null
  make -j "$jobs" sqlite3.c >/dev/null
  mkdir -p "$staging/bin" "$staging/lib" "$staging/include"
  x86_64-w64-mingw32-gcc-posix -O2 -shared -DSQLITE_THREADSAFE=1 sqlite3.c \
    -o "$staging/bin/sqlite3.dll" -Wl,--out-implib,"$staging/lib/libsqlite3.dll.a"
  cp sqlite3.h sqlite3ext.h "$staging/include/"
  mkdir -p "$staging/licenses/sqlite"
  cp debian/copyright "$staging/licenses/sqlite/copyright"
) >&2

mapfile -t options < <(grep -v '^#' "$mends/options.txt")
cmake -S qtbase -B build -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build build -j "$jobs" >&2
DESTDIR=$root cmake --install build >&2
mkdir -p "$staging/licenses/qt"
cp qtbase/LICENSES/* "$staging/licenses/qt/"
cp qtbase/debian/copyright "$staging/licenses/qt/copyright"

rm -rf "$prefix"
mv "$staging" "$prefix"
cd /
rm -rf "$work"
say "done in $(( $(date +%s) - started )) s"
