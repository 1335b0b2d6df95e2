#pragma once

#include "datafiles/Records.h"

namespace duebook {

class Console;

// The two programs whose vendor listing opens with menus of its own.
enum class VendorListingProgram {
  kVendfile,  // vendfile: menus with a return item, the printer type asked
  kHistfile,  // histfile: two items a menu, always the dot-matrix codes
};

// What the caller does once a listing with menus is over.
enum class VendorListingEnd {
  kBackToMenu,      // shows its own menu again
  kRestartProgram,  // starts over from its beginning: vendfile after a list on screen
};

// The files a listing reads. vendors is nullptr while the vendor file stays closed after an
// erase: the listing then only says that the file is empty.
struct VendorListingFiles {
  VendorFile* vendors;
  ConfigFile& config;
};

// Lists the vendor file on screen or prints it, unsorted, by name or by vendor number, as the
// user chooses in the program's menus. Printer and file failures come out as PlatformError.
VendorListingEnd VendorListing(Console& console, VendorListingProgram program,
                               VendorListingFiles files);

// The sorted orders: by vendor name, or by the text of the vendor number.
enum class VendorSort { kAlpha, kNumeric };

// The payables entry program's listing: on screen only, in the order its caller chose.
void VendorListing(Console& console, VendorFile& vendors, ConfigFile& config, VendorSort sort);

}  // namespace duebook
