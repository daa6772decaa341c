#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in: FOLDER/prefix, with FOLDER/home as the home
# folder that Wine links the Windows user's Documents and other folders to, and Wine's null
# graphics driver, so that programs run without an X server. Made anew each time.
set -euo pipefail
folder=${1:?"usage: wine-prefix.sh FOLDER"}
export WINEPREFIX=$folder/prefix HOME=$folder/home WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$folder"
mkdir -p "$HOME"
wineboot --init
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver --wait
