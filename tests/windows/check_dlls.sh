#!/usr/bin/env bash
# packaging/windows/check-dlls.sh against small packages: a program and a plug-in that import a
# DLL of their own, with that DLL beside them, missing, elsewhere, or named in another case.
#   check_dlls.sh CHECK-DLLS.SH CROSS-COMPILER
set -euo pipefail
check=${1:?"usage: check_dlls.sh CHECK-DLLS.SH CROSS-COMPILER"}
cc=${2:?"usage: check_dlls.sh CHECK-DLLS.SH CROSS-COMPILER"}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane dll check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The fixtures, C only: beside their own DLL they import only Windows' own.
cd "$work"
echo 'int fixture_value(void) { return 4; }' >fixture.c
echo 'int other_value(void) { return 5; }' >other.c
echo 'int fixture_value(void); int main(void) { return fixture_value() - 4; }' >program.c
echo 'int other_value(void); int plugin_value(void) { return other_value(); }' >plugin.c
"$cc" -x c -shared -o fixture.dll fixture.c
"$cc" -x c -shared -o other.dll other.c
"$cc" -o program.exe -x c program.c -x none fixture.dll
"$cc" -shared -o plugin.dll -x c plugin.c -x none other.dll

failures=0
# case: the files of the package (source:destination) and whether the check passes; a failing
# check must name the DLL that is missing.
check_case() {
  local name=$1 expected=$2 names=$3
  shift 3
  local package="$work/$name/Quorvane"
  mkdir -p "$package"
  for entry in "$@"; do
    mkdir -p "$(dirname "$package/${entry#*:}")"
    cp "${entry%%:*}" "$package/${entry#*:}"
  done
  local status=0
  "$check" "$package" >"$work/$name.log" 2>&1 || status=$?
  if { [ "$expected" = pass ] && [ $status != 0 ]; } ||
     { [ "$expected" = fail ] && [ $status != 1 ]; }; then
    echo "FAIL $name: expected the check to $expected, it ended with $status:"
    cat "$work/$name.log"
    failures=$((failures + 1))
    return
  fi
  if [ -n "$names" ] && ! grep -qF "needs $names" "$work/$name.log"; then
    echo "FAIL $name: the check does not name $names as missing:"
    cat "$work/$name.log"
    failures=$((failures + 1))
    return
  fi
  echo "PASS $name"
}

check_case complete pass "" \
  program.exe:program.exe fixture.dll:fixture.dll plugin.dll:plug-ins/plugin.dll \
  other.dll:other.dll
check_case "program's DLL missing" fail fixture.dll \
  program.exe:program.exe plugin.dll:plug-ins/plugin.dll other.dll:other.dll
check_case "plug-in's DLL missing" fail other.dll \
  program.exe:program.exe fixture.dll:fixture.dll plugin.dll:plug-ins/plugin.dll
check_case "DLL only in a subfolder" fail fixture.dll \
  program.exe:program.exe fixture.dll:plug-ins/fixture.dll
check_case "DLL named in capitals" pass "" \
  program.exe:program.exe fixture.dll:FIXTURE.DLL
check_case "no programs" fail "" \
  fixture.c:readme.txt

[ $failures = 0 ]
