# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Flags for every target of the project. The calculators round each
# operation on its own, so no operation may be fused (-ffp-contract=off) and
# no fast-math shortcut may change a result.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)

if(CMAKE_CXX_FLAGS MATCHES "fast-math")
  message(FATAL_ERROR "-ffast-math changes the calculators' results; build without it")
endif()

if(ZEMLIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening that Debian builds its packages with: checked string and
# memory functions where the compiler knows the buffer size (this needs the
# optimiser, hence not in Debug builds, and would hide accesses from
# AddressSanitizer, hence not in sanitizer and fuzzing builds), stack
# canaries in functions with arrays, and relocations resolved at start and
# then made read-only.
if(NOT ZEMLIX_SANITIZE AND NOT ZEMLIX_BUILD_FUZZERS AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(EMSCRIPTEN)
  # WebAssembly's own exceptions, which browsers and Node run natively, and
  # no code made from text at run time, so that the page's security policy
  # need allow nothing beyond compiling WebAssembly. Return addresses live
  # outside WebAssembly's memory, out of reach of any overrun, so there are
  # no canaries and no relocations to protect. Memory grows as needed, so
  # that a long paste into an edit gets its message as on the desktop.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions -sDYNAMIC_EXECUTION=0 -sALLOW_MEMORY_GROWTH=1)
else()
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
