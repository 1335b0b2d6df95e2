/*
 * Prepares a listing's screens: NewScreen leaves a titled, empty frame, and UseListColours changes
 * nothing unless both the setting and colour are on.
 */
#include "toolkit/VendorListingContext.h"

#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {

void VendorListingContext::NewScreen(std::string_view title, bool dividers) {
  ClearScreen(console);
  DrawStandardFrame(console, dividers);
  CentreText(console, 3, title);
}

void VendorListingContext::UseListColours() {
  constexpr ColourScheme kWhiteOnRed{15, 4, -1};
  if (settings.listInWhiteOnRed && colourOn) SetColours(console, kWhiteOnRed);
}

}  // namespace duebook
