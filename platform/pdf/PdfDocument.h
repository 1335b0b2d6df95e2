#pragma once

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

// A PDF file of printed forms, one US letter page each, drawn with libharu: every glyph as
// text in the embedded monospaced font, 10 or 17 characters to the inch, bold where the
// printer was set to bold, so that the text can be selected and searched.
//
// The program's thread lays each form out into runs of text; a thread of the document's own
// draws them with libharu, pages in the order they came, a few pages at a time (on the
// program's thread when no thread can be started), and so goes on while the program prints
// the next forms.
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
  // Draws the pages still to be drawn, writes the file and closes it: PlatformError when any
  // of it could not be written.
  void Finish();

 private:
  // The four faces, by bold and condensed (FontIndex).
  static constexpr int kFaces = 4;
  // The bytes of a line in one face, from where its first one starts, in points from the
  // bottom left of the sheet to its baseline.
  struct TextRun {
    double left = 0;
    double baseline = 0;
    std::string bytes;
  };
  // The runs of a page by face, each face's drawn after one change of the face.
  using PageRuns = std::array<std::vector<TextRun>, kFaces>;
  // The pages the program's thread lays out before it hands them to the drawing thread, and
  // the pieces that may wait for it: the thread goes on from one to the next without waiting
  // for the program's thread to wake.
  static constexpr std::size_t kPagesAPiece = 8;
  static constexpr std::size_t kPiecesWaiting = 4;

  // Gives the pages laid out to the drawing thread, once fewer than kPiecesWaiting wait.
  void HandOver();
  // The drawing thread: draws each piece handed over until the document ends.
  void Run();
  void Draw(std::vector<PageRuns>& pages);
  void StopThread();
  // Draws what is left, writes the file and closes it; the errno of the first failure, or 0.
  int Close();

  // Drawn on by one thread at a time: the drawing thread while it runs, else the program's.
  PdfFile pdf_;
  std::string path_;
  SheetKind sheet_;
  SheetOffset offset_;
  bool closed_ = false;
  // The program's thread alone touches these.
  std::vector<PageRuns> held_;
  std::thread thread_;

  Mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<PageRuns>> pieces_ GUARDED_BY(mutex_);
  bool ending_ GUARDED_BY(mutex_) = false;
};

}  // namespace duebook
