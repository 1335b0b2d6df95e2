#pragma once

#include <optional>
#include <string_view>

#include "datafiles/Records.h"
#include "guide/ManualText.h"
#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"

namespace duebook {

// The first instructions program: part one of the manual listed or printed, as the user
// chooses on its menu; it hands the choice to guide2 through OPTION.DAT.
void RunGuide1(Platform& platform);
// The second instructions program: part two, listed or printed as OPTION.DAT says, then back
// to the main menu or the end of the system.
void RunGuide2(Platform& platform);
// The same two programs on another text (a short manual of the tests).
void RunGuide1OnText(Platform& platform, std::string_view manual);
void RunGuide2OnText(Platform& platform, std::string_view manual);

// Everything an instructions program holds while it runs. CONFIG.DAT is opened like in every
// task program, with its record's own length; OPTION.DAT is the programs' own file.
struct GuideProgram : TaskProgram {
  GuideProgram(Platform& platform, Program program, std::string_view manualText)
      : TaskProgram(platform, program, {.config = true}), manual(manualText) {}

  void OpenOptionFile() { optionFile.emplace(console.platform().files); }
  // Closes every open file, OPTION.DAT included.
  void CloseAllFiles() {
    optionFile.reset();
    CloseFiles();
  }
  // Closes every open file, then starts next in place of this program.
  void HandOver(Program next) {
    optionFile.reset();
    StartProgram(next);
  }

  std::optional<OptionFile> optionFile;
  ManualReader manual;
};

// Where the two programs' listings differ: the row of the first screen's first line (the
// second part's first screen leaves rows 5 to 9 free).
struct ManualListingSettings {
  int firstRow;
};
inline constexpr ManualListingSettings kGuide1Listing{.firstRow = 5};
inline constexpr ManualListingSettings kGuide2Listing{.firstRow = 10};

// How a listing ended: at the end of the text, or by "Q" at a page pause.
enum class ListingEnd { kEndOfText, kQuit };

// Lists the manual from the read position, 17 lines a screen (rows 5 to 21) with a pause after
// each full screen; printed page ends are passed over. "Q" at a pause shows
// "PROGRAM TERMINATED" and ends the listing.
ListingEnd ListManual(GuideProgram& program, const ManualListingSettings& settings);

// Where the two programs' printouts differ: the first page number, the progress label on the
// message line and its column, and whether the number shown is that of the page about to be
// printed (shown before its form feed) or of the page just finished (after it).
struct ManualPrintingSettings {
  int firstPage;
  std::string_view pageLabel;
  int labelColumn;
  bool showsNextPage;
};
inline constexpr ManualPrintingSettings kGuide1Printing{
    .firstPage = 1, .pageLabel = "Printing Page ", .labelColumn = 3, .showsNextPage = true};
inline constexpr ManualPrintingSettings kGuide2Printing{
    .firstPage = 18, .pageLabel = "Printing Page# ", .labelColumn = 12, .showsNextPage = false};

// Prints the manual from the read position as one printer job: each line as a line, a form
// feed on a line of its own at every page end, and one more at the end of the text.
void PrintManual(GuideProgram& program, const ManualPrintingSettings& settings);

}  // namespace duebook
