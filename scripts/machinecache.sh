# shellcheck shell=bash
# machinecache.sh: sourced by the scripts. QUORVANE_CACHE is what lasts from run to run on this
# machine, outside any checkout: Qt for Windows and the compiler's cache. It is
# /var/cache/quorvane for root, else the user's ~/.cache/quorvane from the password database,
# whatever temporary home a test run has given its tools; QUORVANE_CACHE, when set, names another.
if [ -z "${QUORVANE_CACHE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    QUORVANE_CACHE=/var/cache/quorvane
  else
    QUORVANE_CACHE="$(getent passwd "$(id -u)" | cut -d: -f6)/.cache/quorvane"
  fi
fi
export QUORVANE_CACHE

# machine_cache_entry ENTRY FILE COMMAND [ARG...]: makes the cache entry ENTRY (a folder below
# QUORVANE_CACHE) by running COMMAND unless ENTRY/FILE shows it complete. The entry is built once
# even when several runs ask for it together: the one that builds holds a lock on it, the others
# wait and then take what it built. The lock goes with the process that holds it, so a run that
# was stopped leaves no stale lock behind.
machine_cache_entry() {
  local entry=$1 file=$2
  shift 2
  [ -e "$entry/$file" ] && return 0
  mkdir -p "$(dirname "$entry")"
  (
    exec 9>"$entry.lock"
    if ! flock -n 9; then
      echo "machinecache: another run is making $entry; waiting for it" >&2
      flock 9
    fi
    # The run that held the lock may have made the entry meanwhile.
    [ -e "$entry/$file" ] || "$@"
  )
}
