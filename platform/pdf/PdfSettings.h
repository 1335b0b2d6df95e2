#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/SheetLayout.h"

namespace duebook {

// The PDF destination of the printer, as the environment sets it:
//   DUEBOOK_PRINT_TO=pdf            each print job becomes a PDF file in the data folder;
//   DUEBOOK_CHECK_OFFSET="X,Y"      checks moved X to the right and Y down, each a number with
//                                   "in" or "mm" ("0.1in,-2mm"), at most an inch either way;
//   DUEBOOK_PDF_COMMAND="lp -d hp"  each PDF handed to that command, its path the last argument,
//                                   and removed once the command has taken it.
struct PdfSettings {
  bool enabled = false;
  SheetOffset checkOffset;
  // The print command's words; empty keeps the files.
  std::vector<std::string> command;
  // The PDF module's file (PdfModule.h); empty for the one of the running binary.
  std::string module;
};

// PlatformError(DeviceUnavailable), naming the variable, for a value that cannot be used; the
// offset and the command are read only when the PDF destination is on.
PdfSettings PdfSettingsFromEnvironment();

// The offset of DUEBOOK_CHECK_OFFSET in points; std::invalid_argument saying what is wrong.
SheetOffset ParseCheckOffset(std::string_view text);

// The words of a command line, split at blanks and tabs. No shell reads them, so quotes and
// other shell characters are plain characters of a word.
std::vector<std::string> CommandWords(std::string_view text);

}  // namespace duebook
