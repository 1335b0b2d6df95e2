#!/usr/bin/env bash
# Types random keys into every program, through the main menu and directly, on data folders
# seeded with valid, empty, missing, partial and junk files, for as long as asked, under the
# sanitizers (the test build of test.sh). The seed is printed first: the same seed runs the
# same sessions, and a failure names the one session to replay.
# Usage: fuzz.sh [seconds (600)] [seed (a new one)]
#   DUEBOOK_FUZZ_SESSION=N fuzz.sh 0 SEED   replays session N of SEED alone
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
seed=${2:-$(( (RANDOM << 15 | RANDOM) ))}

"$root/scripts/setup-packages.sh"
"$root/scripts/sanitize-build.sh" keystroke_fuzz_test
echo "fuzz.sh: seed $seed, for $seconds s (replay with: scripts/fuzz.sh $seconds $seed)"
DUEBOOK_FUZZ_SEED=$seed DUEBOOK_FUZZ_SECONDS=$seconds \
  "$root/build-sanitize/app/keystroke_fuzz_test" --gtest_brief=1
