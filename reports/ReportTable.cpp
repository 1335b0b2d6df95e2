/*
 * Renders a ReportTable either as text lines with measured columns or as CSV. Both forms leave out
 * the columns and rows meant for the other and find a cell by its column's index, so a row needs a
 * cell for each column the form shows. Cell text stays in code page 437 in the lines, where one
 * byte takes one column, and becomes UTF-8 in the CSV.
 */
#include "reports/ReportTable.h"

#include <algorithm>
#include <numeric>

#include "platform/Cp437.h"

namespace duebook {
namespace {

// The narrowest a column that is cut to fit becomes.
constexpr std::size_t kNarrowestCutColumn = 8;

std::string TableText(const ReportCell& cell) {
  return cell.amount ? GroupedAmountText(*cell.amount) : cell.text;
}

std::string CsvText(const ReportCell& cell) {
  return cell.amount ? PlainAmountText(*cell.amount) : Cp437ToUtf8(cell.text);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    // A quote inside the field is doubled: a "b" is written as "a ""b""".
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string Placed(std::string text, std::size_t width, bool alignRight) {
  // Cutting comes first because the subtraction below is unsigned and would wrap to a huge count
  // for a longer text.
  if (text.size() > width) text.resize(width);
  const std::string fill(width - text.size(), ' ');
  return alignRight ? fill + text : text + fill;
}

// Appends text to lines folded at blanks within kReportWidth, the lines after the first
// indented by two.
void FoldInto(std::vector<std::string>& lines, std::string text) {
  while (text.size() > kReportWidth) {
    // The search starts at index 80, so a blank just past the edge still gives a full line of 80
    // characters.
    std::size_t at = text.rfind(' ', kReportWidth);
    // A blank at index 0 or 1 is the indent of a continued line. Folding there would not shorten
    // the text and the loop would never end, so a long word is cut at the width instead.
    if (at == std::string::npos || at <= 2) at = kReportWidth;
    lines.push_back(text.substr(0, at));
    // The blank folded at is dropped, but after a cut inside a word the character at the cut is
    // kept.
    text = "  " + text.substr(text[at] == ' ' ? at + 1 : at);
  }
  lines.push_back(text);
}

}  // namespace

ReportCell TextCell(std::string text) {
  return {std::move(text), std::nullopt};
}

ReportCell AmountCell(Cents amount) {
  return {"", amount};
}

std::string GroupedAmountText(Cents amount) {
  std::string plain = PlainAmountText(amount);
  const std::size_t digitsFrom = plain.front() == '-' ? 1 : 0;
  // Works leftward from the point, so an insertion never moves the places still to come.
  // "1234567.89" has its point at 7 and gets commas at 4 and 1; "-999.99" has it at 4, which is
  // not above 1 + 3, so no comma follows the sign.
  for (std::size_t at = plain.find('.'); at > digitsFrom + 3; at -= 3) plain.insert(at - 3, ",");
  return plain;
}

std::vector<std::string> TextLines(const ReportTable& table) {
  std::vector<std::size_t> shown;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].shown != ShownIn::kCsvOnly) shown.push_back(c);
  }
  // Runs parallel to shown: widths[i] belongs to column shown[i], not to column i.
  std::vector<std::size_t> widths;
  for (std::size_t c : shown) {
    std::size_t width = table.columns[c].heading.size();
    for (const ReportRow& row : table.rows) {
      if (row.shown != ShownIn::kCsvOnly) width = std::max(width, TableText(row.cells[c]).size());
    }
    widths.push_back(width);
  }
  // The columns that are cut share what the others and the blanks between columns leave.
  const std::size_t blanks = shown.empty() ? 0 : shown.size() - 1;
  std::size_t fixed = blanks;
  std::size_t cutColumns = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (table.columns[shown[i]].cutToFit) {
      ++cutColumns;
    } else {
      fixed += widths[i];
    }
  }
  if (cutColumns > 0) {
    const std::size_t room = fixed < kReportWidth ? kReportWidth - fixed : 0;
    // With one cut column beside an amount 8 wide, fixed is 9 and the cut column may take 71. A
    // column narrower than its share keeps its own width, and the minimum of 8 can push the table
    // past 80.
    const std::size_t each = std::max(kNarrowestCutColumn, room / cutColumns);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (table.columns[shown[i]].cutToFit) widths[i] = std::min(widths[i], each);
    }
  }

  auto line = [&](auto textOf) {
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i > 0) text += ' ';
      text += Placed(textOf(shown[i]), widths[i], table.columns[shown[i]].alignRight);
    }
    // For a line of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  const std::string rule(std::accumulate(widths.begin(), widths.end(), blanks), '-');

  std::vector<std::string> lines{table.title};
  for (const std::string& note : table.notes) FoldInto(lines, note);
  lines.emplace_back();
  lines.push_back(line([&](std::size_t c) { return table.columns[c].heading; }));
  lines.push_back(rule);
  for (const ReportRow& row : table.rows) {
    if (row.shown == ShownIn::kCsvOnly) continue;
    if (row.total) lines.push_back(rule);
    lines.push_back(line([&](std::size_t c) { return TableText(row.cells[c]); }));
  }
  if (!table.closingNotes.empty()) lines.emplace_back();
  for (const std::string& note : table.closingNotes) FoldInto(lines, note);
  return lines;
}

void WriteCsv(const ReportTable& table, std::ostream& out) {
  auto write = [&](auto textOf) {
    bool first = true;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      if (table.columns[c].shown == ShownIn::kTextOnly) continue;
      // The flag, not c > 0, decides on the comma, since column 0 may itself be left out.
      if (!first) out << ',';
      out << CsvField(textOf(c));
      first = false;
    }
    out << "\r\n";
  };
  write([&](std::size_t c) { return table.columns[c].heading; });
  for (const ReportRow& row : table.rows) {
    if (row.shown == ShownIn::kTextOnly) continue;
    write([&](std::size_t c) { return CsvText(row.cells[c]); });
  }
}

}  // namespace duebook
