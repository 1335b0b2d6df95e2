#include "platform/pdf/PdfDocument.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/Cp437.h"
#include "platform/PlatformError.h"
#include "platform/QuietThread.h"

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

// Whether a glyph is one blank after the glyph before it, on its line and in its face.
bool OneBlankAfter(const PlacedGlyph& before, const PlacedGlyph& glyph) {
  const int width = glyph.condensed ? kCondensedWidth : kNormalWidth;
  return before.row == glyph.row && before.bold == glyph.bold &&
         before.condensed == glyph.condensed && glyph.position == before.position + 2 * width;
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
      const int index = FontIndex(bold, condensed);
      scaled_[index] = font.Scaled(bold, width, kEmHeight);
      for (int byte = 0; byte < 256; ++byte) {
        std::string text;
        AppendUtf8(text, Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(scaled_[index], 0, 0, text.data(),
                                             static_cast<int>(text.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1) {
          glyphs_[index][byte] = glyphs[0].index;
        }
        cairo_glyph_free(glyphs);
      }
    }
  }
  cairo_set_source_rgb(cairo_, 0, 0, 0);
}

PdfDocument::~PdfDocument() {
  Close();
}

// A blank between two words is drawn as the face's space: cairo goes on with the run of
// glyphs, where a gap would cost it a move within the line, which is far dearer than a glyph.
void PdfDocument::AddPage(const PrintedForm& form) {
  PageGlyphs& page = held_.emplace_back();
  const PlacedGlyph* before = nullptr;
  for (const PlacedGlyph& placed : form) {
    const int index = FontIndex(placed.bold, placed.condensed);
    const LinePlace line = PlaceOfLine(sheet_, placed.row, offset_);
    const double top = line.top + kBaseline;
    auto leftOf = [&line](int position) {
      return line.left + position * kPointsPerInch / kPositionsPerInch;
    };
    if (before != nullptr && OneBlankAfter(*before, placed)) {
      const int width = placed.condensed ? kCondensedWidth : kNormalWidth;
      page[index].push_back({glyphs_[index][' '], leftOf(before->position + width), top});
    }
    page[index].push_back({glyphs_[index][placed.byte], leftOf(placed.position), top});
    before = &placed;
  }
  if (held_.size() >= kPagesAPiece) HandOver();
}

void PdfDocument::HandOver() {
  MutexLock lock(mutex_);
  while (pieces_.size() >= kPiecesWaiting) lock.Wait(changed_);
  if (!thread_.joinable()) {
    try {
      thread_ = StartQuietThread([this] { Run(); });
    } catch (const std::system_error&) {
      lock.Unlock();
      Draw(held_);
      return;
    }
  }
  pieces_.push_back(std::exchange(held_, {}));
  lock.Unlock();
  changed_.notify_all();
}

void PdfDocument::Run() {
  MutexLock lock(mutex_);
  for (;;) {
    while (pieces_.empty() && !ending_) lock.Wait(changed_);
    if (pieces_.empty()) return;
    std::vector<PageGlyphs> piece = std::move(pieces_.front());
    pieces_.pop_front();
    lock.Unlock();
    changed_.notify_all();
    Draw(piece);
    lock.Lock();
  }
}

// Each face's glyphs of a page in one call: cairo then places them one after another, each at
// its own place, and the text a reader takes from the file is the font's character of each.
void PdfDocument::Draw(std::vector<PageGlyphs>& pages) {
  for (const PageGlyphs& page : pages) {
    for (int index = 0; index < kFaces; ++index) {
      if (page[index].empty()) continue;
      cairo_set_scaled_font(cairo_, scaled_[index]);
      cairo_show_glyphs(cairo_, page[index].data(), static_cast<int>(page[index].size()));
    }
    cairo_show_page(cairo_);
  }
  pages.clear();
}

// The thread draws every piece still waiting before it ends.
void PdfDocument::StopThread() {
  if (!thread_.joinable()) return;
  {
    MutexLock lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

int PdfDocument::Close() {
  if (cairo_ != nullptr) {
    if (!held_.empty()) HandOver();
    StopThread();
    cairo_destroy(std::exchange(cairo_, nullptr));
    for (cairo_scaled_font_t* scaled : scaled_) cairo_scaled_font_destroy(scaled);
  }
  return pdf_.Finish();
}

void PdfDocument::Finish() {
  const int error = Close();
  if (error != 0) ThrowFromErrno(error, "write " + path_);
}

}  // namespace duebook
