#!/usr/bin/env bash
# Proves the README's commands on a machine that has nothing: makes (or reuses) a minimal
# Debian 12 chroot, puts a clean clone of this repository inside, runs test.sh there, then
# play.sh under Xvfb until the game's window has come up and drawn. Run as root on a Debian machine.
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

echo "== test.sh in the fresh chroot"
in_chroot bash -c 'cd /root/zelvo3d && bash ./test.sh'

# play.sh there, on a private X server: the game's window must come up and draw.
echo "== play.sh in the fresh chroot, under Xvfb"
in_chroot bash -c '
  cd /root/zelvo3d
  Xvfb :91 -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
  server=$!
  export DISPLAY=:91
  sleep 2
  timeout 40 bash ./play.sh >/tmp/play.log 2>&1 &
  for _ in $(seq 60); do
    window=$(xdotool search --name "3D Zelvo" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 1
  done
  sleep 3
  import -window root /tmp/fresh-play.png
  kill $server
  [ -n "$window" ] && echo "the game window came up: $window" || { cat /tmp/play.log; exit 1; }
'
cp "$chroot_dir/tmp/fresh-play.png" /tmp/fresh-play.png && echo "screenshot: /tmp/fresh-play.png"
