#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>
#include <ncurses.h>

namespace duebook {
namespace {

std::string Show(const std::optional<Key>& key) {
  if (!key) return "(none)";
  std::string text;
  for (char c : *key) text += std::to_string(static_cast<unsigned char>(c)) + " ";
  return text;
}

TEST(DosKeyTest, FunctionKeysBecomeExtendedKeysWithTheirScanCodes) {
  const struct {
    int curses;
    Key expected;
  } cases[] = {
      {KEY_UP, keys::Up},
      {KEY_DOWN, keys::Down},
      {KEY_LEFT, keys::Left},
      {KEY_RIGHT, keys::Right},
      {KEY_HOME, keys::Home},
      {KEY_END, keys::End},
      {KEY_PPAGE, keys::PageUp},
      {KEY_NPAGE, keys::PageDown},
      {KEY_IC, keys::Insert},
      {KEY_DC, keys::Delete},
      {KEY_A1, keys::Home},
      {KEY_C3, keys::PageDown},
      {KEY_F(1), keys::Extended(59)},
      {KEY_F(10), keys::Extended(68)},
      {KEY_ENTER, keys::Enter},
      {KEY_BACKSPACE, keys::Backspace},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(DosKeyOf(true, static_cast<std::uint32_t>(c.curses))), Show(c.expected))
        << keyname(c.curses);
  }
}

TEST(DosKeyTest, FunctionKeysAPcKeyboardLacksAreDropped) {
  for (int curses : {KEY_F(11), KEY_F(12), KEY_MOUSE, KEY_B2, KEY_RESIZE, KEY_SHOME}) {
    EXPECT_EQ(DosKeyOf(true, static_cast<std::uint32_t>(curses)), std::nullopt) << keyname(curses);
  }
}

TEST(DosKeyTest, TypedCharactersBecomeCodePage437Bytes) {
  const struct {
    char32_t typed;
    std::optional<Key> expected;
  } cases[] = {
      {U'\r', keys::Enter}, {U'\n', keys::Enter}, {127, keys::Backspace}, {8, keys::Backspace},
      {27, keys::Escape},   {U'a', Key("a")},     {U'Y', Key("Y")},       {U' ', Key(" ")},
      {U'~', Key("~")},     {U'\t', Key("\t")},   {0, std::nullopt},  // a lone zero is no key
      {U'é', Key("\x82")},  {U'Ç', Key("\x80")},  {U'½', Key("\xAB")},    {U'☺', Key("\x01")},
      {U'⌂', Key("\x7F")},  {U'€', std::nullopt}, {U'字', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(DosKeyOf(false, static_cast<std::uint32_t>(c.typed))), Show(c.expected))
        << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

}  // namespace
}  // namespace duebook
