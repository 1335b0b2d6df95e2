#pragma once

#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFileProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// Keys of the program's menu: its four items, the last leaving for the main menu (a stand-in
// that ends the system).
inline constexpr const char* kListPrintItem = "1";
inline constexpr const char* kVendorItem = "2";
inline constexpr const char* kEditItem = "3";
inline constexpr const char* kLeaveProgram = "4";

// A paid check of a vendor number, date paid, check number and amount; the rest as the sample.
inline HistoryRecord PaidCheck(const std::string& vendorNumber, const std::string& datePaid,
                               const std::string& checkNumber, const std::string& amount = "10.00",
                               const std::string& vendorName = "ACME SUPPLY CO") {
  HistoryRecord check = SampleHistory(checkNumber, amount, vendorName);
  check.vendorNumber = vendorNumber;
  check.datePaid = datePaid;
  return HistoryRecord::Unpack(check.Pack());
}

// count checks of vendor V0012 numbered from 1001, each of 1.00, in file order.
inline std::vector<HistoryRecord> NumberedChecks(int count) {
  std::vector<HistoryRecord> checks;
  for (int i = 1; i <= count; ++i) {
    checks.push_back(PaidCheck("V0012", "03-15-1990", " " + std::to_string(1000 + i), "1.00",
                               "PAYEE " + std::to_string(i)));
  }
  return checks;
}

// The history program on a headless machine, every session starting at its menu.
class HistFileTest : public ProgramTest {
 protected:
  HistFileTest() : ProgramTest("histfile", RunHistFile) { WriteConfig(); }

  void WriteHistory(const std::vector<HistoryRecord>& checks) { Write(checks); }
  void WriteVendors(const std::vector<VendorRecord>& vendors) { Write(vendors); }
  std::string HistoryBytes() const { return Bytes(filenames::kHistory); }
};

// The FILE# numbers listed from row 7 down to the first empty row.
inline std::vector<long> ListedNumbers(const ScreenModel& screen) {
  std::vector<long> numbers;
  for (int row = 7; row <= 22; ++row) {
    const std::string number = Trimmed(TextAt(screen, row, 3, 6));
    if (number.empty()) break;
    numbers.push_back(static_cast<long>(NumericValue(number)));
  }
  return numbers;
}

// A printed line's end, and the rules of the program's printouts.
inline const std::string kLineEnd = "\r\n";
inline const std::string kRule(120, '=');

// Row text from column 2 to the frame, without its trailing blanks.
inline std::string RowText(const ScreenModel& screen, int row) {
  return Trimmed(TextAt(screen, row, 2, 77));
}

}  // namespace duebook
