#!/usr/bin/env bash
# Makes the Windows release: installs what it needs from Debian's packages, builds Qt for
# Windows once into a cache outside the checkout (scripts/windows-qt.sh), cross-builds the game
# and the repair tool with MinGW-w64, and makes Quorvane-<version>-setup.exe (NSIS) and
# Quorvane-<version>-portable.zip in build-windows/. With --test it also runs the Windows tests
# under Wine: the unit tests cross-built, and the installed game played in real windows. With
# --setup it only installs what it needs; with --qt, that and Qt for Windows in the cache.
#
# The pictures, help documents and translations are made by the build for this machine
# (QUORVANE_HOST_BUILD, build/ by default), which this script brings up to date first.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
jobs=${JOBS:-$(nproc)}
host_build=$(realpath -m "${QUORVANE_HOST_BUILD:-build}")
build=$(realpath -m "${QUORVANE_WINDOWS_BUILD:-build-windows}")
mode=${1:-}
case $mode in
  "" | --test | --setup | --qt) ;;
  *) echo "usage: $0 [--test | --setup | --qt]" >&2; exit 2 ;;
esac
run_tests=0
[ "$mode" = --test ] && run_tests=1

say() { echo "windows: $*"; }

# --- What it needs, from Debian's packages: the build for this machine's, the cross compiler,
# Qt's and SQLite's sources, NSIS, and Wine to test with (and the locales' sources, from which
# the installer's tests make the Windows languages they install under).
scripts/setup.sh
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine64 libwine-dev nsis zip unzip tcl patch dpkg-dev qt6-translations-l10n locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Qt's and SQLite's sources come from Debian's source packages.
update=0
if ! grep -rqsE '^(Types: .*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  say "adding Debian's source packages to apt's sources"
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${sudo[@]}" tee /etc/apt/sources.list.d/quorvane-deb-src.sources >/dev/null
  update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $update = 1 ]; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  say "installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
[ "$mode" = --setup ] && exit 0

# --- Qt for Windows, from the machine's cache or built into it.
source scripts/machinecache.sh
qt=$(scripts/windows-qt.sh | tail -n 1)
say "Qt for Windows: $qt"

[ "$mode" = --qt ] && exit 0

# --- The generated files, by the build for this machine; for the tests also its game, whose
# main window the Windows one is compared with.
if [ ! -f "$host_build/CMakeCache.txt" ]; then
  cmake -S . -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
host_targets=(quorvane_pictures quorvane_help Quorvane_lrelease quorvane_icons quorvane_layouts)
# The journey drives the Linux build's programs beside the Windows ones: both, with the network
# module the game loads from its folder.
[ $run_tests = 1 ] && host_targets+=(Quorvane QuorvaneRepair quorvane_network)
(
  source scripts/testhome.sh # the generators run with a home of their own
  cmake --build "$host_build" -j "$jobs" --target "${host_targets[@]}"
)

# --- The cross build. Wine runs what it builds, each program in the test prefix.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQUORVANE_HOST_BUILD="$host_build" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$source/tests/windows/wine-run.sh" \
  -DBUILD_TESTING="$([ $run_tests = 1 ] && echo ON || echo OFF)"
cmake --build "$build" -j "$jobs"

# --- The installation, stripped, checked for the DLLs it needs, and the two packages made
# from it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
staging=$build/package/Quorvane
rm -rf "$build/package"
DESTDIR= cmake --install "$build" --prefix "$staging" >/dev/null
find "$staging" \( -name '*.exe' -o -name '*.dll' \) -print0 |
  xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
packaging/windows/check-dlls.sh "$staging"
setup=$build/Quorvane-$version-setup.exe
packaging/windows/make-installer.sh "$staging" "$version" \
  "$(sed -n 's/^QUORVANE_WINDOWS_ICON:INTERNAL=//p' "$host_build/CMakeCache.txt")" "$setup"
portable=$build/Quorvane-$version-portable.zip
rm -f "$portable"
(cd "$build/package" && zip -q -r -X "$portable" Quorvane)
say "made $setup ($(du -h "$setup" | cut -f1)) and $portable ($(du -h "$portable" | cut -f1))"

if [ $run_tests = 1 ]; then
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
