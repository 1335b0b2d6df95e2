/*
 * Reads the configuration on each call, so a changed colour setting shows on the next report
 * screen.
 */
#include "paylist/ReportScreens.h"

namespace duebook {

void DrawReportScreen(PayListProgram& program, std::string_view title) {
  const bool colourOn = program.ReadConfig().ColourOn();
  DrawFramedScreen(program.console, kPaylistReportColours, colourOn, title);
}

}  // namespace duebook
