#include "datafiles/CsvRows.h"

#include <algorithm>

namespace duebook {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

long LineEndsIn(std::string_view text) {
  return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

CsvRowReader::CsvRowReader(std::string_view text) : text_(text) {
  if (text_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
}

bool CsvRowReader::Next(CsvRow& row) {
  while (at_ < text_.size() && LineEndLength() > 0) {
    at_ += LineEndLength();
    ++line_;
  }
  if (at_ >= text_.size()) return false;

  row.line = line_;
  row.fault.clear();
  std::size_t count = 0;
  for (;;) {
    if (count == row.cells.size()) row.cells.emplace_back();
    std::string& cell = row.cells[count++];
    cell.clear();
    ReadValue(cell, row.fault);
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      continue;
    }
    if (at_ < text_.size()) {
      at_ += LineEndLength();
      ++line_;
    }
    break;
  }
  row.cells.resize(count);
  return true;
}

std::size_t CsvRowReader::LineEndLength() const {
  const std::string_view rest = text_.substr(at_);
  if (rest.starts_with('\n') || rest == "\r") return 1;
  return rest.starts_with("\r\n") ? 2 : 0;
}

void CsvRowReader::ReadValue(std::string& cell, std::string& fault) {
  if (at_ < text_.size() && text_[at_] == '"') {
    ReadQuoted(cell, fault);
    if (at_ == text_.size() || text_[at_] == ',' || LineEndLength() > 0) return;
    // The rest up to the comma stays with the value, so that the report shows it.
    if (fault.empty()) fault = "text after the closing quote of a value";
  }
  // A loop of its own: find_first_of searches the set of two characters once per character.
  std::size_t end = at_;
  while (end < text_.size() && text_[end] != ',' && text_[end] != '\n') ++end;
  // The CR of a CR LF, or of a CR that ends the text, belongs to the line end.
  if ((end == text_.size() || text_[end] == '\n') && end > at_ && text_[end - 1] == '\r') --end;
  cell.append(text_.substr(at_, end - at_));
  at_ = end;
}

void CsvRowReader::ReadQuoted(std::string& cell, std::string& fault) {
  ++at_;
  for (;;) {
    const std::size_t quote = text_.find('"', at_);
    if (quote == std::string_view::npos) {
      const std::string_view rest = text_.substr(at_);
      cell.append(rest);
      line_ += LineEndsIn(rest);
      at_ = text_.size();
      if (fault.empty()) fault = "a quoted value that is not closed";
      return;
    }
    const std::string_view piece = text_.substr(at_, quote - at_);
    cell.append(piece);
    line_ += LineEndsIn(piece);
    at_ = quote + 1;
    if (at_ == text_.size() || text_[at_] != '"') return;
    cell += '"';
    ++at_;
  }
}

}  // namespace duebook
