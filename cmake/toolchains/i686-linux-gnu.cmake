# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# i386 (32-bit x86: the x87 unit does the extended arithmetic, as on x86-64,
# but float and double arithmetic runs there too, with its wider registers),
# built with Debian's g++-i686-linux-gnu and run under qemu-i386-static.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ZEMLIX_CROSS_TRIPLET i686-linux-gnu)
set(ZEMLIX_QEMU_PROCESSOR i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
