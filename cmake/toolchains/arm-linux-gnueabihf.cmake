# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# armhf (32-bit ARM with hardware floating point, long double is double),
# built with Debian's g++-arm-linux-gnueabihf and run under qemu-arm-static.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ZEMLIX_CROSS_TRIPLET arm-linux-gnueabihf)
set(ZEMLIX_QEMU_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
