/*
 * Checks how amounts are grouped, how fields and typed days are read, and how one small table
 * comes out as text and as CSV. TwoColumns gives that table a column for the CSV only and a row
 * for the text only, so each form has something to leave out.
 */
#include "reports/ReportTable.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datafiles/StoredDate.h"
#include "reports/ReportFields.h"

namespace duebook {
namespace {

TEST(GroupedAmountTextTest, ACommaBetweenThousandsAndTheSignBeforeTheDigits) {
  // 99999 and 100000 lie on either side of the first comma; -99999 makes sure the sign is not
  // counted as a digit.
  const std::pair<Cents, const char*> cases[] = {
      {0, "0.00"},          {5, "0.05"},           {99999, "999.99"},
      {100000, "1,000.00"}, {-123456, "-1,234.56"}, {-99999, "-999.99"},
      {123456789012, "1,234,567,890.12"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(GroupedAmountText(amount), text) << text;
}

TEST(ReadAmountTest, ANumberWithBlanksAroundIsReadAndAnythingElseIsNot) {
  const std::pair<const char*, std::optional<Cents>> cases[] = {
      {"  125.50   ", 12550}, {"-3", -300},          {"", 0},     {"     ", 0},
      {"12.3O", std::nullopt}, {"$12", std::nullopt}, {"1 2", std::nullopt},
      {".", std::nullopt},     {"1234567.89", 123456789}};
  for (const auto& [field, amount] : cases) EXPECT_EQ(ReadAmount(field), amount) << field;
}

TEST(IsoDayTest, OnlyADayOfTheCalendarAsYyyyMmDd) {
  EXPECT_EQ(IsoDateText(TypedDay("2024-02-29").value()), "2024-02-29");
  for (const char* text : {"2025-02-29", "2025-13-01", "2025-1-01", "25-01-01", "2025/01/01", ""}) {
    EXPECT_FALSE(TypedDay(text)) << text;
  }
}

ReportTable TwoColumns(std::string name) {
  ReportTable table;
  table.title = "Title";
  table.columns = {{"Name", false, ShownIn::kEverywhere, true},
                   {"Note", false, ShownIn::kCsvOnly},
                   {"Amount", true}};
  // Cells given as {} hold an empty text and no amount.
  table.rows = {{{TextCell(std::move(name)), TextCell("a, \"quoted\" note"), AmountCell(123456)}},
                {{TextCell("heading"), {}, {}}, false, ShownIn::kTextOnly},
                {{TextCell("Total"), {}, AmountCell(123456)}, true}};
  return table;
}

TEST(ReportTableTest, ANameColumnIsCutSoThatTheTableFitsEightyColumnsAndAmountsNeverAre) {
  const std::vector<std::string> lines = TextLines(TwoColumns(std::string(100, 'N')));
  // The amounts are 8 wide and one blank stands before them, so 71 of the 100 N's remain. "Amount"
  // is set right in its 8, hence three blanks before it.
  const std::vector<std::string> expected = {
      "Title",
      "",
      "Name" + std::string(67, ' ') + "   Amount",
      std::string(80, '-'),
      std::string(71, 'N') + " 1,234.56",
      "heading",
      std::string(80, '-'),
      "Total" + std::string(66, ' ') + " 1,234.56",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ReportTableTest, TheCsvQuotesCommasAndQuotesAndGivesTheBytesAboveAsciiInUtf8) {
  std::ostringstream csv;
  // 0x82 is e acute in code page 437.
  WriteCsv(TwoColumns("CAF\x82, INC"), csv);
  // The text-only heading row is gone, and the total's empty note still holds its place between
  // two commas.
  EXPECT_EQ(csv.str(),
            "Name,Note,Amount\r\n"
            "\"CAF\xC3\xA9, INC\",\"a, \"\"quoted\"\" note\",1234.56\r\n"
            "Total,,1234.56\r\n");
}

}  // namespace
}  // namespace duebook
