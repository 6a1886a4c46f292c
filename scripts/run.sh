#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running needs (not the test tooling), builds
# the two programs and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEMLIX_BUILD_TESTS=OFF -DZEMLIX_BUILD_BENCHMARKS=OFF -DZEMLIX_BUILD_TOOLS=OFF
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display here; start the window under a virtual one:" >&2
  echo "  xvfb-run -a $0    (or QT_QPA_PLATFORM=offscreen $0)" >&2
  echo "run: the calculators also run without a window: build/src/cli/zemlix-calc --help" >&2
  exit 1
fi
exec build/src/app/zemlix "$@"
