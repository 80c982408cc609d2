#!/usr/bin/env bash
# fresh-debian.sh SUITE [COMMAND]: checks the project on a fresh minimal Debian release, as a new user
# would meet it. As root, makes a minimal root of SUITE (bookworm, trixie, ...) with debootstrap
# (installing debootstrap if it is missing), copies the committed tree (HEAD) into it afresh and runs
# COMMAND there as root, from the tree's folder, with no LANG or LC_* set (default: bash scripts/test.sh).
# A root made before is used again, with what earlier runs installed in it; remove its folder to start
# from nothing. Roots are kept in $TARVELO_FRESH_ROOTS (default /var/tmp/tarvelo-fresh), one per SUITE.
# The root is made from the Debian archive the host's apt uses, or from $TARVELO_FRESH_MIRROR.
# The command's status is the script's.
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?usage: fresh-debian.sh SUITE [COMMAND]}
shift
command=${*:-bash scripts/test.sh}
roots=${TARVELO_FRESH_ROOTS:-/var/tmp/tarvelo-fresh}
root=$roots/$suite

# The Debian archive of the host's apt sources, as apt itself reads them (sources.list, .list and
# deb822 .sources files, disabled ones left out): the first that apt-get update would fetch the main
# component from, of the host's own release or of a Debian suite name (stable, testing, ...); its
# address if debootstrap can fetch from it (http, https, file), the first of its list for "mirror+file".
host_mirror() {
  local codename suite uri list
  # shellcheck disable=SC1091
  codename=$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}") || true
  while read -r suite uri; do
    [[ $suite == "$codename" || $suite =~ ^(oldstable|stable|testing|unstable|sid)$ ]] || continue
    if [[ $uri == mirror+file:* ]]; then
      list=${uri#mirror+file:}
      uri=$(awk '!/^[ \t]*(#|$)/ { print $1; exit }' "${list#//}" 2>/dev/null) || continue
    fi
    if [[ $uri =~ ^(https?|file): ]]; then
      echo "$uri"
      return
    fi
  done < <(apt-get update --print-uris 2>/dev/null |
    sed -nE "s|^'(.*)/dists/([^/]+)/main/binary-[^/]+/Packages[^']*'.*|\2 \1|p")
}

((EUID == 0)) || { echo "fresh-debian: run it as root (sudo bash scripts/fresh-debian.sh $suite)" >&2; exit 1; }
git rev-parse --verify -q HEAD >/dev/null || { echo "fresh-debian: no commit to copy" >&2; exit 1; }

if [[ ! -f $root/.made-by-fresh-debian ]]; then
  bash scripts/deps.sh --for "bash scripts/fresh-debian.sh $suite" fresh
  mirror=${TARVELO_FRESH_MIRROR:-$(host_mirror)}
  [[ -n $mirror ]] || {
    echo "fresh-debian: the host's apt sources name no Debian archive (a \"deb\" source of a Debian" \
         "release with \"main\"); name one: TARVELO_FRESH_MIRROR=URL bash scripts/fresh-debian.sh $suite" >&2
    exit 1
  }
  echo "fresh-debian: making a minimal $suite root in $root from $mirror (debootstrap --variant=minbase)"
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
# A release served from a dated snapshot has a Release file past its Valid-Until date: the root's apt
# takes it all the same (its signature is still checked); debootstrap checks no such date.
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/50tarvelo-fresh"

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
