#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/RecordView.h"
#include "datafiles/Records.h"
#include "paylist/PayListProgram.h"
#include "toolkit/ScreenText.h"
#include "toolkit/SortPass.h"

namespace duebook {
namespace {

// Year, month and day of "MM/DD/YY", then the payee: bills due the same day come out by name.
// The date is not checked; whatever stands at those places makes the key.
SortKeyOf DueDateKey() {
  const RecordField<PayableRecord> dueDate = FieldOf(&PayableRecord::dueDate);
  const RecordField<PayableRecord> payee = FieldOf(&PayableRecord::vendorName);
  constexpr std::size_t kDateKeyWidth = 6;
  return {kDateKeyWidth + payee.width, [dueDate, payee](std::string_view bill, std::string& key) {
            const std::string_view date = BytesOf(bill, dueDate);
            key.append(date.substr(6, 2)).append(date.substr(0, 2)).append(date.substr(3, 2));
            key.append(BytesOf(bill, payee));
          }};
}

}  // namespace

void SortByDueDate(PayListProgram& program) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  CentreText(console, 3, "SORT DATAFILE BY DUE DATE");
  program.dueDateOrder.reset();
  RecordView bills(program.payablesFile->Records());
  std::vector<long> recordNumbers = SortPass(
      console, bills, DueDateKey(), {.showsReadingProgress = false, .centresMessages = true});
  program.dueDateOrder.emplace(
      PayListProgram::DueDateOrder{std::move(bills), std::move(recordNumbers)});
}

}  // namespace duebook
