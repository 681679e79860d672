# The system libraries the game builds on, all from Debian packages; on Windows the same
# libraries cross-built from Debian's sources (scripts/build-windows-deps.sh), and OpenGL and
# GLU from the system.
find_package(PkgConfig REQUIRED)
if(WIN32)
  find_package(OpenGL REQUIRED)
else()
  find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
  pkg_check_modules(OSMESA REQUIRED IMPORTED_TARGET osmesa)
  pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()
# Sound files: reading WAV, FLAC and Ogg Vorbis, and converting their rate.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET GLOBAL samplerate)

# The lettering is cut from these fonts at build time; the tests measure it against them.
set(ZELVO_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")

# Drawing code calls OpenGL but links no implementation: each program picks one.
add_library(zelvo_gl_api INTERFACE)

if(WIN32)
  include(ZelvoWindows)
  return()
endif()

# A real window: the desktop's OpenGL through GLX.
add_library(zelvo_gl_window INTERFACE)
target_link_libraries(zelvo_gl_window INTERFACE OpenGL::OpenGL OpenGL::GLX PkgConfig::GLU)

# Offscreen Mesa. OSMesa must be the first library the program needs, so that its gl entry points
# win over the dispatch library GLU pulls in; otherwise every draw goes nowhere and the picture
# stays black. Given as a link option it stands before every object and library of any program
# that links this target, wherever the program lists it. openOffscreenContext checks the result.
add_library(zelvo_gl_offscreen INTERFACE)
target_link_options(zelvo_gl_offscreen INTERFACE -Wl,--no-as-needed ${OSMESA_LINK_LIBRARIES})
target_link_libraries(zelvo_gl_offscreen INTERFACE PkgConfig::OSMESA PkgConfig::GLU)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The loudness meter that checks the shipped sounds.
  pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET GLOBAL libebur128)
endif()
if(ZELVO_BENCH)
  find_package(benchmark REQUIRED)
endif()
