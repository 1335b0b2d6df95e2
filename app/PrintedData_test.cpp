// What a data file written by another program may hold reaches no print job raw: each
// printout of the system sends a control byte of a field as a blank.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFileProgram.h"
#include "paylist/PayListProgram.h"
#include "toolkit/testing/ProgramSession.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

// A name with a bell, an escape sequence and a delete in it, and how a printout shows it.
const std::string kName = "ACME\x07\x1bZ\x7f CO";
const std::string kNamePrinted = "ACME  Z  CO";

PayableRecord BillWithControlBytes(const std::string& payCode) {
  PayableRecord bill = SampleBill(payCode, "100.00", kName);
  bill.accountNumber = "ACCT\x1b" "E9";
  bill.remittance1 = "Parts\x0c\x0e";
  bill.checkNumber = " 500";
  bill.datePaid = "04/30/90";
  return bill;
}

struct PrintoutCase {
  const char* name;
  const char* program;
  ProgramMain main;
  std::string keys;     // from the program's menu to its end
  std::string payCode;  // of the bill on file
  friend void PrintTo(const PrintoutCase& c, std::ostream* os) { *os << c.name; }
};

class PrintedDataTest : public ::testing::TestWithParam<PrintoutCase> {};

TEST_P(PrintedDataTest, AControlByteOfAFieldIsPrintedAsABlank) {
  const PrintoutCase& c = GetParam();
  ProgramSession session(c.program, c.main);
  ConfigRecord config = SampleConfig();
  config.addressLine1 = "Pat\x07Payer";
  session.Write(std::vector<ConfigRecord>{config});
  session.WriteBills({BillWithControlBytes(c.payCode)});
  session.Write(std::vector<VendorRecord>{SampleVendor("V0012", kName, "ACCT\x1b" "E9")});
  session.Write(std::vector<HistoryRecord>{HistoryRecord(BillWithControlBytes("Z"))});
  session.Type(c.keys);
  ASSERT_TRUE(session.Run());

  ASSERT_EQ(session.machine.devices.printerJobs.size(), 1u);
  const std::string& job = session.machine.devices.printerJobs[0];
  EXPECT_NE(job.find(kNamePrinted), std::string::npos);
  for (const std::string& raw : {std::string("\x07"), std::string("\x7f"), std::string("\x0e"),
                                 std::string("\x1bZ"), std::string("\x1b" "E9")}) {
    EXPECT_EQ(job.find(raw), std::string::npos) << "a field sent " << testing::PrintToString(raw);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Printouts, PrintedDataTest,
    ::testing::Values(
        PrintoutCase{"check face", "checkrun", RunCheckRun, "1500\r\rPN\rN6", "P"},
        PrintoutCase{"check register", "checkrun", RunCheckRun, "4Y1000\r21\r\r6", "X"},
        PrintoutCase{"payables report", "paylist", RunPayList, "13P1  4", "P"},
        PrintoutCase{"vendor listing", "vendfile", RunVendFile, "32P21\r\r35", "P"},
        PrintoutCase{"history listing", "histfile", RunHistFile, "12S1  4", "P"},
        PrintoutCase{"history summary", "histfile", RunHistFile, "12U\r 4", "P"}),
    [](const ::testing::TestParamInfo<PrintoutCase>& param) {
      std::string name = param.param.name;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
}  // namespace duebook
