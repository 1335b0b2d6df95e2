#pragma once

#include <cairo.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/Mutex.h"
#include "platform/pdf/MonospacedFont.h"
#include "platform/pdf/PdfFile.h"
#include "platform/pdf/PrinterCodes.h"
#include "platform/pdf/SheetLayout.h"

namespace duebook {

// A PDF file of printed forms, one US letter page each, drawn with cairo's PDF surface: every
// glyph as text in the embedded monospaced font, 10 or 17 characters to the inch, bold where
// the printer was set to bold, so that the text can be selected and searched.
//
// The program's thread lays each form out into glyphs; a thread of the document's own draws
// them with cairo, pages in the order they came, a few pages at a time (on the program's
// thread when no thread can be started). cairo's work is most of a page's, and so it goes on
// while the program prints the next forms.
class PdfDocument {
 public:
  // Writes to file, which the document syncs and closes; path names it in messages.
  PdfDocument(std::FILE* file, std::string path, const MonospacedFont& font, SheetKind sheet,
              SheetOffset offset);
  // A document given up without Finish is finished all the same; nothing is thrown.
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  void AddPage(const PrintedForm& form);
  // Draws the pages still to be drawn, ends the file and closes it: PlatformError when any of
  // it could not be written.
  void Finish();

 private:
  // The four faces, by bold and condensed (FontIndex).
  static constexpr int kFaces = 4;
  // The glyphs of a page by face, each face's drawn in one call.
  using PageGlyphs = std::array<std::vector<cairo_glyph_t>, kFaces>;
  // The pages the program's thread lays out before it hands them to the drawing thread, and
  // the pieces that may wait for it: the thread goes on from one to the next without waiting
  // for the program's thread to wake.
  static constexpr std::size_t kPagesAPiece = 8;
  static constexpr std::size_t kPiecesWaiting = 4;

  // Gives the pages laid out to the drawing thread, once fewer than kPiecesWaiting wait.
  void HandOver();
  // The drawing thread: draws each piece handed over until the document ends.
  void Run();
  void Draw(std::vector<PageGlyphs>& pages);
  void StopThread();
  // Draws what is left, ends the surface and closes the file; the errno of the first
  // failure, or 0.
  int Close();

  PdfFile pdf_;
  std::string path_;
  SheetKind sheet_;
  SheetOffset offset_;
  // Each face scaled so that its advance is one character of the pitch, and the glyph of every
  // byte of code page 437 in it, found once for the document.
  std::array<cairo_scaled_font_t*, kFaces> scaled_{};
  std::array<std::array<unsigned long, 256>, kFaces> glyphs_{};
  // Drawn on by one thread at a time: the drawing thread while it runs, else the program's.
  cairo_t* cairo_;
  // The program's thread alone touches these.
  std::vector<PageGlyphs> held_;
  std::thread thread_;

  Mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<PageGlyphs>> pieces_ GUARDED_BY(mutex_);
  bool ending_ GUARDED_BY(mutex_) = false;
};

}  // namespace duebook
