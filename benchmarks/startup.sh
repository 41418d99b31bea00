#!/usr/bin/env bash
# Start-up benchmark: Orvalis against a bare Qt window.
#
# Usage:  benchmarks/startup.sh [-n PAIRS] [-t TIMEOUT] [--no-build] [--no-idle]
#
#   -n PAIRS     measured pairs of starts (default 9)
#   -t TIMEOUT   seconds a program may take to paint a window (default 20)
#   --no-build   use the executables as they are, do not run CMake
#   --no-idle    measure the first paint only, not the idle memory
#
#   ORVALIS_BIN=path  program measured as Orvalis
#                     (default build-bench/Orvalis.app/Contents/MacOS/Orvalis)
#   BARE_BIN=path     program measured as the bare window
#                     (default build-bench/benchmarks/bare_window)
#
# Builds both programs in Release into build-bench, then starts a private Xvfb
# and, on it, starts the bare window and Orvalis in turn, PAIRS times, after one
# unmeasured warm-up start of each. Both programs report the first paint of
# each of their windows themselves (ORVALIS_PAINT_REPORT, see
# platform/PaintReport.h): the moment that paint reached the X server and the
# process's peak and current resident memory then. For every start it takes
#   - start to paint: from launching the process to the end of its first
#     window's first paint (the bare window; Orvalis's splash screen);
#   - processor time to paint: user and system time the process used until
#     that paint (steadier than the start time on a busy machine);
#   - peak memory at that paint (VmHWM);
#   - idle memory: the resident memory (VmRSS) 5 s after the main window first
#     painted (the bare window: its one window; Orvalis: the main window that
#     follows the splash screen).
# and prints, for each measure, the medians of both programs and the median of
# the per-pair ratios Orvalis / bare window.
# Both programs run with the same private, initially empty HOME, so the
# user's own settings play no part; the warm-up start creates whatever the
# program keeps there.
# A program that exits, or that paints no window within TIMEOUT seconds, stops
# the benchmark with an error.

set -euo pipefail
export LC_ALL=C
# Paths given by the caller are relative to where it was started from.
[ -n "${ORVALIS_BIN:-}" ] && ORVALIS_BIN=$(realpath -m "$ORVALIS_BIN")
[ -n "${BARE_BIN:-}" ] && BARE_BIN=$(realpath -m "$BARE_BIN")
script=$(realpath "$0")
cd "$(dirname "$script")/.."

pairs=9
timeout_s=20
build=1
idle=1
idle_wait_s=5
original_args=("$@")
while [ $# -gt 0 ]; do
  case $1 in
    -n) pairs=${2:?-n needs a number}; shift 2 ;;
    -t) timeout_s=${2:?-t needs a number of seconds}; shift 2 ;;
    --no-build) build=0; shift ;;
    --no-idle) idle=0; shift ;;
    -h|--help) sed -n '2,/^$/p' "$script" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "startup.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
  esac
done
[[ $pairs =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: PAIRS must be a positive whole number" >&2; exit 2; }
[[ $timeout_s =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: TIMEOUT must be a positive whole number" >&2; exit 2; }

fail() { echo "startup.sh: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------
# Outside the virtual display: tools, build, then run this script again on Xvfb.
if [ -z "${ORVALIS_BENCH_ON_XVFB:-}" ]; then
  bash scripts/install-deps.sh xvfb xauth

  targets=()
  [ -z "${ORVALIS_BIN:-}" ] && targets+=(Orvalis)
  [ -z "${BARE_BIN:-}" ] && targets+=(bare_window)
  if [ "$build" -eq 1 ] && [ ${#targets[@]} -gt 0 ]; then
    echo "Building ${targets[*]} (Release, build-bench)..."
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DORVALIS_BENCHMARKS=ON -DORVALIS_TESTS=OFF >/dev/null \
      || fail "CMake could not configure build-bench"
    cmake --build build-bench -j4 --target "${targets[@]}" >/dev/null \
      || fail "the build of ${targets[*]} failed (errors above)"
  fi

  ORVALIS_BIN=$(realpath -m "${ORVALIS_BIN:-build-bench/Orvalis.app/Contents/MacOS/Orvalis}")
  BARE_BIN=$(realpath -m "${BARE_BIN:-build-bench/benchmarks/bare_window}")
  for bin in "$ORVALIS_BIN" "$BARE_BIN"; do
    [ -x "$bin" ] || fail "no executable at $bin (build it, or drop --no-build)"
  done
  export ORVALIS_BIN BARE_BIN ORVALIS_BENCH_ON_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$script" "${original_args[@]}"
fi

# ---------------------------------------------------------------------------
# On the virtual display.
work=$(mktemp -d /tmp/orvalis-startup.XXXXXX)
program_pid=""
# Ends the program (SIGTERM, then SIGKILL after 5 s) and reaps it.
stop_program() {
  [ -n "$program_pid" ] || return 0
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}
cleanup() {
  stop_program
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

# The programs write their paint reports into this pipe; holding it open for
# reading and writing here keeps it open between programs and never blocks them.
report="$work/paints"
mkfifo "$report"
exec 4<>"$report"

# next_paint LABEL: waits for the program's next window paint; sets paint_at,
# paint_hwm, paint_rss, paint_cpu.
next_paint() {
  local label=$1 line status
  if ! IFS= read -r -t "$timeout_s" -u 4 line; then
    if ! kill -0 "$program_pid" 2>/dev/null; then
      status=0
      wait "$program_pid" || status=$?
      program_pid=""
      echo "startup.sh: $label ended with status $status before painting a window." >&2
    else
      echo "startup.sh: $label painted no window within $timeout_s s." >&2
    fi
    [ -s "$work/output" ] && { echo "Its output:" >&2; tail -n 20 "$work/output" >&2; }
    exit 1
  fi
  read -r paint_at paint_hwm paint_rss paint_cpu _ <<< "$line"
}

# measure LABEL BIN MAIN_WINDOW_PAINT: runs one program once. Sets start_ms
# (launch to first paint), cpu_ms (processor time then), peak_kib (peak memory
# then) and idle_kib (memory 5 s after the paint numbered MAIN_WINDOW_PAINT).
measure() {
  local label=$1 bin=$2 main_paint=$3 t0 status
  t0=$EPOCHREALTIME
  ORVALIS_PAINT_REPORT="$report" "$bin" > "$work/output" 2>&1 &
  program_pid=$!
  next_paint "$label"
  start_ms=$(awk -v a="$paint_at" -v b="$t0" 'BEGIN { printf "%.1f", (a - b) * 1000 }')
  cpu_ms=$paint_cpu
  peak_kib=$paint_hwm
  idle_kib=0
  if [ "$idle" -eq 1 ]; then
    for _ in $(seq 2 "$main_paint"); do next_paint "$label"; done
    sleep "$idle_wait_s"
    kill -0 "$program_pid" 2>/dev/null || fail "$label ended while idle"
    idle_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status")
  fi
  stop_program
  # Reports of windows painted while the program ended are not this start's.
  while IFS= read -r -t 0.2 -u 4 _; do :; done
}

# median DECIMALS VALUE...
median() {
  local decimals=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v f="%.${decimals}f" '{ v[NR] = $1 } END {
    printf f, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'; }

# The bare window's one window is its main window; Orvalis paints its splash
# screen first and its main window second.
bare_main=1
orvalis_main=2

echo "Display $DISPLAY; $pairs pairs of starts, alternating, after one warm-up start each."
echo "  Orvalis:     $ORVALIS_BIN"
echo "  bare window: $BARE_BIN"
measure "the bare window" "$BARE_BIN" "$bare_main"
measure "Orvalis" "$ORVALIS_BIN" "$orvalis_main"

bare_ms=(); bare_cpu=(); bare_kib=(); bare_idle=(); orv_ms=(); orv_cpu=(); orv_kib=(); orv_idle=()
r_ms=(); r_cpu=(); r_kib=(); r_idle=()
for i in $(seq "$pairs"); do
  measure "the bare window" "$BARE_BIN" "$bare_main"
  bare_ms+=("$start_ms"); bare_cpu+=("$cpu_ms"); bare_kib+=("$peak_kib"); bare_idle+=("$idle_kib")
  measure "Orvalis" "$ORVALIS_BIN" "$orvalis_main"
  orv_ms+=("$start_ms"); orv_cpu+=("$cpu_ms"); orv_kib+=("$peak_kib"); orv_idle+=("$idle_kib")
  r_ms+=("$(ratio "${orv_ms[-1]}" "${bare_ms[-1]}")")
  r_cpu+=("$(ratio "${orv_cpu[-1]}" "${bare_cpu[-1]}")")
  r_kib+=("$(ratio "${orv_kib[-1]}" "${bare_kib[-1]}")")
  [ "$idle" -eq 1 ] && r_idle+=("$(ratio "${orv_idle[-1]}" "${bare_idle[-1]}")")
  printf '  pair %2d/%d   bare %7s ms %6s ms cpu %6s KiB %6s KiB idle   Orvalis %7s ms %6s ms cpu %6s KiB %6s KiB idle\n' \
    "$i" "$pairs" "${bare_ms[-1]}" "${bare_cpu[-1]}" "${bare_kib[-1]}" "${bare_idle[-1]}" \
    "${orv_ms[-1]}" "${orv_cpu[-1]}" "${orv_kib[-1]}" "${orv_idle[-1]}"
done

echo
printf '%-22s %16s %16s %16s %16s\n' "median of $pairs" "start to paint" "processor time" "peak at paint" "idle main window"
printf '%-22s %13s ms %13s ms %12s KiB %12s KiB\n' "bare window" "$(median 1 "${bare_ms[@]}")" \
  "$(median 1 "${bare_cpu[@]}")" "$(median 0 "${bare_kib[@]}")" "$(median 0 "${bare_idle[@]}")"
printf '%-22s %13s ms %13s ms %12s KiB %12s KiB\n' "Orvalis" "$(median 1 "${orv_ms[@]}")" \
  "$(median 1 "${orv_cpu[@]}")" "$(median 0 "${orv_kib[@]}")" "$(median 0 "${orv_idle[@]}")"
idle_ratio="-"
[ "$idle" -eq 1 ] && idle_ratio="$(median 2 "${r_idle[@]}")x"
printf '%-22s %16s %16s %16s %16s\n' "Orvalis / bare (pairs)" "$(median 2 "${r_ms[@]}")x" \
  "$(median 2 "${r_cpu[@]}")x" "$(median 2 "${r_kib[@]}")x" "$idle_ratio"
