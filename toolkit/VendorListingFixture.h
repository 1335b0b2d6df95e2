#pragma once

// The test bench of the vendor listing: a headless machine with VEND.DAT and CONFIG.DAT, the
// three programs' consoles, and readers for what the listing left on screen.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/TextFields.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/VendorListing.h"

namespace duebook {

inline VendorRecord Vendor(std::string number, std::string name) {
  VendorRecord vendor;
  vendor.vendorNumber = std::move(number);
  vendor.vendorName = std::move(name);
  return vendor;
}

// "V0007" for 7.
inline std::string VendorNumber(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "V%04d", n);
  return text;
}

// The three versions of the listing, as a test runs them.
enum class ListingVersion { kVendfile, kHistfile, kPayadd };

inline const char* NameOf(ListingVersion version) {
  switch (version) {
    case ListingVersion::kVendfile:
      return "vendfile";
    case ListingVersion::kHistfile:
      return "histfile";
    case ListingVersion::kPayadd:
      break;
  }
  return "payadd";
}

// A line of text with each item starting at its column (from 1), blanks between.
inline std::string Placed(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// One program run: construct a fresh bench for every case of a table.
class ListingBench {
 public:
  void Add(const VendorRecord& vendor) { vendors.Append(vendor); }

  // count vendors V0001, V0002, ... named "Vendor 1", "Vendor 2", ...
  void AddNumbered(int count) {
    for (int i = 1; i <= count; ++i) Add(Vendor(VendorNumber(i), "Vendor " + std::to_string(i)));
  }

  void Configure(bool colourOn, bool soundOn) {
    ConfigRecord record;
    record.colourSetting = colourOn ? "YES" : "NO ";
    record.soundSetting = soundOn ? "YES" : "NO ";
    config.Write(1, record);
  }

  Console& ConsoleOf(ListingVersion version) {
    switch (version) {
      case ListingVersion::kVendfile:
        return vendfile_;
      case ListingVersion::kHistfile:
        return histfile_;
      case ListingVersion::kPayadd:
        break;
    }
    return payadd_;
  }

  // The vendor file or history program's listing with the keys typed. A script reads: the
  // menu item's digit, L or P, then on paper the printer type (vendfile only), Enter when the
  // printer is ready and Enter at the end; vendfile's printouts lead back to its first menu,
  // left with its return item 3.
  VendorListingEnd RunMenus(ListingVersion version, std::string_view keys) {
    machine.keyboard.Type(keys);
    const VendorListingProgram program = version == ListingVersion::kVendfile
                                             ? VendorListingProgram::kVendfile
                                             : VendorListingProgram::kHistfile;
    return VendorListing(ConsoleOf(version), program, VendorListingFiles{&vendors, config});
  }

  // A sorted list on screen in any version: through the menus, or as the payables entry
  // program asks for it; pageKeys are pressed once the list is up.
  void ShowSorted(ListingVersion version, VendorSort sort, const std::vector<Key>& pageKeys) {
    if (version != ListingVersion::kPayadd) {
      machine.keyboard.Type(sort == VendorSort::kAlpha ? "2L1" : "2L2");
    }
    for (const Key& key : pageKeys) machine.keyboard.Press(key);
    if (version == ListingVersion::kPayadd) {
      VendorListing(ConsoleOf(version), vendors, config, sort);
    } else {
      RunMenus(version, "");
    }
  }

  // The same with the page keys typed as text.
  void ShowSorted(ListingVersion version, VendorSort sort, std::string_view pageKeys) {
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

  // Whether text stands centred on the row, as CentreText puts it.
  static bool ShowsCentred(const ScreenModel& screen, int row, std::string_view text) {
    const int length = static_cast<int>(text.size());
    return TextAt(screen, row, (80 - length) / 2, length) == text;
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
  Console vendfile_{machine.platform, ProgramSettingsFor("vendfile")};
  Console histfile_{machine.platform, ProgramSettingsFor("histfile")};
  Console payadd_{machine.platform, ProgramSettingsFor("payadd")};
};

}  // namespace duebook
