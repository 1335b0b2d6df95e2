#!/usr/bin/env bash
# Configures the test build in build-sanitize (AddressSanitizer and UndefinedBehaviorSanitizer,
# each target one unity file) and builds the targets given, or all of it. test.sh and fuzz.sh
# share this one configuration, so that the tests are built once for both.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# No optimisation and only line tables: -O1 made the tests no faster, took longer to compile
# and brings false maybe-uninitialized warnings with the sanitizers; their reports need no
# more than file and line.
# Clang compiles the tests in less than half the time g++ takes; the release build is g++'s,
# so the warnings of both compilers hold.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DDUEBOOK_SANITIZE=ON -DDUEBOOK_UNITY=ON -DDUEBOOK_BENCHMARKS=OFF
if ! ninja -C "$root/build-sanitize" "$@"; then
  echo "If the error is a redefinition in a Unity/unity_0_cxx.cxx file, two sources of one" \
    "target define the same name in an anonymous namespace: rename one, so that names stay" \
    "unique within a target." >&2
  exit 1
fi
