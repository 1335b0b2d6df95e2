#pragma once

#include <cairo.h>
#include <sys/types.h>

#include <cstdio>

namespace duebook {

// A US letter PDF surface that cairo writes into an open file: the one place a PDF of the
// system is written, synced and closed. Draw on Surface() between construction and Finish.
class PdfFile {
 public:
  // Takes file over; it is closed by Finish (or the destructor).
  explicit PdfFile(std::FILE* file);
  ~PdfFile() { Finish(); }
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  cairo_surface_t* Surface() const { return surface_; }

  // Ends the surface, then flushes, syncs and closes the file: the errno of the first failure
  // of any write or of these steps (EIO for a failure of cairo's own), or 0. Once called, later
  // calls return the same. Every cairo_t drawing on the surface must be destroyed first.
  int Finish();

 private:
  static cairo_status_t WriteBytes(void* self, const unsigned char* data, unsigned int length);
  // Has the system start writing to the disk what the file holds beyond what it was last
  // asked to; the errno of a write that failed, or 0.
  int StartWriteBack();

  // How much of a file is written before the system is asked to start writing it to the
  // disk, so that the sync at the end waits for little more than the last of it.
  static constexpr off_t kWriteBackBytes = 2 << 20;

  std::FILE* file_;
  int writeError_ = 0;
  // The bytes written to the file, and how many of them the system was asked to write back.
  off_t written_ = 0;
  off_t writtenBack_ = 0;
  cairo_surface_t* surface_;
};

}  // namespace duebook
