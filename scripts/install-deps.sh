#!/usr/bin/env bash
# Installs the Debian packages Orvalis needs to build, run and test, when missing;
# given package names, installs those instead.
set -euo pipefail
packages=(cmake g++ make clang-format qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev
          desktop-file-utils strace)
[ $# -gt 0 ] && packages=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
