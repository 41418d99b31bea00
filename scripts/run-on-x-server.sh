#!/usr/bin/env bash
# Runs one test program on a real X server of its own, with no window manager:
# a new Xvfb on a free display, which the server picks and names once it is
# ready. Run by ctest for the tests of what the X server does with the
# keyboard. Without Xvfb or xdotool (scripts/install-deps.sh --test installs
# both) the test is skipped with the reason (exit status 77).
set -euo pipefail
readonly kSkipped=77
readonly kStartTenths=100
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "run-on-x-server: $tool is missing (scripts/install-deps.sh --test installs it); test skipped" >&2
    exit "$kSkipped"
  fi
done

work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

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

# The test's own start-up keeps the platform it is given here. Qt's OpenGL
# integration is of no use to these tests and is left unloaded.
status=0
DISPLAY=":$(head -n1 "$work/display")" ORVALIS_TEST_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "$@" || status=$?
exit "$status"
