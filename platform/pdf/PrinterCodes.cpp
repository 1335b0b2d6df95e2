#include "platform/pdf/PrinterCodes.h"

#include <charconv>
#include <utility>

namespace duebook {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kShiftIn = 0x0F;
constexpr unsigned char kDeviceControl2 = 0x12;

// The laser family's pitch that its condensed print is set with; anything from 12 per inch up
// is taken as condensed, anything below as normal print.
bool IsCondensedPitch(const std::string& value) {
  double pitch = 0;
  std::from_chars(value.data(), value.data() + value.size(), pitch);
  return pitch >= 12;
}

}  // namespace

PrinterCodeReader::PrinterCodeReader(FormSize size, std::function<void(const PrintedForm&)> onForm)
    : size_(size), onForm_(std::move(onForm)) {}

void PrinterCodeReader::Read(std::string_view bytes) {
  for (char c : bytes) Take(static_cast<unsigned char>(c));
}

void PrinterCodeReader::Finish() {
  EndForm();
}

void PrinterCodeReader::Take(unsigned char byte) {
  switch (state_) {
    case State::kEscape:
      Escape(byte);
      return;
    case State::kGroup:
      group_ = byte;
      value_.clear();
      state_ = State::kParameters;
      return;
    case State::kParameters:
      Parameter(byte);
      return;
    case State::kText:
      break;
  }
  switch (byte) {
    case kEsc:
      state_ = State::kEscape;
      return;
    case '\r':
      position_ = 0;
      return;
    case '\n':
      LineFeed();
      return;
    case '\f':
      // Both families start the next page at its left margin.
      EndForm();
      position_ = 0;
      return;
    case kShiftIn:
      condensed_ = true;
      return;
    case kDeviceControl2:
      condensed_ = false;
      return;
    default:
      break;
  }
  if (byte < 0x20 || byte == 0x7F) return;  // any other control code does nothing
  Glyph(byte);
}

void PrinterCodeReader::Escape(unsigned char byte) {
  state_ = State::kText;
  switch (byte) {
    case '@':
      bold_ = false;
      condensed_ = false;
      return;
    case 'E':
      bold_ = true;
      return;
    case 'F':
      bold_ = false;
      return;
    case kShiftIn:
      condensed_ = true;
      return;
    case kEsc:
      state_ = State::kEscape;
      return;
    default:
      break;
  }
  // ESC followed by one of "!" to "/" opens a parameterized sequence ("(s17H"): a group letter,
  // then values each closed by a letter, the last one upper-case.
  if (byte >= 0x21 && byte <= 0x2F) {
    introducer_ = byte;
    state_ = State::kGroup;
  }
}

void PrinterCodeReader::Parameter(unsigned char byte) {
  const bool lastLetter = byte >= 0x40 && byte <= 0x5E;
  const bool letter = lastLetter || (byte >= 0x60 && byte <= 0x7E);
  if (!letter) {
    value_ += static_cast<char>(byte);
    return;
  }
  if (introducer_ == '(' && group_ == 's' && (byte == 'H' || byte == 'h')) {
    condensed_ = IsCondensedPitch(value_);
  }
  value_.clear();
  if (lastLetter) state_ = State::kText;
}

void PrinterCodeReader::Glyph(unsigned char byte) {
  const int width = condensed_ ? kCondensedWidth : kNormalWidth;
  const bool blank = byte == ' ' || byte == 0xFF;  // 0xFF is the code page's no-break space
  if (!blank && position_ + width > size_.width) {
    position_ = 0;
    LineFeed();
  }
  if (!blank) form_.push_back({row_, position_, byte, bold_, condensed_});
  position_ += width;
}

void PrinterCodeReader::LineFeed() {
  if (++row_ >= size_.lines) EndForm();
}

void PrinterCodeReader::EndForm() {
  if (!form_.empty()) onForm_(form_);
  form_.clear();
  row_ = 0;
}

}  // namespace duebook
