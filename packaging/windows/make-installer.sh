#!/usr/bin/env bash
# Makes the Windows installer (installer.nsi, NSIS) from an installed tree:
#   make-installer.sh STAGING VERSION ICON OUTFILE
# STAGING is the folder that becomes the installation folder; the uninstaller deletes exactly
# the files in it, then the folders that held them (the list is written beside STAGING).
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 STAGING VERSION ICON OUTFILE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
staging=$(realpath "$1")
version=$2
icon=$3
outfile=$(realpath -m "$4")
package=$(dirname "$staging")
# installer.nsi takes the icon from beside the installed tree.
if [ "$(realpath -m "$icon")" != "$package/quorvane.ico" ]; then
  cp "$icon" "$package/quorvane.ico"
fi
filelist=$package/uninstall-files.nsh
(
  cd "$staging"
  find . -type f | LC_ALL=C sort |
    sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | LC_ALL=C sort -r |
    sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|RMDir "$INSTDIR\\&"|'
) >"$filelist"
size_kb=$(du -sk "$staging" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGING="$staging" \
  -DFILELIST="$filelist" -DSIZE_KB="$size_kb" -DOUTFILE="$outfile" "$here/installer.nsi"
