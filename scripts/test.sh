#!/usr/bin/env bash
# Builds Duebook twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs every test in both builds.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup-packages.sh"

cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$root/build-test"
(cd "$root/build-test" && ctest --output-on-failure -j "$jobs")
# The benchmarks run once, briefly, so that they keep working; their figures are for reading.
"$root/build-test/bench/duebook_bench"

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DDUEBOOK_SANITIZE=ON -DDUEBOOK_BENCHMARKS=OFF
ninja -C "$root/build-sanitize"
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")
