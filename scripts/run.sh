#!/usr/bin/env bash
# Installs what is missing to build and run, builds Orvalis and starts it
# (ORVALIS_JOBS sets the number of parallel build jobs, by default one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(bash scripts/jobs.sh)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVALIS_TESTS=OFF >/dev/null
cmake --build build -j"$jobs"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Orvalis is built (build/Orvalis.app/Contents/MacOS/Orvalis) but there is no display to show it on."
  echo "Run it from a desktop session, or under a virtual display:  xvfb-run -a bash scripts/run.sh"
  exit 1
fi
exec build/Orvalis.app/Contents/MacOS/Orvalis
