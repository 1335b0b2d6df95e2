#!/usr/bin/env bash
# Builds Duebook and starts the main menu in a data directory: the one given, or
# ~/duebook. The empty templates are put there when absent.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-"$HOME/duebook"}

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

mkdir -p "$data"
for template in pay.dtb vend.dtb checkhst.dtb; do
  [ -e "$data/$template" ] || cp "$root/templates/$template" "$data/$template"
done
cd "$data"
[ "$first" = no ] || echo "run.sh: starting the main menu on the data in $data"
exec "$root/build-release/app/mainmenu"
