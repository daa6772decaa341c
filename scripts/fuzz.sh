#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for FUZZ_SECONDS
# (default 60) on a fresh copy of its seeds, JOBS of them at a time; a crash, leak, timeout or
# broken property fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVANE_FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-2}
targets=(fuzz_score fuzz_marker fuzz_update fuzz_http fuzz_record)

# Nothing may reach the real home folder. The targets write their scratch files below TMPDIR,
# in memory where there is a tmpfs: every marker write syncs, which on a disk would cost the
# marker target nine tenths of its runs.
source scripts/testhome.sh
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$test_home")
temporary_paths+=("$scratch")
export TMPDIR=$scratch

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_FUZZ=ON
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

while IFS= read -r line; do
  case $line in [A-Z]*=*) export "$line" ;; esac
done <"$build/sanitizers.env"

# Kept after the run: the inputs that failed, to be copied to fuzz/crashes/<target>/.
artifacts=$PWD/$build/fuzz-artifacts
rm -rf "$artifacts"

# One target on its own copy of the seeds; its log and exit status stay in its folder.
fuzz() {
  local target=$1 work=$test_home/$1
  mkdir -p "$work/corpus" "$artifacts/$target"
  cp -R "fuzz/corpus/$target/." "$work/corpus/"
  # Inputs that once failed join the seeds, so that a fault that came back fails at once.
  if [ -d "fuzz/crashes/$target" ]; then
    cp -R "fuzz/crashes/$target/." "$work/corpus/"
  fi
  local status=0
  "$build/fuzz/$target" -max_len=4096 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -use_value_profile=1 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

# The targets run side by side, as many at a time as there are jobs, each for its own time.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  work=$test_home/$target
  echo "== $target: ${seconds}s"
  if [ "$(cat "$work/status" 2>/dev/null)" != 0 ]; then
    failed+=("$target")
    tail -n 60 "$work/log"
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)|Done [0-9]+ runs' "$work/log" || true
  fi
  if [ -n "$(ls -A "$artifacts/$target")" ]; then
    [[ " ${failed[*]} " == *" $target "* ]] || failed+=("$target")
    echo "Failing inputs of $target (add them to fuzz/crashes/$target/):"
    ls -l "$artifacts/$target"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "Fuzzing passed: ${targets[*]}"
