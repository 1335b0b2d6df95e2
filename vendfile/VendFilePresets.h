#pragma once

#include "toolkit/ScreenText.h"

namespace duebook {

// How the vendor file program sets up the shared pieces.

// Red on white: the edit function, its vendor display and the erase question, when colour is
// on.
inline constexpr ColourScheme kVendfileScreenColours{4, 7, 7};

}  // namespace duebook
