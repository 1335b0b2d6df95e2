#include "platform/pdf/PdfDocument.h"

#include <cairo-pdf.h>
#include <unistd.h>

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
    : file_(file),
      path_(std::move(path)),
      sheet_(sheet),
      offset_(offset),
      surface_(cairo_pdf_surface_create_for_stream(WriteBytes, this, kSheetWidth, kSheetHeight)),
      cairo_(cairo_create(surface_)) {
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

cairo_status_t PdfDocument::WriteBytes(void* self, const unsigned char* data, unsigned int length) {
  auto* document = static_cast<PdfDocument*>(self);
  if (document->writeError_ != 0) return CAIRO_STATUS_WRITE_ERROR;
  errno = 0;
  if (std::fwrite(data, 1, length, document->file_) != length) {
    document->writeError_ = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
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
  if (cairo_ == nullptr) return writeError_;
  cairo_destroy(std::exchange(cairo_, nullptr));
  for (cairo_scaled_font_t*& scaled : scaledFonts_) cairo_scaled_font_destroy(scaled);
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  if (std::fflush(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (::fsync(::fileno(file_)) != 0 && writeError_ == 0) writeError_ = errno;
  if (std::fclose(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (status != CAIRO_STATUS_SUCCESS && writeError_ == 0) writeError_ = EIO;
  return writeError_;
}

void PdfDocument::Finish() {
  const int error = Close();
  if (error != 0) ThrowFromErrno(error, "write " + path_);
}

}  // namespace duebook
