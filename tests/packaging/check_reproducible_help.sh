#!/usr/bin/env bash
# The help document is the same bytes whenever and wherever it is rendered: the one date it
# carries is the sources' (SOURCE_DATE_EPOCH, which the build sets), never the clock's, and it
# does not depend on the time zone.
set -euo pipefail
helpgen=$1 source=$2 version=$3 pictures=$4 built=$5 date_file=$6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# render FILE [VARIABLE=VALUE...]: the document, rendered with SOURCE_DATE_EPOCH unset unless
# given.
render() {
  local file=$1
  shift
  env -u SOURCE_DATE_EPOCH "$@" "$helpgen" document "$source" "$out/$file" "$version" "$pictures"
}
creation_date() { grep -a -o '/CreationDate ([^)]*)' "$1" || true; }

# Twice without SOURCE_DATE_EPOCH, in two time zones far apart (POSIX zones, no zone data
# needed) and in two different seconds of the clock.
render first.pdf TZ=UTC0
started=$(date +%s)
while [ "$(date +%s)" = "$started" ]; do sleep 0.05; done
render second.pdf TZ=QRV-13:45
cmp "$out/first.pdf" "$out/second.pdf" ||
  fail "two renderings a second apart, in two zones, differ"

# With SOURCE_DATE_EPOCH the document carries that date, and differs in nothing else.
render dated.pdf SOURCE_DATE_EPOCH=1000000000 TZ=QRV+11
[ "$(creation_date "$out/dated.pdf")" = "/CreationDate (D:20010909014640Z)" ] ||
  fail "rendered with SOURCE_DATE_EPOCH=1000000000 it says $(creation_date "$out/dated.pdf")"
changed=$( (cmp -l "$out/first.pdf" "$out/dated.pdf" || true) | wc -l)
[ "$changed" -le 14 ] || fail "another date changed $changed bytes, more than the date's digits"

# The build's document carries the sources' date as the build looked it up.
expected=$(date -u -d "@$(head -n 1 "$date_file")" +%Y%m%d%H%M%S)
[ "$(creation_date "$built")" = "/CreationDate (D:${expected}Z)" ] ||
  fail "the build's document says $(creation_date "$built"), not the sources' date $expected"
echo "1 passed, 0 failed"
