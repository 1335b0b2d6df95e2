#include "platform/pdf/PdfFile.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/pdf/SheetLayout.h"

namespace duebook {

PdfFile::PdfFile(std::FILE* file)
    : file_(file),
      surface_(cairo_pdf_surface_create_for_stream(WriteBytes, this, kSheetWidth, kSheetHeight)) {}

cairo_status_t PdfFile::WriteBytes(void* self, const unsigned char* data, unsigned int length) {
  auto* pdf = static_cast<PdfFile*>(self);
  if (pdf->writeError_ != 0) return CAIRO_STATUS_WRITE_ERROR;
  errno = 0;
  if (std::fwrite(data, 1, length, pdf->file_) != length) {
    pdf->writeError_ = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  pdf->written_ += length;
  if (pdf->written_ - pdf->writtenBack_ >= kWriteBackBytes &&
      (pdf->writeError_ = pdf->StartWriteBack()) != 0) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Only a hint to the system: where it cannot start early, the sync at the end still writes
// the whole file and reports what failed.
int PdfFile::StartWriteBack() {
  if (std::fflush(file_) != 0) return errno;
  ::sync_file_range(::fileno(file_), writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
  writtenBack_ = written_;
  return 0;
}

int PdfFile::Finish() {
  if (surface_ == nullptr) return writeError_;
  cairo_surface_t* surface = std::exchange(surface_, nullptr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (std::fflush(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (::fsync(::fileno(file_)) != 0 && writeError_ == 0) writeError_ = errno;
  if (std::fclose(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (status != CAIRO_STATUS_SUCCESS && writeError_ == 0) writeError_ = EIO;
  return writeError_;
}

}  // namespace duebook
