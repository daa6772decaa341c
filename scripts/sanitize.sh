#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# every test but the benchmarks; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVANE_ASAN_DIR:-build-asan}
jobs=${JOBS:-2}

# Neither the build-time tools nor the tests may see the real home folder.
source scripts/testhome.sh

# -O1 keeps the stacks readable and the build quick on two cores.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"

# The options apply to the tools the build runs (pictures, help document) as well as to
# the tests; ctest sets them again per test.
while IFS= read -r line; do
  case $line in [A-Z]*=*) export "$line" ;; esac
done <"$build/sanitizers.env"

cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^Bench-'
