#!/usr/bin/env bash
# fresh-debian.sh SUITE [COMMAND]: checks the project on a fresh minimal Debian release, as a new user
# would meet it. As root, makes a minimal root of SUITE (bookworm, trixie, ...) with debootstrap
# (installing debootstrap if it is missing), copies the committed tree (HEAD) into it afresh and runs
# COMMAND there as root, from the tree's folder, with no LANG or LC_* set (default: bash scripts/test.sh).
# A root made before is used again, with what earlier runs installed in it; remove its folder to start
# from nothing. Roots are kept in $TARVELO_FRESH_ROOTS (default /var/tmp/tarvelo-fresh), one per SUITE.
# The command's status is the script's.
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?usage: fresh-debian.sh SUITE [COMMAND]}
shift
command=${*:-bash scripts/test.sh}
roots=${TARVELO_FRESH_ROOTS:-/var/tmp/tarvelo-fresh}
root=$roots/$suite
mirror=${TARVELO_FRESH_MIRROR:-http://deb.debian.org/debian}

((EUID == 0)) || { echo "fresh-debian: run it as root (sudo bash scripts/fresh-debian.sh $suite)" >&2; exit 1; }
git rev-parse --verify -q HEAD >/dev/null || { echo "fresh-debian: no commit to copy" >&2; exit 1; }

if ! command -v debootstrap >/dev/null; then
  echo "fresh-debian: installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  out=$(DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap 2>&1) ||
    { echo "$out" >&2; exit 1; }
fi

if [[ ! -f $root/.made-by-fresh-debian ]]; then
  echo "fresh-debian: making a minimal $suite root in $root (debootstrap --variant=minbase)"
  rm -rf "$root"
  mkdir -p "$root"
  # A release newer than this debootstrap knows is made as Debian's releases all are (the sid script).
  script=()
  [[ -e /usr/share/debootstrap/scripts/$suite ]] || script=(/usr/share/debootstrap/scripts/sid)
  debootstrap --variant=minbase "$suite" "$root" "$mirror" "${script[@]}" >"$roots/$suite.debootstrap.log" 2>&1 || {
    echo "fresh-debian: debootstrap failed; the last lines of $roots/$suite.debootstrap.log:" >&2
    tail -n 20 "$roots/$suite.debootstrap.log" >&2
    exit 1
  }
  touch "$root/.made-by-fresh-debian"
else
  echo "fresh-debian: using the $suite root made before in $root"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# The committed tree, afresh: nothing built or left over from an earlier run.
echo "fresh-debian: copying the committed tree ($(git rev-parse --short HEAD)) to $root/tarvelo"
rm -rf "$root/tarvelo"
mkdir -p "$root/tarvelo"
git archive HEAD | tar -x -C "$root/tarvelo"

# The kernel's file systems, in a mount namespace of this run's own, so that nothing stays mounted.
echo "fresh-debian: running \"$command\" in $suite, no LANG set"
exec unshare --mount --propagation private bash -c '
  root=$1 command=$2
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mkdir -p "$root/dev/shm" && mount -t tmpfs shm "$root/dev/shm"
  mount -t tmpfs tmp "$root/tmp" -o mode=1777
  exec env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
    chroot "$root" bash -c "cd /tarvelo && $command"
' fresh-debian "$root" "$command"
