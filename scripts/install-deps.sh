#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Zemlix needs on Debian 12.
# Runs as root; does nothing when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake g++ make qt6-base-dev
  # the window's font: metrics of the classic sans fonts, with Cyrillic
  fonts-liberation2
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # the calculators' tests on arm64, armhf and s390x: cross compilers, the
  # GoogleTest source to build for them, qemu to run them
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-s390x-linux-gnu googletest qemu-user-static
  # fuzzing (libFuzzer, sanitizers)
  clang libclang-rt-14-dev
  # a real window on a machine without a display, and screenshots
  xvfb xauth xdotool imagemagick
  # checks of the installed desktop files and the Debian package
  desktop-file-utils appstream dpkg-dev file lintian man-db
  # the copyright and license of every file
  reuse
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# Without --no-install-recommends apt brings in GTK and Mesa for Qt.
apt-get install -y -qq --no-install-recommends "${missing[@]}"
