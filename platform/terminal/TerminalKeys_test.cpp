/*
 * Checks the translation of typed code points into DOS keys, comparing both sides as text so that
 * a failure shows unprintable bytes as numbers.
 */
#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

namespace duebook {
namespace {

// A missing key gives "(none)", which differs from the empty text of an empty key. Without the
// unsigned cast, byte 0x82 could show as -126 instead of 130.
std::string Show(const std::optional<Key>& key) {
  if (!key) return "(none)";
  std::string text;
  for (char c : *key) text += std::to_string(static_cast<unsigned char>(c)) + " ";
  return text;
}

// Code point 127 is Backspace, yet byte 0x7F can still be typed, as U'⌂'.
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
    EXPECT_EQ(Show(DosKeyOf(c.typed)), Show(c.expected))
        << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

}  // namespace
}  // namespace duebook
