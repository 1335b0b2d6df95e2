#!/usr/bin/env bash
# Builds Duebook and starts the main menu in a data directory: the one given, or
# ~/duebook. The empty templates are put there when absent.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-"$HOME/duebook"}

"$root/scripts/setup-packages.sh"
"$root/scripts/release-build.sh" duebook >/dev/null

mkdir -p "$data"
for template in pay.dtb vend.dtb checkhst.dtb; do
  [ -e "$data/$template" ] || cp "$root/templates/$template" "$data/$template"
done
cd "$data"
exec "$root/build-release/app/mainmenu"
