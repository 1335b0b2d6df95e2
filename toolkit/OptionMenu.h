#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace duebook {

class Console;

// The option menu shows 1 to this many items.
inline constexpr std::size_t kMostMenuItems = 10;

// The menu's state, shared between a program and the option menu. Entries 1 to menuItemCount
// of menuItems are shown; entry 0 is never used.
struct OptionMenu {
  std::array<std::string, kMostMenuItems + 1> menuItems;
  int menuItemCount = 0;
  int menuChoice = 0;  // on return, the chosen item
};

// Shows the option menu in the middle of the screen, lets the user move the highlight with the
// arrows and choose with Enter or an item's digit, sets menuChoice, and clears the screen.
// Normal colours are (foreground, background), the highlight the reverse.
void RunOptionMenu(Console& console, OptionMenu& menu, int foreground, int background, int border);

// The colours every caller passes: red on white with colour on, bright white on black without.
void RunOptionMenu(Console& console, OptionMenu& menu, bool colourOn);

}  // namespace duebook
