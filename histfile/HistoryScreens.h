#pragma once

#include "toolkit/ScreenText.h"

namespace duebook {

// The colours of the history program's listing screens and its vendor display when colour is
// on; without colour every screen stays bright white on black. None changes the border.
inline constexpr ColourScheme kHistfileSortedColours{15, 3, -1};   // bright white on cyan
inline constexpr ColourScheme kHistfileListColours{15, 1, -1};     // bright white on blue
inline constexpr ColourScheme kHistfileSummaryColours{15, 6, -1};  // bright white on brown
inline constexpr ColourScheme kHistfileVendorColours{7, 1, -1};    // white on blue

}  // namespace duebook
