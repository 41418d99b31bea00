#!/usr/bin/env bash
# Runs one test program as an ordinary user when the tests run as root, since
# root reads, writes and replaces any file and so would hide every refusal the
# program must report (a locked file, a read-only preferences file). Run by
# ctest for the test programs that check what an ordinary user may not do;
# not as root, it runs the program as it is.
#
# The user is ORVALIS_TEST_USER, else nobody. It gets a scratch folder of its
# own as HOME, TMPDIR and XDG folders, and keeps of root's rights only the one
# to mount a small disk of its own (CAP_SYS_ADMIN, where root has it), never
# any right over files. The build tree and the bundle stay root's: the user
# must be able to read them, and the program's loader trusts root's libraries.
set -euo pipefail
[[ $EUID -eq 0 ]] || exec "$@"

user="${ORVALIS_TEST_USER:-nobody}"
group="$(id -gn "$user")"
readonly kCapSysAdmin=21
caps=()
if (((0x$(awk '/^CapEff:/ {print $2}' /proc/self/status) >> kCapSysAdmin) & 1)); then
  caps=(--inh-caps=+sys_admin --ambient-caps=+sys_admin)
fi
as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups "${caps[@]}")

for needed in "$1" "${ORVALIS_BUNDLE:-}"; do
  if [[ -n $needed ]] && ! "${as_user[@]}" test -r "$needed"; then
    echo "run-unprivileged: $user cannot read $needed (a folder on its way is closed to other users);" \
      "running as root, so the tests of what an ordinary user may not do skip" >&2
    exec "$@"
  fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/config" "$scratch/cache" "$scratch/data" "$scratch/runtime" "$scratch/tmp"
chown -R "$user:$group" "$scratch"
HOME="$scratch" TMPDIR="$scratch/tmp" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
  XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" "${as_user[@]}" "$@"
