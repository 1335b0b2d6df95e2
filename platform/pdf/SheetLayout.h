#pragma once

#include "platform/pdf/PrinterCodes.h"

namespace duebook {

// The sheets a PDF's pages stand for: US letter, in points (1/72 inch) from the top left.
inline constexpr double kPointsPerInch = 72;
inline constexpr double kSheetWidth = 8.5 * kPointsPerInch;
inline constexpr double kSheetHeight = 11 * kPointsPerInch;
inline constexpr double kLineHeight = kPointsPerInch / 6;

// Plain paper takes a form of 64 lines from 1/4 inch below the top; check stock takes one
// check of the continuous check form (42 lines) a sheet.
enum class SheetKind { kPlainPaper, kCheckStock };

// How far the user moves the print on check stock to meet the stationery, in points.
struct SheetOffset {
  double right = 0;
  double down = 0;
};

// The top left corner of a form's line on the sheet.
struct LinePlace {
  double left = 0;
  double top = 0;
};

FormSize FormSizeOf(SheetKind kind);

// Where row (from 0) of a form lands. On check stock the check comes first: the check part of
// the continuous form goes to the top third of the sheet and its voucher to the stub below,
// both moved by offset.
LinePlace PlaceOfLine(SheetKind kind, int row, SheetOffset offset);

}  // namespace duebook
