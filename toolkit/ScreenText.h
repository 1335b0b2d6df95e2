#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace duebook {

class Console;

// The screen operations every screen is built from. Texts are code page 437 bytes; rows and
// columns count from 1; nothing here moves to a new line.

// The colours for what is written next and for clearing; the border too when given (>= 0).
void SetColours(Console& console, int foreground, int background, int border = -1);

// Colours by name: a foreground, a background and a border, which -1 leaves as it is.
struct ColourScheme {
  int foreground, background, border;
};
void SetColours(Console& console, ColourScheme colours);

// Clears the whole screen in the current colours.
void ClearScreen(Console& console);

// Writes text at (row, column); the cursor stays behind its last character.
void WriteAt(Console& console, int row, int column, std::string_view text);

// Writes text at the cursor.
void WriteHere(Console& console, std::string_view text);

// Writes count blanks at (row, column): how a stretch of a row is cleared.
void BlankAt(Console& console, int row, int column, int count);

// One heading of a list, at its column.
struct ColumnHeading {
  int column;
  std::string_view text;
};

// The headings of a list on row, and under them a rule of ruleLength "=" from ruleColumn.
void WriteColumnHeadings(Console& console, int row, std::initializer_list<ColumnHeading> headings,
                         int ruleColumn, int ruleLength);

// Writes text centred on row: column = the integer part of (80 - length) / 2.
void CentreText(Console& console, int row, std::string_view text);
// The same inside the standard frame: a text of 77 characters, as wide as the frame's inside,
// starts at column 2 instead of on the border.
void CentreInFrame(Console& console, int row, std::string_view text);

// Blanks columns 2 to 78 of row, then centres text on it.
void ClearAndCentre(Console& console, int row, std::string_view text);

// Blanks the message line, row 24, from column 3 to 77.
void ClearMessageLine(Console& console);

// The double-line frame with the banner centred on row 2; with dividers > 0 also the divider
// lines on rows top + 3 and bottom - 2. The inside is not cleared.
void DrawScreenFrame(Console& console, int top, int left, int bottom, int right, int dividers);

// The standard frame of every screen: rows 1 to 25, columns 1 to kFrameRightColumn.
void DrawStandardFrame(Console& console, bool dividers);
inline constexpr int kFrameRightColumn = 79;

// Where a title box stands, and its colours: the box and its text in box, then after set for
// what follows. Neither changes the border.
struct TitleBoxSettings {
  int row, column;
  ColourScheme box, after;
};
// The boxes of the warning questions and the farewell, at (12, 20): white on blue, then white
// on black; or bright white on black throughout.
inline constexpr TitleBoxSettings kColourTitleBox{12, 20, {7, 1, -1}, {7, 0, -1}};
inline constexpr TitleBoxSettings kPlainTitleBox{12, 20, {15, 0, -1}, {15, 0, -1}};

// A small double-line box around text, three rows high.
void DrawTitleBox(Console& console, std::string_view text, const TitleBoxSettings& settings);

// The colours of a screen when the colour setting is on; every screen is bright white on
// black when it is off.
inline constexpr ColourScheme kMenuScreenColours{1, 7, 7};  // blue on white
inline constexpr ColourScheme kOptionMenuColours{4, 7, 7};  // red on white
inline constexpr ColourScheme kWarningColours{7, 4, 4};     // white on red
inline constexpr ColourScheme kMonochromeColours{15, 0, 0};

// Sets the scheme's colours when colourOn, else the monochrome ones.
void SetScheme(Console& console, ColourScheme scheme, bool colourOn);

// A whole framed screen: the scheme, a cleared screen, the frame, and the title (if any)
// centred on row 3.
void DrawFramedScreen(Console& console, ColourScheme scheme, bool colourOn, std::string_view title,
                      bool dividers = true);

// The banner of every framed screen.
inline constexpr std::string_view kBanner = "Brindlewood * PERSONAL PAYABLES SYSTEM";

// The message line, where every prompt and short message stands, and the columns that
// ClearMessageLine blanks.
inline constexpr int kMessageLine = 24;
inline constexpr int kMessageColumn = 3;
inline constexpr int kMessageWidth = 75;

}  // namespace duebook
