#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the whole suite, a build and
# install without the tests or their tools, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzz target for a bounded time (FUZZ_SECONDS, 60 by
# default), and the Windows release cross-built and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/windows.sh --setup
export JOBS=${JOBS:-$(nproc)}
stage() { echo "== $* ($(date -u -d @"$SECONDS" +%H:%M:%S) into the run)"; }

# The build runs generators (pictures, help document); they get a home of their own too.
source scripts/testhome.sh

# Qt for Windows is built once per machine, and that takes long. It is built beside the Linux
# stages, at the lowest priority, so that it takes only the time they leave unused; the Windows
# stage waits for it. A run that stops stops it too (the next one goes on from where it was).
# It runs in a session of its own, so that it can be stopped whole; where the kernel schedules
# sessions as groups, the group gets the lowest priority as well.
windows_qt_log=$(mktemp)
temporary_paths+=("$windows_qt_log")
setsid sh -c 'echo 19 >/proc/self/autogroup 2>/dev/null; exec nice -n 19 scripts/windows.sh --qt' \
  >"$windows_qt_log" 2>&1 &
windows_qt=$!
# Once waited for, its process id may be another's: the clean-up then signals nothing.
trap '[ -z "$windows_qt" ] || kill -- -"$windows_qt" 2>/dev/null || true; rm -rf "${temporary_paths[@]}"' EXIT

# One compiler cache for the builds, in the machine's cache: the distribution's build takes the
# plain build's objects, and a later run those of the runs before it, from any clone (paths are
# made relative to the checkout; no object carries the checkout's folder).
source scripts/machinecache.sh
export CCACHE_DIR=${CCACHE_DIR:-$QUORVANE_CACHE/ccache} CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

stage "Build and test"
# The prefix the Debian package is laid out for (the default, named for build folders that
# were configured before it was).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

stage "A distribution's build: no tests, no test tools"
scripts/distbuild.sh

stage "Sanitizers"
scripts/sanitize.sh

stage "Fuzzing"
scripts/fuzz.sh

stage "Windows: the release cross-built, and tested under Wine"
qt_status=0
wait "$windows_qt" || qt_status=$?
windows_qt=
if [ $qt_status != 0 ]; then
  tail -n 40 "$windows_qt_log"
  echo "test: Qt for Windows could not be built" >&2
  exit 1
fi
grep -E '^(windows(-qt)?|machinecache):' "$windows_qt_log" || true
scripts/windows.sh --test
stage "Done"
