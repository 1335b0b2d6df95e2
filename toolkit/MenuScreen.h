#pragma once

#include <cstddef>
#include <string_view>

#include "toolkit/MenuItems.h"
#include "toolkit/ScreenText.h"

namespace duebook {

// The product version text: the title of every program's own menu.
inline constexpr std::string_view kVersionText = "Duebook Vers. 5.04";

// How a menu screen looks: its colours, the title on row 3 and the heading on row 7 (none
// when empty).
struct MenuScreenSettings {
  ColourScheme colours = kMenuScreenColours;
  std::string_view title = kVersionText;
  std::string_view heading{};
};

// A program's own menu: the version text as its title and no heading.
inline constexpr MenuScreenSettings kProgramMenuScreen{};

// The screen cleared in the settings' colours, framed, with its title, its heading and
// "Choose from one of the above items" on row 24.
void DrawMenuScreen(Console& console, bool colourOn, const MenuScreenSettings& settings);

// A menu screen as the settings say, then the option menu over the items (RunMenu).
template <std::size_t N>
MenuNext RunMenuScreen(Console& console, OptionMenu& menu, bool colourOn,
                       const MenuScreenSettings& settings,
                       const MenuItem (&items)[N]) requires MenuLength<N> {
  DrawMenuScreen(console, colourOn, settings);
  return RunMenu(console, menu, colourOn, items);
}

}  // namespace duebook
