#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of zemlix-calc --table on rows that are hard on it: one line of
# tabs, one of digits, one of bytes that are not UTF-8, each of $MB megabytes
# (100 by default), and a million ordinary rows. Each run is measured with
# GNU time's maximum resident set size and held to the bound for its format:
# three times the longest line plus 16 MB for TSV and CSV, eight times plus
# 16 MB for JSON Lines (Qt keeps its strings in UTF-16). The digits once more
# as the first text of a whole row are measured without a bound: the page
# itself keeps copies of the text and of its conversion message. Prints a
# line per run and exits 1 when any run is over its bound or ends other than
# with the status its input must give.
#
#   bash bench/table_memory.sh [build/src/cli/zemlix-calc]
#
# Needs about 4 × $MB megabytes in $TMPDIR and a few minutes.
set -euo pipefail
program=${1:-build/src/cli/zemlix-calc}
megabytes=${MB:-100}
[ -x "$program" ] || { echo "no program at $program (give its path)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bytes=$((megabytes * 1000 * 1000))
line_of() { head -c "$bytes" /dev/zero | tr '\0' "$1" >"$work/$2"; echo >>"$work/$2"; }
line_of '\t' tabs
line_of '5' digits
line_of '\377' not-utf8
# The digits again as the frequency of a whole row, so that the page reads
# them and its message quotes them back.
{ head -c "$bytes" /dev/zero | tr '\0' '5'; printf '\t50\t200\n'; } >"$work/digits-row"
awk 'BEGIN { for (i = 0; i < 1000000; ++i)
  printf "%d.%d\t50\t%d\n", 1 + i % 30, i % 10, 25 + i % 376 }' >"$work/rows"

failed=0
printf '%-11s %-5s %10s %10s %6s\n' input format 'peak, MB' 'bound, MB' status
for input in tabs digits not-utf8 digits-row rows; do
  # The huge inputs are one line each; awk is slow on a line of 100 MB.
  if [ "$input" = rows ]; then
    longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 1 }' "$work/$input")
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
    if [ "$input" = digits-row ]; then
      verdict=" (no bound)"
    elif [ "$peak" -gt "$bound" ]; then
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
    awk -v input="$input" -v format="$format" -v peak="$peak" -v bound="$bound" \
      -v status="$status" -v verdict="$verdict" \
      'BEGIN { printf "%-11s %-5s %10.1f %10.1f %6s%s\n", input, format, peak / 1e6, bound / 1e6, status, verdict }'
  done
done
exit "$failed"
