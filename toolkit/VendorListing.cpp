#include "toolkit/VendorListing.h"

#include <optional>
#include <string_view>

#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/MenuItems.h"
#include "toolkit/MenuScreen.h"
#include "toolkit/OptionMenu.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"
#include "toolkit/VendorPrintedList.h"
#include "toolkit/VendorScreenList.h"
#include "toolkit/VendorSequence.h"

namespace duebook {
namespace {

constexpr std::string_view kListingTitle = "LIST/PRINT VENDOR FILE";

// The option menu with the two items given, and the return item where the program has it,
// which does nothing.
void ChooseFromMenu(VendorListingContext& context, const MenuItem& first, const MenuItem& second) {
  OptionMenu menu;
  if (context.settings.returnItems) {
    RunMenu(context.console, menu, context.colourOn,
            {first, second, {"Return to Previous Menu", LeaveMenu}});
  } else {
    RunMenu(context.console, menu, context.colourOn, {first, second});
  }
}

// Whether the listing goes to the screen (L) rather than to the printer (P).
bool AsksForScreen(VendorListingContext& context) {
  context.NewScreen(kListingTitle);
  CentreText(context.console, kMessageLine, "(L)ist OR (P)rint (L/P) --> ");
  return WaitForKeyAmong(context.console, "LP") == "L";
}

// The vendors in sequence on screen or on paper; what follows, or nothing for the listing's
// first menu again.
std::optional<VendorListingEnd> ListOrPrint(VendorListingContext& context, bool onScreen,
                                            const VendorSequence& sequence) {
  if (onScreen) {
    ListVendorsOnScreen(context, sequence);
    return context.settings.restartsAfterScreenList ? VendorListingEnd::kRestartProgram
                                                    : VendorListingEnd::kBackToMenu;
  }
  PrintVendorList(context, sequence);
  if (!context.settings.menuAfterPrinting) return VendorListingEnd::kBackToMenu;
  return std::nullopt;
}

// The sort menu, then the vendors in the order chosen; what follows, or nothing for the
// listing's first menu again (the return item included).
std::optional<VendorListingEnd> ListSorted(VendorListingContext& context, bool onScreen) {
  DrawMenuScreen(context.console, context.colourOn, {.title = "DATAFILE SORT"});
  std::optional<VendorListingEnd> end;
  auto sorted = [&context, &end, onScreen](VendorSort sort) {
    return [&context, &end, onScreen, sort] {
      end = ListOrPrint(context, onScreen, SortVendors(context, sort));
    };
  };
  ChooseFromMenu(context, {"Alpha Sorted", sorted(VendorSort::kAlpha)},
                 {"Numeric Sorted", sorted(VendorSort::kNumeric)});
  return end;
}

}  // namespace

VendorListingEnd VendorListing(Console& console, const VendorListingSettings& settings,
                               VendorListingFiles files) {
  for (;;) {
    const ConfigRecord config = ReadConfiguration(files.config);
    console.soundOn = config.SoundOn();
    DrawMenuScreen(console, config.ColourOn(), {.title = kListingTitle});
    if (files.vendors == nullptr) {
      CentreText(console, 12, "The Vendor File is Empty!!");
      PlayCue(console, Cue::kErrorTone);
      ShortPause(console);
      return VendorListingEnd::kBackToMenu;
    }
    VendorListingContext context{console, settings, *files.vendors, config.ColourOn()};
    std::optional<VendorListingEnd> end = VendorListingEnd::kBackToMenu;  // the return item
    ChooseFromMenu(context,
                   {"List/Print Vendor File (unsorted)",
                    [&context, &end] {
                      const bool onScreen = AsksForScreen(context);
                      end = ListOrPrint(context, onScreen, FileOrder(context.vendors.Count()));
                    }},
                   {"List/Print Vendor File (sorted)",
                    [&context, &end] { end = ListSorted(context, AsksForScreen(context)); }});
    if (end) return *end;
  }
}

void VendorListing(Console& console, const VendorListingSettings& settings, VendorFile& vendors,
                   ConfigFile& config, VendorSort sort) {
  VendorListingContext context{console, settings, vendors, ReadConfiguration(config).ColourOn()};
  ListVendorsOnScreen(context, SortVendors(context, sort));
}

}  // namespace duebook
