#!/usr/bin/env bash
# Installs a build into a temporary prefix with cmake --install, as the package does, and
# checks what a user then has: duebook in bin/ answering --version, help and an export of a
# data folder given with --data; a link per program in libexec/duebook/; the manual page, as
# man renders it, holding what the help holds; the documents; the bash completion.
# Usage: install-test.sh BUILD_FOLDER VERSION
set -euo pipefail

build=$1
version=$2
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
prefix=$place/usr
cmake --install "$build" --prefix "$prefix" >"$place/install.log"

failures=0
expect() {  # what, condition...
  local what=$1
  shift
  if ! "$@"; then
    echo "install-test: $what" >&2
    failures=$((failures + 1))
  fi
}
contains() { grep -qF -- "$2" <<<"$1"; }

duebook() { env -u DUEBOOK_DATA HOME="$place/home" "$prefix/bin/duebook" "$@"; }

expect "duebook --version names the build's version" test "$(duebook --version)" = "duebook $version"
help=$(duebook help)
# The names as the help lists them: the first word of each entry of its two lists (a summary
# folded onto more lines goes on further in), each once ("report aging", "report due", ...).
list() { sed -n "/^$1:/,/^\$/p" <<<"$help" | awk 'NR > 1 && /^  [^ ]/ && !seen[$1]++ { print $1 }'; }
programs=$(list Programs | xargs)
commands=$(list Commands | xargs)
expect "the help lists the nine programs" test "$(wc -w <<<"$programs")" -eq 9
expect "the help lists the export command" contains " $commands " " export "
expect "the help lists the import command" contains " $commands " " import "

links=$(find "$prefix/libexec/duebook" -mindepth 1 -printf '%f\n' | sort | xargs)
expect "libexec/duebook/ holds a link for each program ($links)" \
  test "$links" = "$(tr ' ' '\n' <<<"$programs" | sort | xargs)"
for program in $programs; do
  expect "$program is a link to the installed duebook" \
    test "$(readlink -f "$prefix/libexec/duebook/$program")" = "$(readlink -f "$prefix/bin/duebook")"
done

# A data folder with one bill: vendor number, due date, invoice, name, the address (94 blanks),
# the amount due, then blanks to the record's 453 bytes.
mkdir "$place/books"
printf '%-5s%-8s%-25s%-30s%-94s%-12s%-279s' V0007 12/01/26 INV-1 'ACME HARDWARE' '' 125.50 '' \
  >"$place/books/PAY.DAT"
csv=$(duebook export bills --data "$place/books")
expect "the export of --data's folder starts with the field names" \
  contains "$(head -n1 <<<"$csv")" "vendorNumber,dueDate,invoiceNumber"
expect "the export of --data's folder holds its bill" \
  contains "$csv" "V0007,12/01/26,INV-1,ACME HARDWARE,,,,,,125.50"
expect "an export makes no default folder" test ! -e "$place/home"

# The PDF printing is a module the installed binary finds from its own place, and no library of
# it is loaded by a start that prints no PDF.
modules=$(find "$prefix" -name duebook-pdf.so)
expect "the PDF module is installed under lib/ ($modules)" test "$(wc -l <<<"$modules")" -eq 1 -a -n "$modules"
expect "the binary itself needs no PDF library" \
  test -z "$(readelf -d "$prefix/bin/duebook" | grep -E 'NEEDED.*(cairo|hpdf|fontconfig)')"
expect "the binary has its C++ runtime linked in" \
  test -z "$(readelf -d "$prefix/bin/duebook" | grep -E 'NEEDED.*(libstdc\+\+|libgcc_s)')"
duebook report due --data "$place/books" --pdf "$place/due.pdf" 2>"$place/pdf.err" || true
expect "a report as PDF from the install: $(cat "$place/pdf.err")" \
  test "$(head -c 5 "$place/due.pdf" 2>/dev/null)" = "%PDF-"

page=$prefix/share/man/man1/duebook.1.gz
expect "the manual page is installed" test -f "$page"
manual=$(MANWIDTH=100 man -P cat -l "$page" 2>"$place/man.err" || true)
expect "man renders the page without a warning: $(cat "$place/man.err")" test ! -s "$place/man.err"
expect "the page has its sections" contains "$manual" "EXIT STATUS"
for word in $programs $commands DUEBOOK_DATA DUEBOOK_PRINTER DUEBOOK_PRINT_TO \
  DUEBOOK_PDF_COMMAND DUEBOOK_CHECK_OFFSET; do
  expect "the help names $word" contains "$help" "$word"
  expect "the manual page names $word, as the help does" contains "$manual" "$word"
done
expect "the page's footer names the version" contains "$manual" "duebook $version"

for document in README.md record-formats.md; do
  expect "share/doc/duebook/ holds $document" test -s "$prefix/share/doc/duebook/$document"
done

completion=$prefix/share/bash-completion/completions/duebook
completions() {  # the words of the line, the last one being completed
  (
    # shellcheck source=/dev/null
    source "$completion"
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _duebook
    echo "${COMPREPLY[*]}"
  )
}
expect "the completion is installed" test -f "$completion"
expect "the first word completes to every program, command and option" \
  test "$(completions duebook "")" = "$programs $commands help --data --help --version"
expect "a program completes from its start" test "$(completions duebook checkr)" = "checkrun"
expect "checks completes to its options" test "$(completions duebook checks --t)" = "--to"
expect "export completes to its files" \
  test "$(completions duebook --data "$place/books" export "")" = \
  "bills vendors history positive-pay --data --help"
expect "export positive-pay completes to its options and formats" \
  test "$(completions duebook export positive-pay --account 42 --a)" = "--account --allow-duplicates"
expect "--format completes to the formats" \
  test "$(completions duebook export positive-pay --format "")" = "csv issue-csv fixed"
expect "report completes to its reports, then to each one's options" \
  test "$(completions duebook report "")" = "aging due paid --help" -a \
  "$(completions duebook report paid --t)" = "--threshold"
expect "import completes to its kinds and options" \
  test "$(completions duebook import "")" = "bills vendors --dry-run --allow-duplicates --data --help"
touch "$place/bills.csv"
expect "import completes a kind's file" \
  test "$(cd "$place" && completions duebook import vendors v.csv bills bi)" = "bills.csv"
expect "--data completes to folders" \
  test "$(cd "$place" && completions duebook --data bo)" = "books"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "install-test: an install in a prefix of its own gives a working duebook"
