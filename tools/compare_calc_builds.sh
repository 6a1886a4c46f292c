#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs two builds of zemlix-calc on every text of the page fuzz corpora, with
# the full stop (LC_ALL=C.UTF-8) and the comma (LC_ALL=ru_RU.UTF-8) as the
# decimal separator, and reports every text on which their stdout, stderr or
# exit status differ. Meant for a build for another processor against the
# x86 one, e.g.
#   tools/compare_calc_builds.sh build/src/cli/zemlix-calc \
#     qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/src/cli/zemlix-calc
# A corpus file holds the page's edit texts one a line, in the order the
# program takes them (missing lines are empty texts), as the fuzz targets
# read it.
set -euo pipefail
[ $# -ge 2 ] || {
  echo "usage: $0 REFERENCE-PROGRAM OTHER-COMMAND..." >&2
  exit 2
}
reference=$1
shift
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints stdout, stderr and the exit status of one run in locale $1, each
# marked. The locale goes to the program only: the programs take the
# separator from its name even where the machine lacks that locale.
outcome() {
  local status=0 locale=$1
  shift
  env LC_ALL="$locale" "$@" >"$work/out" 2>"$work/err" || status=$?
  printf 'stdout:\n%s\nstderr:\n%s\nstatus %d\n' "$(cat "$work/out")" "$(cat "$work/err")" "$status"
}

runs=0
differences=0
for entry in input_filter:input-filter:4 t_network:t-network:3 pi_network:pi-network:4 coil:coil:3; do
  IFS=: read -r folder page count <<<"$entry"
  for file in fuzz/corpus/"${folder}"_page/*; do
    mapfile -t lines <"$file"
    texts=()
    for ((i = 0; i < count; i++)); do texts+=("${lines[i]:-}"); done
    for locale in C.UTF-8 ru_RU.UTF-8; do
      runs=$((runs + 1))
      outcome "$locale" "$reference" "$page" "${texts[@]}" >"$work/reference"
      outcome "$locale" "$@" "$page" "${texts[@]}" >"$work/other"
      if ! diff -u "$work/reference" "$work/other" >"$work/diff"; then
        differences=$((differences + 1))
        echo "== $file, LC_ALL=$locale"
        cat "$work/diff"
      fi
    done
  done
done
echo "compare_calc_builds: $runs runs, $differences differ"
[ "$differences" -eq 0 ]
