#!/usr/bin/env bash
# Cross-builds the libraries the Windows build links, from Debian's own source packages at the
# versions Debian 12 ships: SDL2, libsamplerate, libsndfile and the codecs it reads (ogg, vorbis,
# flac, opus), and GoogleTest from /usr/src/googletest. The prefix lives in the user's cache,
# keyed by those versions, the compiler and this script, so a second run, or a fresh clone on the
# same machine, finds it built and does nothing. build/windows-deps in the clone points at it.
# Usage: scripts/build-windows-deps.sh   (prints the prefix on its last line)
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Source package, version. A new Debian version is a new key and a new build.
sources=(
  "libogg 1.3.5-3"
  "libvorbis 1.3.7-1"
  "flac 1.4.2+ds-2"
  "opus 1.3.1-3"
  "libsndfile 1.2.0-1+deb12u1"
  "libsamplerate 0.2.2-3"
  "libsdl2 2.26.5+dfsg-1"
)
host=x86_64-w64-mingw32
toolchain=$repo_root/cmake/mingw-w64-x86_64.cmake

key=$(
  {
    printf '%s\n' "${sources[@]}"
    $host-gcc-posix --version | head -1
    dpkg-query -W -f='${Version}\n' googletest
    cat "$0" "$toolchain"
  } | sha256sum | cut -c1-16
)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zelvo3d/windows-deps
prefix=$cache/$key
link_prefix() {
  mkdir -p "$repo_root/build"
  ln -sfn "$prefix" "$repo_root/build/windows-deps"
  echo "$prefix"
}
if [ -f "$prefix/.complete" ]; then
  link_prefix
  exit 0
fi

# apt-get source needs a deb-src entry: a copy of the system's Debian entries with that type.
add_source_entry() {
  local entry=/etc/apt/sources.list.d/zelvo3d-deb-src.sources
  apt-cache showsrc libogg 2>/dev/null | grep -q '^Package:' && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      as_root tee "$entry" >/dev/null
  else
    grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      as_root tee "${entry%.sources}.list" >/dev/null
  fi
  as_root apt-get update -q
}
add_source_entry

mkdir -p "$cache"
work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"

# Only the libraries: no programs, examples, tests or documentation. The DLLs carry their own
# copy of libgcc so the game ships no compiler runtime DLL.
cmake_dep() {
  local src=$1
  shift
  cmake -S "$src" -B "$src/build-windows" -G Ninja -Wno-dev --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_SHARED_LINKER_FLAGS=-static-libgcc -DBUILD_TESTING=OFF "$@" >"$src.configure.log" 2>&1 ||
    { cat "$src.configure.log"; return 1; }
  cmake --build "$src/build-windows" -j "$jobs" >"$src.build.log" 2>&1 || { tail -40 "$src.build.log"; return 1; }
  cmake --install "$src/build-windows" >/dev/null
}

cd "$work"
for entry in "${sources[@]}"; do
  read -r name version <<<"$entry"
  apt-get source -q --only-source "$name=$version" >/dev/null
done
folder() { find "$work" -maxdepth 1 -type d -name "$1-*" | head -1; }

cmake_dep "$(folder libogg)" -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF
cmake_dep "$(folder libvorbis)" -DBUILD_SHARED_LIBS=OFF
cmake_dep "$(folder flac)" -DBUILD_SHARED_LIBS=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
  -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON
# Opus's CMake build misses a file in this release; its configure script works.
(
  cd "$(folder opus)"
  ./configure -q --host=$host CC=$host-gcc-posix --prefix="$prefix" --disable-shared \
    --enable-static --disable-doc --disable-extra-programs >configure.log 2>&1
  make -s -j "$jobs" >build.log 2>&1 || { tail -40 build.log; exit 1; }
  make -s install >/dev/null 2>&1
)
# The codecs go into libsndfile's DLL: FLAC's headers must not ask for a DLL of their own, and
# the stack checks FLAC and opus are built with come from a static libssp.
cmake_dep "$(folder libsndfile)" -DBUILD_SHARED_LIBS=ON -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
  -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF -DCMAKE_C_FLAGS=-DFLAC__NO_DLL \
  "-DCMAKE_C_STANDARD_LIBRARIES=-Wl,-Bstatic -lssp -Wl,-Bdynamic -lkernel32 -luser32 -lole32 -ladvapi32"
cmake_dep "$(folder libsamplerate)" -DBUILD_SHARED_LIBS=ON -DLIBSAMPLERATE_EXAMPLES=OFF
cmake_dep "$(folder libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
cp -r /usr/src/googletest "$work/googletest-src"
cmake_dep "$work/googletest-src" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# The licence texts of what the game ships, for the packages: each library's own and Debian's
# record of its copyright holders.
for entry in "${sources[@]}"; do
  read -r name version <<<"$entry"
  src=$(folder "$name")
  mkdir -p "$prefix/share/licenses/$name"
  cp "$src/debian/copyright" "$prefix/share/licenses/$name/copyright"
  find "$src" -maxdepth 1 -type f \( -iname 'COPYING*' -o -iname 'LICENSE*' \) \
    -exec cp {} "$prefix/share/licenses/$name/" \;
done
touch "$prefix/.complete"
link_prefix
