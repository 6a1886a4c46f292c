# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the toolchain files here share: Debian 12's cross compiler for
# ZEMLIX_CROSS_TRIPLET, the target's own headers and libraries under
# /usr/<triplet>, and qemu's user-mode emulator, through which CTest and
# gtest_discover_tests run the test programs. The programs stay dynamically
# linked, as they ship: qemu's -L makes the target's loader, C library and C++
# runtime, which the cross compiler's packages install under /usr/<triplet>,
# the ones the program finds.
set(CMAKE_SYSTEM_NAME Linux)
# GoogleTest's project also enables C.
set(CMAKE_C_COMPILER ${ZEMLIX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZEMLIX_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ZEMLIX_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${ZEMLIX_QEMU_PROCESSOR}-static -L /usr/${ZEMLIX_CROSS_TRIPLET})
