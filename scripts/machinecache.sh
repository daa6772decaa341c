# machinecache.sh: sourced by the scripts. QUORVANE_CACHE is what lasts from run to run on this
# machine, outside any checkout: Qt for Windows and the compiler's cache. It is
# /var/cache/quorvane for root, else the user's ~/.cache/quorvane, whatever home a test run has
# given its tools; QUORVANE_CACHE, when set, names another.
if [ -z "${QUORVANE_CACHE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    QUORVANE_CACHE=/var/cache/quorvane
  else
    QUORVANE_CACHE="$(getent passwd "$(id -u)" | cut -d: -f6)/.cache/quorvane"
  fi
fi
export QUORVANE_CACHE
