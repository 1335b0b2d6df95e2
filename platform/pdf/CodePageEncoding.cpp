#include "platform/pdf/CodePageEncoding.h"

#include <hpdf_doc.h>
#include <hpdf_encoder.h>

#include <cstdio>
#include <cstring>

#include "platform/Cp437.h"

namespace duebook {
namespace {

constexpr unsigned kFirstCharacter = 0x20;

// libharu's own writer of a byte encoding, but naming each glyph beyond Latin-1 by its
// character's code ("uni2219"): libharu's names of some stand for two characters, and a reader
// takes the other (the bullet U+2219 for the middle dot, the Greek capital omega for the ohm sign).
HPDF_STATUS WriteEncoding(HPDF_Encoder encoder, HPDF_Stream out) {
  const auto* attr = static_cast<const HPDF_BasicEncoderAttr_Rec*>(encoder->attr);
  HPDF_STATUS status = HPDF_Stream_WriteStr(out, "/Encoding <<\012/Type /Encoding\012/BaseEncoding ");
  if (status == HPDF_OK) status = HPDF_Stream_WriteEscapeName(out, attr->base_encoding);
  if (status == HPDF_OK) status = HPDF_Stream_WriteStr(out, "\012/Differences [");
  for (unsigned code = attr->first_char; status == HPDF_OK && code <= attr->last_char; ++code) {
    if (attr->differences[code] == 0) continue;
    const HPDF_UNICODE character = attr->unicode_map[code];
    char entry[64];
    if (character <= 0xFF) {
      std::snprintf(entry, sizeof entry, "%u /%s ", code, HPDF_UnicodeToGryphName(character));
    } else {
      std::snprintf(entry, sizeof entry, "%u /uni%04X ", code, static_cast<unsigned>(character));
    }
    status = HPDF_Stream_WriteStr(out, entry);
  }
  if (status == HPDF_OK) status = HPDF_Stream_WriteStr(out, "]\012>>\012");
  return status;
}

}  // namespace

// Built on libharu's WinAnsi encoding, which names its base in the file, with every byte
// where the code page differs given as a difference.
HPDF_STATUS RegisterCodePageEncoding(HPDF_Doc doc) {
  HPDF_Encoder encoder = HPDF_BasicEncoder_New(doc->mmgr, HPDF_ENCODING_WIN_ANSI);
  if (encoder == nullptr) return HPDF_FAILD_TO_ALLOC_MEM;
  std::snprintf(encoder->name, sizeof encoder->name, "%s", kCodePageEncoding);
  auto* attr = static_cast<HPDF_BasicEncoderAttr_Rec*>(encoder->attr);
  for (unsigned code = kFirstCharacter; code <= 0xFF; ++code) {
    // Every character of the code page is in Unicode's first plane.
    const auto character =
        static_cast<HPDF_UNICODE>(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    if (attr->unicode_map[code] == character) continue;
    attr->unicode_map[code] = character;
    attr->differences[code] = 1;
    attr->has_differences = HPDF_TRUE;
  }
  attr->first_char = kFirstCharacter;
  attr->last_char = 0xFF;
  encoder->write_fn = WriteEncoding;
  return HPDF_Doc_RegisterEncoder(doc, encoder);
}

}  // namespace duebook
