/*
 * Builds screens out of positioned text: frames, boxes, headings, centred titles and blanked
 * stretches. Text with a place of its own goes through WriteAt, which moves the cursor and then
 * writes, so the cursor ends behind whatever was written last. Colours are state of the console's
 * screen and hold until set again, which is why the drawing methods set them before they clear or
 * write. DrawFramedScreen joins the steps into one whole screen.
 */
#include "toolkit/ScreenText.h"

#include <algorithm>

#include "toolkit/Console.h"

namespace duebook {
namespace {

// The box characters of code page 437.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kDividerLeft = '\xCC';
constexpr char kDividerRight = '\xB9';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

// The line is inner + 2 characters wide. inner must not be negative, since the cast would turn it
// into a huge count.
std::string BoxLine(char leftEnd, int inner, char rightEnd) {
  return leftEnd + std::string(static_cast<std::size_t>(inner), kHorizontal) + rightEnd;
}

// Single-precision halving, then the integer part: a 45-character text starts at 17.
int CentredColumnOf(std::string_view text) {
  // 45 characters give 35 / 2 = 17.5 and so column 17; 78 give column 1, and 79 give 0.5 and so
  // column 0, which is off the screen.
  float half = (80.0f - static_cast<float>(text.size())) / 2.0f;
  return static_cast<int>(half);
}

}  // namespace

void SetColours(Console& console, int foreground, int background, int border) {
  console.screen().SetColours(foreground, background);
  if (border >= 0) console.screen().SetBorder(border);
}

void SetColours(Console& console, ColourScheme colours) {
  SetColours(console, colours.foreground, colours.background, colours.border);
}

void ClearScreen(Console& console) {
  console.screen().Clear();
}

void WriteAt(Console& console, int row, int column, std::string_view text) {
  console.screen().Locate(row, column);
  console.screen().Write(text);
}

void WriteColumnHeadings(Console& console, int row, std::initializer_list<ColumnHeading> headings,
                         int ruleColumn, int ruleLength) {
  for (const ColumnHeading& heading : headings) WriteAt(console, row, heading.column, heading.text);
  WriteAt(console, row + 1, ruleColumn, std::string(static_cast<std::size_t>(ruleLength), '='));
}

void WriteHere(Console& console, std::string_view text) {
  console.screen().Write(text);
}

void BlankAt(Console& console, int row, int column, int count) {
  WriteAt(console, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

void CentreText(Console& console, int row, std::string_view text) {
  WriteAt(console, row, CentredColumnOf(text), text);
}

void CentreInFrame(Console& console, int row, std::string_view text) {
  // 77 characters centre at 1.5, cut to 1, where the frame's left side stands; the lower bound
  // moves them to 2.
  WriteAt(console, row, std::max(2, CentredColumnOf(text)), text);
}

void ClearAndCentre(Console& console, int row, std::string_view text) {
  // 77 blanks from column 2 end at column 78, so the frame's sides at 1 and 79 stay.
  BlankAt(console, row, 2, 77);
  CentreText(console, row, text);
}

void ClearMessageLine(Console& console) {
  BlankAt(console, kMessageLine, kMessageColumn, kMessageWidth);
}

void DrawScreenFrame(Console& console, int top, int left, int bottom, int right, int dividers) {
  // The columns between the two sides: 79 - 1 - 1 = 77 for the standard frame.
  int inner = right - left - 1;
  // The banner stays on row 2 and is centred on 80 columns, whatever corners are given.
  CentreText(console, 2, kBanner);
  WriteAt(console, top, left, BoxLine(kTopLeft, inner, kTopRight));
  for (int row = top + 1; row <= bottom - 1; ++row) {
    WriteAt(console, row, left, std::string(1, kVertical));
    WriteAt(console, row, right, std::string(1, kVertical));
  }
  WriteAt(console, bottom, left, BoxLine(kBottomLeft, inner, kBottomRight));
  // Drawn after the sides, so that the divider ends replace the side characters on these two rows,
  // 4 and 23 in the standard frame.
  if (dividers > 0) {
    WriteAt(console, top + 3, left, BoxLine(kDividerLeft, inner, kDividerRight));
    WriteAt(console, bottom - 2, left, BoxLine(kDividerLeft, inner, kDividerRight));
  }
}

void DrawStandardFrame(Console& console, bool dividers) {
  DrawScreenFrame(console, 1, 1, 25, kFrameRightColumn, dividers ? 1 : 0);
}

void SetScheme(Console& console, ColourScheme scheme, bool colourOn) {
  SetColours(console, colourOn ? scheme : kMonochromeColours);
}

void DrawFramedScreen(Console& console, ColourScheme scheme, bool colourOn, std::string_view title,
                      bool dividers) {
  // The scheme comes before the clearing, which fills the screen with the current colours.
  SetScheme(console, scheme, colourOn);
  ClearScreen(console);
  DrawStandardFrame(console, dividers);
  if (!title.empty()) CentreText(console, 3, title);
}

void DrawTitleBox(Console& console, std::string_view text, const TitleBoxSettings& settings) {
  // The text and a blank on each side of it: 27 characters give 29, and a box 31 columns wide.
  const int width = static_cast<int>(text.size()) + 2;
  const int row = settings.row;
  SetColours(console, settings.box);
  WriteAt(console, row, settings.column, BoxLine(kTopLeft, width, kTopRight));
  // The brackets make a string first; without them kVertical + " " would add a char to a pointer
  // instead of joining text.
  WriteAt(console, row + 1, settings.column,
          kVertical + (" " + std::string(text) + " ") + kVertical);
  WriteAt(console, row + 2, settings.column, BoxLine(kBottomLeft, width, kBottomRight));
  SetColours(console, settings.after);
}

}  // namespace duebook
