# Cross-compiles for 64-bit Windows with Debian's mingw-w64, POSIX threads variant (std::thread,
# std::mutex): packages g++-mingw-w64-x86-64-posix and mingw-w64-tools.
# Use: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VIMBALO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VIMBALO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VIMBALO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VIMBALO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${VIMBALO_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VIMBALO_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")
set(PKG_CONFIG_EXECUTABLE ${VIMBALO_MINGW_TRIPLET}-pkg-config CACHE FILEPATH "")

# Libraries and headers come from the Windows side only: mingw's sysroot, plus the prefixes
# given in CMAKE_PREFIX_PATH (the Qt and GoogleTest built for Windows); programs (moc, rcc,
# uic) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VIMBALO_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs run here under wine (tests, try_run).
find_program(VIMBALO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VIMBALO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VIMBALO_WINE})
endif()
