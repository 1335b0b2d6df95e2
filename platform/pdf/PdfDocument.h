#pragma once

#include <cairo.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/pdf/MonospacedFont.h"
#include "platform/pdf/PdfFile.h"
#include "platform/pdf/PrinterCodes.h"
#include "platform/pdf/SheetLayout.h"

namespace duebook {

// A PDF file of printed forms, one US letter page each, drawn with cairo's PDF surface: every
// glyph as text in the embedded monospaced font, 10 or 17 characters to the inch, bold where
// the printer was set to bold, so that the text can be selected and searched.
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
  // Ends the file and closes it: PlatformError when any of it could not be written.
  void Finish();

 private:
  // One of the four faces (by bold and condensed): the face scaled so that its advance is one
  // character of the pitch, and the glyph of every byte of code page 437, found once for the
  // document; the glyphs of the page being drawn, which go to cairo in one call.
  struct Face {
    cairo_scaled_font_t* scaled = nullptr;
    std::array<unsigned long, 256> glyphs{};
    std::vector<cairo_glyph_t> page;
  };


  void DrawPage(Face& face);
  // Ends the surface and closes the file; the errno of the first failure, or 0.
  int Close();

  PdfFile pdf_;
  std::string path_;
  SheetKind sheet_;
  SheetOffset offset_;
  cairo_t* cairo_;
  std::array<Face, 4> faces_;
};

}  // namespace duebook
