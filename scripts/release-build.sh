#!/usr/bin/env bash
# Configures the release build in build-release (optimised, no sanitizers, no tests, with the
# benchmarks; each target one unity file, which builds it in a third of the time) and builds
# the targets given, or all of it. run.sh, test.sh and bench.sh share
# this one configuration, so that the program is built once for the three of them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDUEBOOK_TESTS=OFF -DDUEBOOK_BENCHMARKS=ON -DDUEBOOK_UNITY=ON
ninja -C "$root/build-release" "$@"
