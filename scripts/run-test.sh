#!/usr/bin/env bash
# Tests what run.sh says and starts, on a tree of its own where the package set-up, the build
# and ninja are stand-ins: a first run says it builds and starts, a later one with nothing to
# build shows only the program, a build that fails shows the compiler's messages, and the
# folder given goes to the binary's --data.
set -euo pipefail

scripts=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/bin"
cp "$scripts/run.sh" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/setup-packages.sh"
# The build: fails like a compiler when $tree/broken exists, else leaves a binary that says
# what it was given.
cat >"$tree/scripts/release-build.sh" <<STUB
#!/bin/sh
echo "-- Configuring done"
if [ -e "$tree/broken" ]; then echo "app/main.cpp:3:1: error: expected ';'" >&2; exit 1; fi
mkdir -p "$tree/build-release/app"
touch "$tree/build-release/build.ninja" "$tree/build-release/built"
printf '#!/bin/sh\necho "duebook started with: \$*"\n' >"$tree/build-release/app/duebook"
chmod +x "$tree/build-release/app/duebook"
STUB
# ninja -n: nothing to do once built.
cat >"$tree/bin/ninja" <<STUB
#!/bin/sh
if [ -e "$tree/build-release/built" ]; then echo "ninja: no work to do."; else echo "[1/9] c++"; fi
STUB
chmod +x "$tree/scripts/"*.sh "$tree/bin/ninja"

failures=0
expect() {  # what, condition...
  local what=$1
  shift
  if ! "$@"; then
    echo "run-test: $what" >&2
    failures=$((failures + 1))
  fi
}
run() { PATH="$tree/bin:$PATH" "$tree/scripts/run.sh" "$tree/data" >"$tree/out" 2>"$tree/err"; }

run
expect "a first run says it builds" grep -q "building Duebook" "$tree/out"
expect "a first run says it starts" grep -q "starting the main menu on the data in $tree/data" "$tree/out"
expect "the folder given is the data folder" grep -q "duebook started with: --data $tree/data" "$tree/out"

run
expect "a later start shows only the program" \
  test "$(cat "$tree/out" "$tree/err")" = "duebook started with: --data $tree/data"
PATH="$tree/bin:$PATH" "$tree/scripts/run.sh" >"$tree/out" 2>"$tree/err"
expect "with no folder given the binary's rule chooses it" \
  test "$(cat "$tree/out" "$tree/err")" = "duebook started with: "

rm "$tree/build-release/built"
touch "$tree/broken"
status=0
run || status=$?
expect "a failed build fails" test "$status" -ne 0
expect "a failed build shows the compiler's messages" grep -q "error: expected ';'" "$tree/err"
expect "a failed build says so" grep -q "the build failed" "$tree/err"
expect "a failed build starts nothing" test "$(grep -c "duebook started" "$tree/out")" = 0

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "run-test: run.sh says what it does"
