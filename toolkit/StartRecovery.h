#pragma once

#include <string>
#include <vector>

namespace duebook {

class Console;

// What every program does at its start, inside its error trap and before it opens a data file,
// so that a run cut short anywhere is put right before anything reads the files
// (RecoverDataFiles); the checks of a check run cut short that may have been printed without
// their bills recorded as paid are then named on a screen of their own (ShowUnrecordedChecks).
void RecoverCutShortRuns(Console& console);

// The screen that names those checks (their check numbers as stored), until a key is pressed.
void ShowUnrecordedChecks(Console& console, const std::vector<std::string>& checkNumbers);

}  // namespace duebook
