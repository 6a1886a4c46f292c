#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculation benchmark as WebAssembly under Node beside the native
# portable path (calc_benchmark_portable, the same code on the same
# extended type): builds both (Release, in build-bench-native and
# build-bench-wasm), runs them and prints each benchmark's time and the
# ratio, then the geometric mean of the ratios of the four page
# calculations. The C library's own number conversions are left out: their
# WebAssembly versions are another library's.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ZEMLIX_BENCH_JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
common=(-DCMAKE_BUILD_TYPE=Release -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_CLI=OFF
  -DZEMLIX_BUILD_TESTS=OFF -DZEMLIX_BUILD_TOOLS=OFF -DZEMLIX_BUILD_BENCHMARKS=ON)

cmake -S . -B build-bench-native "${common[@]}" >/dev/null
cmake --build build-bench-native -j"$jobs" --target calc_benchmark_portable >/dev/null
emcmake cmake -S . -B build-bench-wasm "${common[@]}" -DZEMLIX_PORTABLE_EXTENDED=ON >/dev/null
cmake --build build-bench-wasm -j"$jobs" --target calc_benchmark >/dev/null

filter='strToFloat|floatToStrF|calculatePage'
native=$(build-bench-native/bench/calc_benchmark_portable --benchmark_format=csv \
  --benchmark_filter="^($filter)" 2>/dev/null)
wasm=$(node --no-experimental-fetch build-bench-wasm/bench/calc_benchmark.js)

# Both print Google Benchmark's CSV: the name in quotes, then iterations,
# real time and CPU time in ns.
awk -F, -v filter="^\"($filter)" '
  FNR == 1 { file++ }
  $1 !~ filter { next }
  file == 1 { native[$1] = $4; order[++n] = $1; next }
  { wasm[$1] = $4 }
  END {
    printf "%-28s %12s %12s %7s\n", "benchmark", "native ns", "wasm ns", "ratio"
    pages = 0; logSum = 0
    for (i = 1; i <= n; i++) {
      name = order[i]
      if (!(name in wasm)) { continue }
      ratio = wasm[name] / native[name]
      gsub(/"/, "", name)
      printf "%-28s %12.1f %12.1f %6.2fx\n", name, native[order[i]], wasm[order[i]], ratio
      if (name ~ /^calculatePage/) { pages++; logSum += log(ratio) }
    }
    if (pages > 0) {
      printf "page calculations, WebAssembly against native: %.2fx (geometric mean)\n", exp(logSum / pages)
    }
  }' <(printf '%s\n' "$native") <(printf '%s\n' "$wasm")
