#include "platform/terminal/KeyDecoder.h"

#include <string_view>
#include <utility>

#include "platform/terminal/EscapeSequenceKeys.h"
#include "platform/terminal/TerminalKeys.h"

namespace duebook {
namespace {

constexpr char32_t kEscape = 0x1B;
constexpr std::string_view kEscapeAlone = "\x1b";
// rxvt, screen and the Linux console send Alt with a key as an Escape before its sequence.
constexpr std::string_view kAltPrefix = "\x1b\x1b";

enum class Step { kTake, kTakeLast, kEnd };

bool IsIntroducer(char32_t c) {
  return c == '[' || c == 'O';
}

// What the next character does to the sequence read so far: continues it, ends it as its
// final byte, or cannot belong to it (the sequence ends before it).
Step NextStep(std::string_view sequence, char32_t c) {
  if (sequence == kEscapeAlone) return IsIntroducer(c) || c == kEscape ? Step::kTake : Step::kEnd;
  if (sequence == kAltPrefix) return IsIntroducer(c) ? Step::kTake : Step::kEnd;
  const bool csi = sequence[1] == '[';
  const std::string_view body = sequence.substr(2);
  // The Linux console's F1 to F5, ESC [ [ A to E, have a second "[" before their final byte.
  if (csi && body.empty() && c == '[') return Step::kTake;
  if (csi && body == "[") return IsFinalByte(c) ? Step::kTakeLast : Step::kEnd;
  // rxvt ends the Shift forms of its numbered keys with "$", which no key sends otherwise.
  if (csi && c == '$') return Step::kTakeLast;
  if (IsParameterByte(c) || IsIntermediateByte(c)) return Step::kTake;
  if (IsFinalByte(c)) return Step::kTakeLast;
  return Step::kEnd;
}

}  // namespace

void KeyDecoder::Feed(char32_t character) {
  if (!InSequence()) {
    if (character == kEscape) {
      sequence_ = kEscapeAlone;
    } else if (std::optional<Key> key = DosKeyOf(character)) {
      keys_.push_back(*key);
    }
    return;
  }
  switch (NextStep(sequence_, character)) {
    case Step::kTake:
      // The key is read without its Alt.
      if (sequence_ == kAltPrefix) sequence_.erase(0, 1);
      sequence_ += static_cast<char>(character);
      return;
    case Step::kTakeLast:
      sequence_ += static_cast<char>(character);
      EndSequence();
      return;
    case Step::kEnd:
      EndSequence();
      Feed(character);
      return;
  }
}

void KeyDecoder::DelayPassed() {
  if (InSequence()) EndSequence();
}

void KeyDecoder::EndSequence() {
  if (sequence_ == kEscapeAlone || sequence_ == kAltPrefix) {
    // Each Escape that began no sequence is the key itself.
    for (std::size_t i = 0; i < sequence_.size(); ++i) keys_.push_back(keys::Escape);
  } else if (std::optional<Key> key = DosKeyOfSequence(sequence_)) {
    keys_.push_back(*key);
  }
  sequence_.clear();
}

std::optional<Key> KeyDecoder::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace duebook
