#pragma once

#include <cairo.h>

#include <memory>

namespace duebook {

// DejaVu Sans Mono (Debian's fonts-dejavu-core), regular and bold, found through fontconfig. It
// has a glyph for every byte of code page 437, and a PDF embeds the glyphs it uses, so the file
// shows the same on any machine.
class MonospacedFont {
 public:
  static constexpr const char* kFamily = "DejaVu Sans Mono";

  // PlatformError(DeviceUnavailable) when the font is not installed: fontconfig would otherwise
  // hand over another font, whose glyphs may be missing or of another width. The same when its
  // glyphs cannot be read (a font file gone since fontconfig listed it): a face without an
  // advance of its own cannot be given the width of a character.
  MonospacedFont();

  // The face in that weight scaled to characters width points across and height points tall,
  // every advance exactly width; the caller destroys it.
  cairo_scaled_font_t* Scaled(bool bold, double width, double height) const;

 private:
  struct Weight {
    std::unique_ptr<cairo_font_face_t, void (*)(cairo_font_face_t*)> face;
    // The advance of a character at size 1.
    double advance;
  };
  static Weight Load(int weight);

  Weight regular_;
  Weight bold_;
};

}  // namespace duebook
