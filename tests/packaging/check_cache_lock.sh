#!/usr/bin/env bash
# The machine's cache makes an entry once when two runs ask for it together: the second waits for
# the first and takes its entry; a first run that is stopped half-way leaves no lock behind, and
# the second then makes the entry itself. Run in a folder whose path has a space.
#   check_cache_lock.sh SCRIPTS_FOLDER
set -euo pipefail
scripts=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work="$scratch/a cache"
mkdir -p "$work"
export QUORVANE_CACHE="$work/cache"

fail() { echo "check_cache_lock: FAIL: $*" >&2; exit 1; }

# Waits up to two minutes for a condition (a command), checking it often.
await() {
  local what=$1 tries=0
  shift
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# The builder counts its runs and makes its entry only once told to go.
cat >"$work/builder" <<'BUILDER'
#!/usr/bin/env bash
set -euo pipefail
echo "$$" >>"$QUORVANE_CACHE.runs"
until [ -e "$QUORVANE_CACHE.go" ]; do sleep 0.05; done
mkdir -p "$1.tmp"
echo made >"$1.tmp/complete"
mv "$1.tmp" "$1"
BUILDER
chmod +x "$work/builder"

entry="$QUORVANE_CACHE/an entry"
# One run asking for the entry, in a session of its own, its messages in a file of its own; its
# process id in $asked.
ask() {
  setsid bash -c 'source "$1/machinecache.sh"; machine_cache_entry "$2" complete "$3" "$2"' \
    ask "$scripts" "$entry" "$work/builder" >/dev/null 2>"$work/$1.err" &
  asked=$!
}
runs() { [ -f "$QUORVANE_CACHE.runs" ] && wc -l <"$QUORVANE_CACHE.runs" || echo 0; }
waiting() { grep -q 'waiting for it' "$work/$1.err"; }
builder_running() { [ "$(runs)" -ge "$1" ]; }

# Two runs together: the second waits, the entry is made once and both take it.
ask first; first=$asked
await "the first run to start making the entry" builder_running 1
ask second; second=$asked
await "the second run to wait for the first" waiting second
[ "$(runs)" = 1 ] || fail "the second run made the entry while the first was making it"
touch "$QUORVANE_CACHE.go"
wait "$first" || fail "the first run failed: $(cat "$work/first.err")"
wait "$second" || fail "the second run failed: $(cat "$work/second.err")"
[ "$(runs)" = 1 ] || fail "the entry was made $(runs) times"
[ "$(cat "$entry/complete")" = made ] || fail "the entry is not complete"

# A run stopped while it makes the entry: the one waiting makes it itself.
rm -rf "$entry" "$QUORVANE_CACHE.go" "$QUORVANE_CACHE.runs"
ask first; first=$asked
await "the first run to start making the entry" builder_running 1
ask second; second=$asked
await "the second run to wait for the first" waiting second
kill -- -"$first"
wait "$first" 2>/dev/null || true
await "the second run to take over" builder_running 2
touch "$QUORVANE_CACHE.go"
wait "$second" || fail "the second run failed after the first was stopped: $(cat "$work/second.err")"
[ "$(cat "$entry/complete")" = made ] || fail "the entry is not complete after a stopped run"

# A complete entry is taken as it is.
rm -f "$QUORVANE_CACHE.runs"
(source "$scripts/machinecache.sh"; machine_cache_entry "$entry" complete false) ||
  fail "a complete entry was made again"
echo "check_cache_lock: passed"
