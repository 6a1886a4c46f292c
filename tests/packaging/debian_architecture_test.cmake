# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# Run as `cmake -P`: the Debian architecture that a cross build's package
# gets from the target's multiarch name, or from its processor alone.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/debian_architecture.cmake)

# multiarch name | processor | expected Debian architecture ("-" for none)
set(cases
    "aarch64-linux-gnu|aarch64|arm64"
    "arm-linux-gnueabihf|arm|armhf"
    "arm-linux-gnueabi|arm|armel"
    "s390x-linux-gnu|s390x|s390x"
    "x86_64-linux-gnu|x86_64|amd64"
    "i386-linux-gnu|i686|i386"
    # Without a multiarch name the processor decides.
    "|aarch64|arm64"
    "|arm|armhf"
    "|armv7-a|armhf"
    "|s390x|s390x"
    "|x86_64|amd64"
    "|AMD64|amd64"
    # The multiarch name wins over the processor it contradicts.
    "arm-linux-gnueabi|armv7-a|armel"
    # No Debian port: no name, so that the build asks for one.
    "|sparc|-"
    "aarch64-linux-musl|aarch64|-"
    "|armv7-a-typo|-")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 multiarch)
  list(GET fields 1 processor)
  list(GET fields 2 expected)
  if(expected STREQUAL "-")
    set(expected "")
  endif()
  zemlix_debian_architecture_of("${multiarch}" "${processor}" actual)
  if(NOT actual STREQUAL expected)
    string(APPEND failures "\n  '${multiarch}' '${processor}': '${actual}', expected '${expected}'")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "wrong Debian architectures:${failures}")
endif()
