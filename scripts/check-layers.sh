#!/usr/bin/env bash
# Checks that the code's layers hold, one way only: platform/ below datafiles/ below toolkit/
# below the program folders below app/. It prints every include that breaks a rule, with its
# file and line, and fails when there is one:
#   a. no program folder includes a header of another program's folder, tests included;
#   b. no folder includes one of a higher layer (e2e/ and bench/ stand above them all);
#   c. only tests and their support include the headless stand-ins or a testing/ folder;
#   d. within platform/, the printer's folders too: process/ below pdf/ below posix/.
# A program folder is any top-level folder with a CMakeLists.txt that is none of the others.
# Usage: check-layers.sh [source root]; the root defaults to this script's checkout.
set -euo pipefail

root=${1:-"$(dirname "$0")/.."}
cd "$root"

declare -A rank=([platform]=0 [datafiles]=1 [toolkit]=2 [app]=4 [e2e]=5 [bench]=5)
declare -A platformRank=([process]=0 [pdf]=1 [posix]=2)
not_programs=" platform datafiles toolkit app e2e bench scripts docs templates "
programs=()
for folder in */; do
  folder=${folder%/}
  [ -f "$folder/CMakeLists.txt" ] || continue
  case "$not_programs" in *" $folder "*) continue ;; esac
  programs+=("$folder")
  rank[$folder]=3
done

is_program() { case " ${programs[*]} " in *" $1 "*) return 0 ;; esac; return 1; }

# Tests and their support may use the stand-ins: *_test.cpp, *TestSupport and *Fixture files,
# whatever sits in a headless/ or testing/ folder (the stand-ins include each other), e2e/ and
# bench/.
may_use_test_code() {
  local file=$1
  case "${file##*/}" in
    *_test.cpp | *TestSupport.h | *TestSupport.cpp | *Fixture.h | *Fixture.cpp) return 0 ;;
  esac
  case "/$file" in */headless/* | */testing/* | /e2e/* | /bench/*) return 0 ;; esac
  return 1
}

folders=()
for folder in "${!rank[@]}"; do [ -d "$folder" ] && folders+=("$folder"); done

violations=0
files=0
report() {
  echo "$1:$2: #include $3: $4"
  violations=$((violations + 1))
}

while IFS= read -r -d '' file; do
  files=$((files + 1))
  from=${file%%/*}
  while IFS=: read -r line include; do
    # What the include names, resolved as the compiler does: a quoted name beside the file
    # first, then from the source root (the one include directory of the project).
    name=${include:1:${#include}-2}
    if [ "${include:0:1}" = '"' ] && [ -f "${file%/*}/$name" ]; then
      target=${file%/*}/$name
    elif [ -f "$name" ]; then
      target=$name
    else
      continue  # a system or library header
    fi
    case "$target" in
      ./* | */./* | */../* | ../*) target=$(realpath -m --relative-to=. "$target") ;;
    esac
    to=${target%%/*}
    [ -n "${rank[$to]+set}" ] || continue

    if is_program "$from" && is_program "$to" && [ "$from" != "$to" ]; then
      report "$file" "$line" "$include" "program $from includes a header of program $to"
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      report "$file" "$line" "$include" "$from/ is below $to/ and may not include it"
    elif [ "$from" = platform ] && [ "$to" = platform ]; then
      fromPart=${file#platform/}
      fromPart=${fromPart%%/*}
      toPart=${target#platform/}
      toPart=${toPart%%/*}
      if [ -n "${platformRank[$fromPart]+set}" ] && [ -n "${platformRank[$toPart]+set}" ] &&
         [ "${platformRank[$toPart]}" -gt "${platformRank[$fromPart]}" ]; then
        report "$file" "$line" "$include" \
          "platform/$fromPart/ is below platform/$toPart/ and may not include it"
      fi
    fi
    case "/$target" in
      */headless/* | */testing/*)
        may_use_test_code "$file" ||
          report "$file" "$line" "$include" "only tests and their support may include test code"
        ;;
    esac
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" |
             sed -E 's/^([0-9]+):[^"<]*(["<][^">]*[">]).*/\1:\2/')
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$violations" -gt 0 ]; then
  echo "check-layers: $violations include(s) break the layers"
  exit 1
fi
echo "check-layers: the layers hold in $files files (programs: ${programs[*]})"
