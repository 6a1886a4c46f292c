#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the calculators and their tests for arm64, armhf, i386 and
# s390x with Debian's cross compilers, in build-cross-<triplet>, and runs the
# tests labelled calc and check under qemu's user-mode emulator: the same
# test tables, and so the same texts, as on x86-64. i386 takes the x87 path like x86-64,
# but with float and double arithmetic on the x87 unit too, where a value may
# keep bits it would lose in memory. The build has no programs and needs no
# Qt for the target. $ZEMLIX_CROSS_TARGETS narrows the list (e.g.
# "s390x-linux-gnu").
# Fails when any target fails to build or any of its tests fails; a test that
# runs past 5 minutes (the slowest takes seconds under qemu) counts as failed
# rather than holding up CI until its time limit.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
targets=${ZEMLIX_CROSS_TARGETS:-aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu s390x-linux-gnu}

failed=()
for triplet in $targets; do
  build="build-cross-$triplet"
  echo "-- $triplet"
  if cmake -S . -B "$build" --toolchain "cmake/toolchains/$triplet.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_CLI=OFF \
      -DZEMLIX_BUILD_BENCHMARKS=OFF -DZEMLIX_BUILD_TOOLS=OFF >/dev/null \
    && cmake --build "$build" -j"$jobs" \
    && ctest --test-dir "$build" --output-on-failure -j"$jobs" -L "calc|check" --timeout 300; then
    continue
  fi
  failed+=("$triplet")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "cross: failed: ${failed[*]}" >&2
  exit 1
fi
echo "cross: the calculators' tests pass on: $targets"
