#pragma once

#include <functional>
#include <string>
#include <vector>

#include "datafiles/Records.h"

namespace duebook {

class Console;

// Where the programs' sorts differ on the screen.
struct SortPassSettings {
  bool showsReadingProgress;  // "Reading record#: " and the number at row 12, column 12
  bool centresMessages;       // "Begin Sort..." and "Done..." centred, else at column 3
};

// What SortPass does, over count records whose keys keyOfRecord gives by record number, asked
// in ascending order.
std::vector<long> SortRecordKeys(Console& console, long count,
                                 const std::function<std::string(long)>& keyOfRecord,
                                 const SortPassSettings& settings);

// Reads the key of every record of file (keyOf of the record) in one pass, a block of records at
// a time, and sorts the keys with KeySort: the record numbers in the order of their keys, those
// with equal keys in file order. The pass asks StopRequested before each record; a stopped pass
// gives no record numbers. "Begin Sort..." is shown on the message line before the sort and
// "Done..." after it, followed by the short pause.
template <typename Record, typename KeyOf>
std::vector<long> SortPass(Console& console, TypedRecordFile<Record>& file, KeyOf keyOf,
                           const SortPassSettings& settings) {
  RecordPassReader<Record> records(file);
  return SortRecordKeys(
      console, records.Count(), [&](long n) { return std::string(keyOf(records.Read(n))); },
      settings);
}

}  // namespace duebook
