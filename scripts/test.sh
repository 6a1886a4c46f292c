#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zemlix and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

# The programs and every test, then the calculators once more under
# AddressSanitizer and UndefinedBehaviorSanitizer. The options are named
# because scripts/run.sh configures the same build folder without tests,
# benchmarks and tools.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEMLIX_BUILD_TESTS=ON -DZEMLIX_BUILD_BENCHMARKS=ON -DZEMLIX_BUILD_TOOLS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEMLIX_SANITIZE=ON \
  -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_BENCHMARKS=OFF -DZEMLIX_BUILD_TOOLS=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L "calc|cli|check"

# Further checks, each in its own script, in name order: fuzzing, packaging,
# the calculators' tests on other processors.
for step in scripts/test.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== ${step}"
  bash "$step"
done
