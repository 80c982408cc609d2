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

# The Debian archive of the host's apt sources: the first "deb" source, in apt's order, of the host's
# own release or of a Debian suite name (stable, testing, ...) with the main component; its first
# address that debootstrap can fetch from (http, https, file), the first of its list for "mirror+file".
host_mirror() {
  local list parts codename="" files=() file uris uri
  eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
  # shellcheck disable=SC1091
  codename=$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}") || true
  [[ -f ${list:-} ]] && files+=("$list")
  for file in "${parts:-/nonexistent/}"*; do
    [[ -f $file && ($file == *.list || $file == *.sources) ]] && files+=("$file")
  done
  ((${#files[@]})) || return 0
  mapfile -t uris < <(awk -v codename="$codename" '
    function has(list, word,   items, n, i) {
      n = split(list, items, /[ \t]+/)
      for (i = 1; i <= n; ++i) if (items[i] == word) return 1
      return 0
    }
    function debian_suite(suites,   items, n, i) {
      n = split(suites, items, /[ \t]+/)
      for (i = 1; i <= n; ++i) {
        if (items[i] == "") continue
        if (items[i] == codename || items[i] ~ /^(oldstable|stable|testing|unstable|sid)$/) return 1
      }
      return 0
    }
    function consider(types, uris, suites, components,   items, n, i) {
      if (!has(types, "deb") || !has(components, "main") || !debian_suite(suites)) return
      n = split(uris, items, /[ \t]+/)
      for (i = 1; i <= n; ++i) if (items[i] != "") print items[i]
    }
    function end_stanza() {
      if (tolower(field["enabled"]) != "no")
        consider(field["types"], field["uris"], field["suites"], field["components"])
      delete field
      key = ""
    }
    FNR == 1 && in_stanzas { end_stanza(); in_stanzas = 0 }
    FILENAME ~ /\.sources$/ {
      in_stanzas = 1
      if ($0 ~ /^#/) next
      if ($0 ~ /^[ \t]*$/) { end_stanza(); next }
      if ($0 ~ /^[ \t]/) { if (key != "") field[key] = field[key] " " $0; next }
      key = tolower(substr($0, 1, index($0, ":") - 1))
      value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      field[key] = value
      next
    }
    {
      sub(/#.*/, "")
      gsub(/\[[^]]*\]/, "")
      if ($1 != "deb" || NF < 4) next
      components = ""
      for (i = 4; i <= NF; ++i) components = components " " $i
      consider($1, $2, $3, components)
    }
    END { if (in_stanzas) end_stanza() }
  ' "${files[@]}")
  for uri in "${uris[@]}"; do
    if [[ $uri == mirror+file:* ]]; then
      file=${uri#mirror+file:}
      uri=$(awk '!/^[ \t]*(#|$)/ { print $1; exit }' "${file#//}" 2>/dev/null) || continue
    fi
    if [[ $uri =~ ^(https?|file): ]]; then
      echo "$uri"
      return
    fi
  done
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
