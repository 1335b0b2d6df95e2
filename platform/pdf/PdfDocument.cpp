#include "platform/pdf/PdfDocument.h"

#include <cerrno>
#include <utility>

#include "platform/Cp437.h"
#include "platform/PlatformError.h"

namespace duebook {
namespace {

// The glyphs' height: a little short of the line, so that no two lines touch, while the box
// characters still join from line to line.
constexpr double kEmHeight = 11;
// From the top of a line to the baseline of its text.
constexpr double kBaseline = 9.5;

int FontIndex(bool bold, bool condensed) {
  return (bold ? 2 : 0) + (condensed ? 1 : 0);
}

}  // namespace

PdfDocument::PdfDocument(std::FILE* file, std::string path, const MonospacedFont& font,
                         SheetKind sheet, SheetOffset offset)
    : pdf_(file),
      path_(std::move(path)),
      sheet_(sheet),
      offset_(offset),
      cairo_(cairo_create(pdf_.Surface())) {
  for (bool bold : {false, true}) {
    for (bool condensed : {false, true}) {
      const double width = kPointsPerInch * (condensed ? kCondensedWidth : kNormalWidth) /
                           static_cast<double>(kPositionsPerInch);
      scaledFonts_[FontIndex(bold, condensed)] = font.Scaled(bold, width, kEmHeight);
    }
  }
}

PdfDocument::~PdfDocument() {
  Close();
}

void PdfDocument::SelectFont(bool bold, bool condensed) {
  cairo_set_scaled_font(cairo_, scaledFonts_[FontIndex(bold, condensed)]);
}

void PdfDocument::AddPage(const PrintedForm& form) {
  cairo_set_source_rgb(cairo_, 0, 0, 0);
  // A run is the glyphs that follow each other on one line in one font: one piece of text.
  std::size_t first = 0;
  for (std::size_t n = 1; n <= form.size(); ++n) {
    if (n < form.size()) {
      const PlacedGlyph& last = form[n - 1];
      const PlacedGlyph& next = form[n];
      const int width = last.condensed ? kCondensedWidth : kNormalWidth;
      if (next.row == last.row && next.bold == last.bold && next.condensed == last.condensed &&
          next.position == last.position + width) {
        continue;
      }
    }
    DrawRun(form, first, n);
    first = n;
  }
  cairo_show_page(cairo_);
}

void PdfDocument::DrawRun(const PrintedForm& form, std::size_t first, std::size_t end) {
  const PlacedGlyph& start = form[first];
  std::string text;
  for (std::size_t n = first; n < end; ++n) AppendUtf8(text, Cp437ToUnicode(form[n].byte));
  const LinePlace line = PlaceOfLine(sheet_, start.row, offset_);
  SelectFont(start.bold, start.condensed);
  cairo_move_to(cairo_, line.left + start.position * kPointsPerInch / kPositionsPerInch,
                line.top + kBaseline);
  cairo_show_text(cairo_, text.c_str());
}

int PdfDocument::Close() {
  if (cairo_ != nullptr) {
    cairo_destroy(std::exchange(cairo_, nullptr));
    for (cairo_scaled_font_t*& scaled : scaledFonts_) cairo_scaled_font_destroy(scaled);
  }
  return pdf_.Finish();
}

void PdfDocument::Finish() {
  const int error = Close();
  if (error != 0) ThrowFromErrno(error, "write " + path_);
}

}  // namespace duebook
