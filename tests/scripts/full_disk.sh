#!/usr/bin/env bash
# A progress file on a disk that is full when the game starts: the game reads it and shows its
# progress, tells the player "Progress not saved", and leaves the file as it was. The disk is a
# tiny tmpfs mounted in a mount namespace of this test's own (as root, as CI runs), filled up
# after the progress was stored; where no namespace or mount is allowed the test is skipped
# (exit 77). Usage: full_disk.sh BISTRO SCRIPT
set -euo pipefail
bistro=$1
script=$2
if [ "${FULL_DISK_MOUNTED:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if ! unshare -m true 2>/dev/null; then echo "no mount namespace here: skipped"; exit 77; fi
  status=0
  FULL_DISK_MOUNTED=1 unshare -m --propagation private bash "$0" "$bistro" "$script" "$work" ||
    status=$?
  exit "$status"
fi

work=$3
disk="$work/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=1m tmpfs "$disk" 2>/dev/null; then
  echo "no tmpfs can be mounted here: skipped"
  exit 77
fi
db="$disk/progress.db"
printf 'pref set MoneyAmount 345\npref set StarsAmount 6\n' >"$work/seed.script"
"$bistro" --headless --prefs "$db" --scene HomeScene --script "$work/seed.script" >/dev/null
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true  # until no room is left
if dd if=/dev/zero of="$disk/more" bs=1 count=1 >/dev/null 2>&1; then
  echo "the disk is not full"
  exit 1
fi
before=$(sha256sum <"$db")

"$bistro" --headless --prefs "$db" --scene HomeScene --script "$script"

after=$(sha256sum <"$db")
[ "$after" = "$before" ] || { echo "the progress file changed"; exit 1; }
echo "read from a full disk, the player told, the file as it was"
