#include "histfile/HistorySortKeys.h"

#include <cstddef>

#include "datafiles/TextFields.h"

namespace duebook {
namespace {

constexpr std::size_t kDatePaidWidth = 10;

bool DigitsAt(std::string_view text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// "MM?DD?" with the separator at both places, followed by yearDigits digits and nothing else.
bool IsDate(std::string_view text, char separator, std::size_t yearDigits) {
  return text.size() == 6 + yearDigits && text[2] == separator && text[5] == separator &&
         DigitsAt(text, 0, 2) && DigitsAt(text, 3, 2) && DigitsAt(text, 6, yearDigits);
}

std::string Trimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view{}
                                                    : text.substr(0, last + 1));
}

}  // namespace

HistorySortNames NamesOf(HistorySort sort) {
  switch (sort) {
    case HistorySort::kVendorDate:
      break;
    case HistorySort::kDateCheck:
      return {"Sort by Date, Check#", "DATE/CHECK#", "DATE, CHECK#"};
    case HistorySort::kNameCheck:
      return {"Sort Alpha by Vendor Name, Check#", "VENDOR/CHECK#", "VENDOR NAME, CHECK#"};
  }
  return {"Sort by Vendor#, Date", "VENDOR#/DATE", "VENDOR#, DATE"};
}

std::string DateOrderKey(std::string_view datePaid) {
  const std::string date = Trimmed(FitField(datePaid, kDatePaidWidth));
  std::string year;
  if (IsDate(date, '-', 4)) {
    year = date.substr(6, 4);
  } else if (IsDate(date, '/', 2)) {
    year = (date[6] >= '5' ? "19" : "20") + date.substr(6, 2);
  } else {
    return "1" + FitField(datePaid, kDatePaidWidth);
  }
  return FitField("0" + year + date.substr(0, 2) + date.substr(3, 2), 1 + kDatePaidWidth);
}

std::string HistorySortKey(const HistoryRecord& record, HistorySort sort) {
  switch (sort) {
    case HistorySort::kVendorDate:
      break;
    case HistorySort::kDateCheck:
      return DateOrderKey(record.datePaid) + FitField(record.checkNumber, 6);
    case HistorySort::kNameCheck:
      return FitField(record.vendorName, 30) + FitField(record.checkNumber, 6);
  }
  return FitField(record.vendorNumber, 5) + DateOrderKey(record.datePaid);
}

}  // namespace duebook
