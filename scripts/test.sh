#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the whole suite, a build and
# install without the tests or their tools, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for a bounded time (FUZZ_SECONDS, 60 by
# default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export JOBS=${JOBS:-$(nproc)}

# The build runs generators (pictures, help document); they get a home of their own too.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

echo "== Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== A distribution's build: no tests, no test tools"
scripts/distbuild.sh

echo "== Sanitizers"
scripts/sanitize.sh

echo "== Fuzzing"
scripts/fuzz.sh
