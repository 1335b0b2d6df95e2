#!/usr/bin/env bash
# Compares every output of random sessions (screens with their colours, sounds and pauses,
# printer jobs, programs started, the data folder's files) between an earlier commit and the
# working tree: how a change that must keep behaviour is shown to keep it.
#
#   scripts/compare-sessions.sh REVISION [SESSIONS] [SEED]
#
# Both are built in release form; the earlier one in a temporary worktree. A session whose
# digests differ is listed with the command that shows its outputs in full.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:?usage: compare-sessions.sh REVISION [SESSIONS] [SEED]}
sessions=${2:-3000}
seed=${3:-1}
work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/old" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git -C "$root" worktree add --detach --quiet "$work/old" "$revision"
build() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUEBOOK_TESTS=OFF \
    -DDUEBOOK_BENCHMARKS=OFF >/dev/null
  ninja -C "$2" session_digest >/dev/null
}
build "$work/old" "$work/old-build"
"$root/scripts/release-build.sh" session_digest >/dev/null

"$work/old-build/app/session_digest" "$seed" "$sessions" >"$work/old.txt"
"$root/build-release/app/session_digest" "$seed" "$sessions" >"$work/new.txt"
if cmp -s "$work/old.txt" "$work/new.txt"; then
  echo "$sessions sessions of seed $seed: every output the same as at $revision"
  exit 0
fi
echo "sessions of seed $seed that differ from $revision (index, old digest, new digest):"
join "$work/old.txt" "$work/new.txt" | awk '$2 != $3'
echo "see one in full: build-release/app/session_digest $seed -INDEX"
exit 1
