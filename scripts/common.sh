# Shared by play.sh and test.sh: installs whatever Debian packages are missing and builds.
# Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ZELVO_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The README's Installing section names these same packages; a test holds the two together.
build_packages=(
  g++ make cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libgl-dev libgl1-mesa-dev libgl1-mesa-dri libglu1-mesa-dev libosmesa6-dev
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra zlib1g-dev
  libsndfile1-dev libsamplerate0-dev
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang
  xvfb xauth xdotool imagemagick openbox fontconfig xfonts-base x11-utils x11-xserver-utils
  libebur128-dev sox
)

# What bench/run.sh counts instructions with and reads the benchmarks' JSON with, beside the test
# packages.
bench_packages=(valgrind jq)

# What the package and its desktop files are built and checked with.
package_packages=(
  git dpkg-dev lintian desktop-file-utils appstream man-db
)

# What the Windows build is cross-built, packaged and tested with: the MinGW-w64 compilers, zlib
# for them, Debian's source packages of the other libraries (scripts/build-windows-deps.sh), NSIS
# for the installer, ImageMagick for its icon and Wine to run it all.
windows_packages=(
  g++-mingw-w64-x86-64 libz-mingw-w64-dev dpkg-dev nsis zip unzip imagemagick wine wine64
)

as_root() {
  "$repo_root/scripts/as-root" "$@"
}

# Installs the named packages that are not installed yet; does nothing when all are there.
install_missing() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} = 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_preset PRESET [cmake options...]: configures one of the configurations in
# CMakePresets.json, in its build folder, with any further options on top.
configure_preset() {
  (cd "$repo_root" && cmake --preset "$@")
}
# build_preset PRESET [build options...]: builds it, on every CPU.
build_preset() {
  local preset=$1
  shift
  (cd "$repo_root" && cmake --build --preset "$preset" -j "$jobs" "$@")
}
configure_and_build() {
  configure_preset "$@" && build_preset "$1"
}

# The sanitizer and fuzzer runtime of whichever clang the machine has, which Debian ships under
# the compiler's major version.
install_clang_runtime() {
  local major
  major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$major-dev"
}
