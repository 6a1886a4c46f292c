# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page of each program, with the project's version filled in.

foreach(program IN ITEMS zemlix-calc zemlix)
  # A build without the window program installs no page for it.
  if(NOT TARGET ${program})
    continue()
  endif()
  configure_file(${program}.1.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.1 @ONLY)
  zemlix_install_gzipped(${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
