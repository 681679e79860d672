#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it, with the arguments given here
# (bash play.sh --guides).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing "${build_packages[@]}"
configure_and_build release

# The pictures are read from the folders next to the working directory, as the game always has.
cd "$repo_root"
exec build/release/app/zelvo3d "$@"
