#include "toolkit/StartRecovery.h"

#include "datafiles/CheckRunJournal.h"
#include "datafiles/CutShortRuns.h"
#include "toolkit/Console.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kTextColumn = 5;
constexpr std::size_t kTextWidth = 70;

// The check numbers without their blanks, in rows of at most kTextWidth characters.
std::vector<std::string> NumberRows(const std::vector<std::string>& checkNumbers) {
  std::vector<std::string> rows(1);
  for (const std::string& stored : checkNumbers) {
    const std::size_t first = stored.find_first_not_of(' ');
    const std::string number = first == std::string::npos
                                   ? ""
                                   : stored.substr(first, stored.find_last_not_of(' ') - first + 1);
    if (!rows.back().empty() && rows.back().size() + 2 + number.size() > kTextWidth) {
      rows.emplace_back();
    }
    rows.back() += (rows.back().empty() ? "" : "  ") + number;
  }
  return rows;
}

}  // namespace

void RecoverCutShortRuns(Console& console) {
  FileSystem& files = console.platform().files;
  const std::vector<std::string> unrecorded = RecoverDataFiles(files);
  if (!unrecorded.empty()) ShowUnrecordedChecks(console, unrecorded);
  RemoveCheckRunJournal(files);
}

void ShowUnrecordedChecks(Console& console, const std::vector<std::string>& checkNumbers) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "CHECK RUN CUT SHORT");
  WriteAt(console, 6, kTextColumn, "The last check run was cut short. These checks may have been");
  WriteAt(console, 7, kTextColumn, "printed, but their bills are not recorded as paid:");
  int row = 9;
  for (const std::string& numbers : NumberRows(checkNumbers))
    WriteAt(console, row++, kTextColumn, numbers);
  WriteAt(console, 19, kTextColumn, "Their bills are left as they were, still to be paid. Look at");
  WriteAt(console, 20, kTextColumn, "what the printer has before you print checks again.");
  CentreText(console, kMessageLine, "Press any key to continue -->");
  WaitAnyKey(console);
  ClearScreen(console);
}

}  // namespace duebook
