#!/usr/bin/env bash
# Installs the Debian packages Orvalis needs to build and run, when missing:
#   install-deps.sh          what building and running need (scripts/run.sh)
#   install-deps.sh --test   that and what the tests need (scripts/test.sh)
#   install-deps.sh NAME...  those packages instead
# When another installation holds the package lock, waits for it up to
# ORVALIS_APT_LOCK_WAIT seconds (default 600) before giving up.
set -euo pipefail
run_packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev zlib1g-dev libcurl4-openssl-dev xvfb xauth)
test_packages=(clang-format libgtest-dev libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils strace xdotool openbox)
packages=("${run_packages[@]}")
if [ "${1:-}" = "--test" ]; then
  packages+=("${test_packages[@]}")
elif [ $# -gt 0 ]; then
  packages=("$@")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

lock_wait="${ORVALIS_APT_LOCK_WAIT:-600}"
[[ $lock_wait =~ ^[0-9]+$ ]] || { echo "install-deps: ORVALIS_APT_LOCK_WAIT must be a number of seconds" >&2; exit 2; }
deadline=$((SECONDS + lock_wait))
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# apt_get ARGS...: apt-get, retried while another installation holds one of the
# package locks (apt's own wait covers only the dpkg lock, not the lists' lock).
apt_get() {
  local errors status waited=no
  errors="$(mktemp)"
  while true; do
    status=0
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>"$errors" || status=$?
    if [ "$status" -eq 0 ] || ! grep -qE "Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock" "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      echo "install-deps: another package installation has held the package lock for ${lock_wait} s;" \
        "run this again once it has finished (or set ORVALIS_APT_LOCK_WAIT to wait longer)" >&2
      return 1
    fi
    [ "$waited" = yes ] || echo "install-deps: another package installation holds the package lock; waiting for it..." >&2
    waited=yes
    sleep 5
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
