#!/usr/bin/env bash
# Proves the README's commands on a machine that has nothing: makes (or reuses) a minimal
# Debian 12 chroot, puts a clean clone of this repository inside, runs test.sh there, then
# play.sh under Xvfb until the game's window has come up and drawn; then the README's Installing
# commands, and the Debian package installed with apt, started as `zelvo3d` from the path of a
# player's login shell, and removed again without a trace; then the same README blocks as a user
# with sudo, since root there has none. Run as root on a Debian machine.
#   scripts/fresh-machine-check.sh CHROOT_DIR
set -euo pipefail
chroot_dir=${1:?usage: fresh-machine-check.sh CHROOT_DIR}
repo_root=$(cd "$(dirname "$0")/.." && pwd)

# A chroot shares the machine's abstract X sockets: an X server running out here would take the
# display numbers the tests inside pick, and their windows would open out here.
if pgrep -x 'Xvfb|Xorg|Xwayland' >/dev/null; then
  echo "an X server runs on this machine; stop it first (the chroot would share its display)" >&2
  exit 1
fi

if [ ! -x "$chroot_dir/bin/bash" ]; then
  apt-get install -y -q debootstrap
  debootstrap --variant=minbase bookworm "$chroot_dir"
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true

for fs in proc sys dev dev/pts dev/shm; do
  mountpoint -q "$chroot_dir/$fs" || mount --bind "/$fs" "$chroot_dir/$fs"
done
trap 'for fs in dev/shm dev/pts dev sys proc; do umount "$chroot_dir/$fs" 2>/dev/null || true; done' EXIT

rm -rf "$chroot_dir/root/zelvo3d"
git clone -q "$repo_root" "$chroot_dir/root/zelvo3d"

in_chroot() {
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin CI=true "$@"
}

# readme_blocks NAME...: the README's command blocks as written, one after another, in the shell
# that runs this (root's or a user's), from the clone in the current folder.
readme_blocks='set -o pipefail
for block in "$@"; do
  echo "\$ # the README block $block"
  scripts/doc-commands.sh README.md "$block" | bash -ev
done'

# First the README's Installing commands on the bare machine, as root, who has no sudo there: a
# player's Release build needs nothing more, GoogleTest and Google Benchmark least of all. The
# installs are started below, once test.sh has brought the X programs.
echo "== the README's Installing commands on the bare machine, as root without sudo"
in_chroot bash -euc '
  cd /root/zelvo3d
  export DEBIAN_FRONTEND=noninteractive
  if command -v sudo >/dev/null; then
    echo "note: a reused chroot has sudo, so this run does not show root goes without it"
  fi
  scripts/as-root apt-get update -q
  rm -rf build/release
  '"$readme_blocks"'
  if dpkg-query -W -f="\${Status}\n" libgtest-dev libbenchmark-dev 2>/dev/null | grep -q "ok installed"; then
    echo "note: a reused chroot had GoogleTest or Google Benchmark already, so this run does"
    echo "not show that the Release build goes without them"
  fi
' readme packages build install-home install-system

echo "== test.sh in the fresh chroot"
in_chroot bash -c 'cd /root/zelvo3d && bash ./test.sh'

# play.sh there, on a private X server: the game's window must come up and draw.
echo "== play.sh in the fresh chroot, under Xvfb"
in_chroot bash -c '
  cd /root/zelvo3d
  source tests/support/private_x.sh
  start_private_x 1280x1024x24
  timeout 600 bash ./play.sh >/tmp/play.log 2>&1 &
  game=$!
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "3D Zelvo" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 1
  done
  [ -n "$window" ] && import -window root /tmp/fresh-play.png
  kill $game 2>/dev/null || true
  stop_private_x
  [ -n "$window" ] && echo "the game window came up: $window" || { cat /tmp/play.log; exit 1; }
'
cp "$chroot_dir/tmp/fresh-play.png" /tmp/fresh-play.png && echo "screenshot: /tmp/fresh-play.png"

# The launchers those Installing commands put in ~/.local and /usr/local must each start the
# game from a folder without pictures.
echo "== the README-installed launchers in the fresh chroot"
in_chroot bash -euc '
  cd /root/zelvo3d
  bash tests/packaging/installed_game_starts.sh /root/.local/bin/zelvo3d /tmp/shots-local
  bash tests/packaging/installed_game_starts.sh /usr/local/bin/zelvo3d /tmp/shots-usr-local
  rm -rf /root/.local/bin/zelvo3d /usr/local/bin/zelvo3d /usr/local/libexec/zelvo3d
'

# The package: built and installed as the README says, by root, on a player's path, started
# from anywhere, and gone after the README's remove.
echo "== the Debian package in the fresh chroot"
in_chroot bash -euc '
  cd /root/zelvo3d
  id player >/dev/null 2>&1 || useradd --create-home --shell /bin/bash player
  '"$readme_blocks"' package package-install
  launcher=$(su - player -c "command -v zelvo3d")
  echo "zelvo3d on the player path: $launcher"
  [ -x /usr/games/zelvo3d ] # the path the README gives root
  bash tests/packaging/installed_game_starts.sh "$launcher" /tmp/shots-deb
  dpkg -L zelvo3d >/tmp/zelvo3d.files
  set -- package-remove
  '"$readme_blocks"'
  left=0
  while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ] || { [ -d "$path" ] && [[ $path == *zelvo3d* ]]; }; then
      echo "left behind: $path"
      left=1
    fi
  done </tmp/zelvo3d.files
  dpkg-query -W -f="\${db:Status-Abbrev}" zelvo3d 2>/dev/null | grep -q "^ii" && left=1
  [ "$left" = 0 ] && echo "apt-get remove left nothing behind"
  [ "$left" = 0 ]
' readme
cp "$chroot_dir/tmp/shots-deb/installed_start.png" /tmp/fresh-deb.png && echo "screenshot: /tmp/fresh-deb.png"

# The same README blocks as a user with sudo, in a clone of the user's own.
echo "== the README's commands as a user with sudo"
in_chroot bash -euc '
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo
  echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player
  rm -rf /home/player/zelvo3d /home/player/.local/bin/zelvo3d
  git clone -q /root/zelvo3d /home/player/zelvo3d
  chown -R player: /home/player/zelvo3d
'
in_chroot su - player -c 'cd zelvo3d && bash -euc '"'$readme_blocks'"' readme packages build install-home install-system package package-install package-remove'
in_chroot bash -euc '
  bash /root/zelvo3d/tests/packaging/installed_game_starts.sh /home/player/.local/bin/zelvo3d /tmp/shots-player
  rm -rf /usr/local/bin/zelvo3d /usr/local/libexec/zelvo3d /etc/sudoers.d/player
'
