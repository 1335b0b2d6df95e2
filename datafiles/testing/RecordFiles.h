#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/TempDir.h"

namespace duebook {

// The bytes of a record file that holds records, in order.
template <typename Record>
std::string PackedRecords(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) bytes += record.Pack();
  return bytes;
}

// A record file of a test directory as a list of records: the whole file written at once, or
// read back record by record (a torn last record is left out).
template <typename Record>
void WriteRecords(const TempDir& directory, const std::vector<Record>& records) {
  directory.WriteFile(Record::kFileName, PackedRecords(records));
}

template <typename Record>
std::vector<Record> ReadRecords(const TempDir& directory) {
  const std::string bytes = directory.ReadFile(Record::kFileName);
  std::vector<Record> records;
  for (std::size_t at = 0; at + Record::kLength <= bytes.size(); at += Record::kLength) {
    records.push_back(Record::Unpack(std::string_view(bytes).substr(at, Record::kLength)));
  }
  return records;
}

}  // namespace duebook
