#include "platform/pdf/PdfFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>
#include <utility>

#include "platform/pdf/CodePageEncoding.h"
#include "platform/pdf/SheetLayout.h"

namespace duebook {

PdfFile::PdfFile(std::FILE* file, const MonospacedFont& font)
    : file_(file), font_(font), doc_(HPDF_New(OnError, this)) {
  if (doc_ == nullptr) {
    std::fclose(file_);
    throw std::bad_alloc();
  }
  HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
  if (RegisterCodePageEncoding(doc_) != HPDF_OK) failed_ = true;
}

// libharu reports every failure here as well as in the value it returns; the document is
// then not to be trusted, and Finish fails. The end of its stream, read out, is no failure.
void PdfFile::OnError(HPDF_STATUS error, HPDF_STATUS, void* self) {
  if (error != HPDF_STREAM_EOF) static_cast<PdfFile*>(self)->failed_ = true;
}

HPDF_Page PdfFile::AddPage() {
  HPDF_Page page = HPDF_AddPage(doc_);
  HPDF_Page_SetWidth(page, kSheetWidth);
  HPDF_Page_SetHeight(page, kSheetHeight);
  return page;
}

void PdfFile::SetFace(HPDF_Page page, bool bold, double width, double height) {
  HPDF_Font& face = faces_[bold ? 1 : 0];
  double& advance = advances_[bold ? 1 : 0];
  if (face == nullptr) {
    const char* name = HPDF_LoadTTFontFromFile(doc_, font_.File(bold).c_str(), HPDF_TRUE);
    face = name != nullptr ? HPDF_GetFont(doc_, name, kCodePageEncoding) : nullptr;
    // In thousandths of the size; every glyph's, the font being monospaced.
    advance = face != nullptr ? HPDF_Font_GetUnicodeWidth(face, '0') / 1000.0 : 0;
    if (face == nullptr || advance <= 0) {
      failed_ = true;
      return;
    }
  }
  HPDF_Page_SetFontAndSize(page, face, static_cast<HPDF_REAL>(height));
  HPDF_Page_SetHorizontalScalling(page, static_cast<HPDF_REAL>(100 * width / (advance * height)));
}

int PdfFile::WriteBytes(const HPDF_BYTE* data, std::size_t length) {
  errno = 0;
  if (std::fwrite(data, 1, length, file_) != length) return errno != 0 ? errno : EIO;
  written_ += static_cast<off_t>(length);
  if (written_ - writtenBack_ >= kWriteBackBytes) return StartWriteBack();
  return 0;
}

// Only a hint to the system: where it cannot start early, the sync at the end still writes
// the whole file and reports what failed.
int PdfFile::StartWriteBack() {
  if (std::fflush(file_) != 0) return errno;
  ::sync_file_range(::fileno(file_), writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
  writtenBack_ = written_;
  return 0;
}

// libharu puts the whole file into a stream of its own, which is read out a piece at a time.
int PdfFile::WriteDocument() {
  if (failed_ || HPDF_SaveToStream(doc_) != HPDF_OK || failed_) return EIO;
  HPDF_ResetStream(doc_);
  static constexpr HPDF_UINT32 kPiece = 64 << 10;
  auto piece = std::make_unique_for_overwrite<HPDF_BYTE[]>(kPiece);
  for (;;) {
    HPDF_UINT32 length = kPiece;
    const HPDF_STATUS status = HPDF_ReadFromStream(doc_, piece.get(), &length);
    if (const int error = WriteBytes(piece.get(), length); error != 0) return error;
    if (status == HPDF_STREAM_EOF || length == 0) return 0;
    if (status != HPDF_OK) return EIO;
  }
}

int PdfFile::Finish() {
  if (doc_ == nullptr) return writeError_;
  writeError_ = WriteDocument();
  HPDF_Free(std::exchange(doc_, nullptr));
  if (std::fflush(file_) != 0 && writeError_ == 0) writeError_ = errno;
  if (::fsync(::fileno(file_)) != 0 && writeError_ == 0) writeError_ = errno;
  if (std::fclose(file_) != 0 && writeError_ == 0) writeError_ = errno;
  return writeError_;
}

}  // namespace duebook
