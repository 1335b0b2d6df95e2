#!/usr/bin/env bash
# Runs the benchmarks of bench/ at full size in the release build (build-release). The
# consolidation alone writes about 1 GB of temporary files. Arguments go to the benchmark
# executable, for example --benchmark_filter=KeySort.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup-packages.sh"
"$root/scripts/release-build.sh" duebook_bench
DUEBOOK_BENCH_SIZE=full exec "$root/build-release/bench/duebook_bench" "$@"
