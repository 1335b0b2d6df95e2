#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorDisplay.h"
#include "toolkit/VendorLookup.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

constexpr std::string_view kTitle = "ADD TO VENDOR FILE";
constexpr std::string_view kHint = "Enter the indicated data above";
constexpr int kPromptColumn = 5;
constexpr int kArrowColumn = 25;
constexpr int kVendorNumberRow = 10;

// The prompts of the fields after the vendor number, rows 11 to 18, in screen order.
constexpr std::array<const char*, 8> kFieldPrompts = {
    "Account# w/vendor:", "Vendor Name:", "Addr Line#1:", "Addr Line#2:", "City:", "State:",
    "Zip Code:",          "Vendor Tel#:"};

void CentreTitleAndHint(Console& console) {
  CentreText(console, kMessageLine, kHint);
  CentreText(console, 3, kTitle);
}

void RedrawAddScreen(Console& console) {
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreTitleAndHint(console);
}

// A line typed after the arrow of a prompt, which stops at the width of its field.
std::string AskAt(Console& console, int row, std::string_view prompt, std::size_t width) {
  WriteAt(console, row, kPromptColumn, prompt);
  WriteAt(console, row, kArrowColumn, "-->");
  return ReadLine(console, width);
}

// The vendor number's value: that of its last four characters.
double TargetOf(std::string_view typed) {
  return NumericValue(typed.substr(typed.size() - std::min<std::size_t>(typed.size(), 4)));
}

// Whether the number is taken; a match found without the quiet lookup is first shown to the
// user, whose answer changes nothing.
bool NumberTaken(VendFileProgram& program, const std::string& typed, double target) {
  VendorLookupState& lookup = program.lookup;
  const long newRecord = lookup.foundRecord;
  lookup.targetNumber = target;
  lookup.typedCode = typed;
  const bool taken =
      VendorLookup(program.console, *program.vendorFile, program.ReadConfig().ColourOn(), lookup) ==
      VendorLookupResult::kFound;
  lookup.foundRecord = newRecord;
  RedrawAddScreen(program.console);
  return taken;
}

// Asks until the vendor number has a value; nothing when it is already in the file.
std::optional<std::string> AskVendorNumber(VendFileProgram& program, long count) {
  Console& console = program.console;
  for (;;) {
    std::string typed =
        AskAt(console, kVendorNumberRow,
              "Vendor# (Vnnnn):", VendorRecord::WidthOf(&VendorRecord::vendorNumber));
    const double target = TargetOf(typed);
    if (target == 0) {
      ClearScreen(console);
      continue;
    }
    if (count != 0 && NumberTaken(program, typed, target)) return std::nullopt;
    WriteAt(console, kVendorNumberRow, kPromptColumn, "Vendor#: " + typed);
    return typed;
  }
}

}  // namespace

bool AddVendor(VendFileProgram& program) {
  Console& console = program.console;
  ClearMessageLine(console);
  program.pendingAction = PendingAction::kUpdate;
  CentreTitleAndHint(console);
  if (program.ErasedThisRun()) program.vendorFile.emplace(console.platform().files);

  const long count = program.vendorFile->Count();
  WriteAt(console, 3, 65, "FILE# " + FormatNumber(static_cast<double>(count + 1)));
  program.lookup.foundRecord = count + 1;
  const std::optional<std::string> vendorNumber = AskVendorNumber(program, count);
  if (!vendorNumber) {
    ShowTimedRefusal(console, "This Vendor File Already Exists!");
    return false;
  }

  VendorRecord& vendor = program.lookup.vendor;
  vendor = VendorRecord{};
  vendor.vendorNumber = *vendorNumber;
  // The screen's fields after the vendor number, which stands first.
  for (std::size_t i = 0; i < kFieldPrompts.size(); ++i) {
    const int row = kVendorNumberRow + 1 + static_cast<int>(i);
    std::string VendorRecord::*field = kVendorScreenFields[i + 1].text;
    std::string typed = AskAt(console, row, kFieldPrompts[i], VendorRecord::WidthOf(field));
    if (field == &VendorRecord::address1 && UpperCase(typed) == "A") {
      typed = "Accounts Receivable Department";
      WriteAt(console, row, 30, typed);
    }
    vendor.*field = std::move(typed);
  }

  program.addInProgress = true;
  return RunVendorChoices(program) == ChoicesOutcome::kAddEraseMenu;
}

}  // namespace duebook
