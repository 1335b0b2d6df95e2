/*
 * Has the data files put right at a program's start and, if that yields check numbers, shows them
 * and waits for a key. The numbers pass through NumberRows, which folds them into ranges and packs
 * these into screen rows.
 */
#include "toolkit/StartRecovery.h"

#include "datafiles/CheckRunJournal.h"
#include "datafiles/CutShortRuns.h"
#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kTextColumn = 5;
constexpr std::size_t kTextWidth = 70;
constexpr int kFirstNumberRow = 9;
constexpr int kLastNumberRow = 17;

// The check numbers as ranges of numbers in a row ("500-531  540"), in rows of at most
// kTextWidth characters.
std::vector<std::string> NumberRows(const std::vector<std::string>& checkNumbers) {
  std::vector<std::string> ranges;
  // Each round takes one range and moves i past it: 500, 501, 502, 510 gives "500-502", then
  // "510". Only a step of exactly one extends a range, so a repeated number starts a new one.
  for (std::size_t i = 0; i < checkNumbers.size();) {
    std::size_t last = i;
    while (last + 1 < checkNumbers.size() &&
           NumericValue(checkNumbers[last + 1]) == NumericValue(checkNumbers[last]) + 1) {
      ++last;
    }
    ranges.push_back(Trimmed(checkNumbers[i]) +
                     (last > i ? "-" + Trimmed(checkNumbers[last]) : std::string()));
    i = last + 1;
  }
  // Starting with one empty row keeps rows.back() valid, even for an empty list.
  std::vector<std::string> rows(1);
  for (const std::string& range : ranges) {
    // The 2 is the gap between ranges. Fourteen three-digit numbers fill 68 characters; a
    // fifteenth would make 73 and opens a new row.
    if (!rows.back().empty() && rows.back().size() + 2 + range.size() > kTextWidth) {
      rows.emplace_back();
    }
    rows.back() += (rows.back().empty() ? "" : "  ") + range;
  }
  return rows;
}

}  // namespace

void RecoverCutShortRuns(Console& console) {
  FileSystem& files = console.platform().files;
  const std::vector<std::string> unrecorded = RecoverDataFiles(files);
  if (!unrecorded.empty()) ShowUnrecordedChecks(console, unrecorded);
  // Removed only after the key press, so a program ended while the screen waits leaves the journal
  // for its next start.
  RemoveCheckRunJournal(files);
}

void ShowUnrecordedChecks(Console& console, const std::vector<std::string>& checkNumbers) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "CHECK RUN CUT SHORT");
  WriteAt(console, 6, kTextColumn, "The last check run was cut short. These checks may have been");
  WriteAt(console, 7, kTextColumn, "printed, but their bills are not recorded as paid:");
  const std::vector<std::string> rows = NumberRows(checkNumbers);
  const std::size_t room = kLastNumberRow - kFirstNumberRow + 1;
  for (std::size_t i = 0; i < rows.size() && i < room; ++i) {
    // Nine rows fit. With a tenth, "and more" replaces the ninth row's own ranges.
    const bool cut = i + 1 == room && rows.size() > room;
    WriteAt(console, kFirstNumberRow + static_cast<int>(i), kTextColumn,
            cut ? "and more" : rows[i]);
  }
  WriteAt(console, 19, kTextColumn, "Their bills are left as they were, still to be paid. Look at");
  WriteAt(console, 20, kTextColumn, "what the printer has before you print checks again.");
  CentreText(console, kMessageLine, "Press any key to continue -->");
  WaitAnyKey(console);
  ClearScreen(console);
}

}  // namespace duebook
