#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculators and their tests as WebAssembly with Debian's
# emscripten, in build-wasm-tests, and runs the tests labelled calc and
# check under Node: the same test tables, and so the same texts, as on x86-64 and the
# cross-built processors, and the web page's interface to them. The build is
# on the portable extended type, with no programs and no Qt.
# Fails when the build or any test fails; a test that runs past 5 minutes
# counts as failed rather than holding up CI until its time limit.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
build=build-wasm-tests

# emcc's optimiser runs on Node and finds its modules (acorn) in Debian's
# Node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# CTest runs each test program through Node. Newer Node versions would try
# their own fetch() for the .wasm file, which cannot read local files, so it
# is turned off; emcmake's default emulator flag for threads is refused by
# Node 20, hence an emulator of our own.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEMLIX_PORTABLE_EXTENDED=ON -DZEMLIX_BUILD_GUI=OFF -DZEMLIX_BUILD_CLI=OFF \
  -DZEMLIX_BUILD_BENCHMARKS=OFF -DZEMLIX_BUILD_TOOLS=OFF \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" -L "calc|check" --timeout 300
echo "wasm: the calculators' tests pass under Node $(node --version)"
