#include "toolkit/OptionMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// One item line: the number right-aligned in 2, two blanks, the text padded to width.
std::string ItemLine(const OptionMenu& menu, int item, std::size_t width) {
  char number[8];
  std::snprintf(number, sizeof number, "%2d", item);
  std::string text = menu.MenuItems[static_cast<std::size_t>(item)];
  text.resize(std::max(text.size(), width), ' ');
  return std::string(number) + "  " + text;
}

}  // namespace

void RunOptionMenu(Console& console, OptionMenu& menu, int foreground, int background, int border) {
  SetColours(console, foreground, background, border);
  SetColours(console, foreground, background);
  CentreText(console, 8, "OPTION SELECTION MENU");
  CentreText(console, 9, console.settings().menuKeyHint);
  for (int i = 0; i < 16; ++i) console.keyboard().ReadKeyNoWait();

  const int count = menu.MenuItemCount;
  menu.MenuChoice = 1;
  std::size_t maxLength = 2;
  for (int i = 1; i <= count; ++i) {
    maxLength = std::max(maxLength, menu.MenuItems[static_cast<std::size_t>(i)].size());
  }
  // The line is maxLength + 5 long; its column is 38 - length / 2, halves to the even side.
  const float lineLength = static_cast<float>(maxLength + 5);
  const int column = static_cast<int>(std::nearbyint(38.0f - lineLength / 2.0f));
  auto writeItem = [&](int item) {
    WriteAt(console, 10 + item, column, ItemLine(menu, item, maxLength + 1));
  };
  for (int i = 1; i <= count; ++i) writeItem(i);

  for (;;) {
    SetColours(console, background, foreground);
    writeItem(menu.MenuChoice);
    SetColours(console, foreground, background);
    const int old = menu.MenuChoice;
    for (;;) {
      Key key = console.keyboard().WaitKey();
      const int code = static_cast<unsigned char>(key.back());
      if (code == 72) {
        menu.MenuChoice = menu.MenuChoice - 1 < 1 ? count : menu.MenuChoice - 1;
      } else if (code == 80) {
        menu.MenuChoice = menu.MenuChoice + 1 > count ? 1 : menu.MenuChoice + 1;
      } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9' && key[0] - '0' <= count) {
        menu.MenuChoice = key[0] - '0';
        ClearScreen(console);
        return;
      } else if (code == 13) {
        ClearScreen(console);
        return;
      } else {
        const int item = code - 48;
        if (item < 1 || item > count) {
          console.platform().speaker.Bell();
          continue;
        }
        menu.MenuChoice = item;
      }
      if (menu.MenuChoice != old) break;
    }
    writeItem(old);
  }
}

void RunOptionMenu(Console& console, OptionMenu& menu, bool colourOn) {
  const ColourScheme& colours = colourOn ? kOptionMenuColours : kMonochromeColours;
  RunOptionMenu(console, menu, colours.foreground, colours.background, colours.border);
}

}  // namespace duebook
