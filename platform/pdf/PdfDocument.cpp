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
      Face& face = faces_[FontIndex(bold, condensed)];
      face.scaled = font.Scaled(bold, width, kEmHeight);
      for (int byte = 0; byte < 256; ++byte) {
        std::string text;
        AppendUtf8(text, Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(face.scaled, 0, 0, text.data(),
                                             static_cast<int>(text.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1) {
          face.glyphs[byte] = glyphs[0].index;
        }
        cairo_glyph_free(glyphs);
      }
    }
  }
}

PdfDocument::~PdfDocument() {
  Close();
}

void PdfDocument::AddPage(const PrintedForm& form) {
  cairo_set_source_rgb(cairo_, 0, 0, 0);
  for (const PlacedGlyph& placed : form) {
    Face& face = faces_[FontIndex(placed.bold, placed.condensed)];
    const LinePlace line = PlaceOfLine(sheet_, placed.row, offset_);
    face.page.push_back({face.glyphs[placed.byte],
                         line.left + placed.position * kPointsPerInch / kPositionsPerInch,
                         line.top + kBaseline});
  }
  for (Face& face : faces_) DrawPage(face);
  cairo_show_page(cairo_);
}

// The face's glyphs of the page in one call: cairo then places them one after another, each at
// its own place, and the text a reader takes from the file is the font's character of each.
void PdfDocument::DrawPage(Face& face) {
  if (face.page.empty()) return;
  cairo_set_scaled_font(cairo_, face.scaled);
  cairo_show_glyphs(cairo_, face.page.data(), static_cast<int>(face.page.size()));
  face.page.clear();
}

int PdfDocument::Close() {
  if (cairo_ != nullptr) {
    cairo_destroy(std::exchange(cairo_, nullptr));
    for (Face& face : faces_) cairo_scaled_font_destroy(face.scaled);
  }
  return pdf_.Finish();
}

void PdfDocument::Finish() {
  const int error = Close();
  if (error != 0) ThrowFromErrno(error, "write " + path_);
}

}  // namespace duebook
