#include "platform/terminal/EscapeSequenceKeys.h"

#include <string>
#include <utility>
#include <vector>

namespace duebook {
namespace {

// Each key in the forms the five terminal families send, modifiers taken off.
const std::vector<std::pair<std::string_view, Key>>& SequenceKeys() {
  static const std::vector<std::pair<std::string_view, Key>> table = {
      // The arrows: CSI in normal cursor mode, SS3 in application mode; rxvt's Shift-arrows
      // are CSI and its Ctrl-arrows SS3 in lower case.
      {"\x1b[A", keys::Up},
      {"\x1b[B", keys::Down},
      {"\x1b[C", keys::Right},
      {"\x1b[D", keys::Left},
      {"\x1bOA", keys::Up},
      {"\x1bOB", keys::Down},
      {"\x1bOC", keys::Right},
      {"\x1bOD", keys::Left},
      {"\x1b[a", keys::Up},
      {"\x1b[b", keys::Down},
      {"\x1b[c", keys::Right},
      {"\x1b[d", keys::Left},
      {"\x1bOa", keys::Up},
      {"\x1bOb", keys::Down},
      {"\x1bOc", keys::Right},
      {"\x1bOd", keys::Left},
      // Home and End as xterm sends them.
      {"\x1b[H", keys::Home},
      {"\x1b[F", keys::End},
      {"\x1bOH", keys::Home},
      {"\x1bOF", keys::End},
      // The editing keys by number: Home is 1 and End 4 from the Linux console, screen and
      // tmux, 7 and 8 from rxvt.
      {"\x1b[1~", keys::Home},
      {"\x1b[2~", keys::Insert},
      {"\x1b[3~", keys::Delete},
      {"\x1b[4~", keys::End},
      {"\x1b[5~", keys::PageUp},
      {"\x1b[6~", keys::PageDown},
      {"\x1b[7~", keys::Home},
      {"\x1b[8~", keys::End},
      // F1 to F4: SS3 P to S from xterm, screen and tmux (CSI once a modifier's "1;m" is off),
      // 11 to 14 from rxvt; the Linux console sends F1 to F5 as ESC [ [ A to E.
      {"\x1bOP", keys::Function(1)},
      {"\x1bOQ", keys::Function(2)},
      {"\x1bOR", keys::Function(3)},
      {"\x1bOS", keys::Function(4)},
      {"\x1b[P", keys::Function(1)},
      {"\x1b[Q", keys::Function(2)},
      {"\x1b[R", keys::Function(3)},
      {"\x1b[S", keys::Function(4)},
      {"\x1b[11~", keys::Function(1)},
      {"\x1b[12~", keys::Function(2)},
      {"\x1b[13~", keys::Function(3)},
      {"\x1b[14~", keys::Function(4)},
      {"\x1b[[A", keys::Function(1)},
      {"\x1b[[B", keys::Function(2)},
      {"\x1b[[C", keys::Function(3)},
      {"\x1b[[D", keys::Function(4)},
      {"\x1b[[E", keys::Function(5)},
      // F5 to F12, numbered alike everywhere.
      {"\x1b[15~", keys::Function(5)},
      {"\x1b[17~", keys::Function(6)},
      {"\x1b[18~", keys::Function(7)},
      {"\x1b[19~", keys::Function(8)},
      {"\x1b[20~", keys::Function(9)},
      {"\x1b[21~", keys::Function(10)},
      {"\x1b[23~", keys::Function(11)},
      {"\x1b[24~", keys::Function(12)},
      // Shift with F3 to F10 on rxvt and the Linux console, which number them on from F12
      // (Shift-F1 and Shift-F2 arrive as F11 and F12).
      {"\x1b[25~", keys::Function(3)},
      {"\x1b[26~", keys::Function(4)},
      {"\x1b[28~", keys::Function(5)},
      {"\x1b[29~", keys::Function(6)},
      {"\x1b[31~", keys::Function(7)},
      {"\x1b[32~", keys::Function(8)},
      {"\x1b[33~", keys::Function(9)},
      {"\x1b[34~", keys::Function(10)},
  };
  return table;
}

std::optional<Key> Lookup(std::string_view sequence) {
  for (const auto& [sent, key] : SequenceKeys()) {
    if (sent == sequence) return key;
  }
  return std::nullopt;
}

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The sequence in its unmodified form. xterm, tmux and screen add the modifier as a last
// parameter (CSI 1;5A, CSI 5;5~, SS3 5A); rxvt ends the numbered keys with "$" for Shift, "^"
// for Ctrl and "@" for both instead of "~". Nothing when the parameters are not numbers.
std::optional<std::string> WithoutModifier(std::string_view sequence) {
  const std::string_view introduced = sequence.substr(0, 2);
  std::string_view rest = sequence.substr(2);
  std::size_t parametersEnd = 0;
  while (parametersEnd < rest.size() && IsParameterByte(rest[parametersEnd])) ++parametersEnd;
  std::string_view parameters = rest.substr(0, parametersEnd);
  std::string_view ending = rest.substr(parametersEnd);
  if (ending == "$" || ending == "^" || ending == "@") ending = "~";
  if (ending.size() != 1) return std::nullopt;

  std::vector<std::string_view> numbers;
  while (!parameters.empty()) {
    const std::size_t separator = parameters.find(';');
    numbers.push_back(parameters.substr(0, separator));
    if (!IsNumber(numbers.back()) || numbers.size() > 2) return std::nullopt;
    parameters = separator == std::string_view::npos ? "" : parameters.substr(separator + 1);
  }
  // A numbered key keeps its number; a key named by its final byte has only modifiers.
  if (ending == "~") {
    if (numbers.empty()) return std::nullopt;
    return std::string(introduced) + std::string(numbers.front()) + "~";
  }
  return std::string(introduced) + std::string(ending);
}

}  // namespace

std::optional<Key> DosKeyOfSequence(std::string_view sequence) {
  if (sequence.size() < 3 || sequence[0] != '\x1b') return std::nullopt;
  if (std::optional<Key> key = Lookup(sequence)) return key;
  if (std::optional<std::string> unmodified = WithoutModifier(sequence)) return Lookup(*unmodified);
  return std::nullopt;
}

}  // namespace duebook
