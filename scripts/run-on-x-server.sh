#!/usr/bin/env bash
# Runs one test program on a real X server of its own: a new Xvfb on a free
# display, which the server picks and names once it is ready. With no window
# manager, or with --window-manager under Openbox, a small window manager of
# the kind a desktop has (focus given to new windows and on a click, frames of
# its own). Run by ctest for the tests of what the X server does with the
# keyboard. Without Xvfb, xdotool or Openbox where it is asked for
# (scripts/install-deps.sh --test installs them) the test is skipped with the
# reason (exit status 77).
#   run-on-x-server.sh [--window-manager] TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
readonly kSkipped=77
readonly kStartTenths=100
window_manager=no
if [[ ${1:-} == --window-manager ]]; then
  window_manager=yes
  shift
fi
tools=(Xvfb xdotool)
[[ $window_manager == yes ]] && tools+=(openbox)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "run-on-x-server: $tool is missing (scripts/install-deps.sh --test installs it); test skipped" >&2
    exit "$kSkipped"
  fi
done

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
manager=""
trap 'for job in $manager $server; do kill "$job" 2>/dev/null || true; wait "$job" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# started PROCESS NAME LOG WHAT CHECK...: waits for CHECK to pass while
# PROCESS runs; fails with NAME's log when it ends first, or after
# kStartTenths tenths of a second saying that NAME did not do WHAT.
started() {
  local process=$1 name=$2 log=$3 what=$4
  shift 4
  for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
    "$@" && return 0
    if ! kill -0 "$process" 2>/dev/null; then
      echo "run-on-x-server: $name did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "run-on-x-server: $name $what within $((kStartTenths / 10)) s" >&2
  exit 1
}

started "$server" Xvfb "$work/server.log" "named no display" test -s "$work/display"
display=":$(head -n1 "$work/display")"

# Openbox runs its start-up command once it manages the screen. It keeps to the
# system's settings, whatever the user running the tests set for their own.
if [[ $window_manager == yes ]]; then
  settings=()
  [[ -r /etc/xdg/openbox/rc.xml ]] && settings=(--config-file /etc/xdg/openbox/rc.xml)
  DISPLAY="$display" openbox "${settings[@]}" --startup "touch $work/managing" >"$work/manager.log" 2>&1 &
  manager=$!
  started "$manager" openbox "$work/manager.log" "did not manage the screen" test -e "$work/managing"
fi

# The test's own start-up keeps the platform it is given here. Qt's OpenGL
# integration is of no use to these tests and is left unloaded.
status=0
DISPLAY="$display" ORVALIS_TEST_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "$@" || status=$?
exit "$status"
