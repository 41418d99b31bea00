#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds Orvalis and runs every test: once in a normal
# build (with the benchmarks built, not run, and an installation checked), once
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; then runs
# every fuzz target once over its seed corpus (fuzz/run.sh fuzzes for longer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
bash scripts/check-format.sh
jobs="$(bash scripts/jobs.sh)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_WERROR=ON -DORVALIS_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
bash scripts/check-install.sh build-test

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORVALIS_SANITIZE=ON -DORVALIS_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

bash fuzz/build.sh
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
