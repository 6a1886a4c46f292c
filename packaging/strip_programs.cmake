# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the files it is about to pack: strips the programs the
# way Debian's dh_strip does, which also drops the compiler's version notes
# (.comment, .note) that nothing reads at run time. CPACK_ZEMLIX_STRIP is the
# build's strip, a cross build's own for a cross build.

file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
# The window program's modules, whose exported names stay.
file(GLOB_RECURSE modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*.so")
list(APPEND programs ${modules})
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_ZEMLIX_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
