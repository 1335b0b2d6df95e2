#pragma once

#include "datafiles/Records.h"
#include "toolkit/VendorListingSettings.h"

namespace duebook {

class Console;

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
// user chooses in the listing's own menus. Printer and file failures come out as PlatformError.
VendorListingEnd VendorListing(Console& console, const VendorListingSettings& settings,
                               VendorListingFiles files);

// The sorted orders: by vendor name, or by the text of the vendor number.
enum class VendorSort { kAlpha, kNumeric };

// A listing on screen only, without menus, in the order its caller chose: the payables entry
// program's.
void VendorListing(Console& console, const VendorListingSettings& settings, VendorFile& vendors,
                   ConfigFile& config, VendorSort sort);

}  // namespace duebook
