#include "platform/pdf/MonospacedFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <string>

#include "platform/PlatformError.h"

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

// face scaled by size, with unhinted metrics, which keep every advance exactly as scaled.
cairo_scaled_font_t* ScaledBy(cairo_font_face_t* face, const cairo_matrix_t& size) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
  cairo_font_options_destroy(options);
  return scaled;
}

// The advance of "0" at size 1: every glyph's, the font being monospaced. 0 when the face's
// glyphs cannot be read.
double UnitAdvance(cairo_font_face_t* face) {
  cairo_matrix_t unit;
  cairo_matrix_init_identity(&unit);
  cairo_scaled_font_t* probe = ScaledBy(face, unit);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(probe, "0", &extents);
  cairo_scaled_font_destroy(probe);
  return extents.x_advance;
}

}  // namespace

MonospacedFont::Weight MonospacedFont::Load(int weight) {
  Weight loaded{{LoadFace(weight), cairo_font_face_destroy}, 0};
  if (!loaded.face) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        std::string("the font ") + kFamily + " for PDF printing is not installed");
  }
  loaded.advance = UnitAdvance(loaded.face.get());
  if (!std::isfinite(loaded.advance) || loaded.advance <= 0) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        std::string("the font ") + kFamily + " for PDF printing cannot be read");
  }
  return loaded;
}

MonospacedFont::MonospacedFont() : regular_(Load(FC_WEIGHT_REGULAR)), bold_(Load(FC_WEIGHT_BOLD)) {}

cairo_scaled_font_t* MonospacedFont::Scaled(bool bold, double width, double height) const {
  const Weight& weight = bold ? bold_ : regular_;
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, width / weight.advance, height);
  return ScaledBy(weight.face.get(), size);
}

}  // namespace duebook
