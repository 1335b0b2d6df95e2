#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "payadd/PayAddProgram.h"
#include "toolkit/PayablesForm.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// Keys from the program's menu into the first add cycle, and the menu's exit item (which hands
// over to the main menu, whose stand-in ends the system).
inline constexpr const char* kToAddCycle = "1";
inline constexpr const char* kExit = "2";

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

// The entry program run from its own menu.
class PayAddTest : public ProgramTest {
 protected:
  PayAddTest() : ProgramTest("payadd", RunPayAdd) {}

  // Two vendors: V0005 first, then V0012. Their first address lines differ, so that a bill
  // given the wrong vendor's address shows.
  std::vector<VendorRecord> WriteTwoVendors(const std::string& accountOf12 = "ACCT-12") {
    VendorRecord beta = SampleVendor("V0005", "BETA WIDGETS", "B-5");
    beta.address1 = "5 Beta Plaza";
    const std::vector<VendorRecord> vendors = {
        beta, SampleVendor("V0012", "ACME SUPPLY CO", accountOf12)};
    Write(vendors);
    return vendors;
  }
};

// The menu of the entry program, as it stands while it waits for a choice.
inline bool ShowsPayAddMenu(const ScreenModel& screen) {
  return ShowsCentred(screen, 7, "A D D   T O   D A T A F I L E");
}

// The screen of an add cycle at its vendor prompt, before anything is typed: the message line
// holds the prompt alone.
inline bool ShowsVendorPrompt(const ScreenModel& screen) {
  const std::string prompt = "{Enter Vendor#[Vnnnn]} {[C/R] (new)} {[?] to list} {[EXIT] to Quit}";
  return ShowsCentred(screen, 3, "ADD PAYABLES TO DATAFILE") &&
         TextAt(screen, 24, 2, 77) == std::string(4, ' ') + prompt + std::string(6, ' ');
}

}  // namespace duebook
