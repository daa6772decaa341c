#!/usr/bin/env bash
# Brings Qt for Windows into the machine's cache (scripts/machinecache.sh) and prints its folder
# on the last line. The entry's name carries a key of everything that shapes it: the source
# versions, the compiler's version, the toolchain file, the mends and the build script
# (scripts/windows-qt-build.sh), so a change to any of them builds anew.
#
# One entry is built once, even when several runs ask for it together (machine_cache_entry). A
# build that stops half-way leaves its work folder beside the entry, and the next run goes on
# from it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_script=$here/scripts/windows-qt-build.sh
mends=$here/packaging/windows/qt
toolchain=$here/cmake/toolchains/mingw-w64-x86_64.cmake

source "$here/scripts/machinecache.sh"

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
sqlite_version=$(dpkg-query -W -f='${source:Version}' libsqlite3-dev)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$({
  echo "qt6-base $qt_version"
  echo "sqlite3 $sqlite_version"
  echo "$compiler"
  cat "$build_script" "$toolchain"
  for f in "$mends"/*; do echo "== ${f##*/}"; cat "$f"; done
} | sha256sum | cut -c1-16)
prefix=$QUORVANE_CACHE/windows-qt-${qt_version%%+*}-$key

machine_cache_entry "$prefix" lib/cmake/Qt6/Qt6Config.cmake \
  "$build_script" "$prefix" "$qt_version" "$sqlite_version"
echo "$prefix"
