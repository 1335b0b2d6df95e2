/*
 * Runs the positive-pay export on small data files in a temporary directory and compares its exit
 * status, standard output and standard error with texts written out by hand. Bills described as
 * PaidBill are packed by Records and written by the fixture's Store, then Export passes the
 * options through RunExportCommand. Files have to be stored before Export runs, and a second Store
 * in a test replaces both, so one test can try several situations in turn.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ExportCommand.h"
#include "app/PositivePayCommand.h"
#include "datafiles/CheckLedger.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// The few fields these tests vary; Records takes the rest from SampleBill. The brace lists follow
// the member order, so code and invoice may be left out, but an invoice can only be given after a
// code.
struct PaidBill {
  const char* number;  // as the check run stores it: " 1001"
  const char* datePaid;
  const char* amount;
  const char* payee;
  const char* code = "Z";
  const char* invoice = "INV-77";
};

// Packs the bills back to back in list order, so the first is the one messages call record 1.
// Number and date go in as given, which lets a test store 12A or 13/45/26.
std::string Records(const std::vector<PaidBill>& bills) {
  std::string bytes;
  for (const PaidBill& paid : bills) {
    PayableRecord bill = SampleBill(paid.code, paid.amount, paid.payee);
    bill.checkNumber = paid.number;
    bill.datePaid = paid.datePaid;
    bill.invoiceNumber = paid.invoice;
    bytes += bill.Pack();
  }
  return bytes;
}

struct PositivePayRun {
  int status;
  std::string out, err;
};

// gtest builds a new fixture for each test, so a test that stores nothing runs in a folder without
// data files.
class PositivePayTest : public testing::Test {
 protected:
  // Writes both files even for an empty list, since a missing CHECKHST.DAT is an error of its own.
  void Store(const std::vector<PaidBill>& history, const std::vector<PaidBill>& payables) {
    directory_.WriteFile("CHECKHST.DAT", Records(history));
    directory_.WriteFile("PAY.DAT", Records(payables));
  }

  // The options come by value because the word positive-pay is put in front of them. No pause can
  // be passed this way, so the waiting test calls RunPositivePayExport itself.
  PositivePayRun Export(std::vector<std::string> options) {
    options.insert(options.begin(), "positive-pay");
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunExportCommand(options, directory_.Path(), out, err);
    return {status, out.str(), err.str()};
  }

  TempDir directory_;
};

// "O'Neil, "Bob" Café" in code page 437: a comma, quotes and é (0x82).
const char* const kHardPayee = "O'Neil, \"Bob\" Caf\x82";

TEST_F(PositivePayTest, TheThreeFormatsByteForByte) {
  // The history is stored out of number order, yet 1001 has to come out first. Of PAY.DAT only the
  // bill coded X counts; the one coded N stays out although it has a number and a date.
  Store(
      {{" 1002", "03/15/26", "1250", kHardPayee}, {" 1001", "03-02-2026", "125.5", "ACME SUPPLY"}},
      {{" 1003", "03-20-2026", "80", "*CITY WATER", "X"},
       {"", "", "40", "NOT YET PAID", "P"},
       {" 1004", "03-21-2026", "90", "KEPT AS N", "N"}});
  // A record cut short at the end of the history is not a check.
  directory_.WriteFile("CHECKHST.DAT", directory_.ReadFile("CHECKHST.DAT") + "  1009 partial");
  struct Case {
    const char* format;
    std::string file;
  };
  // The payee shows each format's rule: csv quotes it and doubles its quotes, issue-csv drops the
  // comma, fixed keeps both and pads 18 characters to 43. CITY WATER loses its asterisk in each.
  // The trailer's total is 125.50 + 1250.00 + 80.00 = 1455.50, or 145550 cents.
  for (const Case& c : {
           Case{"csv",
                "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
                "123456789,1001,2026-03-02,125.50,ACME SUPPLY,I\r\n"
                "123456789,1002,2026-03-15,1250.00,\"O'Neil, \"\"Bob\"\" Cafe\",I\r\n"
                "123456789,1003,2026-03-20,80.00,CITY WATER,I\r\n"},
           Case{"issue-csv",
                "I,123456789,1001,030226,125.50,ACME SUPPLY\r\n"
                "I,123456789,1002,031526,1250.00,O'Neil \"Bob\" Cafe\r\n"
                "I,123456789,1003,032026,80.00,CITY WATER\r\n"},
           // clang-format off
           Case{"fixed",
                std::string("0000001001" "0000012550" "0123456789" "030226" " ACME SUPPLY") +
                    std::string(43 - 11, ' ') + "\r\n" +
                    "0000001002" "0000125000" "0123456789" "031526" " O'Neil, \"Bob\" Cafe" +
                    std::string(43 - 18, ' ') + "\r\n" +
                    "0000001003" "0000008000" "0123456789" "032026" " CITY WATER" +
                    std::string(43 - 10, ' ') + "\r\n" +
                    "0000000003" "0000145550" "0123456789" + std::string(50, ' ') + "\r\n"},
           // clang-format on
       }) {
    const PositivePayRun run = Export({"--account", "123456789", "--format", c.format});
    EXPECT_EQ(run.status, 0) << c.format << run.err;
    EXPECT_EQ(run.out, c.file) << c.format;
    EXPECT_EQ(run.err, "") << c.format;
  }
}

// The ledger's entry of a check: bill fields as the check run stores them.
CheckLogRecord LedgerOf(const char* number, const char* date, const char* amount,
                        const char* payee, std::string_view event) {
  // The date is stored as the date paid whatever the event, so in a voided entry it is the day of
  // the void, and the day of issue has to come from the check's other records.
  PayableRecord bill = SampleBill("X", amount, payee);
  bill.checkNumber = number;
  bill.datePaid = date;
  return LedgerEntry(bill, 1, event);
}

// Check 1001, printed on 03-02, is voided on 03-25; 1005 was spoiled on 03-20; 998's void is
// before the period.
TEST_F(PositivePayTest, TheVoidsOfThePeriodFollowTheChecksInEachFormatsOwnWay) {
  Store({{" 1001", "03-02-2026", "125.50", "ACME SUPPLY"}}, {});
  CheckLogRecord voided = LedgerOf(" 1001", "03-25-2026", "125.50", "ACME SUPPLY", kVoidedEvent);
  voided.reason = "lost in the mail";
  std::string ledger = LedgerOf(" 998", "02-01-2026", "5.00", "OLD", kPrintedEvent).Pack() +
                       LedgerOf(" 1001", "03-02-2026", "125.50", "ACME SUPPLY", kPrintedEvent).Pack() +
                       LedgerOf(" 1005", "03-20-2026", "12", "WIDGETS", kSpoiledEvent).Pack() +
                       voided.Pack() +
                       LedgerOf(" 998", "02-10-2026", "5.00", "OLD", kVoidedEvent).Pack();
  directory_.WriteFile("CHECKLOG.DAT", ledger + "partial");
  struct Case {
    std::vector<std::string> options;
    std::string file;
  };
  // Voids carry the day of issue, 03-02, in the date column; the day of the void, 032526, appears
  // in the fixed record alone. The trailer stays at one check and 12550 cents because voids are
  // not counted in it. The printed entry of 1001 in the ledger adds no second issued line.
  for (const Case& c : {
           Case{{"--format", "csv"},
                "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
                "42,1001,2026-03-02,125.50,ACME SUPPLY,I\r\n"
                "42,1001,2026-03-02,125.50,ACME SUPPLY,V\r\n"},
           Case{{"--format", "csv", "--include-spoiled"},
                "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
                "42,1001,2026-03-02,125.50,ACME SUPPLY,I\r\n"
                "42,1001,2026-03-02,125.50,ACME SUPPLY,V\r\n"
                "42,1005,2026-03-20,12.00,WIDGETS,V\r\n"},
           Case{{"--format", "issue-csv"},
                "I,42,1001,030226,125.50,ACME SUPPLY\r\n"
                "V,42,1001,030226,125.50,ACME SUPPLY\r\n"},
           // clang-format off
           Case{{"--format", "fixed"},
                std::string("0000001001" "0000012550" "0000000042" "030226" " ACME SUPPLY") +
                    std::string(43 - 11, ' ') + "\r\n" +
                    "0000001001" "0000012550" "0000000042" "030226" "V" "ACME SUPPLY" +
                    std::string(37 - 11, ' ') + "032526" "\r\n" +
                    "0000000001" "0000012550" "0000000042" + std::string(50, ' ') + "\r\n"},
           // clang-format on
       }) {
    std::vector<std::string> options = {"--account", "42", "--from", "2026-03-01"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const PositivePayRun run = Export(options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.file) << c.options.back();
    EXPECT_EQ(run.err, "");
  }
  // A spoiled check voided later goes to the bank once, as its void.
  directory_.WriteFile("CHECKLOG.DAT",
                       ledger + LedgerOf(" 1005", "03-22-2026", "12", "WIDGETS", kVoidedEvent).Pack());
  // Both events of 1005 lie in the period, spoiled on 03-20 and voided on 03-22, so taking each
  // would give two V lines. The one expected is dated 032026.
  EXPECT_EQ(Export({"--account", "42", "--from", "2026-03-01", "--format", "issue-csv",
                    "--include-spoiled"})
                .out,
            "I,42,1001,030226,125.50,ACME SUPPLY\r\n"
            "V,42,1001,030226,125.50,ACME SUPPLY\r\n"
            "V,42,1005,032026,12.00,WIDGETS\r\n");
}

// A paid bill still in PAY.DAT and in the history is one check, and so is one the history
// holds twice; another bill paid under the same number is a second check.
TEST_F(PositivePayTest, EachCheckOnceAndANumberTwiceIsRefusedUnlessAllowed) {
  // stillCodedX differs in its code alone, so three stored copies of 1001 must fold into one
  // check: the code does not make a payment distinct.
  const PaidBill paid{" 1001", "03-02-2026", "125.00", "ACME SUPPLY"};
  PaidBill stillCodedX = paid;
  stillCodedX.code = "X";
  Store({paid, paid, {" 1002", "03-03-2026", "10", "BOLT CO"}}, {stillCodedX});
  const PositivePayRun once = Export({"--account", "42", "--format", "issue-csv"});
  EXPECT_EQ(once.status, 0) << once.err;
  EXPECT_EQ(once.out, "I,42,1001,030226,125.00,ACME SUPPLY\r\nI,42,1002,030326,10.00,BOLT CO\r\n");

  // Number, amount and payee match, but day and invoice differ, so these are two payments under
  // one number.
  Store({paid, {" 1002", "03-03-2026", "10", "BOLT CO"}},
        {{" 1001", "03-09-2026", "125.00", "ACME SUPPLY", "X", "INV-78"}});
  const PositivePayRun refused = Export({"--account", "42", "--format", "issue-csv"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  // Both holders of the number are named by file and record. 1002 is not listed, though the
  // refusal keeps it from being written too.
  EXPECT_EQ(refused.err,
            "duebook export positive-pay: 2 checks cannot go to the bank as they are, so nothing "
            "was written:\n"
            "  CHECKHST.DAT record 1: check number 1001 is in the period more than once (check "
            "\"1001\", 03-02-2026, 125.00, ACME SUPPLY)\n"
            "  PAY.DAT record 1: check number 1001 is in the period more than once (check "
            "\"1001\", 03-09-2026, 125.00, ACME SUPPLY)\n"
            "Correct them with payedit or histfile, or give --allow-duplicates to write the "
            "numbers that occur twice and leave the others out.\n");

  const PositivePayRun allowed =
      Export({"--account", "42", "--format", "issue-csv", "--allow-duplicates"});
  EXPECT_EQ(allowed.status, 0);
  // Number decides the order, not day or file: 1001 of 03-09 from PAY.DAT precedes 1002 of 03-03
  // from the history.
  EXPECT_EQ(allowed.out,
            "I,42,1001,030226,125.00,ACME SUPPLY\r\nI,42,1001,030926,125.00,ACME SUPPLY\r\n"
            "I,42,1002,030326,10.00,BOLT CO\r\n");
  // Status 0 does not mean an empty err: the duplicates are still listed there.
  EXPECT_NE(allowed.err.find("written with --allow-duplicates"), std::string::npos);
  EXPECT_NE(allowed.err.find("PAY.DAT record 1: check number 1001"), std::string::npos);

  // Out of the period the second 1001 is no duplicate.
  EXPECT_EQ(Export({"--account", "42", "--to", "03/08/26"}).status, 0);
}

TEST_F(PositivePayTest, ChecksWithoutNumberAmountOrDateAreRefusedAndLeftOutWhenAllowed) {
  // Records 1 to 7 each break one rule and record 8 is good. Record 9 has neither number nor date,
  // which makes it a bill paid without a check rather than a faulty one, hence 7 and not 8 in the
  // message below.
  Store({{"", "03-05-2026", "20", "NO NUMBER"},
         {" 0", "03-05-2026", "20", "NUMBER ZERO"},
         {" 12A", "03-05-2026", "20", "NOT A NUMBER"},
         {" 1005", "03-05-2026", "0", "ZERO AMOUNT"},
         {" 1006", "03-05-2026", "-5", "BELOW ZERO"},
         {" 1007", "13/45/26", "20", "NO DAY"},
         {" 1008", "3/5/26", "20", "NO DATE"},
         {" 1009", "03-05-2026", "20", "GOOD"},
         {"", "", "20", "PAID OTHERWISE"}},
        {});
  const PositivePayRun refused = Export({"--account", "42", "--from", "03/01/2026"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  // Records 6 and 7 are listed although --from is given, since a date that cannot be read cannot
  // place a check outside the period. 3/5/26 lacks the leading zeros of the stored forms.
  for (const char* line :
       {"7 checks cannot go to the bank",
        "  CHECKHST.DAT record 1: check number \"\" is not a number (check \"\", 03-05-2026, "
        "20.00, NO NUMBER)\n",
        "record 2: check number \"0\" is not a number", "record 3: check number \"12A\"",
        "record 4: amount 0.00 is not above 0.00", "record 5: amount -5.00 is not above 0.00",
        "record 6: date paid \"13/45/26\" is not a date",
        "record 7: date paid \"3/5/26\" is not a date"}) {
    EXPECT_NE(refused.err.find(line), std::string::npos) << line << "\n" << refused.err;
  }
  EXPECT_EQ(refused.err.find("GOOD"), std::string::npos);

  const PositivePayRun allowed =
      Export({"--account", "42", "--from", "03/01/2026", "--allow-duplicates"});
  EXPECT_EQ(allowed.status, 0);
  // The option also lets the file through when checks are unusable, but leaves those out, so 1009
  // is the one line after the header.
  EXPECT_EQ(allowed.out,
            "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
            "42,1009,2026-03-05,20.00,GOOD,I\r\n");
  EXPECT_NE(allowed.err.find("record 6: date paid \"13/45/26\""), std::string::npos);
  EXPECT_NE(allowed.err.find("1 paid bill(s) with neither a check number nor a date paid"),
            std::string::npos)
      << allowed.err;
}

// Both ends of the period are in it, in each of the forms a date is stored in.
TEST_F(PositivePayTest, ThePeriodHoldsBothOfItsEnds) {
  // One-digit numbers let a run be summed up as a string such as 234. Check 6 tests the two-digit
  // year: 76 has to be read as 1976, before the others, and not as 2076.
  Store({{" 1", "02-28-2026", "1", "BEFORE"},
         {" 2", "03/01/26", "1", "FIRST DAY"},
         {" 3", "03/15/2026", "1", "INSIDE"},
         {" 4", "03-31-2026", "1", "LAST DAY"},
         {" 5", "04/01/26", "1", "AFTER"},
         {" 6", "03/15/76", "1", "LAST CENTURY"}},
        {});
  struct Case {
    std::vector<std::string> period;
    std::string numbers;
  };
  // Checks 1 and 5 lie one day outside March 2026, so a bound wrong by a day changes a string.
  // Leaving out --from or --to opens the period on that side.
  for (const Case& c :
       {Case{{"--from", "03/01/26", "--to", "03-31-2026"}, "234"},
        Case{{"--from=03/01/2026"}, "2345"}, Case{{"--to", "02/28/26"}, "16"},
        Case{{"--from", "03/31/26", "--to", "03/31/26"}, "4"}, Case{{}, "123456"}}) {
    std::vector<std::string> options = {"--account", "42", "--format", "fixed"};
    options.insert(options.end(), c.period.begin(), c.period.end());
    const PositivePayRun run = Export(options);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string numbers;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.size(), 81u) << line;  // 80 columns and the CR
      // Index 9 is the last of the check number's ten digits, so 0000000003 gives 3. The trailer
      // starts with a ten-digit count, whose last digit lands here too: checks 2, 3 and 4 first
      // read 2343.
      numbers += line.substr(9, 1);
    }
    numbers.pop_back();  // the trailer's count
    EXPECT_EQ(numbers, c.numbers) << c.period.size();
  }
}

TEST_F(PositivePayTest, AnAmountOrTotalBeyondTheFixedRecordsIsRefused) {
  // 9999999999.00 is 999999999900 in cents, 12 digits against the 10 of a fixed field. The csv
  // export below takes the same amount, as it has no columns to overflow.
  Store({{" 1", "03-05-2026", "9999999999", "HUGE"}}, {});
  const PositivePayRun fixed = Export({"--account", "42", "--format", "fixed"});
  EXPECT_EQ(fixed.status, 1);
  EXPECT_EQ(fixed.out, "");
  EXPECT_NE(fixed.err.find("at most 10 digits in cents: check 1 (CHECKHST.DAT record 1)"),
            std::string::npos)
      << fixed.err;
  EXPECT_EQ(
      Export({"--account", "42"}).out,
      "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
      "42,1,2026-03-05,9999999999.00,HUGE,I\r\n");

  // Each amount fits, 6000000000 cents being 10 digits, but the sum of 12000000000 has 11, so only
  // the check of the total can refuse this file.
  Store({{" 1", "03-05-2026", "60000000", "HALF"}, {" 2", "03-05-2026", "60000000", "HALF"}}, {});
  const PositivePayRun total = Export({"--account", "42", "--format", "fixed"});
  EXPECT_EQ(total.status, 1);
  EXPECT_NE(total.err.find("a total of at most 10 digits"), std::string::npos) << total.err;
}

TEST_F(PositivePayTest, AWrongOptionAccountOrDateGivesTheUsageAndReadsNothing) {
  // No data files at all: a usage error is found before any file is looked for.
  struct Case {
    std::vector<std::string> options;
    const char* says;
  };
  // The account= row expects two blanks in a row because the empty value is printed between them.
  // 02/30 has the right form but is no day of the calendar, so form alone is not enough. The
  // 11-digit account gets a message about the fixed format, apart from the general account check.
  for (const Case& c : {
           Case{{}, "--account is needed"},
           Case{{"--from", "03/01/26"}, "--account is needed"},
           Case{{"--account"}, "--account needs a value"},
           Case{{"--account", "12-34"}, "the account 12-34 is not"},
           Case{{"--account="}, "the account  is not"},
           Case{{"--account", "123456789012345678"}, "the account 123456789012345678 is not"},
           Case{{"--account", "12345678901", "--format", "fixed"},
                "the fixed format holds an account of at most 10 digits"},
           Case{{"--account", "1", "--account", "2"}, "--account is given twice"},
           Case{{"--account", "1", "--from", "02/30/26"}, "--from 02/30/26 is not a date"},
           Case{{"--account", "1", "--to", "2026-02-30"}, "--to 2026-02-30 is not a date"},
           Case{{"--account", "1", "--from", "03/02/26", "--to", "03/01/26"},
                "--from is after --to"},
           Case{{"--account", "1", "--format", "xml"}, "no format xml"},
           Case{{"--account", "1", "--wait=yes"}, "--wait takes no value"},
           Case{{"--account", "1", "--colour"}, "no option --colour"},
           Case{{"--account", "1", "bills"}, "no word bills"},
       }) {
    const PositivePayRun run = Export(c.options);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "");
    // Only the start is compared because the usage follows the complaint in the same stream.
    EXPECT_TRUE(run.err.starts_with(std::string("duebook export positive-pay: ") + c.says))
        << run.err;
    EXPECT_NE(run.err.find("usage: duebook export positive-pay --account NUMBER"),
              std::string::npos);
  }
}

TEST_F(PositivePayTest, AMissingFileIsNamedAndNotCreated) {
  directory_.WriteFile("PAY.DAT", "");
  const PositivePayRun run = Export({"--account", "42"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "duebook export positive-pay: cannot read CHECKHST.DAT in the data folder " +
                         directory_.Path() + "\n");
  // Opening the file must not create it: an empty CHECKHST.DAT left behind could pass for a
  // history without checks on the next run.
  EXPECT_FALSE(directory_.Exists("CHECKHST.DAT"));
}

TEST_F(PositivePayTest, AConsolidationUnderWayIsWaitedForOnlyWithWait) {
  Store({{" 1", "03-05-2026", "1", "ACME"}}, {});
  // An empty file is enough, as its presence marks the consolidation.
  directory_.WriteFile("CONSOLID.JNL", "");
  const PositivePayRun refused = Export({"--account", "42"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("export positive-pay: a file consolidation is under way"),
            std::string::npos);

  std::ostringstream out;
  std::ostringstream err;
  // The pause runs between two looks for the journal. Here it deletes the file, so the next look
  // finds it gone and the test need not wait in real time. The word positive-pay is absent, as
  // this function takes the options alone.
  EXPECT_EQ(RunPositivePayExport({"--account", "42", "--wait"}, directory_.Path(), out, err,
                                 [&] { std::remove(directory_.PathOf("CONSOLID.JNL").c_str()); }),
            0);
  EXPECT_EQ(out.str(),
            "Account,Check Number,Issue Date,Amount,Payee,Status\r\n"
            "42,1,2026-03-05,1.00,ACME,I\r\n");
}

}  // namespace
}  // namespace duebook
