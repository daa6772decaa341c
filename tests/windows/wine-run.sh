#!/usr/bin/env bash
# Runs a Windows program under Wine: CMake's cross-compiling emulator in the Windows build. The
# program runs in the tests' own Wine prefix (QUORVANE_WINEPREFIX, made by wine-prefix.sh), whose
# home folder is a temporary one, never the real one; its exit status is the program's.
set -euo pipefail
prefix=${QUORVANE_WINEPREFIX:?"wine-run.sh: QUORVANE_WINEPREFIX names no Wine prefix"}
export WINEPREFIX=$prefix/prefix HOME=$prefix/home
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
