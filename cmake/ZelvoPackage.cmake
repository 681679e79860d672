# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a build folder,
# or packaging/build-deb.sh, which configures one with Debian's games layout first.
set(CPACK_PACKAGE_NAME zelvo3d)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvo 3D developers")
set(CPACK_PACKAGE_CONTACT "Zelvo 3D developers <zelvo3d@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm 3D puzzle game of falling blocks and target rings")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/zelvo3d/zelvo3d)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the desktop's OpenGL library at run time, so no link line names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1)
# CPack indents each line and turns an empty one into the lone full stop Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A board of 28 x 28 cells lies on a wooden slab. Blocks drop onto it one at a
time; steer each one as it falls, with the arrow keys or by moving the mouse.
Target posts stand on the board, each inside a ring of eight tilted blocks:
land a block in the centre of a complete ring and the ring clears.

When no target is left, the level advances and a new board is dealt. Four
levels and four texture variants; drawn with OpenGL, for X11 desktops.")
include(CPack)
