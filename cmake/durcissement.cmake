# Debian's hardening flags for every optimised build that is not a sanitizer build: the program
# a school installs is built with the buffer-overflow checks of the C library (fortify), the stack
# protector, and a relocation table made read-only at start (relro, bind now). The flags are
# dpkg-buildflags' own, so that a package built here is hardened as Debian's are; only the
# hardening part of them is taken (the optimisation level and the debug information stay the
# build type's). Without dpkg-buildflags, the same flags are written out.
option(VIMBALO_DURCISSEMENT "Build with Debian's hardening flags (not with the sanitizers)" ON)
# Whether this build is hardened: the package's test then checks it.
set(VIMBALO_DURCI OFF)

function(vimbalo_drapeaux_debian variable sortie)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  set(drapeaux "")
  if(DPKG_BUILDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE drapeaux OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      set(drapeaux "")
    endif()
  endif()
  separate_arguments(drapeaux UNIX_COMMAND "${drapeaux}")
  set(gardes "")
  foreach(d IN LISTS drapeaux)
    if(d MATCHES "^-D_FORTIFY_SOURCE|^-fstack-protector|^-fstack-clash-protection|^-fcf-protection|^-Wformat|^-Werror=format-security|^-Wl,-z,")
      list(APPEND gardes "${d}")
    endif()
  endforeach()
  set(${sortie} "${gardes}" PARENT_SCOPE)
endfunction()

if(VIMBALO_DURCISSEMENT AND NOT VIMBALO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  vimbalo_drapeaux_debian(CPPFLAGS durcissement_cpp)
  vimbalo_drapeaux_debian(CXXFLAGS durcissement_cxx)
  vimbalo_drapeaux_debian(LDFLAGS durcissement_ld)
  if(NOT durcissement_cpp)
    set(durcissement_cpp -D_FORTIFY_SOURCE=2)
  endif()
  if(NOT durcissement_cxx)
    set(durcissement_cxx -fstack-protector-strong -Wformat -Werror=format-security)
  endif()
  if(NOT durcissement_ld)
    set(durcissement_ld -Wl,-z,relro -Wl,-z,now)
  endif()
  if(WIN32)
    # Relocations made read-only are an ELF matter; a Windows program gets address-space
    # randomisation and a non-executable stack from the PE header instead. The stack protector
    # and fortify stay: the program then needs mingw's libssp-0.dll beside it.
    list(FILTER durcissement_ld EXCLUDE REGEX "^-Wl,-z,")
    list(APPEND durcissement_ld -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
    # mingw's stack protector lives in libssp, which gcc links only when told at link time.
    list(APPEND durcissement_ld -fstack-protector-strong)
  endif()
  add_compile_options(${durcissement_cpp} ${durcissement_cxx})
  add_link_options(${durcissement_ld})
  set(VIMBALO_DURCI ON)
  list(JOIN durcissement_cpp " " a)
  list(JOIN durcissement_cxx " " b)
  list(JOIN durcissement_ld " " c)
  message(STATUS "Durcissement : ${a} ${b} ${c}")
endif()
