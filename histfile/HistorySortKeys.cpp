/*
 * Turns a history record into a text key whose plain character order is the order wanted. Dates
 * are the one part that needs rewriting, since month-first text would put January 1990 before
 * December 1989. The other fields are copied at their full stored width, so each part of a key
 * starts at a fixed place.
 */
#include "histfile/HistorySortKeys.h"

#include <cstddef>
#include <cstdio>
#include <optional>

#include "datafiles/StoredDate.h"
#include "datafiles/TextFields.h"

namespace duebook {
namespace {

constexpr std::size_t kDatePaidWidth = 10;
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
  const std::string field = FitField(datePaid, kDatePaidWidth);
  // The field is brought to ten characters first, so an eight-character MM/DD/YY date reaches the
  // reader with its padding.
  const std::optional<StoredDate> date = ReadStoredDate(field);
  // The history holds the check run's dates and those typed on the form; a date typed with
  // its century sorts as the text it is, as any other text does.
  if (!date || date->form == DateForm::kSlashLongYear) return "1" + field;
  // The leading 0 puts dates before the texts marked 1 above: 12/31/89 becomes 019891231, nine
  // characters, then two blanks to reach the common length of eleven.
  char key[16];
  std::snprintf(key, sizeof key, "0%04d%02d%02d", date->year, date->month, date->day);
  return FitField(key, 1 + kDatePaidWidth);
}

SortKeyOf HistorySortKey(HistorySort sort) {
  using Fields = RecordField<PayableRecord>;
  const Fields vendorNumber = FieldOf(&PayableRecord::vendorNumber);
  const Fields vendorName = FieldOf(&PayableRecord::vendorName);
  const Fields datePaid = FieldOf(&PayableRecord::datePaid);
  const Fields checkNumber = FieldOf(&PayableRecord::checkNumber);
  // One character for the 0 or 1 mark, then the ten of the date: 11 in all. The widths returned
  // below must equal the bytes the matching function appends.
  constexpr std::size_t kDateKeyWidth = 1 + kDatePaidWidth;
  switch (sort) {
    case HistorySort::kVendorDate:
      break;
    case HistorySort::kDateCheck:
      return {kDateKeyWidth + checkNumber.width,
              [datePaid, checkNumber](std::string_view record, std::string& key) {
                key.append(DateOrderKey(BytesOf(record, datePaid)))
                    .append(BytesOf(record, checkNumber));
              }};
    case HistorySort::kNameCheck:
      return {vendorName.width + checkNumber.width,
              [vendorName, checkNumber](std::string_view record, std::string& key) {
                key.append(BytesOf(record, vendorName)).append(BytesOf(record, checkNumber));
              }};
  }
  // Vendor and date order is also what an unlisted value of sort gets. The fields are captured by
  // value because the function is called after this one has returned.
  return {vendorNumber.width + kDateKeyWidth,
          [vendorNumber, datePaid](std::string_view record, std::string& key) {
            key.append(BytesOf(record, vendorNumber)).append(DateOrderKey(BytesOf(record, datePaid)));
          }};
}

}  // namespace duebook
