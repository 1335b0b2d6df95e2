#pragma once

#include <string_view>

#include "paylist/PayListProgram.h"
#include "toolkit/ScreenText.h"

namespace duebook {

// The list/print menu and every screen reached from it: white on blue when colour is on.
inline constexpr ColourScheme kPaylistReportColours{7, 1, 1};

// The configuration read again, the screen cleared in the report colours, the frame with
// dividers and title centred on row 3.
void DrawReportScreen(PayListProgram& program, std::string_view title);

}  // namespace duebook
