/*
 * Writes one data file as CSV to the given stream, or hands the words after "positive-pay" to
 * RunPositivePayExport. The arguments are checked before any file is opened, and the file is
 * opened before anything is written, so a usage error or a missing file leaves the output empty.
 */
#include "app/ExportCommand.h"

#include <fstream>
#include <optional>

#include "app/ExitStatus.h"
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
  if (!arguments.empty() && arguments.front() == kPositivePay) {
    return RunPositivePayExport({arguments.begin() + 1, arguments.end()}, directory, out, err);
  }
  const std::optional<CsvFile> file =
      arguments.size() == 1 ? FileNamed(arguments.front()) : std::nullopt;
  if (!file) {
    err << "usage: duebook export bills|vendors|history [--data DIR]  (CSV on standard output)\n"
        << "       duebook " << kPositivePayForm;
    return kExitUsage;
  }
  const std::string path = directory + "/" + DataFileName(*file);
  // An input stream opens the file read-only and never creates it.
  std::ifstream records(path, std::ios::binary);
  if (!records) {
    err << "duebook export: cannot read " << DataFileName(*file) << " in the data folder "
        << directory << "\n";
    return kExitFailed;
  }
  WriteRecordsAsCsv(*file, records, out);
  // Reaching the end of the file does not set the bad state; a read error does. Rows written
  // before the error stay on the output, so only the status and message tell that they are
  // incomplete.
  if (records.bad()) {
    err << "duebook export: reading " << DataFileName(*file) << " failed\n";
    return kExitFailed;
  }
  // Flushing first brings out a write error still hidden in the buffer, such as a full disk,
  // before the stream's state decides the status.
  out.flush();
  return out ? kExitDone : kExitFailed;
}

}  // namespace duebook
