#!/usr/bin/env bash
# Compares two builds of one Google Benchmark program, run in turn.
#
# Usage:  benchmarks/compare.sh REFERENCE CANDIDATE [PAIRS] [-- BENCHMARK_ARGS...]
#
# Runs REFERENCE and CANDIDATE alternately PAIRS times (default 9), each for a
# short while, and prints for every benchmark the median processor time per
# iteration of each, in the benchmark's own time unit, and the median of the
# per-pair ratios CANDIDATE / REFERENCE.
# Running them in turn in one go keeps a busy machine's load from favouring
# either.
set -euo pipefail
export LC_ALL=C
[ $# -ge 2 ] || { sed -n '2,/^$/p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
reference=$1 candidate=$2
shift 2
pairs=9
if [ $# -gt 0 ] && [ "$1" != "--" ]; then pairs=$1; shift; fi
[ "${1:-}" = "--" ] && shift
[[ $pairs =~ ^[1-9][0-9]*$ ]] || { echo "compare.sh: PAIRS must be a positive whole number" >&2; exit 2; }
for bin in "$reference" "$candidate"; do
  [ -x "$bin" ] || { echo "compare.sh: no executable at $bin" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run BIN OUT [ARGS...]: one run; "name cpu_time time_unit" per benchmark into OUT.
run() {
  local bin=$1 out=$2
  shift 2
  "$bin" --benchmark_min_time=0.5 --benchmark_format=csv "$@" 2>/dev/null |
    awk -F, 'NR > 1 && $1 ~ /^"/ { gsub(/"/, "", $1); gsub(/"/, "", $5); printf "%s %s %s\n", $1, $4, $5 }' > "$out"
}
for i in $(seq "$pairs"); do
  run "$reference" "$work/ref.$i" "${@}"
  run "$candidate" "$work/cand.$i" "${@}"
done

printf '%-40s %14s %14s %4s %10s\n' "median of $pairs pairs" "reference" "candidate" "unit" "ratio"
cat "$work"/ref.* "$work"/cand.* | awk '{ print $1 }' | sort -u | while read -r name; do
  awk -v n="$name" -v pairs="$pairs" -v dir="$work" '
    function median(a, k,   i, j, t) {
      for (i = 2; i <= k; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return (k % 2) ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    BEGIN {
      for (i = 1; i <= pairs; i++) {
        r = ""; c = ""
        while ((getline line < (dir "/ref." i)) > 0) { split(line, f, " "); if (f[1] == n) { r = f[2]; unit = f[3] } }
        while ((getline line < (dir "/cand." i)) > 0) { split(line, f, " "); if (f[1] == n) c = f[2] }
        if (r == "" || c == "") continue
        k++; ref[k] = r; cand[k] = c; ratio[k] = c / r
      }
      # Milliseconds and seconds keep their fractions; nanoseconds need none.
      digits = (unit == "ns") ? 0 : 2
      if (k) printf "%-40s %14.*f %14.*f %4s %9.2fx\n", n, digits, median(ref, k), digits, median(cand, k), unit, median(ratio, k)
    }'
done
