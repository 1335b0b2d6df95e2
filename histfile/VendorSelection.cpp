/*
 * Asks for a vendor and passes that vendor's history on to be listed or printed. A question mark
 * opens the vendor listing and ends the selection there; another code goes through VendorLookup,
 * which shares its state with the program, and only a found vendor reaches ListPrintHistory. The
 * scope handed over is a local object, so its address holds only during that call.
 */
#include <string>
#include <string_view>

#include "datafiles/TextFields.h"
#include "histfile/HistFilePresets.h"
#include "histfile/HistFileProgram.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorListing.h"
#include "toolkit/VendorLookup.h"

namespace duebook {
namespace {

constexpr std::size_t kLongestCode = 5;

// The vendor code as typed, asked again while it is empty or longer than a vendor number.
std::string AskVendorCode(Console& console) {
  DrawStandardFrame(console, true);
  for (;;) {
    WriteAt(console, kMessageLine, 3, "Enter Vendor Code (Vnnnn) or <?> to list: ");
    std::string code = ReadLine(console);
    if (!code.empty() && code.size() <= kLongestCode) return code;
    ClearMessageLine(console);
  }
}

}  // namespace

void SelectVendor(HistFileProgram& program) {
  Console& console = program.console;
  const std::string code = AskVendorCode(console);
  if (code == "?") {
    VendorListing(console, kHistfileListing,
                  VendorListingFiles{&*program.vendorFile, *program.configFile});
    return;
  }
  VendorLookupState& lookup = program.lookup;
  // The first character is dropped whatever it is: V0012 and X0012 both look for 12.
  lookup.targetNumber = NumericValue(std::string_view(code).substr(1));
  lookup.typedCode = code;
  // Keeps the last four characters, so V0012 gives 0012; a shorter code such as V12 stays whole.
  VendorScope vendor{.targetNumber = lookup.targetNumber,
                     .vendorCodeText = code.substr(code.size() > 4 ? code.size() - 4 : 0)};
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "Searching Vendor File");
  const bool colourOn = program.ReadConfig().ColourOn();
  if (VendorLookup(console, *program.vendorFile, colourOn, lookup) != VendorLookupResult::kFound) {
    ClearMessageLine(console);
    CentreText(console, kMessageLine, "Specified Data Not Found");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
    ClearScreen(console);
    return;
  }
  vendor.vendor = lookup.vendor;
  ListPrintHistory(program, &vendor);
}

}  // namespace duebook
