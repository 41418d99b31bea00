#!/usr/bin/env bash
# Prints the number of parallel build and test jobs: ORVALIS_JOBS when set (a
# busy or small machine lowers it), else the number of processors.
set -euo pipefail
jobs="${ORVALIS_JOBS:-$(nproc)}"
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "ORVALIS_JOBS must be a positive whole number, not '$jobs'" >&2; exit 2; }
echo "$jobs"
