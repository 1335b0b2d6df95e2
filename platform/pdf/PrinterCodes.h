#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace duebook {

// Positions across a line are counted in 1/170 inch: a whole number of them for a character
// at 10 per inch (17) and at 17 per inch (10), so mixed pitches never round.
inline constexpr int kPositionsPerInch = 170;
inline constexpr int kNormalWidth = 17;
inline constexpr int kCondensedWidth = 10;

// One byte put on paper: its line on the form (from 0), where it starts across the line (from
// the left margin, in 1/170 inch) and how the printer was set when it came.
struct PlacedGlyph {
  int row = 0;
  int position = 0;
  std::uint8_t byte = 0;
  bool bold = false;
  bool condensed = false;
};

// The glyphs of one form, in the order the bytes came.
using PrintedForm = std::vector<PlacedGlyph>;

// The paper: lines a form (6 to the inch) and how wide a line may run.
struct FormSize {
  int lines = 66;
  int width = 8 * kPositionsPerInch;
};

// Reads a print job as the system's printer families read it, byte by byte in whatever pieces
// it comes: carriage return and line feed, form feed, ESC "@" (reset), ESC "E" / ESC "F" (bold
// on and off), SI and ESC SI (condensed, 17 characters an inch), DC2 (condensed off), and the
// laser family's ESC "(s" pitch "H". Every other control code and escape sequence is passed
// over and never drawn; every other byte is a glyph or, for a blank, a gap. A glyph that would
// run past the line's width starts a new line, as a printer wraps at its line width, and a
// line past the form's last starts a new form. Each form is handed on when it ends (form feed,
// overflow or the job's end) if anything was printed on it.
class PrinterCodeReader {
 public:
  PrinterCodeReader(FormSize size, std::function<void(const PrintedForm&)> onForm);

  void Read(std::string_view bytes);
  // The end of the job: its last form is handed on even without a form feed.
  void Finish();

 private:
  enum class State { kText, kEscape, kGroup, kParameters };

  void Take(unsigned char byte);
  void Escape(unsigned char byte);
  void Parameter(unsigned char byte);
  void Glyph(unsigned char byte);
  void LineFeed();
  void EndForm();

  FormSize size_;
  std::function<void(const PrintedForm&)> onForm_;
  PrintedForm form_;
  State state_ = State::kText;
  unsigned char introducer_ = 0;  // the byte after ESC of a parameterized sequence
  unsigned char group_ = 0;
  std::string value_;
  int row_ = 0;
  int position_ = 0;
  bool bold_ = false;
  bool condensed_ = false;
};

}  // namespace duebook
