#!/usr/bin/env bash
# Brings Qt for Windows into the machine's cache (scripts/machinecache.sh) and prints its folder
# on the last line. The entry's name carries a key of everything that shapes it: the source
# versions, the compiler's version, the toolchain file, the mends and the build script
# (scripts/windows-qt-build.sh), so a change to any of them builds anew.
#
# One entry is built once, even when several runs ask for it together: the build holds a lock
# on the entry, and a run that finds it held waits, then takes what the first one built. A build
# that stops half-way leaves its work folder beside the entry, and the next run goes on from it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_script=$here/scripts/windows-qt-build.sh
mends=$here/packaging/windows/qt
toolchain=$here/cmake/toolchains/mingw-w64-x86_64.cmake

say() { echo "windows-qt: $*" >&2; }

source "$here/scripts/machinecache.sh"
mkdir -p "$QUORVANE_CACHE"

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

complete() { [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; }
if ! complete; then
  exec 9>"$prefix.lock"
  if ! flock -n 9; then
    say "another run is building $prefix; waiting for it"
    flock 9
  fi
  # The run that held the lock may have finished the entry meanwhile.
  complete || "$build_script" "$prefix" "$qt_version" "$sqlite_version"
  exec 9>&-
fi
echo "$prefix"
