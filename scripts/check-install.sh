#!/usr/bin/env bash
# Installs the build given as argument into a temporary prefix and checks the
# installation: its layout, the desktop entry, and that the installed program,
# started through bin/orvalis, finds the pictures of its bundle.
set -euo pipefail
build="${1:?usage: check-install.sh <build-dir>}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

app="$prefix/lib/orvalis/Orvalis.app"
bundle="$app/Contents"
entry="$prefix/share/applications/orvalis.desktop"
for file in "$bundle/MacOS/Orvalis" "$bundle/MacOS/libOrvalisNetwork.so" "$bundle/MacOS/libOrvalisPrint.so" \
  "$bundle/MacOS/Sparkle.framework/libSparkle.so" "$bundle/Resources/A Dog.jpg" \
  "$prefix/share/icons/hicolor/128x128/apps/orvalis.png" "$entry"; do
  [ -f "$file" ] || { echo "check-install: missing $file" >&2; exit 1; }
done
# The program refuses a library that group or others could have changed, or
# that lies in a folder they could change, from the bundle down.
writable="$(find "$app" \( -type d -o -path "$bundle/MacOS/*" \) -perm /022)"
[ -z "$writable" ] || { echo "check-install: writable by group or others: $writable" >&2; exit 1; }
[ -L "$prefix/bin/orvalis" ] || { echo "check-install: bin/orvalis is not a link" >&2; exit 1; }
desktop-file-validate "$entry"

# The program opens the splash backdrop while it starts; the moment it does, it
# is ended (that is the check's only way out, so it passes only if the file was
# found). The bound only stops a program that never looks for it.
backdrop="$bundle/Resources/A Dog.jpg"
trace="$prefix/start.trace"
status=0
{
  XDG_CONFIG_HOME="$prefix/config" QT_QPA_PLATFORM=offscreen timeout 120 \
    strace -f -qq -o "$trace" -P "$backdrop" -e trace=openat -e inject=openat:signal=SIGTERM \
    "$prefix/bin/orvalis"
} 2>/dev/null || status=$?
if ! grep -q "Resources/A Dog.jpg\", O_RDONLY[^)]*) = [0-9]" "$trace"; then
  echo "check-install: the installed program did not find its bundle (status $status)" >&2
  cat "$trace" >&2
  exit 1
fi
echo "check-install: installation in $prefix is complete and starts"
