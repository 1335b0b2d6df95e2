/*
 * Checks the key decoder through its public calls alone. Two tables pair byte strings with the
 * keys they must give: Decode runs each string through a decoder of its own, and Show turns both
 * the result and the expectation into text, so that a mismatch can be read in the test output. The
 * last test drives one decoder step by step instead, since when a sequence counts as open cannot
 * be seen from the finished list of keys.
 */
#include "platform/terminal/KeyDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace duebook {
namespace {

using Keys = std::vector<Key>;

// Each key decoded from bytes sent in one burst, the Escape delay passing after the last.
Keys Decode(std::string_view bytes) {
  // A new decoder for each call, so that no open sequence or untaken key carries over from one
  // table row to the next.
  KeyDecoder decoder;
  // Where char is signed, a byte above 0x7F would widen to a huge code point without the cast.
  // Each byte goes in as one character, so the strings must be ASCII: nothing here joins UTF-8
  // bytes.
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c));
  // A lone Escape or a sequence cut short is still held back here, and its outcome reaches the
  // queue only through this call. After a finished sequence it does nothing.
  decoder.DelayPassed();
  Keys keys;
  while (std::optional<Key> key = decoder.TakeKey()) keys.push_back(*key);
  return keys;
}

// Bytes and keys readably: ESC as "ESC", a zero byte and a scan code as "<0 72>".
std::string Show(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x1b') {
      text += "ESC";
    } else if (bytes[i] == '\0' && i + 1 < bytes.size()) {
      // The zero byte takes its successor with it, hence the increment inside the index. A zero
      // that ends the text has no successor and is copied as it is below.
      text += "<0 " + std::to_string(static_cast<unsigned char>(bytes[++i])) + ">";
    } else {
      text += bytes[i];
    }
  }
  return text;
}

std::string Show(const Keys& keys) {
  std::string text;
  // The brackets keep the borders between keys: the keys "1" and "2" show as [1][2], a single key
  // "12" as [12]. An empty list gives an empty text.
  for (const Key& key : keys) text += "[" + Show(key) + "]";
  return text;
}

// Each row is one key press and must give exactly one key, whatever its modifier. For Alt-Up in
// rxvt, ESC ESC [ A, the second Escape is held with the first, the "[" drops one of them, and the
// "A" ends what is then plain ESC [ A.
TEST(KeyDecoderTest, EveryFamilysSequencesForTheKeysOfAPcKeyboard) {
  const struct {
    const char* family;
    std::string_view sent;
    Key expected;
  } cases[] = {
      {"xterm", "\x1b[A", keys::Up},
      {"xterm", "\x1b[B", keys::Down},
      {"xterm", "\x1b[C", keys::Right},
      {"xterm", "\x1b[D", keys::Left},
      {"xterm application", "\x1bOA", keys::Up},
      {"xterm application", "\x1bOD", keys::Left},
      {"xterm", "\x1b[H", keys::Home},
      {"xterm", "\x1b[F", keys::End},
      {"xterm application", "\x1bOH", keys::Home},
      {"xterm application", "\x1bOF", keys::End},
      {"xterm", "\x1b[2~", keys::Insert},
      {"xterm", "\x1b[3~", keys::Delete},
      {"xterm", "\x1b[5~", keys::PageUp},
      {"xterm", "\x1b[6~", keys::PageDown},
      {"xterm", "\x1bOP", keys::Function(1)},
      {"xterm", "\x1bOS", keys::Function(4)},
      {"xterm", "\x1b[15~", keys::Function(5)},
      {"xterm", "\x1b[17~", keys::Function(6)},
      {"xterm", "\x1b[21~", keys::Function(10)},
      {"xterm", "\x1b[23~", keys::Function(11)},
      {"xterm", "\x1b[24~", keys::Function(12)},
      {"xterm Ctrl-Up", "\x1b[1;5A", keys::Up},
      {"xterm Shift-End", "\x1b[1;2F", keys::End},
      {"xterm Alt-Home", "\x1b[1;3H", keys::Home},
      {"xterm Ctrl-Delete", "\x1b[3;5~", keys::Delete},
      {"xterm Shift-PgUp", "\x1b[5;2~", keys::PageUp},
      {"xterm Ctrl-F1", "\x1b[1;5P", keys::Function(1)},
      {"xterm Shift-F4", "\x1b[1;2S", keys::Function(4)},
      {"xterm Ctrl-Shift-F5", "\x1b[15;6~", keys::Function(5)},
      {"xterm Ctrl-F12", "\x1b[24;5~", keys::Function(12)},
      {"older xterm Shift-F1", "\x1bO2P", keys::Function(1)},
      {"older xterm Ctrl-Right", "\x1bO5C", keys::Right},

      {"rxvt", "\x1b[7~", keys::Home},
      {"rxvt", "\x1b[8~", keys::End},
      {"rxvt", "\x1b[2~", keys::Insert},
      {"rxvt", "\x1b[6~", keys::PageDown},
      {"rxvt", "\x1b[11~", keys::Function(1)},
      {"rxvt", "\x1b[12~", keys::Function(2)},
      {"rxvt", "\x1b[13~", keys::Function(3)},
      {"rxvt", "\x1b[14~", keys::Function(4)},
      {"rxvt", "\x1b[15~", keys::Function(5)},
      {"rxvt", "\x1b[24~", keys::Function(12)},
      {"rxvt Shift-Up", "\x1b[a", keys::Up},
      {"rxvt Shift-Left", "\x1b[d", keys::Left},
      {"rxvt Ctrl-Up", "\x1bOa", keys::Up},
      {"rxvt Ctrl-Right", "\x1bOc", keys::Right},
      {"rxvt Shift-Home", "\x1b[7$", keys::Home},
      {"rxvt Ctrl-End", "\x1b[8^", keys::End},
      {"rxvt Ctrl-Shift-Delete", "\x1b[3@", keys::Delete},
      {"rxvt Ctrl-F1", "\x1b[11^", keys::Function(1)},
      {"rxvt Shift-F3", "\x1b[25~", keys::Function(3)},
      {"rxvt Shift-F10", "\x1b[34~", keys::Function(10)},
      {"rxvt Shift-F12", "\x1b[24$", keys::Function(12)},
      {"rxvt Alt-Up", "\x1b\x1b[A", keys::Up},

      {"Linux console", "\x1b[1~", keys::Home},
      {"Linux console", "\x1b[4~", keys::End},
      {"Linux console", "\x1b[3~", keys::Delete},
      {"Linux console", "\x1b[5~", keys::PageUp},
      {"Linux console", "\x1b[B", keys::Down},
      {"Linux console", "\x1b[[A", keys::Function(1)},
      {"Linux console", "\x1b[[B", keys::Function(2)},
      {"Linux console", "\x1b[[C", keys::Function(3)},
      {"Linux console", "\x1b[[D", keys::Function(4)},
      {"Linux console", "\x1b[[E", keys::Function(5)},
      {"Linux console", "\x1b[17~", keys::Function(6)},
      {"Linux console", "\x1b[24~", keys::Function(12)},
      {"Linux console Shift-F5", "\x1b[28~", keys::Function(5)},
      {"Linux console Alt-Left", "\x1b\x1b[D", keys::Left},

      {"tmux", "\x1b[1~", keys::Home},
      {"tmux", "\x1b[4~", keys::End},
      {"tmux", "\x1b[2~", keys::Insert},
      {"tmux", "\x1b[5~", keys::PageUp},
      {"tmux", "\x1bOA", keys::Up},
      {"tmux", "\x1bOP", keys::Function(1)},
      {"tmux", "\x1b[19~", keys::Function(8)},
      {"tmux Ctrl-Left", "\x1b[1;5D", keys::Left},
      {"tmux Shift-F6", "\x1b[17;2~", keys::Function(6)},
      {"tmux Ctrl-Home", "\x1b[1;5~", keys::Home},
      {"tmux Alt-Down", "\x1b\x1bOB", keys::Down},

      {"screen", "\x1b[1~", keys::Home},
      {"screen", "\x1b[4~", keys::End},
      {"screen", "\x1b[3~", keys::Delete},
      {"screen", "\x1b[6~", keys::PageDown},
      {"screen", "\x1b[C", keys::Right},
      {"screen", "\x1bOB", keys::Down},
      {"screen", "\x1bOQ", keys::Function(2)},
      {"screen", "\x1b[20~", keys::Function(9)},
      {"screen", "\x1b[23~", keys::Function(11)},
  };
  for (const auto& c : cases) {
    // The expected key is wrapped in a list, so a surplus key fails as surely as a wrong one. A
    // failed row does not stop the loop, and the message tells which row it was.
    EXPECT_EQ(Show(Decode(c.sent)), Show(Keys{c.expected})) << c.family << " " << Show(c.sent);
  }
}

// A dropped sequence must not leave its tail behind as typed text, as "99~" would be. In ESC [ 1 2
// followed by Enter, the carriage return cannot belong to the sequence, so the decoder drops what
// it holds and feeds that character again as a key. The "x" after rxvt's "$" would be swallowed as
// a final byte if "$" did not end the sequence.
TEST(KeyDecoderTest, SequencesAreReadWholeAndUnknownOnesDroppedWhole) {
  const struct {
    const char* what;
    // A hex escape in a literal runs on over every hex digit after it, so a row with Escape before
    // a letter from a to f, or a digit, needs the literal split in two.
    std::string_view sent;
    // A list, since one input may give several keys or none.
    Keys expected;
  } cases[] = {
      {"Escape alone", "\x1b", {keys::Escape}},
      {"Escape and a letter", "\x1bq", {keys::Escape, "q"}},
      {"two Escapes", "\x1b\x1b", {keys::Escape, keys::Escape}},
      {"Escape before Enter", "\x1b\r", {keys::Escape, keys::Enter}},
      {"Home and End as tmux sends them, and rxvt's End",
       "\x1b[1~\x1b[4~\x1b[8~",
       {keys::Home, keys::End, keys::End}},
      {"text around a sequence", "1\x1b[B2", {"1", keys::Down, "2"}},
      {"rxvt's Shift marker ends at the next key", "\x1b[7$\x1b[8$x", {keys::Home, keys::End, "x"}},
      {"bracketed paste marks", "\x1b[200~ab\x1b[201~", {"a", "b"}},
      {"keypad 5", "\x1b[E", {}},
      {"a terminal's answer", "\x1b[?1;2c", {}},
      {"a mouse report", "\x1b[<0;10;5M", {}},
      {"a keypad key in application mode", "\x1bOu", {}},
      {"an unknown numbered key", "\x1b[99~", {}},
      {"too many parameters", "\x1b[1;5;7A", {}},
      {"the Linux form with another final", "\x1b[[Z", {}},
      {"cut short by the delay", "\x1b[1", {}},
      {"only an introducer", "\x1b[", {}},
      {"SS3 with nothing after", "\x1bO", {}},
      {"cut short by a key", "\x1b[12\r", {keys::Enter}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(Decode(c.sent)), Show(c.expected)) << c.what << ": " << Show(c.sent);
  }
}

// Terminal::ReadOne chooses between the short Escape delay and its caller's timeout by InSequence,
// so the flag has to be right after each character.
TEST(KeyDecoderTest, WaitsForTheRestOnlyWhileASequenceIsOpen) {
  KeyDecoder decoder;
  decoder.Feed('a');
  EXPECT_FALSE(decoder.InSequence());
  for (char c : std::string_view("\x1b[1;5")) {
    decoder.Feed(static_cast<unsigned char>(c));
    // Show takes a string, so the character is made into one of length 1.
    EXPECT_TRUE(decoder.InSequence()) << "after " << Show(std::string(1, c));
  }
  // The final byte ends the sequence at once, without DelayPassed.
  decoder.Feed('A');
  EXPECT_FALSE(decoder.InSequence());
  // The "a" was left in the queue while the sequence was read, so these takes also check that keys
  // come out in the order typed. An empty result equals no key, so a missing one fails the
  // comparison.
  EXPECT_EQ(decoder.TakeKey(), "a");
  EXPECT_EQ(decoder.TakeKey(), keys::Up);
  EXPECT_EQ(decoder.TakeKey(), std::nullopt);

  // Escape is not given before the delay has passed: the rest of a sequence may follow.
  decoder.Feed(0x1B);
  EXPECT_EQ(decoder.TakeKey(), std::nullopt);
  // The decoder has no clock: the caller reports the delay, and the test need not sleep.
  decoder.DelayPassed();
  EXPECT_EQ(decoder.TakeKey(), keys::Escape);
  EXPECT_FALSE(decoder.InSequence());
}

}  // namespace
}  // namespace duebook
