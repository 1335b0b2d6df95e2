#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/RecordCsv.h"
#include "datafiles/RecordCsvReading.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace duebook {

// The operation an import's backups are named by: backups/2026-12-23_151204_import.
inline constexpr std::string_view kImportBackup = "import";

// A CSV file to import: of bills or of vendors, the name it is shown by, and its text.
struct ImportFile {
  CsvFile kind = CsvFile::kBills;  // kBills or kVendors
  std::string name;
  std::string text;
};

// A problem of one file of an import.
struct ImportProblem {
  std::string fileName;
  CsvProblem problem;
};

// What an import adds to one data file: count records from record number firstRecord on.
struct ImportAddition {
  CsvFile kind = CsvFile::kBills;
  std::string fileName;  // the CSV file's
  long firstRecord = 1;
  long count = 0;
  Cents amountDue = 0;  // of bills, the sum of their amounts due
  std::string records;  // the new records' bytes, end to end
};

// An import checked whole: its problems, and what it adds when it has none.
struct ImportPlan {
  std::vector<ImportProblem> problems;
  std::vector<ImportAddition> additions;  // the vendors' first
};

// Checks every line of the files against the data files of files, and nothing is written: the
// vendors' file first (at most one of each kind), so that the bills may name the vendors it
// adds. Every value is checked as CsvRecordReader takes it, and every problem of every line is
// kept; beyond those of the values:
//   - a bill's vendor number must be one the vendor lookup finds in VEND.DAT or among the
//     vendors imported (SameVendorNumber), and a new vendor's number one it does not find yet,
//     as the vendor file's add refuses it;
//   - unless duplicates are allowed, a bill of a vendor and invoice number (blanks and case
//     ignored) that PAY.DAT has, that CHECKHST.DAT has (paid already), or that an earlier line
//     of the file has, is refused, with the record or line that has it.
// A data file that is not there counts as empty and is not made.
ImportPlan PlanImport(FileSystem& files, std::vector<ImportFile> sources, bool allowDuplicates);

// Carries out a plan without problems: first a backup of the data files it changes (MakeBackup,
// kImportBackup), then for each of them a new file written aside (PAYIMP.DAT, VENDIMP.DAT)
// with its old records and the new ones after them, and synced; then each is renamed over
// its data file, VEND.DAT before PAY.DAT, so that the bills never name vendors that a power
// loss took away. Each data file is thus its old one or its new one, whole. Returns the
// backup's folder; nothing is done, and "" returned, when nothing is added. A failure goes on
// to the caller as PlatformError, the aside files taken away; replaced then names the data
// files already replaced (VEND.DAT, when only PAY.DAT failed).
std::string WriteImport(FileSystem& files, Clock& clock, const ImportPlan& plan,
                        std::vector<CsvFile>& replaced);

}  // namespace duebook
