#!/usr/bin/env bash
# Builds the tests once, with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize),
# and runs them all there: the unit tests, the end-to-end tests of that build's binary in a
# pseudo-terminal, and the layer check. Then builds the release binary that run.sh starts
# (build-release, warnings as errors at full optimisation) and runs each benchmark once at a
# small size, so that they keep working; scripts/bench.sh runs them at full size.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup-packages.sh"

# No optimisation and only line tables: -O1 made the tests no faster, took longer to compile
# and brings false maybe-uninitialized warnings with the sanitizers; their reports need no
# more than file and line.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DDUEBOOK_SANITIZE=ON -DDUEBOOK_UNITY=ON -DDUEBOOK_BENCHMARKS=OFF
if ! ninja -C "$root/build-sanitize"; then
  echo "If the error is a redefinition in a Unity/unity_0_cxx.cxx file, two sources of one" \
    "target define the same name in an anonymous namespace: rename one, or compile it alone" \
    "(duebook_compile_alone in CMakeLists.txt)." >&2
  exit 1
fi
tests=0
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs") || tests=$?

# Failing tests do not stop the release build, so that one run reports both.
"$root/scripts/release-build.sh"
DUEBOOK_BENCH_SIZE=small "$root/build-release/bench/duebook_bench"
exit "$tests"
