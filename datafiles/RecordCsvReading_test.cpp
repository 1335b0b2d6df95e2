/*
 * Feeds whole CSV texts, held in memory, to the record reader and checks the header problems, row
 * problems and records that come out. ReadText drains a reader in its constructor, so a test
 * builds one Bills or Vendors value and then just looks at its vectors. The value cases go through
 * OneValueFile, which wraps a single value in an otherwise acceptable one-row file, so that a
 * problem found there can be put down to that value. Records are compared as fixed-width code page
 * 437 fields, padding included.
 */
#include "datafiles/RecordCsvReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/Records.h"

namespace duebook {
namespace {

// What a reader makes of a whole text: the header's problems, or every row's record and
// problems.
template <typename Record>
struct ReadText {
  explicit ReadText(const std::string& text) {
    // The reader takes a view of text, and it is used up before this constructor returns. What
    // outlives it are the vectors below, so a test may pass a temporary string.
    CsvRecordReader<Record> reader(text);
    headerProblems = reader.HeaderProblems();
    std::string bytes;
    long line = 0;
    // Next adds to problems without clearing it, so the vector gathers the problems of all rows,
    // told apart by their line. After a refused header Next returns false at once, and records and
    // lines stay empty.
    while (reader.Next(bytes, line, problems)) {
      // A row with problems still gives a record, so records[i] and lines[i] belong to the same
      // row, while problems has a length of its own.
      records.push_back(Record::Unpack(bytes));
      lines.push_back(line);
    }
  }
  std::vector<CsvProblem> headerProblems;
  std::vector<CsvProblem> problems;
  std::vector<Record> records;
  std::vector<long> lines;
};

using Bills = ReadText<PayableRecord>;
using Vendors = ReadText<VendorRecord>;

TEST(RecordCsvReadingTest, ColumnsAreFoundByNameInAnyOrderAndTheOthersStayBlank) {
  // The quotes keep the comma of ACME, INC inside one value; without them the row would have five
  // values for four columns. The lower-case p must come through as it is, not as P.
  const Bills bills("payCode,amountDue,vendorNumber,vendorName\r\np,12.50,V0012,\"ACME, INC\"\r\n");
  ASSERT_TRUE(bills.headerProblems.empty());
  ASSERT_TRUE(bills.problems.empty());
  ASSERT_EQ(bills.records.size(), 1u);
  PayableRecord expected;  // an empty form's record: blanks, the reserved bytes zero
  expected.vendorNumber = "V0012";
  expected.vendorName = "ACME, INC";
  expected.amountDue = "12.50";
  expected.payCode = "p";
  // Comparing packed bytes also covers the columns the file leaves out and the reserved bytes,
  // which checks of single fields would miss.
  EXPECT_EQ(bills.records[0].Pack(), expected.Pack());
  EXPECT_EQ(bills.lines, std::vector<long>{2});
}

TEST(RecordCsvReadingTest, TheHeaderIsRefusedForAMissingAnUnknownOrARepeatedColumn) {
  struct Case {
    std::string text;
    std::vector<std::string> named;  // the columns the problems name, in order
  };
  // Missing columns are expected in the order vendorNumber, amountDue, and unknown ones in the
  // order of the header. A repeated column is named once, for its second appearance, and does not
  // count as missing.
  const Case cases[] = {
      {"vendorNumber,invoiceNumber\r\nV0012,A\r\n", {"amountDue"}},
      {"invoiceNumber\r\n", {"vendorNumber", "amountDue"}},
      {"vendorNumber,amountDue,amount,Payee\r\n", {"amount", "Payee"}},
      {"vendorNumber,amountDue,vendorNumber\r\n", {"vendorNumber"}},
      {"vendorNumber,amountDue,reserved\r\n", {"reserved"}},  // not a column of the CSV
  };
  for (const Case& c : cases) {
    const Bills bills(c.text);
    std::vector<std::string> named;
    for (const CsvProblem& problem : bills.headerProblems) {
      EXPECT_EQ(problem.line, 1);
      // A header problem has no column to show beside its reason, so the reason itself must
      // contain the offending name.
      EXPECT_NE(problem.reason.find(problem.value), std::string::npos) << problem.reason;
      named.push_back(problem.value);
    }
    EXPECT_EQ(named, c.named) << c.text;
    EXPECT_TRUE(bills.records.empty()) << "rows were read after a refused header";
  }
  // An empty text gives one problem for the absent header, not two for the required columns it
  // also lacks.
  EXPECT_EQ(Bills("").headerProblems.size(), 1u);
  // A vendor needs its number and no amount.
  EXPECT_TRUE(Vendors("vendorNumber\r\n").headerProblems.empty());
  EXPECT_EQ(Vendors("vendorName\r\n").headerProblems.at(0).value, "vendorNumber");
  // The same name is judged by layout: amountDue is required of bills but unknown to vendors.
  EXPECT_NE(Vendors("amountDue,vendorNumber\r\n")
                .headerProblems.at(0)
                .reason.find("is not a column of vendors"),
            std::string::npos);
}

// One value in a bill's column, and how it is taken: the start of the reason it is refused
// for, or "" when it is taken as it is.
struct ValueCase {
  const char* column;
  std::string value;
  // Compared as a prefix, so a case may stop before the part of the reason that explains further.
  const char* refusal;
};

// A bill's file of one row: the two columns it needs, with value in its column among them or
// after them.
std::string OneValueFile(const std::string& column, const std::string& value) {
  // Both defaults are acceptable values, so the value under test is the one possible source of a
  // problem.
  std::vector<std::pair<std::string, std::string>> cells = {{"vendorNumber", "V0001"},
                                                            {"amountDue", "1"}};
  const auto same = [&column](const auto& cell) { return cell.first == column; };
  // A required column has its value replaced in place, since adding it again would make a repeated
  // column and the header would be refused before the row was read.
  if (const auto at = std::find_if(cells.begin(), cells.end(), same); at != cells.end()) {
    at->second = value;
  } else {
    cells.emplace_back(column, value);
  }
  std::string header;
  std::string row;
  for (const auto& [name, text] : cells) {
    // The header decides the comma for the row too. The row cannot decide for itself: with an
    // empty vendorNumber it is still empty at the second cell, and the result would be "1" in
    // place of ",1".
    const std::string comma = header.empty() ? "" : ",";
    header += comma + name;
    // Quoting keeps 1,250.00 and the two-line remittance as one value. Quotes inside text are not
    // doubled, so a case's value must not hold any.
    const bool quoted = text.find_first_of(",\r\n") != std::string::npos;
    row += comma + (quoted ? "\"" + text + "\"" : text);
  }
  return header + "\r\n" + row + "\r\n";
}

TEST(RecordCsvReadingTest, EachValueIsTakenOnlyAsTheFormWouldTakeIt) {
  // Accepted and refused values sit close together: 02/29/24 is a leap day, but 02/29/25 is not,
  // nor is 02-29-1900, as 1900 was no leap year. V00012 breaks both the width and the form and
  // must give the length reason alone. The literal with the euro sign is split because a hex
  // escape takes in all the hex digits after it, and would swallow the 5.
  const ValueCase cases[] = {
      {"invoiceNumber", std::string(25, 'x'), ""},
      {"invoiceNumber", std::string(26, 'x'), "is 26 characters long, and the field holds 25"},
      {"state", "ILL", "is 3 characters long, and the field holds 2"},
      {"vendorName", "Caf\xC3\xA9 \xE2\x95\x94\xE2\x98\xBA", ""},  // é ╔ ☺ are code page 437
      {"vendorName",
       "\xE2\x82\xAC"
       "5",
       "holds the character \xE2\x82\xAC, which code page 437"},
      {"vendorName", "Caf\xE9", "is not UTF-8 text"},
      {"vendorName", "a\tb", "holds a control character"},
      {"remittance1", "two\r\nlines", "holds a control character"},
      {"amountDue", "1250.00", ""},
      {"amountDue", "-12.5", ""},
      {"amountDue", "1,250.00", "is not a plain amount"},
      {"amountDue", "$12.00", "is not a plain amount"},
      {"amountDue", "12.345", "is not a plain amount"},
      {"amountDue", "1O32.66", "is not a plain amount"},
      {"paymentAmount", "12 USD", "is not a plain amount"},
      {"amountDue", "1234567890123", "is 13 characters long"},
      {"dueDate", "02/29/24", ""},
      {"dueDate", "4/1/26", "is not a date of the form MM/DD/YY"},
      {"dueDate", "13/01/26", "is not a date of the form MM/DD/YY"},
      {"dueDate", "04/31/26", "is not a date of the form MM/DD/YY"},
      {"dueDate", "02/29/25", "is not a date of the form MM/DD/YY"},
      {"dueDate", "04-01-26", "is not a date of the form MM/DD/YY"},
      {"datePaid", "03/15/90", ""},
      {"datePaid", "03-15-1990", ""},  // as the check run writes it
      {"datePaid", "02-29-1900", "is not a date of the form MM/DD/YY, or MM-DD-YYYY"},
      {"payCode", "P", ""},
      {"payCode", "z", ""},
      {"payCode", "Q", "is not a pay code"},
      {"payCode", " ", "is not a pay code"},
      {"vendorNumber", "V0012", ""},
      {"vendorNumber", "v12", ""},
      {"vendorNumber", "12345", ""},  // the vendor file's add takes it as 2345
      {"vendorNumber", "V", "is not a vendor number that the lookup finds"},
      {"vendorNumber", "V0000", "is not a vendor number that the lookup finds"},
      {"vendorNumber", "VV012", "is not a vendor number that the lookup finds"},
      {"vendorNumber", "V 12", "is not a vendor number that the lookup finds"},
      {"vendorNumber", "V00012", "is 6 characters long"},
      {"vendorNumber", "", "is empty"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " \"" + c.value + "\"");
    const Bills bills(OneValueFile(c.column, c.value));
    ASSERT_TRUE(bills.headerProblems.empty());
    ASSERT_EQ(bills.records.size(), 1u);
    if (*c.refusal == '\0') {
      // The message is evaluated just when the check fails, so front() is not called on an empty
      // vector.
      EXPECT_TRUE(bills.problems.empty()) << bills.problems.front().reason;
      continue;
    }
    // This must stop the test on failure, as front() below needs an element. It also shows that
    // one bad value is reported once, not for its width and its form both.
    ASSERT_EQ(bills.problems.size(), 1u);
    const CsvProblem& problem = bills.problems.front();
    EXPECT_EQ(problem.line, 2);
    EXPECT_EQ(problem.column, c.column);
    EXPECT_EQ(problem.value, c.value);
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" test.
    EXPECT_EQ(problem.reason.rfind(c.refusal, 0), 0u) << problem.reason;
  }
}

TEST(RecordCsvReadingTest, ValuesAreStoredWholeAsTheirCodePage437Bytes) {
  // The name is 12 bytes of UTF-8 but 7 characters, and is stored as 7 bytes and 23 blanks in a
  // field of 30. The spaces around 12.5 and before indented belong to the values and must survive.
  const Bills bills(
      "vendorNumber,amountDue,vendorName,remittance1,datePaid\r\n"
      "V0012, 12.5 ,\"Caf\xC3\xA9 \xE2\x95\x94\xE2\x98\xBA\",\"  indented\",03-15-1990\r\n");
  ASSERT_TRUE(bills.problems.empty());
  const PayableRecord& bill = bills.records.at(0);
  EXPECT_EQ(bill.vendorName, "Caf\x82 \xC9\x01" + std::string(23, ' '));
  EXPECT_EQ(bill.remittance1, "  indented" + std::string(40, ' '));
  EXPECT_EQ(bill.amountDue, " 12.5       ");
  EXPECT_EQ(bill.datePaid, "03-15-1990");
  EXPECT_EQ(bill.reserved, std::string(20, '\0'));
}

// Every problem of every row, each once, and a hint where the system reads another amount.
TEST(RecordCsvReadingTest, EveryProblemOfEveryRowIsReported) {
  const Bills bills(
      "vendorNumber,amountDue,dueDate,payCode\r\n"
      "V0012,\"1,250.00\",2026-04-01,Y\r\n"
      "V0012,10.00,04/01/26,P\r\n"
      "V0012,10.00\r\n"
      "\"V0012,10.00,04/01/26,P\r\n");
  struct Expected {
    long line;
    const char* column;
  };
  const Expected expected[] = {{2, "amountDue"}, {2, "dueDate"}, {2, "payCode"}, {4, ""}, {5, ""}};
  ASSERT_EQ(bills.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(bills.problems[i].line, expected[i].line) << i;
    EXPECT_EQ(bills.problems[i].column, expected[i].column) << i;
  }
  // The amount would be taken up to its comma, so 1,250.00 would count as 1.00.
  EXPECT_NE(bills.problems[0].reason.find("the system would read it as 1.00"), std::string::npos)
      << bills.problems[0].reason;
  EXPECT_NE(bills.problems[3].reason.find("2 values, and the header 4 columns"), std::string::npos)
      << bills.problems[3].reason;
  EXPECT_NE(bills.problems[4].reason.find("not closed"), std::string::npos);
  EXPECT_EQ(bills.lines, (std::vector<long>{2, 3, 4, 5}));
  EXPECT_EQ(bills.records[1].payCode, "P");
}

}  // namespace
}  // namespace duebook
