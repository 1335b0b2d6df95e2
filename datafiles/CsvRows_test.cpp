#include "datafiles/CsvRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace duebook {
namespace {

struct ExpectedRow {
  long line;
  std::vector<std::string> cells;
  std::string fault = "";
};

std::vector<ExpectedRow> RowsOf(const std::string& text) {
  CsvRowReader reader(text);
  CsvRow row;
  std::vector<ExpectedRow> rows;
  while (reader.Next(row)) rows.push_back({row.line, row.cells, row.fault});
  return rows;
}

void ExpectRows(const std::string& text, const std::vector<ExpectedRow>& expected) {
  const std::vector<ExpectedRow> rows = RowsOf(text);
  ASSERT_EQ(rows.size(), expected.size()) << text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].line, expected[i].line) << text << " row " << i;
    EXPECT_EQ(rows[i].cells, expected[i].cells) << text << " row " << i;
    EXPECT_EQ(rows[i].fault, expected[i].fault) << text << " row " << i;
  }
}

TEST(CsvRowsTest, ValuesAndLineEndsAsSpreadsheetsWriteThem) {
  ExpectRows("a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}});
  ExpectRows("a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}});
  ExpectRows(",,\r\n", {{1, {"", "", ""}}});
  // Empty lines are no rows but count as lines; a byte order mark is skipped.
  ExpectRows("\xEF\xBB\xBFh\r\n\r\n\nx\r", {{1, {"h"}}, {4, {"x"}}});
  // A CR inside a value stays in it: the field's check refuses it.
  ExpectRows("a\rb,c\r,d\n", {{1, {"a\rb", "c\r", "d"}}});
  // Blanks are part of the values.
  ExpectRows(" a , b", {{1, {" a ", " b"}}});
}

TEST(CsvRowsTest, QuotedValuesHoldCommasQuotesAndLineEnds) {
  ExpectRows("\"a,b\",\"say \"\"hi\"\"\",\"\"\r\n", {{1, {"a,b", "say \"hi\"", ""}}});
  // The value's line ends count, so the next row has its own line number.
  ExpectRows("\"two\r\nlines\",x\r\nnext\r\n", {{1, {"two\r\nlines", "x"}}, {3, {"next"}}});
  // A quote inside an unquoted value is a plain character.
  ExpectRows("12\" PIPE,x", {{1, {"12\" PIPE", "x"}}});
}

TEST(CsvRowsTest, QuotingFaultsAreKeptWithTheRow) {
  ExpectRows("\"open,x\r\nmore", {{1, {"open,x\r\nmore"}, "a quoted value that is not closed"}});
  ExpectRows("\"ab\"cd,e\nf", {{1, {"abcd", "e"}, "text after the closing quote of a value"},
                               {2, {"f"}}});
}

TEST(CsvRowsTest, AnEmptyTextHasNoRows) {
  ExpectRows("", {});
  ExpectRows("\r\n\n", {});
}

}  // namespace
}  // namespace duebook
