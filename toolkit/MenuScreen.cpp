/*
 * Paints the backdrop on which RunMenu then lists the items.
 */
#include "toolkit/MenuScreen.h"

namespace duebook {

void DrawMenuScreen(Console& console, bool colourOn, const MenuScreenSettings& settings) {
  // Must come first: it clears the screen, texts included.
  DrawFramedScreen(console, settings.colours, colourOn, settings.title);
  CentreText(console, 7, settings.heading);
  CentreText(console, kMessageLine, "Choose from one of the above items");
}

}  // namespace duebook
