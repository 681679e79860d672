#!/usr/bin/env bash
# The README's packages block is the apt-get line a new machine needs; it must name exactly the
# build packages play.sh and test.sh install, or a player following it would meet a missing
# compiler, build tool or library half-way.
# Usage: readme_packages_test.sh SOURCE_DIR
set -euo pipefail
source "$1/scripts/common.sh"
block=$("$1/scripts/doc-commands.sh" "$1/README.md" packages)
readme=$(sed -n 's/^scripts\/as-root apt-get install -y //p' <<<"$block")
[ -n "$readme" ] || { echo "no scripts/as-root apt-get install -y line in the README's packages block"; exit 1; }
want=$(printf '%s\n' "${build_packages[@]}" | sort)
have=$(tr ' ' '\n' <<<"$readme" | grep . | sort)
if [ "$want" != "$have" ]; then
    echo "the README's apt-get line and build_packages in scripts/common.sh differ:"
    diff <(echo "$want") <(echo "$have") | sed -n 's/^< /  missing from the README: /p; s/^> /  only in the README: /p'
    exit 1
fi
echo "the README names the ${#build_packages[@]} build packages"
