/*
 * Turns the words after a report command into a text table, CSV or PDF made from the data files.
 * The four public functions hand RunReport their flags, their valued options and a prepare
 * function. RunReport parses the words, lets prepare check the values and return a reader, then
 * runs that reader on the folder and writes what it gives. Values are thus settled before a data
 * file is read, and the reading can be repeated with the same ones. Wrong options and failed reads
 * travel as exceptions to RunReport, which turns them into a message and an exit status.
 */
#include "app/ReportCommand.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>

#include "app/ConsolidationCheck.h"
#include "app/ExitStatus.h"
#include "datafiles/ConsolidationUnderWay.h"
#include "datafiles/FileNames.h"
#include "datafiles/StoredDate.h"
#include "platform/Cp437.h"
#include "platform/PlatformError.h"
#include "platform/pdf/PdfModule.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SystemClock.h"
#include "reports/AgingReport.h"
#include "reports/CheckList.h"
#include "reports/DueReport.h"
#include "reports/PaidReport.h"
#include "reports/ReportFields.h"
#include "reports/ReportSource.h"

namespace duebook {
namespace {

// An option or value that the report does not take; what() says which.
class ReportUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options given, by name ("--weeks"), each with its value ("" for a flag).
using Options = std::map<std::string, std::string>;

// The options of arguments, each either a flag or one that takes a value (as "--weeks 4" or
// "--weeks=4"); the output options are every report's.
Options ReadOptions(const std::vector<std::string>& arguments, std::vector<std::string> flags,
                    std::vector<std::string> valued) {
  flags.insert(flags.end(), {"--csv", "--wait"});
  valued.push_back("--pdf");
  auto among = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // The split is at the first equals sign, so "--pdf=a=b.pdf" gives the name "--pdf" and the
    // value "a=b.pdf".
    if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    // A flag written with a value, as "--csv=x", fails this test and, not being a valued option
    // either, ends below as "no option --csv".
    if (among(flags, name) && !value) {
      options[name] = "";
    } else if (among(valued, name)) {
      // The next word is the value whatever it looks like; the increment keeps the loop from
      // reading it again as an option. An option given twice keeps its last value.
      if (!value && i + 1 < arguments.size()) value = arguments[++i];
      if (!value || value->empty()) throw ReportUsageError(name + " needs a value");
      options[name] = *value;
    } else {
      throw ReportUsageError(name.starts_with("-") ? "no option " + name : "unknown word " + name);
    }
  }
  if (options.contains("--csv") && options.contains("--pdf")) {
    throw ReportUsageError("--csv and --pdf go one at a time");
  }
  return options;
}

// The day of a date option, when it is given.
std::optional<long> GivenDay(const Options& options, const std::string& name) {
  const auto given = options.find(name);
  // Empty means the option was not given; a date that cannot be read throws instead, so callers
  // need not tell the two apart.
  if (given == options.end()) return std::nullopt;
  const std::optional<long> day = TypedDay(given->second);
  if (!day) throw ReportUsageError(name + " takes a date as " + std::string(kTypedDayForms) + ", not " + given->second);
  return *day;
}

// The day of a date option, today when it is not given.
long DayOption(const Options& options, const std::string& name) {
  if (const std::optional<long> day = GivenDay(options, name)) return *day;
  SystemClock clock;
  // Today goes through the same reader as a typed date, so both are day numbers on one scale.
  // value() relies on the clock's date being in a form TypedDay reads.
  return TypedDay(clock.Date()).value();
}

// The whole number of text, within low and high.
std::optional<int> NumberWithin(const std::string& text, int low, int high) {
  // Allowing digits alone refuses signs, blanks and decimals, and the limit of six keeps std::stoi
  // within the range of int, so it cannot throw. Leading zeros pass: "08" is 8.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int number = std::stoi(text);
  if (number < low || number > high) return std::nullopt;
  return number;
}

// Commas must group all the thousands or be absent: "1,234.50" and "1234.5" match, while
// "1234,567", "600." and ".50" give an empty result. The commas are taken out before ReadAmount
// sees the text.
std::optional<Cents> ThresholdOf(const std::string& text) {
  static const std::regex amount(R"((\d{1,3}(,\d{3})*|\d+)(\.\d{1,2})?)");
  if (!std::regex_match(text, amount)) return std::nullopt;
  std::string digits = text;
  std::erase(digits, ',');
  return ReadAmount(digits);
}

// What a report gives: its table, and the chart of its PDF when it has one.
struct Report {
  ReportTable table;
  std::optional<BarChart> chart;
};

// Reads a report whose options have been checked.
using ReportReader = std::function<Report(FileSystem&)>;

// In CSV form the notes go to err, so that out holds nothing but the CSV.
void WriteReport(const Report& report, const Options& options, const std::string& command,
                 std::ostream& out, std::ostream& err) {
  if (options.contains("--csv")) {
    for (const std::string& note : report.table.notes) err << command << ": " << note << "\n";
    for (const std::string& note : report.table.closingNotes) {
      err << command << ": " << note << "\n";
    }
    WriteCsv(report.table, out);
    return;
  }
  const std::vector<std::string> lines = TextLines(report.table);
  if (const auto pdf = options.find("--pdf"); pdf != options.end()) {
    // A report without a chart passes a null pointer. In this branch nothing goes to out.
    OpenPdfModule().WriteReport(pdf->second, report.chart ? &*report.chart : nullptr, lines);
    return;
  }
  // The lines are in code page 437 up to here; the conversion is for the terminal's text, and the
  // PDF branch above passes them on as they are.
  for (const std::string& line : lines) out << Cp437ToUtf8(line) << "\n";
}

// Checks the options with prepare, then reads the report once no consolidation's journal is in the folder, before and
// after the reading, and writes it as the options ask.
int RunReport(const std::vector<std::string>& arguments, const std::string& directory,
              std::ostream& out, std::ostream& err, const std::string& words,
              std::string_view usage, std::vector<std::string> flags,
              std::vector<std::string> valued,
              const std::function<ReportReader(const Options&)>& prepare) {
  const std::string command = "duebook " + words;
  try {
    const Options options = ReadOptions(arguments, std::move(flags), std::move(valued));
    // Option errors surface here, before the wait for a consolidation, so a mistyped value is
    // reported at once even with --wait.
    const ReportReader read = prepare(options);
    PosixFileSystem files(directory);
    const ConsolidationWait wait =
        options.contains("--wait") ? ConsolidationWait::kWait : ConsolidationWait::kRefuse;
    // A consolidation that starts while the files are read could show a bill twice: the
    // report is read again once it has ended.
    for (;;) {
      // A value here is the exit status to end with; an empty one means the reading may go ahead.
      if (const std::optional<int> refused =
              RefuseDuringConsolidation(words, directory, wait, err)) {
        return *refused;
      }
      const Report report = read(files);
      // Nothing has been written yet, so this reading can simply be dropped. The check at the top
      // of the loop then decides again whether to wait or to end. Writing before this test could
      // put a report on out that mixes the files of before and after.
      if (ConsolidationUnderWay(files)) continue;
      WriteReport(report, options, command, out, err);
      break;
    }
  } catch (const ReportUsageError& error) {
    err << command << ": " << error.what() << "\nusage: " << command << " " << usage << "\n";
    return kExitUsage;
  } catch (const MissingDataFile& error) {
    err << command << ": " << error.what() << " (" << directory << ")\n";
    return kExitFailed;
  } catch (const PlatformError& error) {
    err << command << ": " << error.what() << "\n";
    return kExitFailed;
  }
  // Output may still sit in the stream's buffer, so a full disk, say, might show only at the
  // flush. Testing the stream after it lets such a failure reach the exit status.
  out.flush();
  return out ? kExitDone : kExitFailed;
}

}  // namespace

int RunAgingReport(const std::vector<std::string>& arguments, const std::string& directory,
                   std::ostream& out, std::ostream& err) {
  return RunReport(arguments, directory, out, err, "report aging", kAgingArguments, {"--detail"},
                   {"--as-of"}, [](const Options& options) -> ReportReader {
                     const long asOf = DayOption(options, "--as-of");
                     const bool detail = options.contains("--detail");
                     // The reader runs after prepare has returned, so it captures copies; a
                     // reference to asOf or detail would dangle. Having the day fixed outside it
                     // also means that a second reading after midnight still ages the bills on the
                     // same day.
                     return [=](FileSystem& files) {
                       const AgingReport aging = ReadAging(files, asOf, detail);
                       return Report{AgingTable(aging, detail), AgingChart(aging)};
                     };
                   });
}

int RunDueReport(const std::vector<std::string>& arguments, const std::string& directory,
                 std::ostream& out, std::ostream& err) {
  return RunReport(arguments, directory, out, err, "report due", kDueArguments, {}, {"--weeks", "--from"},
                   [](const Options& options) -> ReportReader {
                     int weeks = kDefaultDueWeeks;
                     if (const auto given = options.find("--weeks"); given != options.end()) {
                       // Zero weeks is refused like any text that is not a number, with the same
                       // message.
                       const std::optional<int> number = NumberWithin(given->second, 1, kMostDueWeeks);
                       if (!number) {
                         throw ReportUsageError("--weeks takes a number of weeks from 1 to " +
                                                std::to_string(kMostDueWeeks) + ", not " +
                                                given->second);
                       }
                       weeks = *number;
                     }
                     const long from = DayOption(options, "--from");
                     return [=](FileSystem& files) {
                       const DueReport due = ReadDue(files, from, weeks);
                       return Report{DueTable(due), DueChart(due)};
                     };
                   });
}

int RunPaidReport(const std::vector<std::string>& arguments, const std::string& directory,
                  std::ostream& out, std::ostream& err) {
  return RunReport(arguments, directory, out, err, "report paid", kPaidArguments, {},
                   {"--year", "--threshold"}, [](const Options& options) -> ReportReader {
                     const auto given = options.find("--year");
                     if (given == options.end()) throw ReportUsageError("--year is needed");
                     const std::optional<int> year = NumberWithin(given->second, 1000, 9999);
                     // The length test is needed beside the range: NumberWithin takes up to six
                     // digits, so "002025" would otherwise pass as 2025.
                     if (!year || given->second.size() != 4) {
                       throw ReportUsageError("--year takes a year as YYYY, not " + given->second);
                     }
                     // The default depends on the year, so it can be looked up only once the year
                     // has been checked. A typed --threshold then replaces it.
                     Cents threshold = ReportingThreshold(*year);
                     if (const auto amount = options.find("--threshold"); amount != options.end()) {
                       const std::optional<Cents> typed = ThresholdOf(amount->second);
                       if (!typed) {
                         throw ReportUsageError("--threshold takes an amount such as 600.00, not " +
                                                amount->second);
                       }
                       threshold = *typed;
                     }
                     return [year = *year, threshold](FileSystem& files) {
                       return Report{PaidTable(ReadPaid(files, year, threshold)), std::nullopt};
                     };
                   });
}

int RunChecksCommand(const std::vector<std::string>& arguments, const std::string& directory,
                     std::ostream& out, std::ostream& err) {
  return RunReport(arguments, directory, out, err, "checks", kChecksArguments, {},
                   {"--from", "--to"}, [](const Options& options) -> ReportReader {
                     const std::optional<long> from = GivenDay(options, "--from");
                     const std::optional<long> to = GivenDay(options, "--to");
                     // Either end may be left open, and the order is tested only when both are
                     // given. Equal days pass and ask for a single day.
                     if (from && to && *from > *to) {
                       throw ReportUsageError("--from is after --to");
                     }
                     return [=](FileSystem& files) {
                       return Report{CheckListTable(ReadCheckList(files, from, to)), std::nullopt};
                     };
                   });
}

}  // namespace duebook
