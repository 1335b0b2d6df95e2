#include "toolkit/OptionMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Keyboard.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// One item line: the number right-aligned in 2, two blanks, the text padded to width.
std::string ItemLine(const OptionMenu& menu, int item, std::size_t width) {
  char number[12];  // room for any int, as the compiler checks
  std::snprintf(number, sizeof number, "%2d", item);
  std::string text = menu.menuItems[static_cast<std::size_t>(item)];
  text.resize(std::max(text.size(), width), ' ');
  return std::string(number) + "  " + text;
}

// What a key does to the menu. The menu looks only at a key's last byte, so an ordinary key
// and an extended key whose scan code is that byte act alike: "H" moves up like Up and "P" down
// like Down, and an extended key with scan code 13 chooses like Enter. A last byte that is the
// digit code of an item moves the highlight to that item without choosing it: ":" to item 10,
// and an extended key whose scan code minus 48 is an item's number (scan codes 49 to 58, which
// none of the terminal's mapped keys has). Only an ordinary digit key chooses its item at once.
enum class MenuKeyAction {
  kMoveUp,
  kMoveDown,
  kChooseDigitItem,
  kChooseHighlighted,
  kHighlightDigitItem,
  kRingBell,
};

// The item a key's last byte names when read as a digit code: "1" is item 1, ":" item 10.
int DigitItem(const Key& key) {
  return static_cast<unsigned char>(key.back()) - '0';
}

bool EndsLike(const Key& key, const Key& named) {
  return key.back() == named.back();
}

bool IsDigitKey(const Key& key) {
  return key.size() == 1 && key[0] >= '1' && key[0] <= '9';
}

MenuKeyAction ActionOf(const Key& key, int count) {
  if (EndsLike(key, keys::Up)) return MenuKeyAction::kMoveUp;
  if (EndsLike(key, keys::Down)) return MenuKeyAction::kMoveDown;
  if (IsDigitKey(key) && DigitItem(key) <= count) return MenuKeyAction::kChooseDigitItem;
  if (EndsLike(key, keys::Enter)) return MenuKeyAction::kChooseHighlighted;
  const int item = DigitItem(key);
  if (item >= 1 && item <= count) return MenuKeyAction::kHighlightDigitItem;
  return MenuKeyAction::kRingBell;
}

enum class MenuStep { kMoved, kChosen };

// Reads keys until one moves the highlight to another item or chooses one. A move that stays on
// the same item (in a menu of one) waits on without a sound.
MenuStep AwaitMoveOrChoice(Console& console, OptionMenu& menu) {
  const int count = menu.menuItemCount;
  const int old = menu.menuChoice;
  for (;;) {
    const Key key = console.keyboard().WaitKey();
    switch (ActionOf(key, count)) {
      case MenuKeyAction::kMoveUp:
        menu.menuChoice = menu.menuChoice - 1 < 1 ? count : menu.menuChoice - 1;
        break;
      case MenuKeyAction::kMoveDown:
        menu.menuChoice = menu.menuChoice + 1 > count ? 1 : menu.menuChoice + 1;
        break;
      case MenuKeyAction::kChooseDigitItem:
        menu.menuChoice = DigitItem(key);
        return MenuStep::kChosen;
      case MenuKeyAction::kChooseHighlighted:
        return MenuStep::kChosen;
      case MenuKeyAction::kHighlightDigitItem:
        menu.menuChoice = DigitItem(key);
        break;
      case MenuKeyAction::kRingBell:
        console.platform().speaker.Bell();
        break;
    }
    if (menu.menuChoice != old) return MenuStep::kMoved;
  }
}

}  // namespace

void RunOptionMenu(Console& console, OptionMenu& menu, int foreground, int background, int border) {
  SetColours(console, foreground, background, border);
  SetColours(console, foreground, background);
  CentreText(console, 8, "OPTION SELECTION MENU");
  CentreText(console, 9, console.settings().menuKeyHint);

  const int count = menu.menuItemCount;
  menu.menuChoice = 1;
  std::size_t maxLength = 2;
  for (int i = 1; i <= count; ++i) {
    maxLength = std::max(maxLength, menu.menuItems[static_cast<std::size_t>(i)].size());
  }
  // The line is maxLength + 5 long; its column is 38 - length / 2, halves to the even side.
  const float lineLength = static_cast<float>(maxLength + 5);
  const int column = static_cast<int>(std::nearbyint(38.0f - lineLength / 2.0f));
  auto writeItem = [&](int item) {
    WriteAt(console, 10 + item, column, ItemLine(menu, item, maxLength + 1));
  };
  auto highlightChoice = [&] {
    SetColours(console, background, foreground);
    writeItem(menu.menuChoice);
    SetColours(console, foreground, background);
  };
  for (int i = 1; i <= count; ++i) writeItem(i);
  highlightChoice();
  // Up to 16 keys typed ahead are dropped. Only once the whole menu is drawn, so that the
  // terminal shows it in one frame instead of its title first; none pending ends the looking.
  int dropped = 0;
  while (dropped < 16 && !console.keyboard().ReadKeyNoWait().empty()) ++dropped;

  for (;;) {
    const int old = menu.menuChoice;
    if (AwaitMoveOrChoice(console, menu) == MenuStep::kChosen) {
      ClearScreen(console);
      return;
    }
    writeItem(old);
    highlightChoice();
  }
}

void RunOptionMenu(Console& console, OptionMenu& menu, bool colourOn) {
  const ColourScheme& colours = colourOn ? kOptionMenuColours : kMonochromeColours;
  RunOptionMenu(console, menu, colours.foreground, colours.background, colours.border);
}

}  // namespace duebook
