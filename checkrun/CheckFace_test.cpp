#include "checkrun/CheckFace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/PlatformError.h"
#include "platform/ScreenModel.h"
#include "platform/headless/Recorders.h"

namespace duebook {
namespace {

const std::string kOn = "\033E";
const std::string kOff = "\033F";

std::string Blanks(std::size_t count) {
  return std::string(count, ' ');
}
std::string Underscores(std::size_t count) {
  return std::string(count, '_');
}

// The printed bytes of the lines, each ended by carriage return and line feed.
std::string Bytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The printed lines without their line ends; line n of the check is element n - 1.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2) {
    lines.push_back(bytes.substr(from, end - from));
  }
  EXPECT_EQ(from, bytes.size()) << "the last line has no line end";
  return lines;
}

// One check printed to a captured printer job, from a payer and a bill as they are stored:
// every field at its full width, blanks included.
class CheckFaceTest : public testing::Test {
 protected:
  CheckFaceTest() {
    payer = ConfigRecord::Unpack(SampleConfig().Pack());

    bill.vendorNumber = "V0012";
    bill.invoiceNumber = "INV-77";
    bill.vendorName = "*ACME SUPPLY CO";
    bill.address1 = "1 Main Street";
    bill.address2 = "Suite 4";
    bill.city = "Springfield Heights";
    bill.state = "IL";
    bill.zip = "62701-1234";
    bill.accountNumber = "ACCT-9";
    bill.paymentAmount = "1234.56";
    bill.remittance1 = "March service";
    bill.remittance2 = "Invoice 77";
    bill.payCode = "P";
    Store();
  }

  // The bill as a read of PAY.DAT gives it back.
  void Store() { bill = PayableRecord::Unpack(bill.Pack()); }

  std::string Print(RunMode mode) {
    std::unique_ptr<OutputChannel> channel = devices.OpenPrinter();
    PrintedOutput out(*channel);
    // The check is printed from the bill's bytes, which it codes as paid: bill is read back
    // from them whether the printer fails or not.
    std::string bytes = bill.Pack();
    try {
      PrintCheck(out, mode, CheckDetails{payer, " 500", runDate}, clock, bytes);
    } catch (...) {
      bill = PayableRecord::Unpack(bytes);
      throw;
    }
    bill = PayableRecord::Unpack(bytes);
    return devices.printerJobs.back();
  }

  ScreenModel screen;
  CapturingDevices devices{screen};
  FixedClock clock;  // today is 03-15-1990
  ConfigRecord payer;
  PayableRecord bill;
  std::string runDate = "04/15/90";
};

TEST_F(CheckFaceTest, NormalCheckPrintsTheBill) {
  const std::string p1 = FitField("Pat Payer", 25);
  const std::string p2 = FitField("12 Elm Street", 25);
  const std::string p3 = FitField("Springfield", 25);
  const std::string words = "****ONE THOUSAND TWO HUNDRED THIRTY FOUR AND  56/100 DOLLARS****";
  const std::vector<std::string> expected = {
      "",
      p1 + Blanks(34) + kOn + "CHECK NO. " + kOff + " 500",  // tab 60
      p2 + Blanks(32) + kOn + "CHECK DATE: " + kOff + "04/15/90",
      p3,
      FitField("555-0100", 25),
      "",
      // The two bytes of the printer code count: the heading is sent as byte 47, column 45.
      kOn + "VENDOR INFORMATION" + Blanks(26) + "YOUR INVOICE NUMBER" + kOff,
      "Vendor#: V0012" + Blanks(31) + FitField("INV-77", 25),
      FitField("*ACME SUPPLY CO", 30),  // line 9
      FitField("1 Main Street", 30),
      FitField("Suite 4", 30),
      "Springfield HeiIL   62701-1234" + Blanks(15) + kOn + "OUR ACCOUNT NO: " + kOff,
      Blanks(45) + FitField("ACCT-9", 30),  // the tab past line 12 starts line 13
      kOn + "PURPOSE/DESCRIPTION:" + kOff,
      FitField("March service", 50),  // line 15
      FitField("Invoice 77", 50),
      Blanks(50),
      Blanks(50),
      "",
      kOn + "THIS CHECK AMOUNT: ",  // line 20
      " " + words,
      "",
      "",
      "",
      "",
      Blanks(5) + p1 + Blanks(36) + " 500",  // line 26: tab 6, tab 67
      Blanks(5) + p2,
      Blanks(5) + p3,
      Blanks(39) + "REFERENCE: " + FitField("ACCT-9", 30),
      "",
      "",
      Blanks(49) + "04/15/90" + Blanks(6) + "***$1,234.56****",  // line 32: tab 50, tab 64
      words,
      "",
      Blanks(9) + FitField("ACME SUPPLY CO", 29),  // line 35: the "*" is left off
      Blanks(9) + FitField("1 Main Street", 30),
      Blanks(9) + FitField("Suite 4", 30),
      Blanks(9) + "Springfield HeiIL  62701-1234",
      kOff,  // line 39
      "",
      "",
      "",
  };
  const std::string printed = Print(RunMode::kNormal);
  EXPECT_EQ(Lines(printed).size(), 42u);
  EXPECT_EQ(printed, Bytes(expected));
  EXPECT_EQ(bill.payCode, "X");
  EXPECT_EQ(bill.datePaid, FitField("04/15/90", 10));
  EXPECT_EQ(runDate, "04/15/90");
}

TEST_F(CheckFaceTest, AlignmentCheckPrintsThePatternOnFortyLines) {
  const std::string x20(20, 'X');
  const std::string x35(35, 'X');
  const std::string x50(50, 'X');
  const std::string n25(25, 'N');
  const std::string words = "****ZERO AND NO/100 DOLLARS****";
  const std::vector<std::string> expected = {
      "",
      x20 + Blanks(39) + kOn + "CHECK NO. " + kOff + "NNNNN",
      x20 + Blanks(37) + kOn + "CHECK DATE: " + kOff + "MM/DD/YY",
      x20,
      x20,
      "",
      kOn + "VENDOR INFORMATION" + Blanks(26) + "YOUR INVOICE NUMBER" + kOff,
      "Vendor#: " + Blanks(36) + n25,
      x20,
      x35,
      x35,
      std::string(15, 'X') + "XX   NNNNN-NNNN" + Blanks(15) + kOn + "OUR ACCOUNT NO: " + kOff,
      Blanks(45) + n25,
      kOn + "PURPOSE/DESCRIPTION:" + kOff,
      x50,  // line 15: always the pattern
      x50,
      x50,
      x50,
      "",
      kOn + "THIS CHECK AMOUNT: ",
      " " + words,
      "",
      "",
      "",
      "",
      Blanks(5) + x20 + Blanks(41) + "NNNNN",
      Blanks(5) + x20,
      Blanks(5) + x20,
      Blanks(39) + "REFERENCE: " + n25,
      "",
      "",
      Blanks(49) + "03-15-1990" + Blanks(8) + "$NNNNN.NN",  // line 32: today, tab 68
      words,
      "",
      Blanks(9) + x20,
      Blanks(9) + x35,
      Blanks(9) + x35,
      Blanks(9) + std::string(15, 'X') + "XX  NNNNN-NNNN",
      kOff,
      "",
  };
  const std::string printed = Print(RunMode::kAlign);
  EXPECT_EQ(Lines(printed).size(), 40u);
  EXPECT_EQ(printed, Bytes(expected));
}

TEST_F(CheckFaceTest, BlankCheckPrintsUnderscoresWhereTheDataGoes) {
  const std::string u30 = Underscores(30);
  const std::string u15 = Underscores(15);
  const std::string u50 = Underscores(50);
  const std::vector<std::string> expected = {
      "",
      u30 + Blanks(29) + kOn + "CHECK NO. " + kOff + Underscores(10),
      u30 + Blanks(27) + kOn + "CHECK DATE: " + kOff + "04/15/90",
      u30,
      u30,
      "",
      kOn + "VENDOR INFORMATION" + Blanks(26) + "YOUR INVOICE NUMBER" + kOff,
      "Vendor#: " + Blanks(36) + u15,
      u30,
      u30,
      u30,
      u15 + Underscores(4) + "   " + Underscores(8) + Blanks(15) + kOn + "OUR ACCOUNT NO: " + kOff,
      Blanks(45) + u15,
      kOn + "PURPOSE/DESCRIPTION:" + kOff,
      u50,
      u50,
      u50,
      u50,
      "",
      kOn + "THIS CHECK AMOUNT: " + u50,  // line 20; no line 21
      "",
      "",
      "",
      "",
      Blanks(5) + u30 + Blanks(31) + Underscores(10),  // line 25
      Blanks(5) + u30,
      Blanks(5) + u30,
      "",
      Blanks(39) + "REFERENCE: " + u15,  // still line 29
      "",
      Blanks(49) + Underscores(9) + " $" + u15,  // line 31: tab 50, tab 60
      "",
      "",  // line 33: no words
      "",
      Blanks(9) + u30,
      Blanks(9) + u30,
      Blanks(9) + u30,
      Blanks(9) + u15 + Underscores(4) + "  " + Underscores(8),
      kOff,
      "",
      "",
      "",
  };
  const std::string printed = Print(RunMode::kBlank);
  EXPECT_EQ(Lines(printed).size(), 42u);
  EXPECT_EQ(printed, Bytes(expected));
}

TEST_F(CheckFaceTest, FiguresAndWordsShowTheSameAmount) {
  struct Case {
    std::string paymentAmount;
    std::string figures;  // line 32 from column 64
    std::string words;    // lines 21 (after its blank) and 33
  };
  const Case cases[] = {
      {"75", "******$75.00****", "****SEVENTY FIVE AND NO/100 DOLLARS****"},
      {"20.00", "******$20.00****", "****TWENTY AND NO/100 DOLLARS****"},
      {"12.5", "******$12.50****", "****TWELVE AND  50/100 DOLLARS****"},
      {"10.999", "******$11.00****", "****ELEVEN AND NO/100 DOLLARS****"},
      {"12345.67", "**$12,345.67****",
       "****TWELVE THOUSAND THREE HUNDRED FORTY FIVE AND  67/100 DOLLARS****"},
      {"-12.34", "*****-$12.34****", "****ZERO AND  34/100 DOLLARS****"},
  };
  for (const Case& c : cases) {
    bill.paymentAmount = c.paymentAmount;
    Store();
    const std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
    ASSERT_EQ(lines.size(), 42u) << c.paymentAmount;
    EXPECT_EQ(lines[20], " " + c.words) << c.paymentAmount;
    EXPECT_EQ(lines[31], Blanks(49) + "04/15/90" + Blanks(6) + c.figures) << c.paymentAmount;
    EXPECT_EQ(lines[32], c.words) << c.paymentAmount;
  }
}

// A line of the amount too wide for the check's 80 columns goes in condensed print (SI, then
// DC2 before its line end); each line is judged by its own width.
TEST_F(CheckFaceTest, AnAmountLineTooWideForTheCheckIsPrintedCondensed) {
  const std::string kCondensed = "\x0f";
  const std::string kNormalPitch = "\x12";
  struct Case {
    std::string paymentAmount;
    std::string words;
    std::string figures;  // line 32 from column 64
    bool wordsCondensed;
    bool figuresCondensed;
  };
  const Case cases[] = {
      {"99999.99", "****NINETY NINE THOUSAND NINE HUNDRED NINETY NINE AND  99/100 DOLLARS****",
       "**$99,999.99****", false, false},
      {"123456.78",
       "****ONE HUNDRED TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX AND  78/100 DOLLARS****",
       "*$123,456.78****", true, false},
      // The largest amount the form takes: ten digits.
      {"9999999999",
       "****NINE BILLION NINE HUNDRED NINETY NINE MILLION NINE HUNDRED NINETY NINE THOUSAND "
       "NINE HUNDRED NINETY NINE AND NO/100 DOLLARS****",
       "%$9,999,999,999.00****", true, true},
  };
  for (const Case& c : cases) {
    bill.paymentAmount = c.paymentAmount;
    Store();
    const std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
    ASSERT_EQ(lines.size(), 42u) << c.paymentAmount;
    const std::string words = c.wordsCondensed ? kCondensed + c.words + kNormalPitch : c.words;
    EXPECT_EQ(lines[20], " " + words) << c.paymentAmount;
    EXPECT_EQ(lines[32], words) << c.paymentAmount;
    EXPECT_EQ(lines[31],
              Blanks(49) + "04/15/90" + Blanks(6) +
                  (c.figuresCondensed ? kCondensed + c.figures + kNormalPitch : c.figures))
        << c.paymentAmount;
    EXPECT_TRUE(WordsFitACheck(c.paymentAmount)) << c.paymentAmount;
  }
  // Twelve digits, as a file may hold them, have words too long even for condensed print.
  EXPECT_FALSE(WordsFitACheck("999999999999"));
  EXPECT_TRUE(WordsFitACheck("100000000000"));
}

TEST_F(CheckFaceTest, UntypedFirstRemittanceLineSaysPaymentOnAccount) {
  struct Case {
    const char* name;
    std::string remittance1;
    std::string line15;
  };
  const Case cases[] = {
      {"zero bytes", std::string(50, '\0'), "Payment On Account"},
      {"control character first", "\037note", "Payment On Account"},
      {"blanks print as blanks", "", Blanks(50)},
      {"leading blank is text", " note", FitField(" note", 50)},
  };
  for (const Case& c : cases) {
    bill.remittance1 = c.remittance1;
    Store();
    const std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
    ASSERT_EQ(lines.size(), 42u) << c.name;
    EXPECT_EQ(lines[14], c.line15) << c.name;
  }
}

TEST_F(CheckFaceTest, PayeeLosesOnlyALeadingAsteriskOnTheCheck) {
  struct Case {
    std::string vendorName;
    std::string payee;  // line 35 from column 10, one shorter without the "*"
  };
  const Case cases[] = {
      {"*CITY WATER", FitField("CITY WATER", 29)},
      {"**CITY WATER", FitField("*CITY WATER", 29)},
      {"CITY WATER*", FitField("CITY WATER*", 30)},
  };
  for (const Case& c : cases) {
    bill.vendorName = c.vendorName;
    Store();
    const std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
    ASSERT_EQ(lines.size(), 42u) << c.vendorName;
    EXPECT_EQ(lines[8], FitField(c.vendorName, 30)) << c.vendorName;
    EXPECT_EQ(lines[34], Blanks(9) + c.payee) << c.vendorName;
  }
}

TEST_F(CheckFaceTest, EmptyRunDateBecomesTodayForTheWholeRun) {
  runDate = "";
  std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_TRUE(lines[2].ends_with(kOff + "03-15-1990")) << lines[2];
  EXPECT_EQ(lines[31].substr(0, 59), Blanks(49) + "03-15-1990");
  EXPECT_EQ(runDate, "03-15-1990");
  EXPECT_EQ(bill.datePaid, "03-15-1990");

  // The next check of the run keeps the date, even past midnight.
  clock.date = "03-16-1990";
  lines = Lines(Print(RunMode::kNormal));
  EXPECT_TRUE(lines[2].ends_with(kOff + "03-15-1990")) << lines[2];
  EXPECT_EQ(bill.datePaid, "03-15-1990");
}

TEST_F(CheckFaceTest, TypedRunDatePrintsWholeAndIsStoredCutToTheField) {
  runDate = "15 APRIL 1990";
  const std::vector<std::string> lines = Lines(Print(RunMode::kNormal));
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_TRUE(lines[2].ends_with(kOff + "15 APRIL 1990")) << lines[2];
  EXPECT_EQ(lines[31], Blanks(49) + "15 APRIL 1990" + Blanks(1) + "***$1,234.56****");
  EXPECT_EQ(bill.datePaid, "15 APRIL 1");
  EXPECT_EQ(runDate, "15 APRIL 1990");
}

// Bills at the edges of what a check shows, each printed whole: the lines they change hold the
// bytes they always held, and every other line is that of the plain bill.
TEST_F(CheckFaceTest, AwkwardBillsPrintTheBytesTheyAlwaysDid) {
  const std::vector<std::string> plain = Lines(Print(RunMode::kNormal));
  ASSERT_EQ(plain.size(), 42u);
  const PayableRecord plainBill = bill;
  const std::string name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const std::string street30 = "12345 LONGEST STREET NAME AVE.";
  const std::string account30 = "ACCOUNT-000000000000000000-END";
  const std::string invoice25 = "INVOICE-00000000000000-25";
  // A control byte of a field prints as a blank, a code page 437 letter or line as it is.
  const std::string cp437Name = std::string("CAF\x82 \x1b") + '\0' + "NA\x7f\xe1\xc4\xff";
  const std::string cp437Printed = FitField("CAF\x82   NA \xe1\xc4\xff", 30);
  struct Case {
    const char* name;
    std::function<void(PayableRecord&)> change;
    std::vector<std::pair<std::size_t, std::string>> lines;  // line index, its bytes
  };
  const Case cases[] = {
      {"cents only",
       [](PayableRecord& b) { b.paymentAmount = "0.05"; },
       {{20, " ****ZERO AND  5/100 DOLLARS****"},
        {31, Blanks(49) + "04/15/90" + Blanks(6) + "*******$0.05****"},
        {32, "****ZERO AND  5/100 DOLLARS****"}}},
      {"every field at its full width",
       [&](PayableRecord& b) {
         b.vendorName = name30;
         b.address1 = street30;
         b.city = "SAINT CLAIRSVILLE EAST";
         b.accountNumber = account30;
         b.invoiceNumber = invoice25;
         b.remittance4 = std::string(50, 'R');
       },
       {{7, "Vendor#: V0012" + Blanks(31) + invoice25},
        {8, name30},
        {9, street30},
        {11, "SAINT CLAIRSVILIL   62701-1234" + Blanks(15) + kOn + "OUR ACCOUNT NO: " + kOff},
        {12, Blanks(45) + account30},
        {17, std::string(50, 'R')},
        {28, Blanks(39) + "REFERENCE: " + account30},
        {34, Blanks(9) + name30},
        {35, Blanks(9) + street30},
        {37, Blanks(9) + "SAINT CLAIRSVILIL  62701-1234"}}},
      {"control and code page 437 bytes",
       [&](PayableRecord& b) {
         b.vendorName = cp437Name;
         b.remittance2 = "TAB\tAND\rRETURN";
       },
       {{8, cp437Printed}, {15, FitField("TAB AND RETURN", 50)}, {34, Blanks(9) + cp437Printed}}},
  };
  for (const Case& c : cases) {
    bill = plainBill;
    c.change(bill);
    Store();
    std::vector<std::string> expected = plain;
    for (const auto& [index, bytes] : c.lines) expected[index] = bytes;
    EXPECT_EQ(Print(RunMode::kNormal), Bytes(expected)) << c.name;
  }
}

// A printer that fails mid-check leaves the record coded as far as the check got: "X" once
// line 1 is out, the date paid once line 3 is.
TEST_F(CheckFaceTest, PrinterFailureLeavesTheRecordCodedAsFarAsPrinted) {
  const std::size_t line1 = 2;                // the line end alone
  const std::size_t line2 = 59 + 14 + 4 + 2;  // to column 60, codes and heading, " 500"
  const std::size_t line3 = 57 + 16 + 8 + 2;  // to column 58, codes and heading, the date
  struct Case {
    const char* name;
    std::size_t bytesBeforeFailure;
    std::string payCode;
    std::string datePaid;
  };
  const Case cases[] = {
      {"in line 1", 1, "P", Blanks(10)},
      {"in line 2", line1 + 5, "X", Blanks(10)},
      {"in line 3", line1 + line2 + 5, "X", Blanks(10)},
      {"in line 4", line1 + line2 + line3 + 5, "X", FitField("04/15/90", 10)},
  };
  for (const Case& c : cases) {
    bill.payCode = "P";
    bill.datePaid = "";
    Store();
    devices.FailPrinter(ErrorCode::DeviceFault, c.bytesBeforeFailure);
    EXPECT_THROW(Print(RunMode::kNormal), PlatformError) << c.name;
    EXPECT_EQ(devices.printerJobs.back().size(), c.bytesBeforeFailure) << c.name;
    EXPECT_EQ(bill.payCode, c.payCode) << c.name;
    EXPECT_EQ(bill.datePaid, c.datePaid) << c.name;
  }
}

}  // namespace
}  // namespace duebook
