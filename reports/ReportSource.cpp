/*
 * Stops a report with an exception when a data file is missing, and gathers the records it could
 * not read into one note.
 */
#include "reports/ReportSource.h"

namespace duebook {
namespace {

constexpr std::size_t kRecordsNamed = 20;

}  // namespace

void RequireDataFile(FileSystem& files, const std::string& name) {
  if (!files.Exists(name)) throw MissingDataFile("the data folder holds no " + name);
}

std::vector<std::string> UnreadNote(const std::vector<long>& records, const std::string& noun,
                                    const std::string& what, const std::string& consequence) {
  if (records.empty()) return {};
  const std::string plural = records.size() == 1 ? "" : "s";
  std::string note = std::to_string(records.size()) + " " + noun + plural + " " + what + ", " +
                     consequence + ": record" + plural + " ";
  for (std::size_t i = 0; i < records.size() && i < kRecordsNamed; ++i) {
    note += (i > 0 ? ", " : "") + std::to_string(records[i]);
  }
  // Of 21 records the first 20 are named and ", ..." stands for the last, while the count at the
  // front stays 21.
  if (records.size() > kRecordsNamed) note += ", ...";
  return {note};
}

}  // namespace duebook
