#pragma once

#include <cstdint>
#include <vector>

namespace duebook {

// How many colours the terminal can show us, which decides how the 16 PC colours are drawn.
enum class ColourDepth {
  kNone,     // no colours: a coloured background shows as reverse video, bright text as bold
  kEight,    // 8 colours and 64 pairs: bright foregrounds drawn bold, backgrounds dimmed
  kSixteen,  // 16 colours or more and at least 257 pairs: every PC colour exactly
};

ColourDepth ColourDepthFor(bool hasColours, int colours, int colourPairs);

// The curses colour numbers of the PC colour 0-15: the eight dark ones in the curses order,
// then the bright ones eight places on (used only where the terminal has 16 colours).
short CursesColourOf(int pcColour);

// What curses is told for one cell: its colour pair and its extra attributes (A_BOLD, A_REVERSE).
struct CellStyle {
  short pair = 0;
  unsigned attributes = 0;
  bool operator==(const CellStyle&) const = default;
};

// The style of a PC attribute byte (background in the high nibble).
CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

struct ColourPair {
  short number;
  short foreground;
  short background;
};

// Every pair StyleOf can name, to be given to init_pair once at start; pair 0 is never in the
// list (curses fixes it; at depth kEight it is white on black, see assume_default_colors).
std::vector<ColourPair> PairsFor(ColourDepth depth);

}  // namespace duebook
