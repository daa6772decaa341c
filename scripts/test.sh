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
source scripts/testhome.sh

echo "== Build and test"
# The prefix the Debian package is laid out for (the default, named for build folders that
# were configured before it was).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== A distribution's build: no tests, no test tools"
scripts/distbuild.sh

echo "== Sanitizers"
scripts/sanitize.sh

echo "== Fuzzing"
scripts/fuzz.sh
