#include "toolkit/VendorListing.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/OptionMenu.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorPrintedList.h"
#include "toolkit/VendorScreenList.h"
#include "toolkit/VendorSequence.h"

namespace duebook {
namespace {

constexpr std::string_view kListingTitle = "LIST/PRINT VENDOR FILE";
// Both menus hold two choices; the vendor file program's have "Return to Previous Menu" third.
constexpr int kReturnItem = 3;

void DrawMenuScreen(Console& console, bool colourOn, std::string_view title) {
  DrawFramedScreen(console, kMenuScreenColours, colourOn, title);
  CentreText(console, kMessageLine, "Choose from one of the above items");
}

// The option menu with the two choices given, and the return item where the program has it.
int ChooseFromMenu(VendorListingContext& context, std::initializer_list<std::string_view> items) {
  Console& console = context.console;
  OptionMenu menu;
  for (std::string_view item : items) menu.menuItems[++menu.menuItemCount] = item;
  if (context.settings.returnItems)
    menu.menuItems[++menu.menuItemCount] = "Return to Previous Menu";
  RunOptionMenu(console, menu, context.colourOn);
  return menu.menuChoice;
}

const VendorListingSettings& SettingsOf(VendorListingProgram program) {
  return program == VendorListingProgram::kVendfile ? kVendfileListing : kHistfileListing;
}

}  // namespace

VendorListingEnd VendorListing(Console& console, VendorListingProgram program,
                               VendorListingFiles files) {
  const VendorListingSettings& settings = SettingsOf(program);
  for (;;) {
    const ConfigRecord config = ReadConfiguration(files.config);
    console.soundOn = config.SoundOn();
    DrawMenuScreen(console, config.ColourOn(), kListingTitle);
    if (files.vendors == nullptr) {
      CentreText(console, 12, "The Vendor File is Empty!!");
      PlayCue(console, Cue::kErrorTone);
      ShortPause(console);
      return VendorListingEnd::kBackToMenu;
    }
    VendorListingContext context{console, settings, *files.vendors, config.ColourOn()};
    const int listChoice = ChooseFromMenu(
        context, {"List/Print Vendor File (unsorted)", "List/Print Vendor File (sorted)"});
    if (listChoice == kReturnItem) return VendorListingEnd::kBackToMenu;

    context.NewScreen(kListingTitle);
    CentreText(console, kMessageLine, "(L)ist OR (P)rint (L/P) --> ");
    const bool onScreen = WaitForKeyAmong(console, "LP") == "L";

    std::optional<VendorSequence> sequence;
    if (listChoice == 1) {
      sequence = FileOrder(files.vendors->Count());
    } else {
      DrawMenuScreen(console, context.colourOn, "DATAFILE SORT");
      const int sortChoice = ChooseFromMenu(context, {"Alpha Sorted", "Numeric Sorted"});
      if (sortChoice == kReturnItem) continue;
      sequence = SortVendors(context, sortChoice == 1 ? VendorSort::kAlpha : VendorSort::kNumeric);
    }

    if (onScreen) {
      ListVendorsOnScreen(context, *sequence);
      return settings.restartsAfterScreenList ? VendorListingEnd::kRestartProgram
                                              : VendorListingEnd::kBackToMenu;
    }
    PrintVendorList(context, *sequence);
    if (!settings.menuAfterPrinting) return VendorListingEnd::kBackToMenu;
  }
}

void VendorListing(Console& console, VendorFile& vendors, ConfigFile& config, VendorSort sort) {
  VendorListingContext context{console, kPayaddListing, vendors,
                               ReadConfiguration(config).ColourOn()};
  ListVendorsOnScreen(context, SortVendors(context, sort));
}

}  // namespace duebook
