#pragma once

#include <hpdf.h>

namespace duebook {

// The name under which RegisterCodePageEncoding gives a document's fonts the encoding of code
// page 437.
inline constexpr const char* kCodePageEncoding = "CP437";

// Gives doc an encoding of one byte a character in which every byte from the blank up is the
// character of code page 437, so that a form's bytes go into the file as they are, and a
// reader of the file takes each as that character. libharu's error when it cannot make it.
HPDF_STATUS RegisterCodePageEncoding(HPDF_Doc doc);

}  // namespace duebook
