#!/usr/bin/env bash
# Compiles the sources of the platform library that carry Clang's thread-safety marks with its
# analysis, syntax only, and fails on any report of it: a field marked GUARDED_BY touched
# without its mutex held, a function marked REQUIRES called without it. g++, which builds the
# system, reads the marks as nothing. Clang checks a function where its body is, so the sources
# checked are those with a mark and those of a header with one.
# Usage: check-thread-safety.sh [clang++ [source root]]; the root defaults to this script's
# checkout.
set -euo pipefail

clang=${1:-clang++}
root=${2:-"$(dirname "$0")/.."}
cd "$root"

sources=()
while IFS= read -r file; do
  case "$file" in
    platform/ThreadSafety.h) ;;
    *.h) [ -f "${file%.h}.cpp" ] && sources+=("${file%.h}.cpp") ;;
    *) sources+=("$file") ;;
  esac
done < <(grep -rlE '(GUARDED_BY|REQUIRES|EXCLUDES|ACQUIRE|RELEASE)\(' platform \
           --include='*.h' --include='*.cpp' | sort)
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-thread-safety: no source carries a mark"
  exit 1
fi
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u)

read -ra libraries <<<"$(pkg-config --cflags fontconfig ncursesw)"
"$clang" -std=c++20 -fsyntax-only -Wthread-safety -Werror -I. -DNCURSES_WIDECHAR=1 \
  "${libraries[@]}" "${sources[@]}"
echo "check-thread-safety: the thread-safety marks hold in ${sources[*]}"
