# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# s390x (IBM Z: big-endian, long double of 113 bits), built with Debian's
# g++-s390x-linux-gnu and run under qemu-s390x-static.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ZEMLIX_CROSS_TRIPLET s390x-linux-gnu)
set(ZEMLIX_QEMU_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
