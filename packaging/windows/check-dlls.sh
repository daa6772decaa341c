#!/usr/bin/env bash
# Checks that a Windows installation carries every DLL its programs need:
#   check-dlls.sh FOLDER
# Each DLL that a program or DLL anywhere under FOLDER imports (as x86_64-w64-mingw32-objdump -p
# lists them) must lie in FOLDER itself, beside the programs, where Windows looks for it, or be
# one of Windows' own below. Names are compared as Windows does, without regard to case. Lists
# what is missing and fails if anything is; OBJDUMP names another objdump.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
folder=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# Windows' own DLLs, present on every Windows 10 and 11, which an installation never carries;
# among them the API sets that MinGW's synchronization and runtimeobject libraries name.
system_dlls=(
  api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-error-l1-1-0.dll
  api-ms-win-core-winrt-l1-1-0.dll api-ms-win-core-winrt-string-l1-1-0.dll
  advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll d3d11.dll
  d3d12.dll d3d9.dll dnsapi.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll gdiplus.dll
  imm32.dll iphlpapi.dll kernel32.dll mpr.dll msvcrt.dll ncrypt.dll netapi32.dll ntdll.dll
  ole32.dll oleaut32.dll opengl32.dll secur32.dll setupapi.dll shcore.dll shell32.dll
  shlwapi.dll user32.dll userenv.dll urlmon.dll uxtheme.dll version.dll winhttp.dll
  wininet.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll)

declare -A known=()
for name in "${system_dlls[@]}"; do
  known[$name]=system
done
shopt -s nullglob nocaseglob
for dll in "$folder"/*.dll; do
  name=$(basename "$dll")
  known[${name,,}]=package
done
shopt -u nocaseglob

missing=0
checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  if ! imports=$("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p'); then
    echo "check-dlls: $file: not a Windows program or DLL" >&2
    exit 1
  fi
  while IFS= read -r import; do
    [ -n "$import" ] || continue
    if [ -z "${known[${import,,}]:-}" ]; then
      echo "check-dlls: ${file#"$folder"/} needs $import, which is neither in the package nor Windows' own" >&2
      missing=$((missing + 1))
    fi
  done <<<"$imports"
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)

if [ $checked = 0 ]; then
  echo "check-dlls: no program or DLL in $folder" >&2
  exit 1
fi
if [ $missing != 0 ]; then
  echo "check-dlls: $missing DLL import(s) that nothing satisfies in $folder" >&2
  exit 1
fi
echo "check-dlls: the $checked programs and DLLs in $folder find every DLL they import"
