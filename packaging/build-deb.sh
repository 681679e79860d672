#!/usr/bin/env bash
# Builds the Debian package zelvo3d_<version>_<arch>.deb into build/deb: a Release build with
# Debian's build flags and games layout (/usr/games, /usr/share/games), packed by CPack.
#   bash packaging/build-deb.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_missing "${build_packages[@]}" dpkg-dev
build=$repo_root/build/deb
# Hardening and the like, as every Debian package is built; passed on every run, since a build
# folder keeps the flags it was first made with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
configure_and_build deb \
  "-DCMAKE_C_FLAGS=$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build"/zelvo3d_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/zelvo3d_*.deb
