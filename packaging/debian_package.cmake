# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built with `cpack -G DEB` in the build tree. It holds
# whatever `cmake --install` puts under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemlix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zemlix developers")
set(CPACK_PACKAGE_CONTACT "Zemlix developers <maintainers@zemlix.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zemlix.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "matching network and coil calculator for radio amateurs")
set(CPACK_PACKAGE_DESCRIPTION
    "Zemlix computes the component values of LC matching networks for
transmitter stages and antennas (the input filter of a transistor power
amplifier, a T-network and a Pi-network) and the number of turns of a
single-layer coil. The window program zemlix has one page per calculator;
zemlix-calc runs the same calculations from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# RelWithDebInfo binaries would carry their debugging data into the package.
set(CPACK_ZEMLIX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip_programs.cmake)

# The package is for the processor the programs are built for: an arm64
# cross build gives an arm64 package. A -DCPACK_DEBIAN_PACKAGE_ARCHITECTURE
# of the builder's own wins.
include(debian_architecture.cmake)
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  zemlix_debian_architecture(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
endif()
# zemlix_<version>_<arch>.deb, the usual Debian file name.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries the binaries link (Qt, the C++ runtime)
# and writes Depends with the versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's designed layout is measured in Liberation Sans, which no
# library pulls in; dpkg-shlibdeps adds its findings to this list.
if(TARGET zemlix)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
endif()

include(CPack)
