#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which packages scripts/install-deps.sh decides to install, asked with
# --list-missing against a stand-in dpkg and dpkg-query that answer from a
# small package table, on an amd64 machine. Nothing is installed.
# Usage: install_deps_test.sh path/to/install-deps.sh
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The script runs with these folders alone on PATH, so that the machine's own
# dpkg and npm stay out of it.
mkdir "$work/bin" "$work/npm"
ln -s "$BASH" "$work/bin/bash"
cat >"$work/bin/dpkg" <<'STUB'
#!/usr/bin/env bash
[ "$*" = --print-architecture ] || { echo "dpkg stand-in: unexpected: $*" >&2; exit 2; }
echo amd64
STUB
# Lines of $PACKAGE_TABLE: package, architecture, status; like dpkg-query,
# one line an installed instance, and an error for a package it never saw.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[ "$1 $2" = '-W -f=${Architecture} ${Status}\n' ] || { echo "dpkg-query stand-in: unexpected: $*" >&2; exit 2; }
found=no
while read -r package rest; do
  if [ "$package" = "$3" ]; then
    echo "$rest"
    found=yes
  fi
done <"$PACKAGE_TABLE"
[ "$found" = yes ] || { echo "dpkg-query: no packages found matching $3" >&2; exit 1; }
STUB
printf '#!/usr/bin/env bash\n' >"$work/npm/npm"
chmod +x "$work/bin/dpkg" "$work/bin/dpkg-query" "$work/npm/npm"

# missing PURPOSE NPM_COMMAND(yes|no) TABLE: the list install-deps prints.
missing() {
  local path=$work/bin
  [ "$2" = no ] || path+=":$work/npm"
  PATH=$path PACKAGE_TABLE=$3 "$BASH" "$script" "$1" --list-missing
}

failures=0
check() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" != "$actual" ]; then
    echo "FAIL: $what"
    echo "  expected: $(echo "$expected" | tr '\n' ' ')"
    echo "  actual:   $(echo "$actual" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
}

: >"$work/empty"
everything=$(missing test no "$work/empty")
for package in qt6-base-dev fonts-liberation2 g++-i686-linux-gnu emscripten chromium nodejs npm reuse ngspice; do
  grep -qx -- "$package" <<<"$everything" || check "the test list names $package" "$package" ""
done
check "running needs the compiler, CMake, Qt with its charts and the font, nothing of the tests" \
  "$(printf '%s\n' cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev fonts-liberation2)" "$(missing run no "$work/empty")"
check "the web site needs emscripten, CMake, make, Node.js and npm, nothing of Qt or the tests" \
  "$(printf '%s\n' cmake make emscripten nodejs npm)" "$(missing web no "$work/empty")"
check "an npm command of its own keeps Debian's npm package out" \
  "$(grep -vx npm <<<"$everything")" "$(missing test yes "$work/empty")"

# Each case: a change to a table in which every package is installed for
# amd64, and what is missing then.
cases=(
  "everything installed||"
  "qt6-base-dev only for arm64 (after a cross build)|qt6-base-dev arm64 install ok installed|qt6-base-dev"
  "qt6-base-dev for both|qt6-base-dev arm64 install ok installed
qt6-base-dev amd64 install ok installed|"
  "a package for all architectures|fonts-liberation2 all install ok installed|"
  "removed, its configuration kept|cmake amd64 deinstall ok config-files|cmake"
  "known to dpkg, never installed|make  unknown ok not-installed|make"
  "half-installed|g++ amd64 install reinstreq half-installed|g++"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r -d '' what change expected <<<"$entry" || true
  expected=${expected%$'\n'}
  changed=$(sed -n 's/^\([^ ]*\) .*/\1/p' <<<"$change" | sort -u)
  {
    grep -vxF -f <(printf '%s\n' "$changed") <<<"$everything" | sed 's/$/ amd64 install ok installed/'
    [ -z "$change" ] || printf '%s\n' "$change"
  } >"$work/table"
  check "$what" "$expected" "$(missing test no "$work/table")"
done

if [ "$failures" -ne 0 ]; then
  echo "install_deps_test: $failures failed"
  exit 1
fi
echo "install_deps_test: all passed"
