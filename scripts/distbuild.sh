#!/usr/bin/env bash
# A distribution's build: configures with BUILD_TESTING=OFF, builds and installs into a
# temporary DESTDIR while the test tools (Python, Qt Test, the X and Wayland servers, the
# desktop-file and AppStream validators) are out of reach, then checks what was installed.
# Runs itself again in a private mount namespace where it can hide the tools; without one it
# hides them from PATH only and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVANE_DIST_BUILD:-build-dist}
jobs=${JOBS:-2}

hidden=(python3 python3.11 desktop-file-validate appstreamcli Xvfb xvfb-run xdotool weston
        openbox import)
qt_test_package=$(ls -d /usr/lib/*/cmake/Qt6Test 2>/dev/null | head -n 1 || true)

if [ -z "${QUORVANE_DIST_HIDDEN:-}" ]; then
  if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    exec env QUORVANE_DIST_HIDDEN=namespace unshare --mount --propagation private "$0" "$@"
  fi
  echo "distbuild: no private mount namespace here; the test tools are hidden from PATH only"
  export QUORVANE_DIST_HIDDEN=path
fi

# Only the system's own folders; a tool a user installed elsewhere is not the distribution's.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
if [ "$QUORVANE_DIST_HIDDEN" = namespace ]; then
  empty=$(mktemp -d)
  for tool in "${hidden[@]}"; do
    for place in /usr/bin /bin /usr/local/bin; do
      if [ -e "$place/$tool" ] && [ ! -L "$place" ]; then
        mount --bind /dev/null "$place/$tool"
      fi
    done
  done
  [ -n "$qt_test_package" ] && mount --bind "$empty" "$qt_test_package"
fi
for tool in "${hidden[@]}"; do
  found=$(command -v "$tool" || true)
  if [ -n "$found" ] && [ -f "$found" ] && [ -x "$found" ]; then
    echo "distbuild: $tool is still usable" >&2
    [ "$QUORVANE_DIST_HIDDEN" = namespace ] && exit 1
  fi
done

source scripts/testhome.sh
root=$(mktemp -d)
temporary_paths+=("$root" ${empty:+"$empty"})

rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" -j "$jobs"
DESTDIR=$root cmake --install "$build"

fail() { echo "distbuild: FAIL: $*" >&2; exit 1; }
for f in Quorvane QuorvaneRepair; do
  [ -x "$root/usr/games/$f" ] || fail "$f was not installed"
done
[ -s "$root/usr/share/games/quorvane/HlpQuorvane.pdf" ] || fail "the help document was not installed"
[ -s "$root/usr/share/games/quorvane/numpic/pno1.bmp" ] || fail "the pictures were not installed"
ls "$root"/usr/lib/*/quorvane/libquorvane_network.so >/dev/null 2>&1 ||
  fail "the network module was not installed"
[ -s "$root/usr/share/applications/org.telmorans.Quorvane.desktop" ] || fail "no menu entry"
[ -s "$root/usr/share/doc/quorvane/copyright" ] || fail "no copyright file"
[ -s "$root/usr/share/man/man6/Quorvane.6.gz" ] || fail "no manual page"
[ ! -e "$root/opt" ] || fail "something was installed in /opt"
# Nothing of the tests was built.
if find "$build" -name 'tst_*' -type f -perm -u+x | grep -q .; then
  fail "test programs were built with BUILD_TESTING=OFF"
fi
echo "distbuild: configured, built and installed without the test tools ($QUORVANE_DIST_HIDDEN)"
