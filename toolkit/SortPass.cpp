#include "toolkit/SortPass.h"

#include <cstddef>
#include <string_view>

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

std::vector<long> SortRecordKeys(Console& console, long count,
                                 const std::function<std::string(long)>& keyOfRecord,
                                 const SortPassSettings& settings) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (long n = 1; n <= count; ++n) {
    // A stopped sort leaves nothing to list: the listing then ends at once, as after Q.
    if (StopRequested(console)) {
      keys.clear();
      break;
    }
    std::string key = keyOfRecord(n);
    if (settings.showsReadingProgress) {
      WriteAt(console, 12, 12, "Reading record#: " + FormatNumber(static_cast<double>(n)));
    }
    keys.push_back(std::move(key));
  }
  ShowSortMessage(console, settings, "Begin Sort...");
  const std::vector<std::size_t> order = KeySort(keys);
  std::vector<long> recordNumbers(order.size());
  for (std::size_t r = 0; r < order.size(); ++r) {
    recordNumbers[r] = static_cast<long>(order[r]) + 1;
  }
  ShowSortMessage(console, settings, "Done...");
  ShortPause(console);
  return recordNumbers;
}

}  // namespace duebook
