#!/usr/bin/env bash
# Builds the Debian package zelvo3d_<version>_<arch>.deb into build/deb: a Release build with
# Debian's build flags and games layout (/usr/games, /usr/share/games), packed by CPack.
#   bash packaging/build-deb.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_missing "${build_packages[@]}" dpkg-dev
build=$repo_root/build/deb
# Hardening and the like, as every Debian package is built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" CFLAGS="$CFLAGS $CPPFLAGS"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
rm -f "$build"/zelvo3d_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/zelvo3d_*.deb
