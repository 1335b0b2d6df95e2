#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleConfig.h"
#include "mainmenu/MainMenuProgram.h"
#include "mainmenu/MainMenuTestSupport.h"
#include "payadd/PayAddProgram.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/PayablesForm.h"

namespace duebook {

// Keys from the main menu into the first add cycle, and from the entry program's menu to the
// end of the system (exit item, then the main menu's quit confirmed).
inline constexpr const char* kToAddCycle = "61";
inline constexpr const char* kExitAndQuit = "29Y";

// What is typed into the fields after the key field, by their row on the form; a field not
// named is kept with Enter.
using TypedFields = std::map<std::size_t, std::string>;

// The keys of one whole pass over the entry form: the key field as a line (empty: Enter keeps
// it), then every other field key by key. A field typed to its entry width ends by itself;
// a shorter one is ended with Enter.
inline std::string FormKeys(const std::string& keyField, const TypedFields& typed = {}) {
  const std::vector<FormField> fields = PayablesEntryFields(PayableRecord{}, false);
  std::string keys = keyField + "\r";
  for (std::size_t row = 1; row < fields.size(); ++row) {
    const auto entry = typed.find(row);
    const std::string text = entry == typed.end() ? "" : entry->second;
    keys += text;
    if (text.size() < static_cast<std::size_t>(fields[row].width)) keys += "\r";
  }
  return keys;
}

// Whether text stands anywhere on the screen.
inline bool Shows(const ScreenModel& screen, const std::string& text) {
  return screen.Text().find(text) != std::string::npos;
}

// A headless machine with the main menu and the entry program; every session starts at the
// main menu. Helpers put vendors and settings on disk and read the files back.
class PayAddTest : public ::testing::Test {
 protected:
  PayAddTest() {
    machine.registry.Add("mainmenu", RunMainMenu);
    machine.registry.Add("payadd", RunPayAdd);
    machine.events.observer = [this](const std::string& event) {
      if (event.starts_with("pause")) screensAtPauses.push_back(machine.screen);
    };
  }

  static VendorRecord Vendor(const std::string& number, const std::string& name,
                             const std::string& accountNumber = "ACCT-12") {
    VendorRecord vendor;
    vendor.vendorNumber = number;
    vendor.vendorName = name;
    vendor.address1 = name + " Plaza";
    vendor.address2 = "Dock 3";
    vendor.city = "Springfield";
    vendor.state = "IL";
    vendor.zip = "62704";
    vendor.telephone = "555-0112";
    vendor.accountNumber = accountNumber;
    return vendor;
  }

  // Two vendors: V0005 first, then V0012.
  std::vector<VendorRecord> WriteTwoVendors(const std::string& accountOf12 = "ACCT-12") {
    std::vector<VendorRecord> vendors = {Vendor("V0005", "BETA WIDGETS", "B-5"),
                                         Vendor("V0012", "ACME SUPPLY CO", accountOf12)};
    WriteRecords(machine.directory, vendors);
    return vendors;
  }

  ConfigRecord WriteConfig(const std::string& colour = "NO ", const std::string& sound = "NO ") {
    ConfigRecord config = SampleConfig(colour, sound);
    WriteRecords(machine.directory, std::vector<ConfigRecord>{config});
    return config;
  }

  std::vector<PayableRecord> ReadBills() { return ReadRecords<PayableRecord>(machine.directory); }
  std::vector<VendorRecord> ReadVendors() { return ReadRecords<VendorRecord>(machine.directory); }

  void Type(const std::string& keys) { machine.keyboard.Type(keys); }

  // Runs the system from the main menu until it ends (true) or the scripted keys run out
  // while a screen waits for one (false; the screen stays as it was).
  bool Run() { return machine.RunScript("mainmenu"); }

  // The first screen, at a key wait or at a pause, that shows text somewhere.
  std::optional<ScreenModel> WaitShowing(const std::string& text) const {
    return FirstShowing(machine.keyboard.ScreensAtWaits(), text);
  }
  std::optional<ScreenModel> PauseShowing(const std::string& text) const {
    return FirstShowing(screensAtPauses, text);
  }

  HeadlessPlatform machine;
  std::vector<ScreenModel> screensAtPauses;

 private:
  static std::optional<ScreenModel> FirstShowing(const std::vector<ScreenModel>& screens,
                                                 const std::string& text) {
    for (const ScreenModel& screen : screens) {
      if (Shows(screen, text)) return screen;
    }
    return std::nullopt;
  }
};

// Whether text stands centred on row.
inline bool CentredText(const ScreenModel& screen, int row, const std::string& text) {
  return CentredOn(screen, row, text) == text;
}

// The menu of the entry program, as it stands while it waits for a choice.
inline bool ShowsPayAddMenu(const ScreenModel& screen) {
  return CentredText(screen, 7, "A D D   T O   D A T A F I L E");
}

// The screen of an add cycle at its vendor prompt, before anything is typed: the message line
// holds the prompt alone.
inline bool ShowsVendorPrompt(const ScreenModel& screen) {
  const std::string prompt = "{Enter Vendor#[Vnnnn]} {[C/R] (new)} {[?] to list} {[EXIT] to Quit}";
  return CentredText(screen, 3, "ADD PAYABLES TO DATAFILE") &&
         TextAt(screen, 24, 2, 77) == std::string(4, ' ') + prompt + std::string(6, ' ');
}

}  // namespace duebook
