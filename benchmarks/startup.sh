#!/usr/bin/env bash
# Start-up benchmark: Orvalis against a bare Qt window.
#
# Usage:  benchmarks/startup.sh [-n RUNS] [-t TIMEOUT] [--no-build]
#
#   -n RUNS      measured starts of each program (default 10)
#   -t TIMEOUT   seconds a program may take to show its first window (default 20)
#   --no-build   use the executables as they are, do not run CMake
#
#   ORVALIS_BIN=path  program measured as Orvalis
#                     (default build-bench/Orvalis.app/Contents/MacOS/Orvalis)
#   BARE_BIN=path     program measured as the bare window
#                     (default build-bench/benchmarks/bare_window)
#
# Builds both programs in Release into build-bench, then starts a private Xvfb
# and, on it, starts each program RUNS times, alternating them, after one
# unmeasured warm-up start of each. For every start it measures
#   - start to window: wall time from launching the process until the X server
#     maps its first top-level window (the MapNotify that `xev` sees on the
#     root window; no window manager runs, so any window shown is a child of
#     the root and nothing else maps windows there);
#   - peak memory: maximum resident set size of the process as reported by
#     /usr/bin/time, the program being ended with SIGTERM one second after its
#     window came up.
# and prints the median of each for both programs and their ratio.
# Both programs run with the same private, initially empty HOME, so the
# user's own settings play no part; the warm-up start creates whatever the
# program keeps there.
# A program that exits, or that shows no window within TIMEOUT seconds, stops
# the benchmark with an error.

set -euo pipefail
export LC_ALL=C
# Paths given by the caller are relative to where it was started from.
[ -n "${ORVALIS_BIN:-}" ] && ORVALIS_BIN=$(realpath -m "$ORVALIS_BIN")
[ -n "${BARE_BIN:-}" ] && BARE_BIN=$(realpath -m "$BARE_BIN")
script=$(realpath "$0")
cd "$(dirname "$script")/.."

runs=10
timeout_s=20
build=1
original_args=("$@")
while [ $# -gt 0 ]; do
  case $1 in
    -n) runs=${2:?-n needs a number}; shift 2 ;;
    -t) timeout_s=${2:?-t needs a number of seconds}; shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n '2,/^$/p' "$script" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "startup.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: RUNS must be a positive whole number" >&2; exit 2; }
[[ $timeout_s =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: TIMEOUT must be a positive whole number" >&2; exit 2; }

fail() { echo "startup.sh: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------
# Outside the virtual display: tools, build, then run this script again on Xvfb.
if [ -z "${ORVALIS_BENCH_ON_XVFB:-}" ]; then
  bash scripts/install-deps.sh xvfb xauth x11-utils time coreutils

  targets=()
  [ -z "${ORVALIS_BIN:-}" ] && targets+=(Orvalis)
  [ -z "${BARE_BIN:-}" ] && targets+=(bare_window)
  if [ "$build" -eq 1 ] && [ ${#targets[@]} -gt 0 ]; then
    echo "Building ${targets[*]} (Release, build-bench)..."
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DORVALIS_BENCHMARKS=ON -DORVALIS_TESTS=OFF >/dev/null \
      || fail "CMake could not configure build-bench"
    cmake --build build-bench -j"$(nproc)" --target "${targets[@]}" >/dev/null \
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
xev_pid=""
reader_pid=""
program_pid=""
# Ends the program running under `time` (SIGTERM, then SIGKILL after 5 s) and
# reaps `time`, which then writes the program's peak memory.
stop_program() {
  [ -n "$program_pid" ] || return 0
  local pid
  pid=$(ps -o pid= --ppid "$program_pid" | tr -d ' ' | head -n 1)
  if [ -n "$pid" ]; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}
cleanup() {
  stop_program
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER

# Every top-level window mapped appears as a MapNotify on the root window; the
# reader stamps each one with the time it arrives, one line per window.
maps="$work/maps"
: > "$maps"
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure > "$work/events" 2>/dev/null &
xev_pid=$!
while IFS= read -r line; do
  case $line in MapNotify*) printf '%s\n' "$EPOCHREALTIME" ;; esac
done < "$work/events" > "$maps" &
reader_pid=$!
sleep 0.5
kill -0 "$xev_pid" 2>/dev/null || fail "xev could not watch the display $DISPLAY"

# Runs one program once. Sets `start_ms` (launch to first window mapped) and
# `peak_kib` (maximum resident set size).
measure() {
  local label=$1 bin=$2
  local rss="$work/rss" log="$work/output"
  local seen t0 now mapped status
  seen=$(wc -l < "$maps")
  : > "$rss"
  t0=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$rss" "$bin" > "$log" 2>&1 &
  program_pid=$!
  mapped=""
  while :; do
    mapped=$(sed -n "$((seen + 1))p" "$maps")
    [ -n "$mapped" ] && break
    if [ -s "$rss" ] || ! kill -0 "$program_pid" 2>/dev/null; then
      status=0
      wait "$program_pid" || status=$?
      program_pid=""
      echo "startup.sh: $label ($bin) ended with status $status before showing a window." >&2
      [ -s "$log" ] && { echo "Its output:" >&2; tail -n 20 "$log" >&2; }
      exit 1
    fi
    now=$EPOCHREALTIME
    if awk -v a="$now" -v b="$t0" -v t="$timeout_s" 'BEGIN { exit !(a - b > t) }'; then
      echo "startup.sh: $label ($bin) showed no window within $timeout_s s." >&2
      [ -s "$log" ] && { echo "Its output:" >&2; tail -n 20 "$log" >&2; }
      exit 1
    fi
    sleep 0.01
  done
  start_ms=$(awk -v a="$mapped" -v b="$t0" 'BEGIN { printf "%.1f", (a - b) * 1000 }')

  # Let it settle, then end the program itself (the child of `time`), so that
  # `time` reports the program's peak memory.
  sleep 1
  stop_program
  peak_kib=$(tail -n 1 "$rss")
  [[ $peak_kib =~ ^[0-9]+$ ]] || fail "no peak memory reported for $label"
  # Let the last events of the closed windows through before the next start.
  sleep 0.2
}

# median DECIMALS VALUE...
median() {
  local decimals=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v f="%.${decimals}f" '{ v[NR] = $1 } END {
    printf f, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Display $DISPLAY; $runs runs of each program, alternating, after one warm-up start each."
echo "  Orvalis:     $ORVALIS_BIN"
echo "  bare window: $BARE_BIN"
measure "bare window" "$BARE_BIN"
measure "Orvalis" "$ORVALIS_BIN"

bare_ms=(); bare_kib=(); orv_ms=(); orv_kib=()
for i in $(seq "$runs"); do
  measure "bare window" "$BARE_BIN"
  bare_ms+=("$start_ms"); bare_kib+=("$peak_kib")
  measure "Orvalis" "$ORVALIS_BIN"
  orv_ms+=("$start_ms"); orv_kib+=("$peak_kib")
  printf '  run %2d/%d   bare window %7s ms %8s KiB   Orvalis %7s ms %8s KiB\n' \
    "$i" "$runs" "${bare_ms[-1]}" "${bare_kib[-1]}" "${orv_ms[-1]}" "${orv_kib[-1]}"
done

bm=$(median 1 "${bare_ms[@]}"); bk=$(median 0 "${bare_kib[@]}")
om=$(median 1 "${orv_ms[@]}"); ok=$(median 0 "${orv_kib[@]}")
echo
printf '%-16s %22s %20s\n' "median of $runs" "start to window (ms)" "peak RSS (KiB)"
printf '%-16s %22s %20s\n' "bare window" "$bm" "$bk"
printf '%-16s %22s %20s\n' "Orvalis" "$om" "$ok"
printf '%-16s %22s %20s\n' "Orvalis / bare" \
  "$(awk -v a="$om" -v b="$bm" 'BEGIN { printf "%.2fx", a / b }')" \
  "$(awk -v a="$ok" -v b="$bk" 'BEGIN { printf "%.2fx", a / b }')"
