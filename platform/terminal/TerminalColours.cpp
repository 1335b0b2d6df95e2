#include "platform/terminal/TerminalColours.h"

#include <ncurses.h>

#include <array>

namespace duebook {
namespace {

// PC colour order: black, blue, green, cyan, red, magenta, brown, white.
constexpr std::array<short, 8> kDarkColours = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                               COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                               COLOR_YELLOW, COLOR_WHITE};

int PaletteSize(ColourDepth depth) {
  return depth == ColourDepth::kSixteen ? 16 : 8;
}

// Pairs are numbered by their curses colours. At depth kEight pair 0 is fixed as white on
// black, so that combination and black on black swap numbers; at kSixteen pair 0 is left
// alone (it means the terminal's own default colours) and every pair is set explicitly.
short PairNumber(short foreground, short background, ColourDepth depth) {
  const int size = PaletteSize(depth);
  int number = background * size + foreground;
  if (depth == ColourDepth::kSixteen) return static_cast<short>(number + 1);
  const int whiteOnBlack = COLOR_BLACK * size + COLOR_WHITE;
  if (number == whiteOnBlack) {
    number = 0;
  } else if (number == 0) {
    number = whiteOnBlack;
  }
  return static_cast<short>(number);
}

}  // namespace

ColourDepth ColourDepthFor(bool hasColours, int colours, int colourPairs) {
  if (!hasColours || colours < 8 || colourPairs < 64) return ColourDepth::kNone;
  if (colours >= 16 && colourPairs > 256) return ColourDepth::kSixteen;
  return ColourDepth::kEight;
}

short CursesColourOf(int pcColour) {
  const short dark = kDarkColours[static_cast<std::size_t>(pcColour & 7)];
  return static_cast<short>((pcColour & 8) != 0 ? dark + 8 : dark);
}

CellStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 15;
  const int background = attribute >> 4;
  const unsigned bold = (foreground & 8) != 0 ? static_cast<unsigned>(A_BOLD) : 0u;
  switch (depth) {
    case ColourDepth::kNone:
      return {0, bold | ((background & 7) != 0 ? static_cast<unsigned>(A_REVERSE) : 0u)};
    case ColourDepth::kEight:
      return {PairNumber(CursesColourOf(foreground & 7), CursesColourOf(background & 7), depth),
              bold};
    case ColourDepth::kSixteen:
      break;
  }
  return {PairNumber(CursesColourOf(foreground), CursesColourOf(background), depth), 0};
}

std::vector<ColourPair> PairsFor(ColourDepth depth) {
  std::vector<ColourPair> pairs;
  if (depth == ColourDepth::kNone) return pairs;
  const int size = PaletteSize(depth);
  for (short background = 0; background < size; ++background) {
    for (short foreground = 0; foreground < size; ++foreground) {
      const short number = PairNumber(foreground, background, depth);
      if (number != 0) pairs.push_back({number, foreground, background});
    }
  }
  return pairs;
}

}  // namespace duebook
