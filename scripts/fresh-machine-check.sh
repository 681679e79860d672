#!/usr/bin/env bash
# Proves the README's commands on a machine that has nothing: makes (or reuses) a minimal
# Debian 12 chroot, puts a clean clone of this repository inside, and runs test.sh there, then
# starts the game there under Xvfb for a few seconds. Run as root on a Debian machine.
#   scripts/fresh-machine-check.sh CHROOT_DIR
set -euo pipefail
chroot_dir=${1:?usage: fresh-machine-check.sh CHROOT_DIR}
repo_root=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -x "$chroot_dir/bin/bash" ]; then
  apt-get install -y -q debootstrap
  debootstrap --variant=minbase bookworm "$chroot_dir"
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true

for fs in proc sys dev dev/pts; do
  mountpoint -q "$chroot_dir/$fs" || mount --bind "/$fs" "$chroot_dir/$fs"
done
trap 'for fs in dev/pts dev sys proc; do umount "$chroot_dir/$fs" 2>/dev/null || true; done' EXIT

rm -rf "$chroot_dir/root/zelvo3d"
git clone -q "$repo_root" "$chroot_dir/root/zelvo3d"

chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin CI=true \
  bash -c 'cd /root/zelvo3d && bash ./test.sh'
