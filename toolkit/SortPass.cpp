#include "toolkit/SortPass.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "datafiles/NumberFormat.h"
#include "toolkit/Console.h"
#include "toolkit/KeySort.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

void ShowSortMessage(Console& console, const SortPassSettings& settings, std::string_view text) {
  ClearMessageLine(console);
  if (settings.centresMessages) {
    CentreText(console, kMessageLine, text);
  } else {
    WriteAt(console, kMessageLine, 3, text);
  }
}

}  // namespace

std::vector<long> SortPass(Console& console, const RecordView& records, const SortKeyOf& key,
                           const SortPassSettings& settings) {
  constexpr std::string_view kProgress = "Reading record#: ";
  const long count = records.Count();
  SortKeys keys(key.keyWidth);
  keys.Reserve(static_cast<std::size_t>(count));
  std::string recordKey;
  bool stopped = false;
  for (long n = 1; n <= count; ++n) {
    // A stopped sort leaves nothing to list: the listing then ends at once, as after Q.
    if (StopRequested(console)) {
      stopped = true;
      break;
    }
    recordKey.clear();
    key.keyOf(records.Read(n), recordKey);
    // The label stands from the first record on; only the number changes after it.
    if (settings.showsReadingProgress) {
      if (n == 1) WriteAt(console, 12, 12, kProgress);
      WriteAt(console, 12, 12 + static_cast<int>(kProgress.size()),
              FormatNumber(static_cast<double>(n)));
    }
    keys.Add(recordKey);
  }
  if (stopped) keys = SortKeys(key.keyWidth);
  ShowSortMessage(console, settings, "Begin Sort...");
  const std::vector<std::size_t> order = KeySort(std::move(keys));
  std::vector<long> recordNumbers(order.size());
  for (std::size_t r = 0; r < order.size(); ++r) {
    recordNumbers[r] = static_cast<long>(order[r]) + 1;
  }
  ShowSortMessage(console, settings, "Done...");
  ShortPause(console);
  return recordNumbers;
}

}  // namespace duebook
