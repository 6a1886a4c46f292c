# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# arm64 (64-bit ARM, long double of 113 bits), built with Debian's
# g++-aarch64-linux-gnu and run under qemu-aarch64-static.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZEMLIX_CROSS_TRIPLET aarch64-linux-gnu)
set(ZEMLIX_QEMU_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
