#!/usr/bin/env bash
# Builds the tests once, with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize),
# and runs them all there: the unit tests, the end-to-end tests of that build's binary in a
# pseudo-terminal, the layer check and Clang's check of the thread-safety marks. Then builds the release binary that run.sh starts
# (build-release, warnings as errors at full optimisation) and runs each benchmark once at a
# small size, so that they keep working; scripts/bench.sh runs them at full size.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup-packages.sh"

"$root/scripts/sanitize-build.sh"
tests=0
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs") || tests=$?

# Failing tests do not stop the release build, so that one run reports both.
"$root/scripts/release-build.sh"
DUEBOOK_BENCH_SIZE=small "$root/build-release/bench/duebook_bench"
exit "$tests"
