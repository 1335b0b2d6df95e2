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
  if (settings.listInWhiteOnRed && colourOn) SetColours(console, 15, 4);
}

}  // namespace duebook
