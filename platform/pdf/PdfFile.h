#pragma once

#include <cairo.h>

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

  std::FILE* file_;
  int writeError_ = 0;
  cairo_surface_t* surface_;
};

}  // namespace duebook
