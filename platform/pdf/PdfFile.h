#pragma once

#include <hpdf.h>
#include <sys/types.h>

#include <array>
#include <cstdio>

#include "platform/pdf/MonospacedFont.h"

namespace duebook {

// A PDF document of US letter pages that libharu builds and that is written into an open file
// at its end: the one place a PDF of the system is written, synced and closed. Its text is in
// the monospaced font, embedded, in the encoding of code page 437, so that bytes of the code
// page are shown as they are. Draw on the pages of AddPage between construction and Finish,
// one thread at a time.
class PdfFile {
 public:
  // Takes file over; it is closed by Finish (or the destructor). std::bad_alloc when libharu
  // cannot start a document.
  PdfFile(std::FILE* file, const MonospacedFont& font);
  ~PdfFile() { Finish(); }
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // A new page, after the others; its origin is at the bottom left, as in PDF.
  HPDF_Page AddPage();
  // Sets page's text to the face in that weight, characters width points across and height
  // points tall. Between HPDF_Page_BeginText and HPDF_Page_EndText.
  void SetFace(HPDF_Page page, bool bold, double width, double height);

  // Writes the document into the file, then flushes, syncs and closes it: the errno of the
  // first failure of any write or of these steps (EIO for a failure of libharu's own, in the
  // drawing as in the writing), or 0. Once called, later calls return the same.
  int Finish();

 private:
  static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* self);
  // The document into the file; the errno of a write that failed, or 0.
  int WriteDocument();
  int WriteBytes(const HPDF_BYTE* data, std::size_t length);
  // Has the system start writing to the disk what the file holds beyond what it was last
  // asked to; the errno of a write that failed, or 0.
  int StartWriteBack();

  // How much of a file is written before the system is asked to start writing it to the
  // disk, so that the sync at the end waits for little more than the last of it.
  static constexpr off_t kWriteBackBytes = 2 << 20;

  std::FILE* file_;
  const MonospacedFont& font_;
  HPDF_Doc doc_;
  // Each weight's font, loaded at its first use so that a file embeds only the faces it
  // shows, and its advance at size 1.
  std::array<HPDF_Font, 2> faces_{};
  std::array<double, 2> advances_{};
  bool failed_ = false;
  int writeError_ = 0;
  // The bytes written to the file, and how many of them the system was asked to write back.
  off_t written_ = 0;
  off_t writtenBack_ = 0;
};

}  // namespace duebook
