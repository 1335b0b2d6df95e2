#pragma once

#include <string_view>

#include "toolkit/ScreenText.h"

namespace duebook {

// Where a message stands: at (row, column), or centred on row when column is 0.
struct MessagePlace {
  int row;
  int column;
};

// How a program's vendor display screen is laid out.
struct VendorDisplaySettings {
  // Set in colour mode only; without colour the screen keeps the colours it has. A border of
  // -1 leaves the border as it is.
  ColourScheme colours;
  // "FILE#:" and the record number on row 5, the field headings on row 8 and the fields on
  // rows 9 to 17; without it the headings stand on row 5 and the fields on rows 6 to 14.
  bool showsFileNumber;
};

// What a lookup left for its caller: the words the programs test ("found", "notfound",
// "nodata"), or nothing yet.
enum class FoundFlag { kUnset, kFound, kNotFound, kNoData };

// The details in which the three programs' copies of the vendor lookup and display differ.
struct VendorLookupSettings {
  MessagePlace reading;               // "Reading Vendor Data"
  MessagePlace comparing;             // "Comparing <target> --> <number>", for every record scanned
  std::string_view emptyFileMessage;  // at (24, 3), when the file holds no record
  bool resetsFoundFlag;               // foundFlag is unset when the scan starts
  // What foundFlag holds after a scan without a match or a rejected match.
  FoundFlag missFlag;
  bool emptyFileIsMiss;  // an empty file sets missFlag too; otherwise it leaves foundFlag
  // After a miss or a rejected match: the screen cleared, "Vendor data not found" centred on
  // row 12, the vendor number text "v" and the typed code from its second character on, and
  // a pause. Without it a rejected match clears the message line and puts the typed code back.
  bool showsNotFoundNotice;
  VendorDisplaySettings display;
};

}  // namespace duebook
