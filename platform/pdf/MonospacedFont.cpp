#include "platform/pdf/MonospacedFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/PlatformError.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes of its configuration as it first reads it (frames of its own
// only); the leak check of a sanitized build would otherwise fail every program that prints a
// PDF.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace duebook {
namespace {

// The installed face of the family in that weight; nullptr when fontconfig finds only others.
cairo_font_face_t* LoadFace(int weight) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(MonospacedFont::kFamily));
  FcPatternAddInteger(wanted, FC_WEIGHT, weight);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (found == nullptr) return nullptr;
  FcChar8* family = nullptr;
  cairo_font_face_t* face = nullptr;
  if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(family)) == MonospacedFont::kFamily) {
    face = cairo_ft_font_face_create_for_pattern(found);
  }
  FcPatternDestroy(found);
  return face;
}

}  // namespace

MonospacedFont::MonospacedFont()
    : regular_(LoadFace(FC_WEIGHT_REGULAR)), bold_(LoadFace(FC_WEIGHT_BOLD)) {
  if (regular_ == nullptr || bold_ == nullptr) {
    if (regular_ != nullptr) cairo_font_face_destroy(regular_);
    if (bold_ != nullptr) cairo_font_face_destroy(bold_);
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        std::string("the font ") + kFamily + " for PDF printing is not installed");
  }
}

MonospacedFont::~MonospacedFont() {
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
}

}  // namespace duebook
