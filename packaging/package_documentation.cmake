# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The copyright and the changelog in the package's documentation folder,
# where Debian keeps them for every package: the copyright in the
# machine-readable format, the changelog in Debian's format for a native
# package (no Debian revision, hence changelog.gz).

install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package's version is the project's; a new version needs its entry in
# the changelog first.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
string(REGEX MATCH "^zemlix \\(([^)]*)\\) " changelog_entry "${changelog_head}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog begins with version '${CMAKE_MATCH_1}', "
                      "not with an entry of version ${PROJECT_VERSION}")
endif()
configure_file(debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog COPYONLY)
zemlix_install_gzipped(changelog ${CMAKE_INSTALL_DOCDIR})
