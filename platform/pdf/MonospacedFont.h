#pragma once

#include <cairo.h>

namespace duebook {

// DejaVu Sans Mono (Debian's fonts-dejavu-core), regular and bold, found through fontconfig. It
// has a glyph for every byte of code page 437, and a PDF embeds the glyphs it uses, so the file
// shows the same on any machine.
class MonospacedFont {
 public:
  static constexpr const char* kFamily = "DejaVu Sans Mono";

  // PlatformError(DeviceUnavailable) when the font is not installed: fontconfig would otherwise
  // hand over another font, whose glyphs may be missing or of another width.
  MonospacedFont();
  ~MonospacedFont();
  MonospacedFont(const MonospacedFont&) = delete;
  MonospacedFont& operator=(const MonospacedFont&) = delete;

  cairo_font_face_t* Face(bool bold) const { return bold ? bold_ : regular_; }

 private:
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
};

}  // namespace duebook
