#pragma once

#include "toolkit/ScreenText.h"

namespace duebook {

// How the payables entry program sets up the shared pieces.

// White on blue: the add cycle and its vendor display, when colour is on. The border stays as
// it is.
inline constexpr ColourScheme kPayaddScreenColours{7, 1, -1};

}  // namespace duebook
