#!/usr/bin/env bash
# The sources' date as the build looks it up (cmake/SourceDate.cmake): SOURCE_DATE_EPOCH when
# it is set, else the last commit's, else the date of the newest changelog entry, which the
# script reckons itself; checked against date(1) across leap days, months and zone offsets.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/src/packaging"
unset SOURCE_DATE_EPOCH

# source_date [EPOCH]: what the script writes for the sources in $work/src, with
# SOURCE_DATE_EPOCH set to EPOCH if given.
source_date() {
  rm -f "$work/out"
  env ${1:+SOURCE_DATE_EPOCH=$1} cmake -DSOURCE_DIR="$work/src" -DOUTPUT="$work/out" -P "$script"
  cat "$work/out"
}
entry() {
  printf 'quorvane (2.1.2) unstable; urgency=medium\n\n  * An entry.\n\n -- TELMORANS <games@quorvane.example>  %s\n\nquorvane (2.1.1) unstable; urgency=medium\n\n  * An older one.\n\n -- TELMORANS <games@quorvane.example>  Mon, 01 Jan 2001 00:00:00 +0000\n' "$1" \
    >"$work/src/packaging/changelog"
}

# Outside a repository, the newest changelog entry's date.
for date in "Wed, 16 Dec 2026 17:28:00 +0000" "Thu, 29 Feb 2024 08:09:07 +0530" \
            "Wed, 01 Mar 2023 00:00:00 -0945" "Fri, 31 Dec 1999 23:59:59 +1400" \
            "Thu, 01 Jan 1970 00:00:00 +0000" "Tue, 28 Feb 2100 12:00:00 +0000" \
            "Wed, 01 Mar 2000 09:08:07 -0100"; do
  entry "$date"
  got=$(source_date)
  [ "$got" = "$(date -d "$date" +%s)" ] || fail "the entry of $date gives $got"
done

# SOURCE_DATE_EPOCH wins.
[ "$(source_date 1234567890)" = 1234567890 ] || fail "SOURCE_DATE_EPOCH is not taken"

# In a repository, the last commit's date.
git -C "$work/src" init -q
git -C "$work/src" add packaging/changelog
GIT_COMMITTER_DATE="@1500000000 +0200" GIT_AUTHOR_DATE="@1400000000 +0000" \
  git -C "$work/src" -c user.name=Test -c user.email=test@example.invalid commit -q -m "An entry"
[ "$(source_date)" = 1500000000 ] || fail "the last commit's date is not taken"

# The file keeps its time when the date has not changed, so that nothing is written again.
SOURCE_DATE_EPOCH=42 cmake -DSOURCE_DIR="$work/src" -DOUTPUT="$work/kept" -P "$script"
touch -d @1000 "$work/kept"
SOURCE_DATE_EPOCH=42 cmake -DSOURCE_DIR="$work/src" -DOUTPUT="$work/kept" -P "$script"
[ "$(stat -c %Y "$work/kept")" = 1000 ] || fail "the same date was written again"
echo "1 passed, 0 failed"
