#include "app/ExportCommand.h"

#include <fstream>
#include <optional>

#include "datafiles/RecordCsv.h"

namespace duebook {
namespace {

std::optional<CsvFile> FileNamed(const std::string& name) {
  if (name == "bills") return CsvFile::kBills;
  if (name == "vendors") return CsvFile::kVendors;
  if (name == "history") return CsvFile::kHistory;
  return std::nullopt;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err) {
  const std::optional<CsvFile> file =
      arguments.size() == 1 ? FileNamed(arguments.front()) : std::nullopt;
  if (!file) {
    err << "usage: duebook export bills|vendors|history  (in the data folder; CSV on standard "
           "output)\n";
    return 2;
  }
  const std::string path = directory + "/" + DataFileName(*file);
  // An input stream opens the file read-only and never creates it.
  std::ifstream records(path, std::ios::binary);
  if (!records) {
    err << "duebook export: cannot read " << DataFileName(*file)
        << " here; run it in the data folder\n";
    return 1;
  }
  WriteRecordsAsCsv(*file, records, out);
  if (records.bad()) {
    err << "duebook export: reading " << DataFileName(*file) << " failed\n";
    return 1;
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace duebook
