#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "checkrun/CheckFace.h"
#include "checkrun/CheckRunTestSupport.h"
#include "datafiles/CheckLedger.h"
#include "datafiles/TextFields.h"
#include "platform/headless/StringChannel.h"

namespace duebook {
namespace {

// What a run sends before its first check: the printer reset and two empty lines.
const std::string kPrinterSetUp = "\x1b@\r\n\r\n\r\n";

const std::string kPausePrompt = "{Enter}=Continue; {C}ontinuous; {Q}uit --> ";
const std::string kRegisterQuestion = "LIST/PRINT CHECK REGISTER DATA (Y/N) --> ";

class CheckPrintingTest : public CheckRunTest {
 protected:
  // One check as the check face prints it, for the bytes a run is expected to send to the
  // printer, or to the screen, which takes no printer codes.
  std::string Check(RunMode mode, const PayableRecord& bill, const std::string& numberText,
                    std::string runDate = "", bool takesCodes = true) {
    StringChannel channel(takesCodes);
    PrintedOutput out(channel);
    // The run prints the bill as it reads it back, every field at its full width.
    std::string asRead = bill.Pack();
    PrintCheck(out, mode, CheckDetails{payer, numberText, runDate}, machine.clock, asRead);
    return channel.sent;
  }

  // The keys of a NORMAL run chosen from the menu, up to its first check.
  void TypeNormalRun(const std::string& start, const std::string& runDate, char device,
                     char pause) {
    Type("1" + start + "\r" + runDate + "\r" + device + pause + "\r");
  }

  // Declines the register that follows a NORMAL run.
  void TypeNoRegister() { Type("N"); }
  void TypeExit() { Type("6"); }

  std::string PayablesBytes() const { return Bytes("PAY.DAT"); }

  // The bill as a check run records it.
  static PayableRecord Paid(PayableRecord bill, const std::string& checkNumber,
                            const std::string& datePaid) {
    bill.payCode = "X";
    bill.checkNumber = checkNumber;
    bill.datePaid = datePaid;
    return bill;
  }

  // The check ledger as "number event record" lines: " 500   printed 1".
  std::vector<std::string> LedgerLines() const {
    if (!machine.directory.Exists("CHECKLOG.DAT")) return {};
    std::vector<std::string> lines;
    for (const CheckLogRecord& entry : ReadRecords<CheckLogRecord>(machine.directory)) {
      lines.push_back(entry.checkNumber + " " + entry.event + entry.recordNumber);
    }
    return lines;
  }

  // How many of the screens the user was asked on showed text centred on row 24.
  int AskedWith(const std::string& text) const {
    const auto& screens = Waits();
    return static_cast<int>(std::count_if(
        screens.begin(), screens.end(), [&](const auto& s) { return ShowsCentred(s, 24, text); }));
  }

  // Bills with reserved bytes of their own: a rewrite must keep them.
  static PayableRecord BillWithReserved(const std::string& payCode, const std::string& amount,
                                        const std::string& vendor, char mark) {
    PayableRecord bill = SampleBill(payCode, amount, vendor);
    bill.reserved = std::string(PayableRecord::kReservedLength, mark);
    return bill;
  }

  // The screen at each short pause: the end of a run stands only that long.
  std::vector<ScreenModel> ShortPauses() const {
    std::vector<ScreenModel> screens;
    for (const auto& [event, screen] : EventScreens()) {
      if (event == "pause 1000") screens.push_back(screen);
    }
    return screens;
  }

  // The payer lines as the run reads them back, at their full width.
  ConfigRecord payer = ConfigRecord::Unpack(WriteConfig().Pack());
};

class CheckRunDeviceTest : public CheckPrintingTest, public ::testing::WithParamInterface<char> {};

TEST_P(CheckRunDeviceTest, PaysTheBillsCodedPInRecordOrderAndTheNextRunPrintsNothing) {
  const char device = GetParam();
  const std::vector<PayableRecord> bills = {
      BillWithReserved("P", "100.00", "ACME SUPPLY CO", 'a'),
      BillWithReserved("N", "75.00", "NOT NOW LTD", 'b'),
      BillWithReserved("p", "20.00", "LOWER CASE INC", 'c'),
  };
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", device, 'N');
  TypeNoRegister();
  TypeNormalRun("600", "05/31/90", device, 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  const std::vector<ScreenModel> pauses = ShortPauses();

  EXPECT_EQ(PayablesBytes(),
            PackedRecords<PayableRecord>({Paid(bills[0], " 500", "04/30/90"), bills[1],
                                          Paid(bills[2], " 501", "04/30/90")}));
  if (device == 'P') {
    ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
    EXPECT_EQ(machine.devices.printerJobs[0],
              kPrinterSetUp + Check(RunMode::kNormal, bills[0], " 500", "04/30/90") +
                  Check(RunMode::kNormal, bills[2], " 501", "04/30/90"));
    EXPECT_EQ(machine.devices.printerJobs[1], kPrinterSetUp);
    EXPECT_EQ(machine.devices.closedJobs, 2);
  } else {
    EXPECT_TRUE(machine.devices.printerJobs.empty());
    // The pause after recording the first bill: its check has just scrolled up the screen.
    ASSERT_FALSE(pauses.empty());
    EXPECT_NE(pauses.front().Text().find("****ONE HUNDRED AND NO/100 DOLLARS****"),
              std::string::npos);
  }
  // Each run ends on its screen and goes on to the register.
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(TextAt(pauses.back(), 12, 12, 18), "END OF CHECKS.....");
  EXPECT_EQ(CentredOn(pauses.back(), 3, "P R I N T   C H E C K S"), "P R I N T   C H E C K S");
  EXPECT_EQ(AskedWith(kRegisterQuestion), 2);
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"checkrun", "mainmenu"}));
}

// Each check of a NORMAL run goes into the ledger once, in check order, with its bill as paid
// and the bill's record number; a bill that gets no check is not there.
TEST_F(CheckPrintingTest, ANormalRunWritesOneLedgerRecordPerCheckInCheckOrder) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "100.00", "ACME SUPPLY CO"),
                                            SampleBill("N", "75.00", "NOT NOW LTD"),
                                            SampleBill("P", "0.00", "NOTHING DUE"),
                                            SampleBill("P", "20.00", "LOWER CASE INC")};
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  const std::vector<CheckLogRecord> ledger = ReadRecords<CheckLogRecord>(machine.directory);
  ASSERT_EQ(ledger.size(), 2u);
  std::string first = " 500  04/30/90  ACME SUPPLY CO";
  first += std::string(16, ' ') + "100.00      V0012INV-77" + std::string(19, ' ');
  first += "         1printed " + std::string(40, ' ');
  EXPECT_EQ(ledger[0].Pack(), first);
  EXPECT_EQ(ledger[1].Pack(),
            LedgerEntry(Paid(bills[3], " 501", "04/30/90"), 4, kPrintedEvent).Pack());
}

INSTANTIATE_TEST_SUITE_P(PrinterAndMonitor, CheckRunDeviceTest, ::testing::Values('P', 'M'));

TEST_F(CheckPrintingTest, QuestionsOfANormalRunInTheirOrder) {
  WriteBills({SampleBill("P")});
  TypeNormalRun("500", "", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  const auto& screens = Waits();
  ASSERT_EQ(screens.size(), 11u);
  // The menu takes one wait; the typed lines one a key.
  EXPECT_EQ(CentredOn(screens[1], 3, "Duebook Vers. 5.04"), "Duebook Vers. 5.04");
  EXPECT_EQ(TextAt(screens[1], 24, 3, 27), "Enter starting check# --->#");
  EXPECT_EQ(TextAt(screens[5], 24, 3, 43), "Enter run date or {RETURN} for today  ---> ");
  EXPECT_EQ(TextAt(screens[6], 24, 3, 16), std::string(16, ' '));  // the line was cleared
  const std::string device = "Direct ouput to {M}onitor or {P}rinter -->";
  EXPECT_EQ(CentredOn(screens[6], 24, device), device);
  const std::string pause = "Pause after EACH CHECK? (y/n) -->";
  EXPECT_EQ(CentredOn(screens[7], 24, pause), pause);
  const std::string ready = "Align checks at perf/Prepare Printer & press {RETURN} ->";
  EXPECT_EQ(CentredOn(screens[8], 24, ready), ready);
  EXPECT_EQ(CentredOn(screens[9], 24, kRegisterQuestion), kRegisterQuestion);
}

struct RunDateCase {
  std::string typed;
  std::string stored;
  // How the case reads in the test's name and messages.
  friend void PrintTo(const RunDateCase& c, std::ostream* os) {
    *os << "run date \"" << c.typed << "\"";
  }
};

class RunDateTest : public CheckPrintingTest, public ::testing::WithParamInterface<RunDateCase> {};

TEST_P(RunDateTest, EveryCheckOfTheRunStoresTheRunDate) {
  WriteBills({SampleBill("P"), SampleBill("P")});
  TypeNormalRun("500", GetParam().typed, 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  for (const PayableRecord& bill : ReadBills()) EXPECT_EQ(bill.datePaid, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(TypedOrToday, RunDateTest,
                         ::testing::Values(RunDateCase{"", "03-15-1990"},
                                           RunDateCase{"04/30/90", "04/30/90  "},
                                           RunDateCase{"Monday 30 April 1990", "Monday 30 "}));

TEST_F(CheckPrintingTest, ContinuousAtTheFirstPausePrintsTheRestWithoutPausing) {
  WriteBills({SampleBill("P"), SampleBill("P"), SampleBill("P")});
  TypeNormalRun("500", "04/30/90", 'P', 'Y');
  Type("c");
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  EXPECT_EQ(AskedWith(kPausePrompt), 1);
  const std::vector<PayableRecord> stored = ReadBills();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].checkNumber, " 500  ");
  EXPECT_EQ(stored[1].checkNumber, " 501  ");
  EXPECT_EQ(stored[2].checkNumber, " 502  ");
  for (const PayableRecord& bill : stored) EXPECT_EQ(bill.payCode, "X");
}

TEST_F(CheckPrintingTest, QuitAtTheSecondPauseLeavesThatBillToBePaid) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "100.00"), SampleBill("P", "20.00"),
                                            SampleBill("P", "30.00")};
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", 'P', 'Y');
  Type("x");  // any other key goes on
  Type("q");
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  const std::vector<ScreenModel> pauses = ShortPauses();

  EXPECT_EQ(PayablesBytes(),
            PackedRecords<PayableRecord>({Paid(bills[0], " 500", "04/30/90"), bills[1], bills[2]}));
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            kPrinterSetUp + Check(RunMode::kNormal, bills[0], " 500", "04/30/90") +
                Check(RunMode::kNormal, bills[1], " 501", "04/30/90"));
  EXPECT_EQ(machine.devices.closedJobs, 1);
  EXPECT_EQ(AskedWith(kPausePrompt), 2);
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(TextAt(pauses.back(), 12, 12, 18), "END OF CHECKS.....");
  EXPECT_EQ(AskedWith(kRegisterQuestion), 1);
  // The check quit at its pause was printed: its number is spoiled.
  EXPECT_EQ(LedgerLines(), (std::vector<std::string>{" 500   printed          1",
                                                     " 501   spoiled          2"}));
}

TEST_F(CheckPrintingTest, ABillThatPaysNothingGetsNoCheckAndKeepsItsCodeAndFields) {
  WriteConfig("NO ", "YES");
  const std::vector<PayableRecord> bills = {
      BillWithReserved("P", "100.00", "FIRST CO", 'a'),
      BillWithReserved("P", "-25.00", "CREDIT NOTE LTD", 'b'),
      BillWithReserved("P", "0", "NOTHING DUE INC", 'c'),
      BillWithReserved("p", "abc", "NOT A NUMBER CO", 'd'),
      BillWithReserved("P", "50.00", "LAST CO", 'e'),
  };
  WriteBills(bills);
  TypeNormalRun("1009", "04/30/90", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            kPrinterSetUp + Check(RunMode::kNormal, bills[0], " 1009", "04/30/90") +
                Check(RunMode::kNormal, bills[4], " 1010", "04/30/90"));
  EXPECT_EQ(PayablesBytes(),
            PackedRecords<PayableRecord>({Paid(bills[0], " 1009", "04/30/90"), bills[1], bills[2],
                                          bills[3], Paid(bills[4], " 1010", "04/30/90")}));
  for (const std::string& message :
       {std::string("Record#  2 not paid: \"-25.00\" is nothing to pay"),
        std::string("Record#  3 not paid: \"0\" is nothing to pay"),
        std::string("Record#  4 not paid: \"abc\" is nothing to pay")}) {
    const std::optional<ScreenModel> shown = PauseShowing(message);
    ASSERT_TRUE(shown) << message;
    EXPECT_TRUE(ShowsCentred(*shown, 24, message));
  }
  EXPECT_EQ(CountOf("pause 3500"), 3);
  EXPECT_EQ(CountOf("tone 100 300"), 3);
}

// A run over many bills and its printed register are one operation: it pauses after its
// first check, at its end and after the register's first line, about a second in all, each
// time with the screen showing how far it has got; every bill is still paid and registered.
TEST_F(CheckPrintingTest, ALongRunWithItsRegisterPausesAboutASecondInAll) {
  constexpr int kBills = 1000;
  std::vector<PayableRecord> bills;
  for (int n = 0; n < kBills; ++n) bills.push_back(SampleBill("P", "10.00", "ACME SUPPLY CO"));
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  Type("Y1000\r21\r\r");  // the register, printed on a laser printer
  TypeExit();
  ASSERT_TRUE(Run());

  // Each sound and pause with the message line as it stood then.
  std::vector<std::string> pauses;
  for (const auto& [event, screen] : EventScreens()) {
    const std::string line = Trimmed(TextAt(screen, 24, 2, 77));
    const std::size_t text = line.find_first_not_of(' ');
    pauses.push_back(event + ":" + (text == std::string::npos ? "" : line.substr(text)));
  }
  const std::vector<std::string> expected = {
      "pause 1000:Printing Check#  500",
      "pause 1000:",
      "pause 1000:Reading record#  1",
  };
  EXPECT_EQ(pauses, expected);
  const std::optional<ScreenModel> end = PauseShowing("END OF CHECKS.....");
  ASSERT_TRUE(end);
  EXPECT_EQ(TextAt(*end, 12, 12, 18), "END OF CHECKS.....");
  const std::string paid = PayablesBytes();
  ASSERT_EQ(paid.size(), kBills * PayableRecord::kLength);
  EXPECT_EQ(PayableRecord::Unpack(paid.substr((kBills - 1) * PayableRecord::kLength)).payCode,
            "Z");
}

// The refusals of a long run come out of the same budget: the first bill it cannot pay sounds
// the error tone and stands while the budget lasts, the others only show why; each bill keeps
// its code.
TEST_F(CheckPrintingTest, ALongRunOfBillsItCannotPayPausesAboutASecondInAll) {
  WriteConfig("NO ", "YES");
  std::vector<PayableRecord> bills;
  for (int n = 0; n < 100; ++n) bills.push_back(SampleBill("P", "-25.00", "CREDIT NOTE LTD"));
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  ASSERT_TRUE(Run());
  EXPECT_EQ(machine.events.Events(),
            (std::vector<std::string>{"tone 200 100", "tone 100 300", "pause 1000", "pause 2333"}));
  EXPECT_TRUE(PauseShowing("Record#  1 not paid: \"-25.00\" is nothing to pay").has_value());
  EXPECT_EQ(PayablesBytes(), PackedRecords<PayableRecord>(bills));
}

// Whether every line of a job stays within the check's 8 inches: a character takes 1/10 inch,
// or 1/17 inch between SI and DC2; the other codes take no room.
bool EveryLineFitsTheCheck(const std::string& job) {
  int width = 0;  // in 1/170 inch
  bool condensed = false;
  for (std::size_t at = 0; at < job.size(); ++at) {
    const char c = job[at];
    if (c == '\x1b') {
      ++at;
    } else if (c == '\x0f' || c == '\x12') {
      condensed = c == '\x0f';
    } else if (c == '\n') {
      width = 0;
    } else if (c != '\r') {
      width += condensed ? 10 : 17;
      if (width > 8 * 170) return false;
    }
  }
  return true;
}

TEST_F(CheckPrintingTest, AnAmountTooWideForTheCheckIsPrintedCondensedOrNotAtAll) {
  const std::vector<PayableRecord> bills = {
      BillWithReserved("P", "123456.78", "SIX FIGURES CO", 'a'),
      BillWithReserved("P", "999999999999", "TWELVE DIGITS LTD", 'b'),
      BillWithReserved("P", "9999999999", "LARGEST TYPED INC", 'c'),
  };
  WriteBills(bills);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  const std::string& job = machine.devices.printerJobs[0];
  EXPECT_EQ(job, kPrinterSetUp + Check(RunMode::kNormal, bills[0], " 500", "04/30/90") +
                     Check(RunMode::kNormal, bills[2], " 501", "04/30/90"));
  EXPECT_NE(job.find("\r\n\x0f****ONE HUNDRED TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX AND  "
                     "78/100 DOLLARS****\x12\r\n"),
            std::string::npos);
  EXPECT_NE(job.find("\x0f%$9,999,999,999.00****\x12\r\n"), std::string::npos);
  EXPECT_TRUE(EveryLineFitsTheCheck(job));
  EXPECT_FALSE(EveryLineFitsTheCheck(std::string(81, 'X')));

  EXPECT_EQ(ReadBills()[1].Pack(), bills[1].Pack());
  const std::string message = "Record#  2 not paid: \"999999999999\" is too large for a check";
  const std::optional<ScreenModel> shown = PauseShowing(message);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(ShowsCentred(*shown, 24, message));
}

struct CheckNumberCase {
  std::string start;
  std::vector<std::string> codes;
  std::vector<std::string> stored;  // the check number field of each bill afterwards
  // How the case reads in the test's name and messages.
  friend void PrintTo(const CheckNumberCase& c, std::ostream* os) {
    *os << "from " << c.start << ", " << c.codes.size() << " bills";
  }
};

class StoredCheckNumberTest : public CheckPrintingTest,
                              public ::testing::WithParamInterface<CheckNumberCase> {};

TEST_P(StoredCheckNumberTest, NoDigitIsCut) {
  const CheckNumberCase& c = GetParam();
  std::vector<PayableRecord> bills;
  for (const std::string& code : c.codes) bills.push_back(SampleBill(code));
  WriteBills(bills);
  TypeNormalRun(c.start, "", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());
  const std::vector<PayableRecord> stored = ReadBills();
  ASSERT_EQ(stored.size(), c.stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].checkNumber, FitField(c.stored[i], 6)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(SixCharacters, StoredCheckNumberTest,
                         ::testing::Values(CheckNumberCase{"123456", {"P"}, {"123456"}},
                                           CheckNumberCase{
                                               "99999", {"P", "P"}, {" 99999", "100000"}},
                                           CheckNumberCase{"999999", {"P", "N"}, {"999999", ""}},
                                           CheckNumberCase{"007", {"P"}, {" 7"}}));

struct RefusedCase {
  std::string start;
  int billsToPay;
  std::string firstTooLong;
  // How the case reads in the test's name and messages.
  friend void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << "from " << c.start << ", " << c.billsToPay << " to pay";
  }
};

class RefusedStartTest : public CheckPrintingTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStartTest, ChecksThatCannotBeStoredAreRefusedBeforeAnythingIsPrinted) {
  const RefusedCase& c = GetParam();
  WriteConfig("NO ", "YES");
  std::vector<PayableRecord> bills(static_cast<std::size_t>(c.billsToPay), SampleBill("P"));
  bills.push_back(SampleBill("N"));
  WriteBills(bills);
  const std::string before = PayablesBytes();
  Type("1" + c.start + "\r");
  Type("\r");  // the message's key
  Type("6");
  EXPECT_TRUE(Run());

  EXPECT_EQ(PayablesBytes(), before);
  EXPECT_TRUE(machine.devices.printerJobs.empty());
  const auto& screens = Waits();
  ASSERT_GE(screens.size(), 2u);
  const ScreenModel& refusal = screens[screens.size() - 2];
  const std::string message =
      "Check# " + c.firstTooLong + " will not fit in 6 characters - press any key -->";
  EXPECT_EQ(CentredOn(refusal, 24, message), message);
  const std::vector<std::string> errorTone = {"tone 200 100", "tone 100 300", "pause 1000"};
  EXPECT_EQ(machine.events.Events(), errorTone);
  // Back at the menu.
  EXPECT_EQ(TextAt(screens.back(), 7, 28, 23), "P R I N T   C H E C K S");
}

INSTANTIATE_TEST_SUITE_P(SixCharacters, RefusedStartTest,
                         ::testing::Values(RefusedCase{"999999", 2, "1000000"},
                                           RefusedCase{"1000000", 1, "1000000"},
                                           // beyond what a check number can ever hold
                                           RefusedCase{std::string(45, '9'), 1, "3.402823E+38"}));

// A starting check number is a whole number of 1 or more; anything else is refused with what
// was typed and asked again.
struct StartingNumberCase {
  std::string typed;
  bool refused;
  friend void PrintTo(const StartingNumberCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
  }
};

class StartingNumberTest : public CheckPrintingTest,
                           public ::testing::WithParamInterface<StartingNumberCase> {};

TEST_P(StartingNumberTest, OnlyAWholeNumberFromOneIsTaken) {
  const StartingNumberCase& c = GetParam();
  WriteBills({SampleBill("P")});
  Type("1" + c.typed + "\r");
  if (c.refused) Type("500\r");
  Type("04/30/90\rPN\r");
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());

  const std::string message = "\"" + c.typed + "\" is not a check number - type one like 1001";
  const std::optional<ScreenModel> refusal = PauseShowing(message);
  ASSERT_EQ(refusal.has_value(), c.refused);
  if (c.refused) {
    EXPECT_TRUE(ShowsCentred(*refusal, 24, message));
    EXPECT_EQ(ReadBills()[0].checkNumber, " 500  ");
  } else {
    EXPECT_EQ(Trimmed(ReadBills()[0].checkNumber), " 1009");
  }
  EXPECT_EQ(CountOf("pause 3500"), c.refused ? 1 : 0);
  EXPECT_EQ(machine.devices.printerJobs.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, StartingNumberTest,
    ::testing::Values(StartingNumberCase{"abc", true}, StartingNumberCase{"", true},
                      StartingNumberCase{"0", true}, StartingNumberCase{"-12345", true},
                      StartingNumberCase{"-123456", true}, StartingNumberCase{"12.5", true},
                      StartingNumberCase{"12345.5", true}, StartingNumberCase{"1e3", true},
                      StartingNumberCase{"10 09", true}, StartingNumberCase{"1009", false},
                      StartingNumberCase{"  1009 ", false}));

TEST_F(CheckPrintingTest, APrinterFailureLeavesTheCheckItStoppedInUnpaid) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "100.00"), SampleBill("P", "20.00")};
  WriteBills(bills);
  const std::string firstCheck = Check(RunMode::kNormal, bills[0], " 500", "04/30/90");
  machine.devices.FailPrinter(ErrorCode::DeviceFault, kPrinterSetUp.size() + firstCheck.size() + 5);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  EXPECT_TRUE(Run());

  EXPECT_EQ(PayablesBytes(),
            PackedRecords<PayableRecord>({Paid(bills[0], " 500", "04/30/90"), bills[1]}));
  // The failure came while the second check was being printed, before it was handed over.
  EXPECT_EQ(LedgerLines(), std::vector<std::string>{" 500   printed          1"});
  const ScreenModel& screen = machine.screen;
  EXPECT_EQ(TextAt(screen, 12, 27, 25), "An Error Has Occurred....");
  EXPECT_EQ(TextAt(screen, 14, 12, 18), "Error number:  25 ");
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"checkrun"}));
}

// A printer that takes a job's bytes only when asked: each check must be on it before its bill
// is recorded as paid, and before the user is asked to look at it.
TEST_F(CheckPrintingTest, EachCheckIsOnThePrinterBeforeItsBillIsRecorded) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "100.00"), SampleBill("P", "20.00"),
                                            SampleBill("P", "30.00")};
  WriteBills(bills);
  machine.devices.sendsWhenAsked = true;
  // For each time checks reach the printer: how many it has, and how many bills are paid.
  std::vector<std::pair<int, int>> checksAndPaidBills;
  machine.devices.onPrinterWrite = [&](const std::string& job) {
    int checks = 0;
    for (std::size_t at = job.find("CHECK NO. "); at != std::string::npos;
         at = job.find("CHECK NO. ", at + 1)) {
      ++checks;
    }
    const std::vector<PayableRecord> stored = ReadBills();
    const auto paid = std::count_if(stored.begin(), stored.end(),
                                    [](const PayableRecord& bill) { return bill.payCode == "X"; });
    checksAndPaidBills.emplace_back(checks, static_cast<int>(paid));
  };
  TypeNormalRun("500", "04/30/90", 'P', 'Y');
  Type("\r\r\r");
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());

  const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 1}, {3, 2}};
  EXPECT_EQ(checksAndPaidBills, expected);
  EXPECT_EQ(AskedWith(kPausePrompt), 3);
  for (const PayableRecord& bill : ReadBills()) EXPECT_EQ(bill.payCode, "X");
}

TEST_F(CheckPrintingTest, AFailureWhenTheCheckIsSentLeavesItsBillUnpaid) {
  const std::vector<PayableRecord> bills = {SampleBill("P", "100.00"), SampleBill("P", "20.00")};
  WriteBills(bills);
  const std::string firstCheck = Check(RunMode::kNormal, bills[0], " 500", "04/30/90");
  machine.devices.sendsWhenAsked = true;
  machine.devices.FailPrinter(ErrorCode::DeviceFault, kPrinterSetUp.size() + firstCheck.size() + 5);
  TypeNormalRun("500", "04/30/90", 'P', 'N');
  EXPECT_TRUE(Run());

  EXPECT_EQ(PayablesBytes(),
            PackedRecords<PayableRecord>({Paid(bills[0], " 500", "04/30/90"), bills[1]}));
  EXPECT_EQ(TextAt(machine.screen, 14, 12, 18), "Error number:  25 ");
  EXPECT_EQ(LedgerLines(), (std::vector<std::string>{" 500   printed          1",
                                                     " 501   spoiled          2"}));
}

struct ShownCase {
  std::string keys;
  std::string message;
  // How the case reads in the test's name and messages.
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.message; }
};

class PrintingMessageTest : public CheckPrintingTest,
                            public ::testing::WithParamInterface<ShownCase> {};

// The error screen is drawn over the run's screen, so the message line shows what was being
// printed when the printer failed.
TEST_P(PrintingMessageTest, TheMessageLineNamesWhatIsBeingPrinted) {
  WriteBills({SampleBill("N"), SampleBill("P")});
  machine.devices.FailPrinter(ErrorCode::OutOfPaper, kPrinterSetUp.size() + 1);
  Type(GetParam().keys);
  EXPECT_TRUE(Run());
  const std::string& message = GetParam().message;
  EXPECT_EQ(TextAt(machine.screen, 24, 3, static_cast<int>(message.size()) + 1), message + " ");
  EXPECT_EQ(TextAt(machine.screen, 14, 12, 18), "Error number:  27 ");
}

INSTANTIATE_TEST_SUITE_P(ThreeModes, PrintingMessageTest,
                         ::testing::Values(ShownCase{"1500\r\rPN\r", "Printing Check#  500 "},
                                           ShownCase{"2P\r", "Printing ALIGNMENT check"},
                                           ShownCase{"3PN1\r\r", "Printing BLANK check"}));

// A check sent to the monitor is on the screen line by line as it goes, not only once the run
// is over.
TEST_F(CheckPrintingTest, AnAlignmentCheckToTheMonitorIsSeenLineByLineAsItGoes) {
  std::vector<ScreenModel> atLines;
  machine.screen.onDeviceLine = [&] { atLines.push_back(machine.screen); };
  Type("2M\r6");
  EXPECT_TRUE(Run());

  // The printer's codes do not reach the screen: what it shows is what the printer prints.
  const std::string sent =
      "\r\n\r\n\r\n" + Check(RunMode::kAlign, PayableRecord{}, " 0", "", false);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = sent.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(sent.substr(at, end - at));
  }
  ASSERT_EQ(atLines.size(), lines.size());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string shown = Trimmed(Cp437ToUtf8(lines[i].substr(0, 80)));
    EXPECT_TRUE(Shows(atLines[i], shown)) << "line " << i + 1 << ": " << shown;
  }
  EXPECT_TRUE(Shows(atLines.back(), "$NNNNN.NN"));
  for (const ScreenModel& screen : atLines) EXPECT_FALSE(Shows(screen, "\u2190")) << screen.Text();
  EXPECT_TRUE(Shows(atLines[4], std::string(20, 'X') + std::string(39, ' ') + "CHECK NO. NNNNN"));
}

// The printed lines of a job, without the printer's codes or trailing blanks.
std::vector<std::string> PrintedLines(const std::string& job) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < job.size(); ++at) {
    if (job[at] == '\x1b') {
      ++at;
    } else if (job.compare(at, 2, "\r\n") == 0) {
      lines.push_back(Trimmed(line));
      line.clear();
      ++at;
    } else {
      line += job[at];
    }
  }
  return lines;
}

TEST_F(CheckPrintingTest, EachLineOfTheAlignmentPatternStandsWhereItsFieldPrints) {
  PayableRecord bill = SampleBill("P");
  bill.remittance2 = "Invoice 77";
  bill.remittance3 = "Parts";
  bill.remittance4 = "Labour";
  WriteBills({bill});
  Type("2P\r");
  TypeNormalRun("500", "04/15/90", 'P', 'N');
  TypeNoRegister();
  TypeExit();
  EXPECT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 2u);
  const std::vector<std::string> pattern = PrintedLines(machine.devices.printerJobs[0]);
  const std::vector<std::string> check = PrintedLines(machine.devices.printerJobs[1]);
  ASSERT_EQ(pattern.size(), 3u + 40u);
  ASSERT_EQ(check.size(), 3u + 42u);
  for (std::size_t n = 0; n < pattern.size(); ++n) {
    EXPECT_EQ(pattern[n].empty(), check[n].empty())
        << "line " << n - 2 << " of the check: \"" << pattern[n] << "\" against \"" << check[n]
        << "\"";
  }
  // The date on line 32, at column 50.
  EXPECT_EQ(pattern[3 + 31].substr(0, 59), std::string(49, ' ') + "03-15-1990");
  EXPECT_EQ(check[3 + 31].substr(0, 57), std::string(49, ' ') + "04/15/90");
}

TEST_F(CheckPrintingTest, AlignmentCheckAsksOnlyForTheDeviceAndRecordsNothing) {
  WriteBills({SampleBill("P")});
  const std::string before = PayablesBytes();
  Type("2P\r6");
  EXPECT_TRUE(Run());
  const std::vector<ScreenModel> pauses = ShortPauses();

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0],
            kPrinterSetUp + Check(RunMode::kAlign, PayableRecord{}, " 0"));
  EXPECT_EQ(PayablesBytes(), before);
  EXPECT_TRUE(LedgerLines().empty());
  const auto& screens = Waits();
  ASSERT_EQ(screens.size(), 4u);
  const std::string device = "Direct ouput to {M}onitor or {P}rinter -->";
  EXPECT_EQ(CentredOn(screens[1], 24, device), device);
  EXPECT_EQ(CentredOn(screens[1], 3, "Duebook Vers. 5.04"), "Duebook Vers. 5.04");
  const std::string ready = "Align checks at perf/Prepare Printer & press {RETURN} ->";
  EXPECT_EQ(CentredOn(screens[2], 24, ready), ready);
  // No pause, no register: back at the menu after the end of the run.
  EXPECT_EQ(TextAt(screens[3], 7, 28, 23), "P R I N T   C H E C K S");
  ASSERT_FALSE(pauses.empty());
  EXPECT_EQ(TextAt(pauses.back(), 12, 12, 18), "END OF CHECKS.....");
}

struct BlankCase {
  std::string quantity;
  char pause;
  int checks;
  // How the case reads in the test's name and messages.
  friend void PrintTo(const BlankCase& c, std::ostream* os) {
    *os << c.quantity << " blank checks";
  }
};

class BlankChecksTest : public CheckPrintingTest,
                        public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankChecksTest, TheQuantityTypedIsPrinted) {
  const BlankCase& c = GetParam();
  WriteBills({SampleBill("P")});
  const std::string before = PayablesBytes();
  Type(std::string("3P") + c.pause + c.quantity + "\r\r");
  if (c.pause == 'Y') Type(std::string(static_cast<std::size_t>(c.checks), '\r'));
  Type("6");
  EXPECT_TRUE(Run());

  std::string expected = kPrinterSetUp;
  for (int i = 0; i < c.checks; ++i) expected += Check(RunMode::kBlank, PayableRecord{}, " 0");
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], expected);
  EXPECT_EQ(AskedWith(kPausePrompt), c.pause == 'Y' ? c.checks : 0);
  EXPECT_EQ(PayablesBytes(), before);
  EXPECT_TRUE(LedgerLines().empty());
  EXPECT_EQ(AskedWith(kRegisterQuestion), 0);
}

INSTANTIATE_TEST_SUITE_P(Quantities, BlankChecksTest,
                         ::testing::Values(BlankCase{"3", 'N', 3}, BlankCase{"2", 'Y', 2},
                                           BlankCase{"abc", 'N', 0}));

}  // namespace
}  // namespace duebook
