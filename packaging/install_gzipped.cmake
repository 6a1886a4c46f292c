# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian wants manual pages and changelogs gzip-compressed; -n keeps the
# file name and time stamp out of the archive so that builds are
# reproducible, -9 is what dh_compress uses.

find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Compresses <file>, a file in this folder of the build tree, to <file>.gz
# at build time and installs that into <destination>.
function(zemlix_install_gzipped file destination)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${file})
  add_custom_command(
    OUTPUT ${source}.gz
    COMMAND ${GZIP_EXECUTABLE} -9 -n -k -f ${file}
    DEPENDS ${source}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${file}" target)
  add_custom_target(gzip_${target} ALL DEPENDS ${source}.gz)
  install(FILES ${source}.gz DESTINATION ${destination})
endfunction()
