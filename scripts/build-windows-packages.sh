#!/usr/bin/env bash
# Builds the game for Windows and packs it twice: zelvo3d-VERSION-windows-x64.zip and
# zelvo3d-VERSION-windows-x64-setup.exe, in build/windows-packages. The libraries come from
# scripts/build-windows-deps.sh (cached), the generators from a native build beside it.
# Usage: scripts/build-windows-packages.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
install_missing "${build_packages[@]}" "${windows_packages[@]}"

bash "$repo_root/scripts/build-windows-deps.sh" >/dev/null
cross=$repo_root/build/windows
out=$repo_root/build/windows-packages

# The generators the cross build runs, natively; then the game alone of the cross build, which
# the Windows leg has built already with its tests.
configure_preset windows-host >/dev/null
build_preset windows-host --target zelvo3d-meshgen zelvo3d-glyphgen zelvo3d-headless
configure_preset windows >/dev/null
build_preset windows --target zelvo3d

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/CMakeCache.txt")
name=zelvo3d-$version-windows-x64
stage=$out/$name
rm -rf "$out"
mkdir -p "$out"
cmake --install "$cross" --prefix "$stage" --strip >/dev/null

# The folder holds the DLLs the programs import and nothing more; everything else they import
# is Windows' own.
system_dlls='^(kernel32|user32|gdi32|msvcrt|opengl32|glu32|advapi32|shell32|ole32|oleaut32|imm32|setupapi|version|winmm|bcrypt|cfgmgr32)\.dll$'
imported=$(for binary in "$stage"/*.exe "$stage"/*.dll; do
  x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\tDLL Name: //p'
done | tr 'A-Z' 'a-z' | sort -u | grep -v -E "$system_dlls" || true)
shipped=$(cd "$stage" && ls ./*.dll | sed 's|^\./||' | tr 'A-Z' 'a-z' | sort)
if [ "$imported" != "$shipped" ]; then
  printf 'the DLLs imported and those shipped differ:\nimported:\n%s\nshipped:\n%s\n' \
    "$imported" "$shipped"
  exit 1
fi

(cd "$out" && zip -q -r -X "$name.zip" "$name")

# The installer names each file it installs, and its uninstaller each one it removes, folders
# last, so that nothing the player put beside the game goes with it.
installs=$out/installs.nsh
removals=$out/removals.nsh
: >"$installs"
: >"$removals"
(cd "$stage" && find . -type d | sort) | while read -r folder; do
  folder=${folder#./}
  windows=${folder//\//\\}
  [ "$folder" = . ] && windows=
  echo "SetOutPath \"\$INSTDIR\\$windows\"" >>"$installs"
  (cd "$stage/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
    file=${file#./}
    echo "File \"$stage/$folder/$file\"" >>"$installs"
    echo "Delete \"\$INSTDIR\\${windows:+$windows\\}$file\"" >>"$removals"
  done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
  folder=${folder#./}
  echo "RMDir \"\$INSTDIR\\${folder//\//\\}\"" >>"$removals"
done
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$cross/packaging/windows/zelvo3d.ico" \
  -DINSTALLS="$installs" -DREMOVALS="$removals" -DOUTFILE="$out/$name-setup.exe" \
  "$repo_root/packaging/windows/zelvo3d.nsi"

ls -l "$out/$name.zip" "$out/$name-setup.exe" | awk '{print $5, $9}'
