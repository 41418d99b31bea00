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
# The longest input the fuzzer makes for each target: past every bound the
# target's code keeps, so that the fuzzer reaches each bound and what lies
# beyond it, and no longer, so that it tries many. A new target gets its row
# here.
case "$name" in
  # The largest feed a fetch takes, where the costliest shapes lie (the tag
  # bound of 64 KiB, the most items).
  Appcast) max_len=$((1024 * 1024)) ;;
  # Commands: a paste holds 16 characters, and a few hundred commands cross
  # every limit a field or the calendar has.
  CEditNum | DateOperations) max_len=8192 ;;
  # Past the update window's 20,000 characters of notes; the nesting bounds
  # (64 levels, 4 tables) lie within the first kilobyte.
  HtmlNesting) max_len=$((32 * 1024)) ;;
  # Past the 64 KiB bound of an answer's headers, interim answers included.
  AnswerHead) max_len=$((128 * 1024)) ;;
  # Past fifteen recent paths of the longest line (PATH_MAX, 4096) each.
  PreferencesFile) max_len=$((96 * 1024)) ;;
  *)
    echo "No longest input for $name: give it a row past its bounds in fuzz/run.sh" >&2
    exit 2
    ;;
esac
exec "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=1 -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name"
