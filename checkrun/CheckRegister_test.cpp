/*
 * Drives the check register through the whole program: each test writes a payables file, queues
 * keys with Type, calls Run, and compares the print job, the screens and the bytes of PAY.DAT with
 * lines built here. Keys must be queued in the order of the prompts, and a test that stops at a
 * prompt inspects machine.screen there. Waits gives the screens as they stood whenever the program
 * waited for a key. The expected balances are worked out by hand, not with the program's own
 * arithmetic.
 */
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checkrun/CheckRunTestSupport.h"
#include "datafiles/TextFields.h"

namespace duebook {
namespace {

using PlacedItems = std::initializer_list<std::pair<int, std::string_view>>;

// Placed, where no text may run into the next one's column: Placed would cut it short, and
// the line expected would lack what the register must show.
std::string PlacedApart(PlacedItems items) {
  // The 0-based position just after the last text. "CHECK#" in column 13 ends at 18, so the next
  // text may start in column 19 or later.
  std::size_t end = 0;
  for (const auto& [column, text] : items) {
    EXPECT_LE(end, static_cast<std::size_t>(column - 1)) << text;
    end = static_cast<std::size_t>(column - 1) + text.size();
  }
  return Placed(items);
}

// The bytes of a printed line.
std::string Printed(PlacedItems items) {
  return PlacedApart(items) + "\r\n";
}

const std::string kRule = std::string(127, '=') + "\r\n";

// The blanks on both sides of the page number come from the number's format: a sign blank before
// it and one blank after it.
std::string PageHeader(int page) {
  return kRule +
         Printed({{1, "DATE PAID"},
                  {13, "CHECK#"},
                  {20, "VENDOR"},
                  {52, "DESCRIPTION"},
                  {88, "AMOUNT PAID"},
                  {105, "BALANCE"},
                  {120, "PAGE " + std::to_string(page) + " "}}) +
         kRule;
}

// Longer than the 35 characters the printout takes, so that the cut is tested: the line ends in
// "service an".
const std::string kRemittance = "Invoice 77 for the March service and parts";

class CheckRegisterTest : public CheckRunTest {
 protected:
  // A bill whose check has been printed.
  static PayableRecord PrintedBill(const std::string& payCode, const std::string& amount,
                                   const std::string& vendor, const std::string& checkNumber) {
    PayableRecord bill = SampleBill(payCode, amount, vendor);
    bill.datePaid = "04/30/90";
    bill.checkNumber = checkNumber;
    bill.remittance1 = kRemittance;
    // Filled with text that differs from bill to bill, so that comparing the file's bytes shows
    // whether registering a bill disturbs fields the register does not print.
    bill.reserved = "RESERVED" + checkNumber;
    bill.reserved.resize(PayableRecord::kReservedLength, '*');
    return bill;
  }

  // One detail line of the printout.
  static std::string Detail(const PayableRecord& bill, const std::string& amount,
                            const std::string& balance) {
    // Text fields are padded to their full width as the record stores them, while the remittance
    // is cut to 35 characters and so ends in column 86, clear of the amount in column 90.
    return Printed({{1, FitField(bill.datePaid, 10)},
                    {13, FitField(bill.checkNumber, 6)},
                    {20, FitField(bill.vendorName, 30)},
                    {52, kRemittance.substr(0, 35)},
                    {90, amount},
                    {103, balance}});
  }

  // One row of the screen listing, from column 3.
  static std::string ListedRow(const PayableRecord& bill, const std::string& amount,
                               const std::string& balance) {
    // The line is built from column 1 so that the columns match the program's; substr(2) then
    // drops the two blanks before column 3, where TextAt starts reading. A ten-character balance
    // ends in column 74, which makes the row 72 characters long.
    return PlacedApart({{3, FitField(bill.datePaid, 10)},
                        {16, FitField(bill.checkNumber, 6)},
                        {23, FitField(bill.vendorName, 30)},
                        {53, amount},
                        {65, balance}})
        .substr(2);
  }

  // The register from the menu: printed on printer type 1 (laser) or 2 (dot-matrix).
  void TypePrintedRegister(const std::string& balance, char printerType) {
    // The keys in turn: 4 for the register on the menu, Y to go on, the balance and RETURN, 2 to
    // print, the printer type, and RETURN once the printer is ready.
    Type("4Y" + balance + "\r2" + printerType + "\r");
    Type("\r");  // the end message
  }
  // No key follows the 1, so the run stops at the listing's first wait: a full screen, or the end
  // message when the checks fit on one.
  void TypeListedRegister(const std::string& balance) { Type("4Y" + balance + "\r1"); }

  std::string PayablesBytes() const { return Bytes("PAY.DAT"); }

  // Takes a copy, so the caller's bill keeps its old pay code for comparison.
  static PayableRecord Registered(PayableRecord bill) {
    bill.payCode = "Z";
    return bill;
  }

  // Sixteen checks of 10.00 each from a balance of 1000.00.
  static std::vector<PayableRecord> SixteenChecks() {
    // One more check than a screen holds. The balance is 850.00 after the fifteenth and 840.00
    // after the sixteenth.
    std::vector<PayableRecord> checks;
    for (int i = 1; i <= 16; ++i) {
      PayableRecord bill = SampleBill("X", "10.00", "VENDOR " + std::to_string(i));
      bill.datePaid = "04/30/90";
      bill.checkNumber = " " + std::to_string(500 + i);
      checks.push_back(bill);
    }
    return checks;
  }

  // From 1000.00 the checks leave 900.00, 649.50 and 640.00. The bill coded "N" stands between
  // them to show that it is passed over without touching the balance.
  const std::vector<PayableRecord> bills = {
      PrintedBill("X", "100.00", "ACME SUPPLY CO", " 500"),
      PrintedBill("N", "75.00", "NOT PAID YET", ""),
      PrintedBill("X", "250.50", "BETA SERVICES", " 501"),
      PrintedBill("X", "9.50", "GAMMA PARTS", " 502"),
  };
};

// The bytes expected before the report's first line and after its last, which depend on the
// printer type chosen.
struct PrinterCase {
  char printerType;
  std::string setUp;
  std::string ending;
  // How the case reads in the test's name and messages.
  friend void PrintTo(const PrinterCase& c, std::ostream* os) {
    *os << "printer type " << c.printerType;
  }
};

class PrintedRegisterTest : public CheckRegisterTest,
                            public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrintedRegisterTest, ListsTheChecksWithTheRunningBalanceAndRegistersThem) {
  const PrinterCase& c = GetParam();
  WriteBills(bills);
  TypePrintedRegister("1000", c.printerType);
  Type("6");
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            c.setUp +
                Printed({{1, "CHECK REGISTER LOG"},
                         {50, "RUN DATE: 03-15-1990"},
                         {80, "STARTING BALANCE: $ 1,000.00"}}) +
                "\r\n" + PageHeader(1) + Detail(bills[0], "$   100.00", "$   900.00") +
                Detail(bills[2], "$   250.50", "$   649.50") +
                Detail(bills[3], "$     9.50", "$   640.00") + "\r\n" +
                Printed({{1, "END OF REGISTER DATA"}, {50, "ENDING BALANCE: $   640.00"}}) +
                c.ending);
  EXPECT_EQ(machine.devices.closedJobs, 1);
  // The three printed bills differ from what was written only in their pay code, and the "N" bill
  // keeps every byte.
  EXPECT_EQ(PayablesBytes(), Registered(bills[0]).Pack() + bills[1].Pack() +
                                 Registered(bills[2]).Pack() + Registered(bills[3]).Pack());

  const auto& screens = Waits();
  ASSERT_GE(screens.size(), 3u);
  // The last wait is the menu's, where 6 was typed, so the one before it is the end message, with
  // the printout's screen still behind it.
  const ScreenModel& end = screens[screens.size() - 2];
  EXPECT_EQ(TextAt(end, 3, 28, 23), "CHECK REGISTER PRINTOUT");
  EXPECT_EQ(TextAt(end, 12, 12, 31), "Output going to print device...");
  EXPECT_EQ(
      TextAt(end, 24, 3, 70),
      PlacedApart({{3, "End of Register Data"}, {45, "Press RETURN to continue -->"}}).substr(2));
  EXPECT_EQ(TextAt(screens.back(), 7, 28, 23), "P R I N T   C H E C K S");
}

// The "E" stands in a literal of its own because it is a hex digit: written straight after \x1b it
// would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(LaserAndDotMatrix, PrintedRegisterTest,
                         ::testing::Values(PrinterCase{'1', "\x1b(s17H\r\n",
                                                       "\x1b"
                                                       "E"},
                                           PrinterCase{'2', "\x1b@\r\n\x1b\x0f\r\n",
                                                       "\f\r\n\x1b@\r\n"}));

TEST_F(CheckRegisterTest, QuestionsInTheirOrder) {
  WriteBills(bills);
  TypePrintedRegister("1000", '1');
  Type("6");
  EXPECT_TRUE(Run());
  const auto& screens = Waits();
  ASSERT_EQ(screens.size(), 12u);  // the menu, Y, five keys of the balance, 2, 1, two RETURNs, 6
  // The waits by index: 0 is the menu, 1 the Y/N question, 2 to 6 the four digits and RETURN of
  // the balance, 7 the list or print choice, 8 the printer type, 9 the printer ready prompt.
  EXPECT_EQ(TextAt(screens[1], 3, 27, 25), "LIST/PRINT CHECK REGISTER");
  EXPECT_EQ(TextAt(screens[1], 24, 19, 41), "LIST/PRINT CHECK REGISTER DATA (Y/N) --> ");
  EXPECT_EQ(TextAt(screens[2], 24, 3, 25), "Enter beginning balance: ");
  // The centred prompt starts in column 24, so the cells to its left would still show the balance
  // question if the message line had not been cleared first.
  EXPECT_EQ(TextAt(screens[7], 24, 3, 21), std::string(21, ' '));
  EXPECT_EQ(TextAt(screens[7], 24, 24, 32), "SELECT:  1) List;  2) Print --> ");
  EXPECT_EQ(TextAt(screens[8], 24, 3, 49), "Select printer type: 1) Laser; 2) Dot-Matrix --> ");
  EXPECT_EQ(TextAt(screens[9], 24, 3, 20), std::string(20, ' '));
  EXPECT_EQ(TextAt(screens[9], 24, 23, 34), "Press RETURN when printer ready ->");
}

TEST_F(CheckRegisterTest, AnsweringNoReturnsToTheMenuWithNothingChanged) {
  WriteBills(bills);
  const std::string before = PayablesBytes();
  // The answer is typed in lower case, which must count as "N" too.
  Type("4n6");
  EXPECT_TRUE(Run());
  EXPECT_EQ(PayablesBytes(), before);
  EXPECT_TRUE(machine.devices.printerJobs.empty());
  EXPECT_EQ(TextAt(Waits().back(), 7, 28, 23), "P R I N T   C H E C K S");
}

TEST_F(CheckRegisterTest, ScreenListingShowsTheRunningBalanceAndChangesNothing) {
  WriteBills(bills);
  const std::string before = PayablesBytes();
  TypeListedRegister("1000");
  EXPECT_FALSE(Run());  // waiting at the end message
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 3, 29, 22), "CHECK REGISTER LISTING");
  EXPECT_EQ(TextAt(screen, 5, 3, 71),
            PlacedApart(
                {{3, "DATE PAID"}, {16, "CHECK#"}, {23, "VENDOR"}, {57, "AMOUNT"}, {67, "BALANCE"}})
                .substr(2));
  EXPECT_EQ(TextAt(screen, 6, 3, 76), std::string(76, '='));
  EXPECT_EQ(TextAt(screen, 7, 3, 72), ListedRow(bills[0], "$   100.00", "$   900.00"));
  EXPECT_EQ(TextAt(screen, 8, 3, 72), ListedRow(bills[2], "$   250.50", "$   649.50"));
  EXPECT_EQ(TextAt(screen, 9, 3, 72), ListedRow(bills[3], "$     9.50", "$   640.00"));
  // Three checks fill rows 7 to 9. The "N" bill must not leave a row of its own, so row 10 stays
  // blank.
  EXPECT_EQ(TextAt(screen, 10, 3, 72), std::string(72, ' '));
  EXPECT_EQ(
      TextAt(screen, 24, 3, 70),
      PlacedApart({{3, "End of Register Data"}, {45, "Press RETURN to continue -->"}}).substr(2));
  EXPECT_EQ(PayablesBytes(), before);
}

// The listing compares the pay code as stored, while the printout raises it to capitals first. The
// same "x" bill is therefore missing from one and takes part in the balance of the other.
TEST_F(CheckRegisterTest, LowerCaseXIsPrintedAndRegisteredButNotListed) {
  const std::vector<PayableRecord> mixed = {PrintedBill("X", "100.00", "ACME SUPPLY CO", " 500"),
                                            PrintedBill("x", "250.50", "BETA SERVICES", " 501")};
  WriteBills(mixed);
  TypeListedRegister("1000");
  Type("\r");
  TypePrintedRegister("1000", '1');
  Type("6");
  EXPECT_TRUE(Run());

  const auto& screens = Waits();
  const ScreenModel* listed = nullptr;
  // Keeps the last match, which is the wait at the end message, when all the rows have been
  // written.
  for (const ScreenModel& screen : screens) {
    if (TextAt(screen, 3, 29, 22) == "CHECK REGISTER LISTING") listed = &screen;
  }
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(TextAt(*listed, 7, 3, 72), ListedRow(mixed[0], "$   100.00", "$   900.00"));
  EXPECT_EQ(TextAt(*listed, 8, 3, 72), std::string(72, ' '));

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& job = machine.devices.printerJobs[0];
  EXPECT_NE(job.find(Detail(mixed[0], "$   100.00", "$   900.00")), std::string::npos);
  EXPECT_NE(job.find(Detail(mixed[1], "$   250.50", "$   649.50")), std::string::npos);
  EXPECT_EQ(PayablesBytes(), Registered(mixed[0]).Pack() + Registered(mixed[1]).Pack());
}

// The first printout leaves the checks coded "Z", so the second finds no "X" and its ending
// balance equals its starting one.
TEST_F(CheckRegisterTest, ASecondPrintoutListsNothing) {
  WriteBills(bills);
  TypePrintedRegister("1000", '1');
  TypePrintedRegister("1000", '1');
  Type("6");
  EXPECT_TRUE(Run());
  ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
  EXPECT_EQ(machine.devices.printerJobs[1],
            "\x1b(s17H\r\n" +
                Printed({{1, "CHECK REGISTER LOG"},
                         {50, "RUN DATE: 03-15-1990"},
                         {80, "STARTING BALANCE: $ 1,000.00"}}) +
                "\r\n" + PageHeader(1) + "\r\n" +
                Printed({{1, "END OF REGISTER DATA"}, {50, "ENDING BALANCE: $ 1,000.00"}}) +
                "\x1b"
                "E");
}

TEST_F(CheckRegisterTest, AnAbsurdBalanceIsHeldAtTheLargestInsteadOfWrappingRound) {
  // A negative payment raises the balance, which is what pushes it past the top of its range. The
  // expected figure is the largest 64-bit count of cents.
  WriteBills({PrintedBill("X", "-1.00", "REFUND CO", " 500")});
  TypePrintedRegister("99999999999999999999", '1');
  Type("6");
  EXPECT_TRUE(Run());
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string largest = "%$92,233,720,368,547,758.07";
  EXPECT_NE(machine.devices.printerJobs[0].find("ENDING BALANCE: " + largest), std::string::npos);
}

// Rows 7 to 21 hold the checks. The wait comes as soon as row 21 is filled, before it is known
// whether another check follows.
TEST_F(CheckRegisterTest, AScreenHoldsFifteenChecks) {
  const std::vector<PayableRecord> checks = SixteenChecks();
  WriteBills(checks);
  TypeListedRegister("1000");
  EXPECT_FALSE(Run());  // waiting after the first screen
  const ScreenModel& first = machine.screen;
  EXPECT_EQ(TextAt(first, 7, 3, 72), ListedRow(checks[0], "$    10.00", "$   990.00"));
  EXPECT_EQ(TextAt(first, 21, 3, 72), ListedRow(checks[14], "$    10.00", "$   850.00"));
  EXPECT_EQ(TextAt(first, 24, 3, 26), "Press RETURN to Continue: ");
  // The record counter was written from column 45 of this line, so blanks here show that it was
  // cleared before the prompt.
  EXPECT_EQ(TextAt(first, 24, 29, 49), std::string(49, ' '));
}

// The head of a later screen stands on the message line only while its records are read: a
// read that fails leaves it there under the error screen.
TEST_F(CheckRegisterTest, TheNextScreenStartsFromTheBalanceAfterTheFifteenth) {
  std::vector<PayableRecord> checks = SixteenChecks();
  // Gives the listing a record to read after the sixteenth check is on the screen. Without it the
  // loop would end there and no read could fail at that point.
  checks.push_back(SampleBill("N"));
  WriteBills(checks);
  TypeListedRegister("1000");
  EXPECT_FALSE(Run());
  // The same run again does the same file operations; the read of record 17 fails in it.
  const long operationsToFirstScreen = machine.files.OperationCount();
  // The operation count runs on across both runs: each takes the same number up to its first full
  // screen, then one reads record 16 and the next reads record 17.
  machine.files.FailOperation(2 * operationsToFirstScreen + 2, ErrorCode::DeviceIoError);
  TypeListedRegister("1000");
  Type("\r");
  EXPECT_TRUE(Run());

  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 14, 12, 18), "Error number:  57 ");
  EXPECT_EQ(TextAt(screen, 3, 29, 22), "CHECK REGISTER LISTING");
  EXPECT_EQ(TextAt(screen, 7, 3, 72), ListedRow(checks[15], "$    10.00", "$   840.00"));
  EXPECT_EQ(TextAt(screen, 8, 3, 72), std::string(72, ' '));
  // The head shows the balance carried over from the first screen, 850.00, while the row below
  // already shows 840.00 after the sixteenth check.
  EXPECT_EQ(TextAt(screen, 24, 3, 28), "Starting Balance: $   850.00");
  EXPECT_EQ(TextAt(screen, 24, 41, 24), "    Reading record#  17 ");
}

// A beginning balance is a plain amount; anything else is refused with what was typed and
// asked again.
struct BalanceCase {
  std::string typed;
  bool refused;
  std::string starting;  // as the register prints it; when refused, that of 850 typed next
  friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class BeginningBalanceTest : public CheckRegisterTest,
                             public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BeginningBalanceTest, OnlyAPlainAmountIsTaken) {
  const BalanceCase& c = GetParam();
  WriteBills(bills);
  // A refused entry is followed by RETURN and then 850, which answers the question when it is
  // asked again. An accepted one goes in alone.
  TypePrintedRegister(c.refused ? c.typed + "\r850" : c.typed, '1');
  Type("6");
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_NE(machine.devices.printerJobs[0].find("STARTING BALANCE: " + c.starting),
            std::string::npos);
  const std::string message = "\"" + c.typed + "\" is not an amount - type it like 2450.00";
  const std::optional<ScreenModel> refusal = PauseShowing(message);
  // Checks both ways: the message must appear for a refused entry and must not for an accepted
  // one. It also has to stop the test before refusal is dereferenced empty.
  ASSERT_EQ(refusal.has_value(), c.refused);
  if (c.refused) {
    EXPECT_TRUE(ShowsCentred(*refusal, 24, message));
  }
}

// Commas, a dollar sign and a third decimal are refused. Blanks around the number and a minus sign
// are taken, and a single decimal is filled out to two.
INSTANTIATE_TEST_SUITE_P(
    Typed, BeginningBalanceTest,
    ::testing::Values(BalanceCase{"abc", true, "$   850.00"}, BalanceCase{"", true, "$   850.00"},
                      BalanceCase{"1,000.00", true, "$   850.00"},
                      BalanceCase{"$100", true, "$   850.00"},
                      BalanceCase{"12.345", true, "$   850.00"},
                      BalanceCase{" 1000 ", false, "$ 1,000.00"},
                      BalanceCase{"-250.5", false, "$  -250.50"}));

TEST_F(CheckRegisterTest, APrintedPageHoldsFiftyTwoChecksAfterTheFirstHeader) {
  std::vector<PayableRecord> checks;
  // Sixty checks of 1.00 put 52 on the first page and 8 on the second, too few for a third header.
  for (int i = 1; i <= 60; ++i) {
    checks.push_back(
        PrintedBill("X", "1.00", "VENDOR " + std::to_string(i), " " + std::to_string(i)));
  }
  WriteBills(checks);
  TypePrintedRegister("100", '2');
  Type("6");
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& job = machine.devices.printerJobs[0];
  auto balance = [](int paid) {
    const std::string cents = std::to_string(100 - paid) + ".00";
    // Pads the amount to nine places after the dollar sign: 99.00 has five characters and gets
    // four blanks.
    return "$" + std::string(9 - cents.size(), ' ') + cents;
  };
  std::string details;
  for (int i = 0; i < 52; ++i) details += Detail(checks[i], "$     1.00", balance(i + 1));
  std::string laterDetails;
  for (int i = 52; i < 60; ++i) laterDetails += Detail(checks[i], "$     1.00", balance(i + 1));
  const std::string firstPage = PageHeader(1) + details;
  const std::size_t at = job.find(firstPage);
  ASSERT_NE(at, std::string::npos);
  // Compares everything to the end of the job, so an extra header or a missing line after the
  // first page would show.
  EXPECT_EQ(job.substr(at + firstPage.size()),
            PageHeader(2) + laterDetails + "\r\n" +
                Printed({{1, "END OF REGISTER DATA"}, {50, "ENDING BALANCE: $    40.00"}}) +
                "\f\r\n\x1b@\r\n");
}

TEST_F(CheckRegisterTest, AnAmountTooWideForItsColumnLeavesTheBalanceAndTheFrameWhole) {
  WriteBills({PrintedBill("X", "123456789", "ACME", " 1001")});
  TypeListedRegister("1000");
  EXPECT_FALSE(Run());
  const ScreenModel& screen = machine.screen;
  // The amount in the 11 cells before the balance, the balance in the 14 up to the frame.
  EXPECT_EQ(TextAt(screen, 7, 53, 26), "%123456789  %-123455789   ");
  // Row 8 holds no check, so its last two columns show the frame as drawn.
  EXPECT_EQ(TextAt(screen, 7, 79, 2), TextAt(screen, 8, 79, 2));
}

}  // namespace
}  // namespace duebook
