#!/usr/bin/env bash
# deps.sh [--for COMMAND] GROUP...: installs, with apt-get, the packages of each group that are
# missing, one line per step; apt's own output goes to a log that is shown only when a step fails.
#   build    the compiler, CMake, Ninja, GoogleTest, Google Benchmark, Qt 6 and libxcb (the default
#            build)
#   desktop  what the desktop program needs to show its windows and print: Qt's Wayland platform (X11's
#            comes with Qt), the IPA Gothic and Mincho faces the windows and printouts are drawn with,
#            and the Noto CJK font as their fallback
#   tests    what the tests need beyond the build: the faces of the drawn windows and printouts (the
#            fit check measures with them), poppler-utils (pdftotext), and a real window system for
#            the window-manager tests (Xvfb, openbox, icewm with its taskbar, xfwm4 with tint2's panel,
#            twm, and xprop, xwininfo, xdotool and wmctrl to look at and act on its windows)
#   lint     clang-tidy, which holds the naming dialect (scripts/tidy.sh)
#   fuzz     clang and libFuzzer for the fuzz targets, llvm-symbolizer for their stacks, and what
#            configuring their build needs; libFuzzer and the sanitizers' runtimes come with
#            libclang-rt-dev, which names the runtime of the release's own clang (14 on Debian 12,
#            19 on Debian 13), as clang and llvm name its compiler and tools
#   xvfb     a virtual X server, for timing the desktop program's windows without a display
#   fresh    debootstrap, for making fresh Debian roots (scripts/fresh-debian.sh)
# COMMAND is what to tell a user who is not root to run again with sudo.
# While another apt or dpkg holds the package system (a fresh desktop runs its unattended upgrades just
# after its first start), each step waits for it, up to five minutes, saying once what it waits for.
set -euo pipefail

declare -A packages=(
  [build]="g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev libxcb1-dev"
  [desktop]="qt6-wayland fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk"
  [tests]="fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk poppler-utils xvfb openbox icewm xfwm4 tint2 twm x11-utils xdotool wmctrl"
  [lint]="clang-tidy"
  [fuzz]="clang libclang-rt-dev llvm cmake ninja-build libgtest-dev libgmock-dev"
  [xvfb]="xvfb xauth fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk"
  [fresh]="debootstrap"
)
declare -A why=(
  [build]="to build the program and its tests"
  [desktop]="for the desktop program's windows and printouts (Wayland platform, Japanese faces)"
  [tests]="for the tests (Japanese faces for the drawn windows and the printouts, pdftotext for the printed PDFs, Xvfb, openbox, icewm, xfwm4 with tint2 and twm for the window-manager tests)"
  [lint]="to check the names in the code (clang-tidy)"
  [fuzz]="for the fuzz targets (clang, libFuzzer, llvm-symbolizer)"
  [xvfb]="to time the desktop windows on a virtual X server (Xvfb)"
  [fresh]="to make fresh Debian roots (debootstrap)"
)

# apt and dpkg hold their locks with fcntl. held_lock FILE... names the first of the files another
# process holds a lock on, from /proc/locks, as "process PID (NAME) holds FILE"; nothing when none is
# held. A lock is on a file when it is on its inode of its own file system: a lock on a file of another
# file system that happens to have the same inode number (a tmpfs, /home) is no apt at work.
locks_table=/proc/locks
held_lock() {
  local file key pid
  for file in "$@"; do
    key=$(lock_key "$file") || continue
    pid=$(awk -v key="$key" '$2 != "->" && ($2 == "POSIX" || $2 == "OFDLCK") && $6 == key {
            print $5; exit }' "$locks_table" 2>/dev/null) || true
    [[ -n $pid ]] || continue
    if ((pid > 0)); then
      echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null)) holds $file"
    else
      echo "a process holds $file"
    fi
    return
  done
}
# lock_key FILE: the file as /proc/locks names it, DEVICE:INODE, with the device its file system's own
# (major:minor in hex). stat's device is not always that one (each btrfs subvolume shows a device of its
# own), so the device is taken from the mount the file opens on, as /proc/self/mountinfo lists it.
lock_key() {
  local inode mount device
  inode=$(stat -L -c %i "$1" 2>/dev/null) || return
  mount=$(awk '$1 == "mnt_id:" { print $2 }' /proc/self/fdinfo/0 2>/dev/null <"$1") || return
  device=$(awk -v mount="$mount" '$1 == mount { split($3, n, ":"); printf "%02x:%02x", n[1], n[2]; exit }' \
    /proc/self/mountinfo) || return
  [[ -n $mount && -n $device ]] || return 1
  echo "$device:$inode"
}
# run_step MESSAGE LOCKS COMMAND...: runs an apt step, once none of LOCKS (separated by blanks) is held,
# waiting for them up to lock_wait seconds and saying so once.
lock_wait=300
run_step() {
  echo "deps: $1"
  local locks held told="" deadline=$((SECONDS + lock_wait))
  read -r -a locks <<<"$2"
  while :; do
    while held=$(held_lock "${locks[@]}") && [[ -n $held ]]; do
      # Said before any giving up: SECONDS counts whole seconds of the clock, and may pass a second
      # within a moment of the start.
      if [[ -z $told ]]; then
        echo "deps: another apt or dpkg is at work ($held); waiting for it, up to $((lock_wait / 60)) minutes"
        told=1
      fi
      if ((SECONDS >= deadline)); then
        echo "deps: after $((lock_wait / 60)) minutes another apt or dpkg is still at work ($held);" \
             "run this again once it has finished" >&2
        exit 1
      fi
      sleep 1
    done
    "${@:3}" >>"$log" 2>&1 && return
    # Another apt took a lock between the wait and the step: the step failed for it, and waits again.
    if [[ -z $(held_lock "${locks[@]}") ]] || ((SECONDS >= deadline)); then
      break
    fi
  done
  echo "deps: failed; the last lines of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
}
# Sourced (by its tests), it only defines the above.
if (return 0 2>/dev/null); then return 0; fi

command_hint="the same command"
if [[ "${1:-}" == "--for" ]]; then
  command_hint=$2
  shift 2
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# The missing packages of each group, each package counted once.
declare -A seen=()
steps=() all_missing=()
for group in "$@"; do
  [[ -n "${packages[$group]:-}" ]] || { echo "deps: unknown group \"$group\"" >&2; exit 2; }
  missing=()
  for p in ${packages[$group]}; do
    [[ -n "${seen[$p]:-}" ]] && continue
    seen[$p]=1
    installed "$p" || missing+=("$p")
  done
  ((${#missing[@]})) || continue
  steps+=("$group:${missing[*]}")
  all_missing+=("${missing[@]}")
done
((${#steps[@]})) || exit 0

if ((EUID != 0)); then
  echo "deps: these packages are missing: ${all_missing[*]}" >&2
  echo "deps: installing them needs root; run $command_hint again with sudo (sudo $command_hint)," \
       "or install them first: sudo apt-get install --no-install-recommends ${all_missing[*]}" >&2
  exit 1
fi

log=${TMPDIR:-/tmp}/tarvelo-apt.log
: >"$log"

export DEBIAN_FRONTEND=noninteractive
# apt-get update locks the package lists; apt-get install dpkg's database and the download folder.
run_step "updating the package lists (apt-get update)" /var/lib/apt/lists/lock apt-get update -q
install_locks="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/cache/apt/archives/lock"
for step in "${steps[@]}"; do
  group=${step%%:*} list=${step#*:}
  # shellcheck disable=SC2086
  run_step "installing $list ${why[$group]}" "$install_locks" \
    apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 $list
done
