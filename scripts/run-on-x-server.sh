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

for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  [[ -s $work/display ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run-on-x-server: Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s $work/display ]]; then
  echo "run-on-x-server: Xvfb named no display within $((kStartTenths / 10)) s" >&2
  exit 1
fi

display=":$(head -n1 "$work/display")"

# Openbox runs its start-up command once it manages the screen. It keeps to the
# system's settings, whatever the user running the tests set for their own.
if [[ $window_manager == yes ]]; then
  settings=()
  [[ -r /etc/xdg/openbox/rc.xml ]] && settings=(--config-file /etc/xdg/openbox/rc.xml)
  DISPLAY="$display" openbox "${settings[@]}" --startup "touch $work/managing" >"$work/manager.log" 2>&1 &
  manager=$!
  for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
    [[ -e $work/managing ]] && break
    if ! kill -0 "$manager" 2>/dev/null; then
      echo "run-on-x-server: openbox did not start:" >&2
      cat "$work/manager.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [[ ! -e $work/managing ]]; then
    echo "run-on-x-server: openbox did not manage the screen within $((kStartTenths / 10)) s" >&2
    exit 1
  fi
fi

# The test's own start-up keeps the platform it is given here. Qt's OpenGL
# integration is of no use to these tests and is left unloaded.
status=0
DISPLAY="$display" ORVALIS_TEST_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "$@" || status=$?
exit "$status"
