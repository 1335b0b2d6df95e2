/*
 * Adds bills and vendors from CSV files to the data files, all of them or none when a problem is
 * found. RunImport checks the words and turns exceptions into messages; Import reads the sources,
 * takes the folder's lock, has the import planned, and writes only from a plan without problems.
 * The same plan feeds the list of problems, the report of additions and the account of a failed
 * write. A dry run follows the same path without the lock and stops before the writing.
 */
#include "app/ImportCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "app/DataFolder.h"
#include "app/ExitStatus.h"
#include "datafiles/ConsolidationJournal.h"
#include "datafiles/FileNames.h"
#include "datafiles/LeftoverCopies.h"
#include "datafiles/RecordImport.h"
#include "platform/PlatformError.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/StandardStreams.h"
#include "platform/posix/SystemClock.h"

namespace duebook {
namespace {

struct ImportRequest {
  bool dryRun = false;
  bool allowDuplicates = false;
  std::vector<std::pair<CsvFile, std::string>> files;  // each kind once, with its path
};

std::optional<CsvFile> KindNamed(const std::string& word) {
  if (word == "bills") return CsvFile::kBills;
  if (word == "vendors") return CsvFile::kVendors;
  return std::nullopt;
}

// Options may stand anywhere among the words; the remaining words must form pairs of a kind and a
// path. Any departure gives nullopt, which RunImport answers with the usage.
std::optional<ImportRequest> ReadRequest(const std::vector<std::string>& arguments) {
  ImportRequest request;
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    if (argument == "--dry-run") {
      request.dryRun = true;
    } else if (argument == "--allow-duplicates") {
      // The flag is only handed on to PlanImport; nothing here looks for duplicates.
      request.allowDuplicates = true;
    } else if (argument.size() > 1 && argument.front() == '-') {
      return std::nullopt;
    } else {
      // A lone "-" is too short to be an option and comes here, as the path that means standard
      // input.
      words.push_back(argument);
    }
  }
  // Two words make one pair and four make two, one for each kind that can be imported.
  if (words.empty() || words.size() % 2 != 0 || words.size() > 4) return std::nullopt;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::optional<CsvFile> kind = KindNamed(words[i]);
    if (!kind) return std::nullopt;
    request.files.emplace_back(*kind, words[i + 1]);
  }
  const auto& files = request.files;
  // Two files must be of different kinds, and only one may be standard input, because the first
  // read would use it up.
  if (files.size() == 2 &&
      (files[0].first == files[1].first || (files[0].second == "-" && files[1].second == "-"))) {
    return std::nullopt;
  }
  return request;
}

// nullopt means the file could not be read; an empty file gives an empty string instead. Copying
// an empty buffer sets the fail state of text and not of file, so it does not count as an error.
std::optional<std::string> ReadWhole(const std::string& path, std::istream& in) {
  if (path == "-") return std::string(std::istreambuf_iterator<char>(in), {});
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

// A value as a message shows it: its control characters as escapes, so that none reaches the
// terminal.
std::string ShownValue(const std::string& value) {
  std::string shown = "\"";
  for (char c : value) {
    // Where char is signed, a byte from 0x80 up would be negative and pass as a control character.
    // As unsigned, the bytes of accented letters stay above 0x20 and are shown unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      // Byte 27 becomes \x1B, four characters and the closing null, which fits the eight bytes of
      // the buffer.
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

void ReportProblems(const std::vector<ImportProblem>& problems, std::ostream& err) {
  std::set<std::pair<std::string, long>> lines;
  for (const ImportProblem& each : problems) {
    const CsvProblem& problem = each.problem;
    err << each.fileName << ":" << problem.line << ": ";
    // Without a column the reason concerns the line as a whole, and there is no value to show.
    if (problem.column.empty()) {
      err << problem.reason << "\n";
    } else {
      err << problem.column << " " << ShownValue(problem.value) << " " << problem.reason << "\n";
    }
    lines.emplace(each.fileName, problem.line);
  }
  err << "duebook import: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
      << " on " << lines.size() << (lines.size() == 1 ? " line" : " lines")
      << "; nothing imported\n";
}

// Zero takes the plural, as in "holds no bills".
const char* RecordsWord(const ImportAddition& addition) {
  const bool bills = addition.kind == CsvFile::kBills;
  if (addition.count == 1) return bills ? "bill" : "vendor";
  return bills ? "bills" : "vendors";
}

// "Added 3 bills to PAY.DAT from b.csv: records 11 to 13, amount due 1234.50 in all."
void ReportAdditions(const ImportPlan& plan, bool dryRun, std::ostream& out) {
  for (const ImportAddition& addition : plan.additions) {
    const char* target = DataFileName(addition.kind);
    if (addition.count == 0) {
      out << addition.fileName << " holds no " << RecordsWord(addition) << ": nothing to add to "
          << target << ".\n";
      continue;
    }
    // The last number is included in the range: 3 records from 11 on end at 11 + 3 - 1 = 13.
    const long last = addition.firstRecord + addition.count - 1;
    out << (dryRun ? "Would add " : "Added ") << addition.count << " " << RecordsWord(addition)
        << " to " << target << " from " << addition.fileName << ": ";
    if (addition.count == 1) {
      out << "record " << addition.firstRecord;
    } else {
      out << "records " << addition.firstRecord << " to " << last;
    }
    if (addition.kind == CsvFile::kBills) {
      out << ", amount due " << PlainAmountText(addition.amountDue)
          << (addition.count == 1 ? "" : " in all");
    }
    out << ".\n";
  }
}

// What a failed write leaves, file by file.
void ReportWriteFailure(const PlatformError& error, const ImportPlan& plan,
                        const std::vector<CsvFile>& replaced, std::ostream& err) {
  err << "duebook import: writing failed: " << error.what() << " (error " << error.number()
      << ")\n";
  for (const ImportAddition& addition : plan.additions) {
    // A source without records changes nothing, so it needs no line here.
    if (addition.count == 0) continue;
    const bool done = std::find(replaced.begin(), replaced.end(), addition.kind) != replaced.end();
    err << "  " << DataFileName(addition.kind)
        << (done ? " holds the new records; do not import " + addition.fileName + " again"
                 : " is as it was")
        << "\n";
  }
}

int Import(const ImportRequest& request, const std::string& directory, std::istream& in,
           std::ostream& out, std::ostream& err) {
  // The sources are read before the folder or lock is touched. An unreadable path thus ends the
  // run with nothing created, and slow standard input does not keep the folder locked.
  std::vector<ImportFile> sources;
  for (const auto& [kind, path] : request.files) {
    std::optional<std::string> text = ReadWhole(path, in);
    if (!text) {
      err << "duebook import: cannot read " << path << "\n";
      return kExitFailed;
    }
    sources.push_back({kind, path == "-" ? "standard input" : path, std::move(*text)});
  }

  // A dry run writes nothing, so it takes no lock and makes nothing, not even the folder.
  std::optional<DataFolderLock> lock;
  if (!request.dryRun) {
    // The lock file lies in the folder, so the folder must exist first. One that is already there
    // is left alone until the plan is known to be good.
    if (!std::filesystem::exists(directory)) MakeDataFolder(directory);
    lock.emplace(directory, filenames::kDataFolderLock);
    if (!lock->Held()) {
      err << "duebook import: Duebook is already running in "
          << std::filesystem::canonical(directory).string()
          << " (in another terminal or session); nothing imported. End that one first.\n";
      return kExitBusyFolder;
    }
  }
  PosixFileSystem files(directory);
  ImportPlan plan;
  try {
    if (!request.dryRun) {
      // As at a program's start: a consolidation cut short is finished before PAY.DAT is read.
      RemoveLeftoverCopies(files);
      FinishInterruptedConsolidation(files);
    }
    // The source texts are moved into the plan's making and are not usable afterwards.
    plan = PlanImport(files, std::move(sources), request.allowDuplicates);
  } catch (const PlatformError& error) {
    err << "duebook import: cannot read the data files in " << directory << ": " << error.what()
        << "\n";
    return kExitFailed;
  }
  // One problem in either file stops both, before anything is added.
  if (!plan.problems.empty()) {
    ReportProblems(plan.problems, err);
    return kExitFailed;
  }
  if (request.dryRun) {
    ReportAdditions(plan, true, out);
    out << "Nothing written (--dry-run).\n";
    return kExitDone;
  }

  // The templates that a program start puts in, once there is something to write.
  MakeDataFolder(directory);
  SystemClock clock;
  // Stands outside the try so that the handler can still read which files WriteImport had finished
  // when it threw.
  std::vector<CsvFile> replaced;
  try {
    const std::string backup = WriteImport(files, clock, plan, replaced);
    ReportAdditions(plan, false, out);
    // An empty name means there is no backup to tell of.
    if (!backup.empty()) out << "The files as they were are in " << backup << ".\n";
  } catch (const PlatformError& error) {
    ReportWriteFailure(error, plan, replaced, err);
    return kExitFailed;
  }
  out.flush();
  return kExitDone;
}

}  // namespace

// Takes its streams as parameters, so a caller can supply the text that "-" reads;
// RunImportCommand passes the real standard input.
int RunImport(const std::vector<std::string>& arguments, const std::string& directory,
              std::istream& in, std::ostream& out, std::ostream& err) {
  const std::optional<ImportRequest> request = ReadRequest(arguments);
  if (!request) {
    err << "usage: duebook import " << kImportArguments << " [--data DIR]\n";
    return kExitUsage;
  }
  try {
    return Import(*request, directory, in, out, err);
  } catch (const UnusableDataFolder& error) {
    err << "duebook import: " << error.what() << "\n";
  } catch (const PlatformError& error) {  // the lock file cannot be opened
    err << "duebook import: " << error.what() << "\n";
  }
  return kExitFailed;
}

int RunImportCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err) {
  return RunImport(arguments, directory, StandardInput(), out, err);
}

}  // namespace duebook
