#!/usr/bin/env bash
# Fuzzes one target for a while:  fuzz/run.sh PreferencesFile 600
# The seed corpus fuzz/corpus/<Name>/ is read, never written; inputs found along
# the way go to build-fuzz/corpus/<Name>/ (copy the telling ones into the seed
# corpus to keep them) and a finding to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:?the target, e.g. PreferencesFile}"
seconds="${2:-60}"
[ -f "fuzz/${name}_fuzz.cpp" ] || { echo "No target fuzz/${name}_fuzz.cpp" >&2; exit 2; }
bash fuzz/build.sh
mkdir -p "build-fuzz/corpus/$name" build-fuzz/findings
export QT_QPA_PLATFORM=offscreen ORVALIS_BUNDLE="$PWD/build-fuzz/Orvalis.app"
# The inputs the fuzzer makes stay small, so that it tries many; seeds larger
# than that are replayed whole by the test command. The update feed's inputs
# grow to the largest feed a fetch takes, where its costliest shapes lie.
max_len=8192
[ "$name" = Appcast ] && max_len=$((1024 * 1024))
exec "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=1 -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name"
