#!/usr/bin/env bash
# Builds Duebook and starts the main menu in the data folder: the one given, else
# $DUEBOOK_DATA, else ~/duebook, by the binary's own rule ("duebook --data DIR"), which makes
# the folder with its empty templates when it is not there.
# Usage: run.sh [data folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup-packages.sh"

# A start with nothing to build stays quiet; one that builds says so, and a build that fails
# shows the compiler's messages.
build=$root/build-release
first=no
if [ ! -f "$build/build.ninja" ] || ! ninja -C "$build" -n duebook 2>/dev/null | grep -q "no work to do"; then
  first=yes
  echo "run.sh: building Duebook in build-release/ (the first time takes a minute or so)..."
fi
mkdir -p "$build"
if ! "$root/scripts/release-build.sh" duebook >"$build/run-build.log" 2>&1; then
  cat "$build/run-build.log" >&2
  echo "run.sh: the build failed (the messages above are in build-release/run-build.log)." >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  [ "$first" = no ] || echo "run.sh: starting the main menu on the data in $1"
  exec "$build/app/duebook" --data "$1"
fi
[ "$first" = no ] || echo "run.sh: starting the main menu on the data in \$DUEBOOK_DATA, else ~/duebook"
exec "$build/app/duebook"
