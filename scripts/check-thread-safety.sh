#!/usr/bin/env bash
# Compiles the platform library with Clang's thread-safety analysis, syntax only, and fails on
# any report of it: a field marked GUARDED_BY touched without its mutex held, a function marked
# REQUIRES called without it. g++, which builds the system, reads the marks as nothing.
# Usage: check-thread-safety.sh [clang++ [source root]]; the root defaults to this script's
# checkout.
set -euo pipefail

clang=${1:-clang++}
root=${2:-"$(dirname "$0")/.."}
cd "$root"

read -ra libraries <<<"$(pkg-config --cflags cairo cairo-pdf cairo-ft fontconfig ncursesw)"
flags=(-std=c++20 -fsyntax-only -Wthread-safety -Werror -I. -DNCURSES_WIDECHAR=1 "${libraries[@]}")
mapfile -d '' sources < <(find platform -name '*.cpp' ! -name '*_test.cpp' ! -path '*/testing/*' \
                            -print0 | sort -z)
printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 4 "$clang" "${flags[@]}"
echo "check-thread-safety: the thread-safety marks hold in ${#sources[@]} files"
