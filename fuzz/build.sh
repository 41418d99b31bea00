#!/usr/bin/env bash
# Builds the fuzz targets with clang, sanitizers and libFuzzer in build-fuzz/
# (ORVALIS_JOBS sets the number of parallel build jobs, by default one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVALIS_FUZZ=ON -DORVALIS_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(bash scripts/jobs.sh)"
