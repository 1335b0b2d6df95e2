#pragma once

// The test bench of the vendor listing: a headless machine with VEND.DAT and CONFIG.DAT, the
// three programs' consoles, and readers for what the listing left on screen.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFilePresets.h"
#include "payadd/PayAddPresets.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/VendorListing.h"
#include "vendfile/VendFilePresets.h"

namespace duebook {

// The three programs whose listing a test runs.
enum class ListingProgram { kVendfile, kHistfile, kPayadd };

inline const char* NameOf(ListingProgram version) {
  switch (version) {
    case ListingProgram::kVendfile:
      return "vendfile";
    case ListingProgram::kHistfile:
      return "histfile";
    case ListingProgram::kPayadd:
      break;
  }
  return "payadd";
}

// One program run: construct a fresh bench for every case of a table.
class ListingBench {
 public:
  void Add(const VendorRecord& vendor) { vendors.Append(vendor); }

  // count vendors V0001, V0002, ... named "Vendor 1", "Vendor 2", ...
  void AddNumbered(int count) {
    for (int i = 1; i <= count; ++i) Add(NumberedVendor(i));
  }

  void Configure(bool colourOn, bool soundOn) {
    config.Write(1, SampleConfig(colourOn ? "YES" : "NO ", soundOn ? "YES" : "NO "));
  }

  Console& ConsoleOf(ListingProgram version) {
    switch (version) {
      case ListingProgram::kVendfile:
        return vendfile_;
      case ListingProgram::kHistfile:
        return histfile_;
      case ListingProgram::kPayadd:
        break;
    }
    return payadd_;
  }

  // The vendor file or history program's listing with the keys typed. A script reads: the
  // menu item's digit, L or P, then on paper the printer type (vendfile only), Enter when the
  // printer is ready and Enter at the end; vendfile's printouts lead back to its first menu,
  // left with its return item 3.
  VendorListingEnd RunMenus(ListingProgram version, std::string_view keys) {
    machine.keyboard.Type(keys);
    const VendorListingSettings& settings =
        version == ListingProgram::kVendfile ? kVendfileListing : kHistfileListing;
    return VendorListing(ConsoleOf(version), settings, VendorListingFiles{&vendors, config});
  }

  // A sorted list on screen in any version: through the menus, or as the payables entry
  // program asks for it; pageKeys are pressed once the list is up.
  void ShowSorted(ListingProgram version, VendorSort sort, const std::vector<Key>& pageKeys) {
    if (version != ListingProgram::kPayadd) {
      machine.keyboard.Type(sort == VendorSort::kAlpha ? "2L1" : "2L2");
    }
    for (const Key& key : pageKeys) machine.keyboard.Press(key);
    if (version == ListingProgram::kPayadd) {
      VendorListing(ConsoleOf(version), kPayaddListing, vendors, config, sort);
    } else {
      RunMenus(version, "");
    }
  }

  // The same with the page keys typed as text.
  void ShowSorted(ListingProgram version, VendorSort sort, std::string_view pageKeys) {
    std::vector<Key> keys;
    for (char c : pageKeys) keys.push_back(Key(1, c));
    ShowSorted(version, sort, keys);
  }

  // The screens at the key waits whose message line shows prompt.
  std::vector<ScreenModel> ScreensAsking(std::string_view prompt) const {
    std::vector<ScreenModel> found;
    for (const ScreenModel& screen : machine.keyboard.ScreensAtWaits()) {
      if (screen.RowText(24).find(prompt) != std::string::npos) found.push_back(screen);
    }
    return found;
  }

  const ScreenModel& LastWaitScreen() const { return machine.keyboard.ScreensAtWaits().back(); }

  // The FILE# numbers of the records on a list screen, from row 7 down to the first blank.
  static std::vector<long> FileNumbersOn(const ScreenModel& screen, int column) {
    std::vector<long> numbers;
    for (int row = 7; row <= 23; ++row) {
      const std::string text = TextAt(screen, row, column, 5);
      if (text == "     ") break;
      numbers.push_back(static_cast<long>(NumericValue(text)));
    }
    return numbers;
  }

  HeadlessPlatform machine;
  VendorFile vendors{machine.files};
  ConfigFile config{machine.files};

 private:
  Console vendfile_{machine.platform, ProgramSettingsFor(Program::kVendFile)};
  Console histfile_{machine.platform, ProgramSettingsFor(Program::kHistFile)};
  Console payadd_{machine.platform, ProgramSettingsFor(Program::kPayAdd)};
};

}  // namespace duebook
