#pragma once

#include <string>

namespace duebook {

// DejaVu Sans Mono (Debian's fonts-dejavu-core), regular and bold, found through fontconfig. It
// has a glyph for every byte of code page 437, and a PDF embeds the glyphs it uses, so the file
// shows the same on any machine.
class MonospacedFont {
 public:
  static constexpr const char* kFamily = "DejaVu Sans Mono";

  // PlatformError(DeviceUnavailable) when the font is not installed: fontconfig would otherwise
  // hand over another font, whose glyphs may be missing or of another width. The same when a
  // face's file cannot be read (gone since fontconfig listed it): a PDF could not embed it.
  MonospacedFont();

  // The TrueType file of the face in that weight.
  const std::string& File(bool bold) const { return bold ? bold_ : regular_; }

 private:
  static std::string Find(int weight);

  std::string regular_;
  std::string bold_;
};

}  // namespace duebook
