# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page of zemlix-calc, with the project's version filled in.
# Debian wants manual pages gzip-compressed; -n keeps the name and time
# stamp out of the archive so that builds are reproducible.

configure_file(zemlix-calc.1.in ${CMAKE_CURRENT_BINARY_DIR}/zemlix-calc.1 @ONLY)

find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zemlix-calc.1.gz
  COMMAND ${GZIP_EXECUTABLE} -9 -n -k -f zemlix-calc.1
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zemlix-calc.1
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  VERBATIM)
add_custom_target(zemlix-calc-manual ALL
                  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zemlix-calc.1.gz)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zemlix-calc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
