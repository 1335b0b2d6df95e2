#include "platform/pdf/SheetLayout.h"

namespace duebook {
namespace {

constexpr double kLeftMargin = kPointsPerInch / 4;
constexpr double kPlainTopMargin = kPointsPerInch / 4;
constexpr int kPlainLines = 64;

// The continuous check form as a check run fills it: 42 lines a check, the run's three lines
// of feed and the voucher's 21 above the check's own lines, which start at row 24.
constexpr int kCheckFormLines = 42;
constexpr int kFirstCheckRow = 24;

// Common top-check laser stock: the check is the top 3 1/2 inches of the sheet, a stub below
// it to 7 inches, a second stub to the foot. Row 25 at the top edge puts the payer's first
// line at 1/2 inch, the date and amount at 1 1/2 and the payee at 2 inches: the windows of a
// double-window envelope, clear of the bank's code line at the check's foot.
constexpr int kCheckTopRow = 25;
constexpr double kStubTop = 3.5 * kPointsPerInch;
// The voucher's first line (row 3) half a line above the perforation, so that its printed
// lines keep 1/12 inch from both perforations.
constexpr double kVoucherFirstRow = 3.5;

}  // namespace

FormSize FormSizeOf(SheetKind kind) {
  return {.lines = kind == SheetKind::kCheckStock ? kCheckFormLines : kPlainLines};
}

LinePlace PlaceOfLine(SheetKind kind, int row, SheetOffset offset) {
  if (kind == SheetKind::kPlainPaper) {
    return {kLeftMargin, kPlainTopMargin + row * kLineHeight};
  }
  const double top = row >= kFirstCheckRow ? (row - kCheckTopRow) * kLineHeight
                                           : kStubTop + (row - kVoucherFirstRow) * kLineHeight;
  return {kLeftMargin + offset.right, top + offset.down};
}

}  // namespace duebook
