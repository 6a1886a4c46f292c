# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian architecture of the machine that the build's programs run on,
# which names the package and its Architecture field. Plain CMake, so that a
# script test can check the mapping without a build.

# Sets <out> to the value that <table>, a list of key=value, gives <key>,
# or to "" when it has none.
function(zemlix_look_up key table out)
  set(value "")
  foreach(entry IN LISTS table)
    if(entry MATCHES "^([^=]+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL key)
      set(value ${CMAKE_MATCH_2})
      break()
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Debian's name for a cross build's target, from its multiarch directory
# name (CMAKE_LIBRARY_ARCHITECTURE, such as arm-linux-gnueabihf) or, when
# the compiler gives none, from the toolchain's CMAKE_SYSTEM_PROCESSOR.
# Sets <out> to the name, or to "" for a target that Debian has no port for.
function(zemlix_debian_architecture_of library_architecture processor out)
  # The multiarch names are Debian's own and tell the ABI apart too
  # (hard-float armhf from soft-float armel).
  set(by_multiarch
      x86_64-linux-gnu=amd64 i386-linux-gnu=i386 aarch64-linux-gnu=arm64
      arm-linux-gnueabihf=armhf arm-linux-gnueabi=armel s390x-linux-gnu=s390x
      powerpc64le-linux-gnu=ppc64el riscv64-linux-gnu=riscv64
      mips64el-linux-gnuabi64=mips64el)
  # A processor alone does not give the ABI; 32-bit ARM is taken to be
  # hard-float, Debian's port for the boards of the last decade.
  set(by_processor
      x86_64=amd64 amd64=amd64 i386=i386 i486=i386 i586=i386 i686=i386
      aarch64=arm64 arm64=arm64 arm=armhf armv7=armhf armv7l=armhf armv7-a=armhf
      armhf=armhf s390x=s390x ppc64le=ppc64el riscv64=riscv64)
  zemlix_look_up("${library_architecture}" "${by_multiarch}" name)
  if(name STREQUAL "" AND library_architecture STREQUAL "")
    string(TOLOWER "${processor}" processor)
    zemlix_look_up("${processor}" "${by_processor}" name)
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Sets <out> to the architecture of this build's package: dpkg's own for a
# native build (or "" on a system without dpkg, which builds no Debian
# package), the target's for a cross build.
function(zemlix_debian_architecture out)
  set(name "")
  if(NOT CMAKE_CROSSCOMPILING)
    find_program(DPKG_EXECUTABLE dpkg)
    if(DPKG_EXECUTABLE)
      execute_process(COMMAND ${DPKG_EXECUTABLE} --print-architecture
                      OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  else()
    zemlix_debian_architecture_of("${CMAKE_LIBRARY_ARCHITECTURE}"
                                  "${CMAKE_SYSTEM_PROCESSOR}" name)
    if(name STREQUAL "")
      message(FATAL_ERROR
        "No Debian architecture known for the target '${CMAKE_LIBRARY_ARCHITECTURE}' "
        "(processor '${CMAKE_SYSTEM_PROCESSOR}'); set CPACK_DEBIAN_PACKAGE_ARCHITECTURE")
    endif()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()
