#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "datafiles/Money.h"

namespace duebook {

// Where a column or row of a report is shown: some columns are the text table's short form of
// what the CSV gives in separate columns (the vendor's number and name in one), and some rows
// (a vendor's heading above its bills) are there only for the reader of the text.
enum class ShownIn { kEverywhere, kTextOnly, kCsvOnly };

struct ReportColumn {
  std::string heading;
  bool alignRight = false;
  ShownIn shown = ShownIn::kEverywhere;
  // A column of names is cut so that the table stays within kReportWidth; the others are as
  // wide as their widest cell, so that no amount is ever cut.
  bool cutToFit = false;
};

// A cell: a text, or an amount, which the table shows grouped ("1,234.50") and the CSV plain
// ("1234.50").
struct ReportCell {
  std::string text;
  std::optional<Cents> amount;
};

ReportCell TextCell(std::string text);
ReportCell AmountCell(Cents amount);

// A row, a cell for each column; a total row has a rule above it in the text table.
struct ReportRow {
  std::vector<ReportCell> cells;
  bool total = false;
  ShownIn shown = ShownIn::kEverywhere;
};

// A report as the commands give it: a title, notes under it (the date, records that could not
// be read), the columns and the rows, and notes after the rows (what the rows add up to).
struct ReportTable {
  std::string title;
  std::vector<std::string> notes;
  std::vector<ReportColumn> columns;
  std::vector<ReportRow> rows;
  std::vector<std::string> closingNotes;
};

inline constexpr std::size_t kReportWidth = 80;

// The table as text lines: the title, the notes (folded at blanks), a blank line, the
// headings, a rule and the rows, one blank between columns, then a blank line and the
// closing notes if any. Within kReportWidth while its amounts leave room for the columns that
// are cut to fit.
std::vector<std::string> TextLines(const ReportTable& table);

// The table as CSV: a header row of the headings, then the rows, amounts as plain decimals;
// a cell with a comma, a quote or a line end is quoted. The title and notes are not part of it.
void WriteCsv(const ReportTable& table, std::ostream& out);

// An amount with a comma between thousands: "1,234,567.89", "-12.50".
std::string GroupedAmountText(Cents amount);

}  // namespace duebook
