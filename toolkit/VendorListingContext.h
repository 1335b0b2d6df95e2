#pragma once

#include <string_view>

#include "datafiles/Records.h"
#include "toolkit/VendorListingSettings.h"

namespace duebook {

class Console;

// What every step of one vendor listing works with.
struct VendorListingContext {
  Console& console;
  const VendorListingSettings& settings;
  VendorFile& vendors;
  bool colourOn;

  // Clears the screen and draws the frame with title on row 3.
  void NewScreen(std::string_view title, bool dividers = true);

  // Sets the list screens' own colours, where the program has them and colour is on.
  void UseListColours();
};

}  // namespace duebook
