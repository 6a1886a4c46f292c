#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of zemlix-calc --table on rows that are hard on it: one line of
# tabs, one of digits, one of bytes that are not UTF-8, each of 1, 5, 20 and
# 100 megabytes (or of the sizes in $MB), and a million ordinary rows. Each run is measured with
# GNU time's maximum resident set size and held to the bound for its format:
# three times the longest line plus 16 MB for TSV and CSV, eight times plus
# 16 MB for JSON Lines. The digits once more as the first text of a whole
# row, which the page reads and its message quotes back, are held to the
# same bounds. Prints a line per run and exits 1 when any run is over its
# bound or ends other than with the status its input must give.
#
#   bash bench/table_memory.sh [build/src/cli/zemlix-calc]
#   MB="1 5" bash bench/table_memory.sh build/src/cli/zemlix-calc
#
# Needs about 4 × the largest size in megabytes in $TMPDIR, and a few
# minutes for the size of 100.
set -euo pipefail
program=${1:-build/src/cli/zemlix-calc}
sizes=${MB:-1 5 20 100}
[ -x "$program" ] || { echo "no program at $program (give its path)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { for (i = 0; i < 1000000; ++i)
  printf "%d.%d\t50\t%d\n", 1 + i % 30, i % 10, 25 + i % 376 }' >"$work/rows"
rows_longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 1 }' "$work/rows")

# The inputs of one line each, of $1 megabytes.
make_lines() {
  local bytes=$(($1 * 1000 * 1000))
  line_of() { head -c "$bytes" /dev/zero | tr '\0' "$1" >"$work/$2"; echo >>"$work/$2"; }
  line_of '\t' tabs
  line_of '5' digits
  line_of '\377' not-utf8
  # The digits again as the frequency of a whole row, so that the page reads
  # them and its message quotes them back.
  { head -c "$bytes" /dev/zero | tr '\0' '5'; printf '\t50\t200\n'; } >"$work/digits-row"
}

# Runs every format on the input named $2 and prints a line each; $1 is the
# size its lines were made for, for the first column.
measure() {
  local size=$1 input=$2 longest format factor bound status peak verdict expected
  # awk is slow on a line of 100 MB; the huge inputs are one line each.
  if [ "$input" = rows ]; then
    longest=$rows_longest
  else
    longest=$(stat -c %s "$work/$input")
  fi
  for format in tsv csv json; do
    factor=3
    [ "$format" = json ] && factor=8
    bound=$((factor * longest + 16 * 1000 * 1000))
    status=0
    LC_ALL=C /usr/bin/time -f '%M' -o "$work/time" \
      "$program" t-network --table "$work/$input" --format "$format" >/dev/null 2>&1 || status=$?
    peak=$(($(tail -n 1 "$work/time") * 1024))
    verdict=""
    if [ "$peak" -gt "$bound" ]; then
      verdict=" over"
      failed=1
    fi
    # Every row here ends with a message but the ordinary ones.
    expected=1
    [ "$input" = rows ] && expected=0
    if [ "$status" -ne "$expected" ]; then
      verdict="$verdict status"
      failed=1
    fi
    awk -v size="$size" -v input="$input" -v format="$format" -v peak="$peak" \
      -v bound="$bound" -v status="$status" -v verdict="$verdict" \
      'BEGIN { printf "%4s %-11s %-5s %10.1f %10.1f %6s%s\n", size, input, format, peak / 1e6, bound / 1e6, status, verdict }'
  done
}

failed=0
printf '%4s %-11s %-5s %10s %10s %6s\n' MB input format 'peak, MB' 'bound, MB' status
measure - rows
for size in $sizes; do
  make_lines "$size"
  for input in tabs digits not-utf8 digits-row; do
    measure "$size" "$input"
  done
done
exit "$failed"
