#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Zemlix needs on Debian 12 (run as root; does nothing when
# everything is there already). See usage below.
set -euo pipefail

usage() {
  cat <<'EOF'
Usage: install-deps.sh [run|web|test] [--list-missing]
  run             what building and running Zemlix needs: compiler, CMake,
                  Qt 6, the window's font (scripts/run.sh)
  web             what building the browser version needs, and no more:
                  emscripten, CMake, make, Node.js and npm
                  (scripts/build-web.sh)
  test            that and everything the tests need (scripts/test.sh);
                  the default
  --list-missing  print the packages that are missing, one a line, and
                  install nothing
EOF
}

purpose="test"
list_only=no
for argument in "$@"; do
  case "$argument" in
    run | web | test) purpose=$argument ;;
    --list-missing) list_only=yes ;;
    -h | --help)
      usage
      exit 0
      ;;
    *)
      echo "install-deps: unknown argument '$argument'" >&2
      usage >&2
      exit 2
      ;;
  esac
done

# The browser version: the calculators compiled to WebAssembly, and the
# page's build tools from the npm registry (web/package-lock.json).
web_packages=(cmake make emscripten nodejs)
packages=(
  # build
  cmake g++ make qt6-base-dev
  # the check window's plots; Debian 12's Qt Charts needs the OpenGL
  # module's CMake files without depending on them
  qt6-charts-dev libqt6opengl6-dev
  # the window's font: metrics of the classic sans fonts, with Cyrillic
  fonts-liberation2
)
if [ "$purpose" = web ]; then
  packages=("${web_packages[@]}")
fi
if [ "$purpose" = test ]; then
  packages+=(
    # tests and benchmarks
    libgtest-dev libbenchmark-dev
    # the calculators' tests on arm64, armhf, i386 and s390x: cross
    # compilers, the GoogleTest source to build for them, qemu to run them
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu g++-s390x-linux-gnu
    googletest qemu-user-static
    # fuzzing (libFuzzer, sanitizers)
    clang libclang-rt-14-dev
    # a real window on a machine without a display, and screenshots
    xvfb xauth xdotool imagemagick
    # checks of the installed desktop files and the Debian package
    desktop-file-utils appstream dpkg-dev file lintian man-db
    # the copyright and license of every file
    reuse
    # the circuit simulator that checks the exported netlists
    ngspice
    # the calculators compiled to WebAssembly, and the browser that tests them
    emscripten chromium nodejs
  )
fi
# Debian's npm package conflicts with a Node.js that brings its own npm
# (NodeSource's); where an npm command exists, that one serves.
if [ "$purpose" != run ]; then
  command -v npm >/dev/null || packages+=(npm)
fi

# A package counts as installed only in this machine's architecture (or as
# one for all of them): a cross build's qt6-base-dev:arm64 does not build the
# native program, yet dpkg-query lists it under the plain name.
native=$(dpkg --print-architecture)
installed() {
  local architecture status
  while read -r architecture status; do
    if [ "$status" = "install ok installed" ] \
      && { [ "$architecture" = "$native" ] || [ "$architecture" = all ]; }; then
      return 0
    fi
  done < <(dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null || true)
  return 1
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ "$list_only" = yes ]; then
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# Without --no-install-recommends apt brings in GTK and Mesa for Qt. apt
# reads a plain package name as the native one.
apt-get install -y -qq --no-install-recommends "${missing[@]}"
