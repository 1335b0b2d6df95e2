/*
 * Looks up the font files through fontconfig and turns an unusable result into a PlatformError.
 * Both faces are resolved in the constructor, so an object that exists has a path for each.
 */
#include "platform/pdf/MonospacedFont.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "platform/PlatformError.h"

namespace duebook {
namespace {

// The file of the installed face of the family in that weight; "" when fontconfig finds only
// others.
std::string FileOfFace(int weight) {
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(MonospacedFont::kFamily));
  FcPatternAddInteger(wanted, FC_WEIGHT, weight);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  // The configuration's rules and then the defaults complete the pattern, as FcFontMatch expects
  // before it compares fonts.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (found == nullptr) return "";
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  std::string path;
  // A match is only the nearest font, so its family is compared with the wanted one. Both strings
  // belong to found, hence the copy into path before found is destroyed.
  if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(family)) == MonospacedFont::kFamily &&
      FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(found);
  return path;
}

}  // namespace

std::string MonospacedFont::Find(int weight) {
  std::string file = FileOfFace(weight);
  if (file.empty()) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        std::string("the font ") + kFamily + " for PDF printing is not installed");
  }
  // The path comes from fontconfig's list, so the file itself is tested here.
  if (::access(file.c_str(), R_OK) != 0) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        std::string("the font ") + kFamily + " for PDF printing cannot be read");
  }
  return file;
}

MonospacedFont::MonospacedFont() : regular_(Find(FC_WEIGHT_REGULAR)), bold_(Find(FC_WEIGHT_BOLD)) {}

}  // namespace duebook
