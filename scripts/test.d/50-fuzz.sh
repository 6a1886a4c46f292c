#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for
# about $ZEMLIX_FUZZ_SECONDS seconds (30 by default), starting from a copy of
# its seed corpus in fuzz/corpus/<target>, so that the repository is left as
# it was. Fails when any target finds a crash, a hang or a broken property;
# the failing input is kept in build-fuzz/fuzz-findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
seconds=${ZEMLIX_FUZZ_SECONDS:-30}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZEMLIX_BUILD_FUZZERS=ON -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_TESTS=OFF \
  -DZEMLIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target zemlix_fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  run="$work/$target"
  mkdir -p "$run/corpus"
  cp "$seeds"* "$run/corpus/"
  echo "-- ${target}_fuzzer, ${seconds} s"
  if "$root/build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$run/" "$run/corpus" >"$run/log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$run/log" || true
  else
    grep -E -A1 '^FAILED|ERROR:|runtime error' "$run/log" | head -n 20 || true
    tail -n 6 "$run/log"
    findings="$root/build-fuzz/fuzz-findings/$target"
    mkdir -p "$findings"
    cp "$run"/crash-* "$run"/timeout-* "$run"/leak-* "$run"/oom-* "$findings/" 2>/dev/null || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in build-fuzz/fuzz-findings/)" >&2
  exit 1
fi
echo "fuzz: all targets passed"
