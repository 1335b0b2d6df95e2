#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, and those
# named as arguments (package.sh's). It prints one line for what it installs; apt's own output
# goes to a log file, which it names and keeps when the install fails.
# Usage: setup-packages.sh [more packages]
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-dev pkg-config libncurses-dev libgtest-dev libbenchmark-dev
  libvterm-dev libhpdf-dev libfontconfig-dev fonts-dejavu-core poppler-utils scdoc man-db "$@")
# The benchmarks' anchor of the PDF printing, Debian's texttopdf, without what cups-filters
# recommends (a print server among it).
anchors=(cups-filters)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
missingAnchors=()
for package in "${anchors[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missingAnchors+=("$package")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missingAnchors[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Please install these Debian packages first: ${missing[*]}" >&2
  exit 1
fi

log=$(mktemp --tmpdir duebook-packages.XXXXXX.log)
echo "Installing the Debian packages Duebook needs: ${missing[*]} ${missingAnchors[*]}"
install() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"; }
if ! { "${as_root[@]}" apt-get update &&
  { [ ${#missing[@]} -eq 0 ] || install "${missing[@]}"; } &&
  { [ ${#missingAnchors[@]} -eq 0 ] || install --no-install-recommends "${missingAnchors[@]}"; }; } \
  >"$log" 2>&1; then
  tail -n 5 "$log" >&2
  echo "The install failed; apt's full output is in $log" >&2
  exit 1
fi
rm -f "$log"
