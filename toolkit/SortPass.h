#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/RecordView.h"

namespace duebook {

class Console;

// Where the programs' sorts differ on the screen.
struct SortPassSettings {
  bool showsReadingProgress;  // "Reading record#: " and the number at row 12, column 12
  bool centresMessages;       // "Begin Sort..." and "Done..." centred, else at column 3
};

// What a sort takes of each record: keyOf(record's bytes, key) puts into key (emptied first)
// the record's key, at most keyWidth bytes, laid out from the bytes without unpacking them.
struct SortKeyOf {
  std::size_t keyWidth;
  std::function<void(std::string_view, std::string&)> keyOf;
};

// Reads the key of every record of records in one pass and sorts the keys with KeySort: the
// record numbers in the order of their keys, those with equal keys in file order. Only the
// keys, of one width, are held while it sorts. In a file of some thousands of records the keys
// of the second half are read and sorted on a second thread meanwhile, and the two halves
// merged. The pass asks StopRequested before each record;
// a stopped pass gives no record numbers. "Begin Sort..." is shown on the message line before
// the sort and "Done..." after it, followed by the short pause.
std::vector<long> SortPass(Console& console, const RecordView& records, const SortKeyOf& key,
                           const SortPassSettings& settings);

}  // namespace duebook
