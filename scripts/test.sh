#!/usr/bin/env bash
# Builds the tests once, with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize),
# and runs them all there: the unit tests, the end-to-end tests of that build's binary in a
# pseudo-terminal, the install into a prefix of its own, the layer check and Clang's check of
# the thread-safety marks. Then builds the release binary that run.sh starts (build-release,
# warnings as errors at full optimisation) and runs each benchmark once at a small size, so
# that they keep working; scripts/bench.sh runs them at full size. The count of the tests
# comes last, below the benchmark tables.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup-packages.sh"

"$root/scripts/sanitize-build.sh"
log=$root/build-sanitize/ctest.log
tests=0
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs") | tee "$log" ||
  tests=${PIPESTATUS[0]}

# Failing tests do not stop the release build, so that one run reports both.
release=0
{ "$root/scripts/release-build.sh" &&
  DUEBOOK_BENCH_SIZE=small "$root/build-release/bench/duebook_bench"; } || release=$?

# ctest's closing lines again (the time, the tests skipped or failed), the count of the tests
# last.
echo
awk '/tests passed, / { count = $0; after = 1; next }
     after && NF { print }
     END { print (count != "" ? count : "test.sh: ctest gave no count of the tests") }' "$log"
[ "$tests" -eq 0 ] || exit "$tests"
exit "$release"
