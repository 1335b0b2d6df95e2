#include "platform/pdf/PdfDocument.h"

#include <cerrno>
#include <system_error>
#include <utility>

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

int WidthOf(bool condensed) {
  return condensed ? kCondensedWidth : kNormalWidth;
}

// How many characters of its face a glyph stands after the glyph before it, on its line and
// in its face; 0 when it starts a run of its own.
int CharactersAfter(const PlacedGlyph& before, const PlacedGlyph& glyph) {
  const int width = WidthOf(glyph.condensed);
  const int gap = glyph.position - before.position;
  if (before.row != glyph.row || before.bold != glyph.bold ||
      before.condensed != glyph.condensed || gap <= 0 || gap % width != 0) {
    return 0;
  }
  return gap / width;
}

}  // namespace

PdfDocument::PdfDocument(std::FILE* file, std::string path, const MonospacedFont& font,
                         SheetKind sheet, SheetOffset offset)
    : pdf_(file, font), path_(std::move(path)), sheet_(sheet), offset_(offset) {}

PdfDocument::~PdfDocument() {
  Close();
}

// The blanks between two words of a line go into its run as the face's spaces, so that a line
// is one string shown for each change of its face, not one for each word.
void PdfDocument::AddPage(const PrintedForm& form) {
  PageRuns& page = held_.emplace_back();
  const PlacedGlyph* before = nullptr;
  TextRun* run = nullptr;
  for (const PlacedGlyph& placed : form) {
    const int after = before != nullptr ? CharactersAfter(*before, placed) : 0;
    if (after == 0) {
      const LinePlace line = PlaceOfLine(sheet_, placed.row, offset_);
      run = &page[FontIndex(placed.bold, placed.condensed)].emplace_back(TextRun{
          .left = line.left + placed.position * kPointsPerInch / kPositionsPerInch,
          .baseline = kSheetHeight - line.top - kBaseline,
          .bytes = {}});
    } else {
      run->bytes.append(static_cast<std::size_t>(after - 1), ' ');
    }
    run->bytes += static_cast<char>(placed.byte);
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
    std::vector<PageRuns> piece = std::move(pieces_.front());
    pieces_.pop_front();
    lock.Unlock();
    changed_.notify_all();
    Draw(piece);
    lock.Lock();
  }
}

void PdfDocument::Draw(std::vector<PageRuns>& pages) {
  for (const PageRuns& runs : pages) {
    HPDF_Page page = pdf_.AddPage();
    HPDF_Page_BeginText(page);
    for (int index = 0; index < kFaces; ++index) {
      if (runs[index].empty()) continue;
      const bool condensed = (index & 1) != 0;
      pdf_.SetFace(page, index >= 2,
                   kPointsPerInch * WidthOf(condensed) / static_cast<double>(kPositionsPerInch),
                   kEmHeight);
      for (const TextRun& run : runs[index]) {
        HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(run.left),
                          static_cast<HPDF_REAL>(run.baseline), run.bytes.c_str());
      }
    }
    HPDF_Page_EndText(page);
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
  if (!closed_) {
    closed_ = true;
    if (!held_.empty()) HandOver();
    StopThread();
  }
  return pdf_.Finish();
}

void PdfDocument::Finish() {
  const int error = Close();
  if (error != 0) ThrowFromErrno(error, "write " + path_);
}

}  // namespace duebook
