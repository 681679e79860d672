# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers. The -posix thread model gives
# std::thread and std::mutex, which the game and GoogleTest use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the MinGW sysroot and the prefix of the cross-built
# dependencies (CMAKE_PREFIX_PATH); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross-built libraries: scripts/build-windows-deps.sh links build/windows-deps to them.
if(NOT ZELVO_WINDOWS_DEPS)
  set(ZELVO_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps)
endif()
get_filename_component(ZELVO_WINDOWS_DEPS ${ZELVO_WINDOWS_DEPS} REALPATH)
list(APPEND CMAKE_FIND_ROOT_PATH ${ZELVO_WINDOWS_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${ZELVO_WINDOWS_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${ZELVO_WINDOWS_DEPS}/lib/pkgconfig)
# zlib linked in, so that no zlib1.dll has to ship.
set(ZLIB_USE_STATIC_LIBS ON)
