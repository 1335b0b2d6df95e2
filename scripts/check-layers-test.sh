#!/usr/bin/env bash
# Tests check-layers.sh on a small tree of its own: each case adds one file with one include
# and expects the check to pass, or to fail naming that file and line with the reason given.
set -euo pipefail

check=$(cd "$(dirname "$0")" && pwd)/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"

for folder in platform datafiles toolkit mainmenu payadd paylist app e2e bench; do
  mkdir -p "$folder"
  touch "$folder/CMakeLists.txt"
done
# Folders that are no program, with a CMakeLists.txt or without one.
mkdir -p platform/headless platform/terminal/testing platform/process platform/pdf platform/posix \
  datafiles/testing docs notes
touch docs/CMakeLists.txt
touch platform/Screen.h platform/headless/Fake.h platform/terminal/testing/Pty.h \
  platform/process/Child.h platform/pdf/Document.h platform/posix/Job.h \
  datafiles/Records.h datafiles/testing/Sample.h toolkit/Menu.h mainmenu/MainMenu.h \
  mainmenu/MainMenuTestSupport.h payadd/PayAdd.h app/Programs.h bench/Bench.h

# file | include line | expected: "ok", or a part of the reason the check gives
cases=(
  'toolkit/Menu.cpp|#include "datafiles/Records.h"|ok'
  'toolkit/Menu.cpp|#include "Menu.h"|ok'
  'toolkit/Menu.cpp|#include <vector>|ok'
  'app/Programs.cpp|#include "payadd/PayAdd.h"|ok'
  'platform/Screen.cpp|#include "datafiles/Records.h"|platform/ is below datafiles/'
  'datafiles/Records.cpp|#include "toolkit/Menu.h"|datafiles/ is below toolkit/'
  'toolkit/Menu.cpp|#include "mainmenu/MainMenu.h"|toolkit/ is below mainmenu/'
  'mainmenu/MainMenu.cpp|#include "app/Programs.h"|mainmenu/ is below app/'
  'toolkit/Menu.cpp|#include "bench/Bench.h"|toolkit/ is below bench/'
  'platform/Screen.cpp|#  include <datafiles/Records.h>|platform/ is below datafiles/'
  'toolkit/Menu.cpp|#include "../mainmenu/MainMenu.h"|toolkit/ is below mainmenu/'
  'payadd/PayAdd.cpp|#include "mainmenu/MainMenu.h"|payadd includes a header of program mainmenu'
  'payadd/PayAdd_test.cpp|#include "mainmenu/MainMenu.h"|payadd includes a header of program mainmenu'
  'payadd/PayAddTestSupport.h|#include "mainmenu/MainMenuTestSupport.h"|payadd includes a header of program mainmenu'
  'paylist/List.cpp|#include "payadd/PayAdd.h"|paylist includes a header of program payadd'
  'toolkit/Menu.cpp|#include "platform/headless/Fake.h"|only tests and their support'
  'app/main.cpp|#include "platform/terminal/testing/Pty.h"|only tests and their support'
  'mainmenu/MainMenu.h|#include "datafiles/testing/Sample.h"|only tests and their support'
  'toolkit/Menu_test.cpp|#include "platform/headless/Fake.h"|ok'
  'toolkit/MenuFixture.h|#include "platform/headless/Fake.h"|ok'
  'mainmenu/MainMenuTestSupport.h|#include "datafiles/testing/Sample.h"|ok'
  'platform/headless/Other.h|#include "platform/headless/Fake.h"|ok'
  'datafiles/testing/Files.h|#include "platform/headless/Fake.h"|ok'
  'e2e/Harness.cpp|#include "platform/terminal/testing/Pty.h"|ok'
  'bench/Bench.cpp|#include "mainmenu/MainMenu.h"|ok'
  'platform/posix/Job.cpp|#include "platform/pdf/Document.h"|ok'
  'platform/pdf/Document.cpp|#include "platform/process/Child.h"|ok'
  'platform/pdf/Document.cpp|#include "platform/Screen.h"|ok'
  'platform/pdf/Document.cpp|#include "platform/posix/Job.h"|platform/pdf/ is below platform/posix/'
  'platform/process/Child.cpp|#include "platform/pdf/Document.h"|platform/process/ is below platform/pdf/'
  'docs/Example.cpp|#include "payadd/PayAdd.h"|ok'
  'notes/Example.cpp|#include "payadd/PayAdd.h"|ok'
)

passed=0
failed=0
fail() {
  echo "FAIL: $1 with $2: $3"
  failed=$((failed + 1))
}

if ! output=$("$check" . 2>&1); then fail "the clean tree" "no include" "$output"; fi

for case in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$case"
  existed=no
  [ -e "$file" ] && existed=yes
  # The include stands on line 3, so that the line number reported is checked too.
  printf '// case\n\n%s\n' "$include" >"$file"
  status=0
  output=$("$check" . 2>&1) || status=$?
  if [ "$expected" = ok ]; then
    if [ "$status" -eq 0 ]; then
      passed=$((passed + 1))
    else
      fail "$file" "$include" "expected to pass, got: $output"
    fi
  elif [ "$status" -eq 0 ]; then
    fail "$file" "$include" "expected \"$expected\", but the check passed"
  elif ! grep -qF "$file:3: " <<<"$output"; then
    fail "$file" "$include" "expected the file and line in: $output"
  elif ! grep -qF "$expected" <<<"$output"; then
    fail "$file" "$include" "expected \"$expected\" in: $output"
  else
    passed=$((passed + 1))
  fi
  if [ "$existed" = yes ]; then : >"$file"; else rm "$file"; fi
done

echo "check-layers-test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
