#include "datafiles/RecordImport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "datafiles/AsideFile.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/RecordBlocks.h"
#include "datafiles/RecordFile.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/VendorNumber.h"
#include "platform/Cp437.h"
#include "platform/PlatformError.h"

namespace duebook {
namespace {

// A stored text without the padding at its end, as the CSV shows it.
std::string Shown(std::string_view stored) {
  return Cp437ToUtf8(Unpadded(stored));
}

// The same without blanks at its start either, as a sentence quotes it.
std::string TrimmedText(std::string_view stored) {
  return Cp437ToUtf8(Trimmed(stored));
}

float MatchValueOf(std::string_view vendorNumber) {
  return VendorMatchValue(LookupNumberOf(vendorNumber));
}

// The records of a data file, each given to each(n, bytes); nothing when there is no file.
template <typename Each>
long ForEachRecord(FileSystem& files, const char* name, std::size_t length, Each each) {
  if (!files.Exists(name)) return 0;
  RecordFile file(files, name, length);
  RecordBlockReader reader(file);
  for (long n = 1; n <= reader.Count(); ++n) each(n, reader.Read(n));
  return reader.Count();
}

// Where a vendor of a number is: a record of VEND.DAT, or a line of the vendors imported.
struct VendorPlace {
  long record = 0;
  long line = 0;
};

// Where a bill of a vendor and invoice number is already.
struct InvoicePlace {
  enum Where { kPayables, kHistory, kThisFile } where;
  long number;  // the record's, or the line's
};

// The duplicate guard's key: the vendor's match value and the invoice number without blanks,
// in upper case.
std::string InvoiceKey(float vendor, std::string_view invoice) {
  std::string key(sizeof vendor, '\0');
  std::memcpy(key.data(), &vendor, sizeof vendor);
  for (char c : invoice) {
    if (c != ' ' && c != '\0') key += UpperCase(c);
  }
  return key;
}

// What a file adds to a data file of count records, before its first line is read.
ImportAddition NewAddition(CsvFile kind, const ImportFile& source, long count) {
  ImportAddition addition;
  addition.kind = kind;
  addition.fileName = source.name;
  addition.firstRecord = count + 1;
  return addition;
}

// Whether a problem is of the column, or of the row as a whole for "".
bool HasProblemIn(const std::vector<CsvProblem>& problems, std::string_view column) {
  return std::any_of(problems.begin(), problems.end(),
                     [column](const CsvProblem& problem) { return problem.column == column; });
}

// The plan of one import, made line by line over the indexes of the data files.
class Planner {
 public:
  Planner(FileSystem& files, bool allowDuplicates)
      : files_(files), allowDuplicates_(allowDuplicates) {
    const auto number = FieldOf(&VendorRecord::vendorNumber);
    vendorCount_ = ForEachRecord(
        files_, VendorRecord::kFileName, VendorRecord::kLength,
        [this, &number](long n, std::string_view record) {
          vendors_.try_emplace(MatchValueOf(BytesOf(record, number)), VendorPlace{n, 0});
        });
  }

  void AddVendors(const ImportFile& source) {
    ImportAddition addition = NewAddition(CsvFile::kVendors, source, vendorCount_);
    CsvRecordReader<VendorRecord> reader(source.text);
    Keep(source, reader.HeaderProblems());
    const auto number = FieldOf(&VendorRecord::vendorNumber);
    std::string record;
    long line = 0;
    while (reader.Next(record, line, rowProblems_)) {
      if (!HasProblemIn(rowProblems_, "") && !HasProblemIn(rowProblems_, number.name)) {
        const std::string_view vendorNumber = BytesOf(record, number);
        const auto [found, added] =
            vendors_.try_emplace(MatchValueOf(vendorNumber), VendorPlace{0, line});
        if (!added) {
          rowProblems_.push_back(
              {line, std::string(number.name), Shown(vendorNumber), TakenNumber(found->second)});
        }
      }
      Take(source, record, addition);
    }
    plan.additions.push_back(std::move(addition));
  }

  void AddBills(const ImportFile& source) {
    IndexInvoices();
    // Room for a bill on every line, so that neither the index nor the records grow by steps.
    const auto lines =
        static_cast<std::size_t>(std::count(source.text.begin(), source.text.end(), '\n'));
    invoices_.reserve(invoices_.size() + lines);
    ImportAddition addition = NewAddition(CsvFile::kBills, source, payablesCount_);
    addition.records.reserve(lines * PayableRecord::kLength);
    CsvRecordReader<PayableRecord> reader(source.text);
    Keep(source, reader.HeaderProblems());
    std::string record;
    long line = 0;
    while (reader.Next(record, line, rowProblems_)) {
      CheckVendorAndInvoice(record, line);
      if (rowProblems_.empty()) {
        addition.amountDue =
            AddCents(addition.amountDue, CentsValue(BytesOf(record, fields_.amountDue)));
      }
      Take(source, record, addition);
    }
    plan.additions.push_back(std::move(addition));
  }

  ImportPlan plan;

 private:
  struct BillFields {
    RecordField<PayableRecord> vendorNumber = FieldOf(&PayableRecord::vendorNumber);
    RecordField<PayableRecord> invoiceNumber = FieldOf(&PayableRecord::invoiceNumber);
    RecordField<PayableRecord> amountDue = FieldOf(&PayableRecord::amountDue);
  };

  void Keep(const ImportFile& source, const std::vector<CsvProblem>& problems) {
    for (const CsvProblem& problem : problems) plan.problems.push_back({source.name, problem});
  }

  // The record goes into the addition when its line has no problem; the line's problems go
  // into the plan.
  void Take(const ImportFile& source, const std::string& record, ImportAddition& addition) {
    if (rowProblems_.empty()) {
      addition.records += record;
      ++addition.count;
    }
    Keep(source, rowProblems_);
    rowProblems_.clear();
  }

  // The bills of PAY.DAT and CHECKHST.DAT by the guard's key (the first of a key kept).
  void IndexInvoices() {
    const auto index = [this](InvoicePlace::Where where) {
      return [this, where](long n, std::string_view record) {
        invoices_.try_emplace(InvoiceKey(MatchValueOf(BytesOf(record, fields_.vendorNumber)),
                                         BytesOf(record, fields_.invoiceNumber)),
                              InvoicePlace{where, n});
      };
    };
    payablesCount_ = ForEachRecord(files_, PayableRecord::kFileName, PayableRecord::kLength,
                                   index(InvoicePlace::kPayables));
    ForEachRecord(files_, HistoryRecord::kFileName, PayableRecord::kLength,
                  index(InvoicePlace::kHistory));
  }

  void CheckVendorAndInvoice(const std::string& record, long line) {
    const std::string_view vendorNumber = BytesOf(record, fields_.vendorNumber);
    if (HasProblemIn(rowProblems_, "") || HasProblemIn(rowProblems_, fields_.vendorNumber.name)) {
      return;
    }
    const float vendor = MatchValueOf(vendorNumber);
    if (!vendors_.contains(vendor)) {
      rowProblems_.push_back({line, std::string(fields_.vendorNumber.name), Shown(vendorNumber),
                              "is a vendor number that the lookup finds neither in VEND.DAT nor "
                              "among the vendors imported"});
    }
    if (allowDuplicates_ || HasProblemIn(rowProblems_, fields_.invoiceNumber.name)) return;
    const std::string_view invoice = BytesOf(record, fields_.invoiceNumber);
    const auto [found, added] = invoices_.try_emplace(InvoiceKey(vendor, invoice),
                                                      InvoicePlace{InvoicePlace::kThisFile, line});
    if (!added) {
      rowProblems_.push_back({line, std::string(fields_.invoiceNumber.name), Shown(invoice),
                              Duplicate(found->second)});
    }
  }

  // Why a new vendor's number is refused: the vendor the lookup finds by it.
  std::string TakenNumber(const VendorPlace& place) {
    if (place.record == 0) {
      return "is a number that the vendor lookup finds already on line " +
             std::to_string(place.line) + " of this file";
    }
    const VendorRecord vendor = VendorFile(files_).Read(place.record);
    return "is a number that the vendor lookup finds already in VEND.DAT: record " +
           std::to_string(place.record) + ", " + TrimmedText(vendor.vendorNumber) + " " +
           TrimmedText(vendor.vendorName) + " (the vendor file's add refuses it too)";
  }

  // Why a bill is refused as a duplicate: the record or line that has it.
  std::string Duplicate(const InvoicePlace& place) {
    const std::string allow = " (--allow-duplicates adds it all the same)";
    if (place.where == InvoicePlace::kThisFile) {
      return "is the invoice number of the same vendor's bill on line " +
             std::to_string(place.number) + " of this file" + allow;
    }
    if (place.where == InvoicePlace::kPayables) {
      const PayableRecord bill = PayablesFile(files_).Read(place.number);
      return "is the invoice number of a bill of " + TrimmedText(bill.vendorNumber) +
             " that PAY.DAT has already: record " + std::to_string(place.number) + ", amount due " +
             PlainAmountText(CentsValue(bill.amountDue)) + allow;
    }
    const HistoryRecord paid = HistoryFile(files_).Read(place.number);
    const std::string check = TrimmedText(paid.checkNumber);
    const std::string date = TrimmedText(paid.datePaid);
    return "is the invoice number of a bill of " + TrimmedText(paid.vendorNumber) +
           " that was paid already: CHECKHST.DAT record " + std::to_string(place.number) +
           (check.empty() ? ", no check number" : ", check " + check) + " of " +
           (date.empty() ? "no date" : date) + allow;
  }

  FileSystem& files_;
  bool allowDuplicates_;
  BillFields fields_;
  long vendorCount_ = 0;
  long payablesCount_ = 0;
  std::unordered_map<float, VendorPlace> vendors_;
  std::unordered_map<std::string, InvoicePlace> invoices_;
  std::vector<CsvProblem> rowProblems_;
};

const char* AsideNameOf(CsvFile kind) {
  return kind == CsvFile::kVendors ? filenames::kVendorsImport : filenames::kPayablesImport;
}

std::size_t RecordLengthOf(CsvFile kind) {
  return kind == CsvFile::kVendors ? VendorRecord::kLength : PayableRecord::kLength;
}

// The data file's old records and the new ones after them, aside and synced.
std::unique_ptr<AsideFile> WriteAside(FileSystem& files, const ImportAddition& addition) {
  const std::size_t length = RecordLengthOf(addition.kind);
  const std::string target = DataFileName(addition.kind);
  auto aside = std::make_unique<AsideFile>(files, AsideNameOf(addition.kind), target, length);
  if (addition.firstRecord > 1) {
    RecordFile old(files, target, length);
    RecordBlockReader reader(old);
    for (long n = 1; n < addition.firstRecord; ++n) aside->Append(reader.Read(n));
  }
  const std::string_view records = addition.records;
  for (std::size_t at = 0; at < records.size(); at += length) {
    aside->Append(records.substr(at, length));
  }
  aside->Sync();
  return aside;
}

// The aside files a failed import leaves are taken away as far as they can be; the failure
// itself is what the caller hears of.
void RemoveAsideFiles(FileSystem& files, const std::vector<const ImportAddition*>& changes) {
  for (const ImportAddition* change : changes) {
    try {
      if (files.Exists(AsideNameOf(change->kind))) files.Remove(AsideNameOf(change->kind));
    } catch (const PlatformError&) {
    }
  }
}

}  // namespace

ImportPlan PlanImport(FileSystem& files, std::vector<ImportFile> sources, bool allowDuplicates) {
  for (const CsvFile kind : {CsvFile::kBills, CsvFile::kVendors}) {
    if (std::count_if(sources.begin(), sources.end(),
                      [kind](const ImportFile& source) { return source.kind == kind; }) > 1) {
      throw std::invalid_argument("an import takes one file of each kind");
    }
  }
  std::stable_partition(sources.begin(), sources.end(),
                        [](const ImportFile& source) { return source.kind == CsvFile::kVendors; });
  Planner planner(files, allowDuplicates);
  for (const ImportFile& source : sources) {
    if (source.kind == CsvFile::kVendors) {
      planner.AddVendors(source);
    } else {
      planner.AddBills(source);
    }
  }
  return std::move(planner.plan);
}

std::string WriteImport(FileSystem& files, Clock& clock, const ImportPlan& plan,
                        std::vector<CsvFile>& replaced) {
  if (!plan.problems.empty()) throw std::logic_error("an import with problems is not written");
  std::vector<const ImportAddition*> changes;
  std::vector<std::string> targets;
  for (const ImportAddition& addition : plan.additions) {
    if (addition.count == 0) continue;
    changes.push_back(&addition);
    targets.emplace_back(DataFileName(addition.kind));
  }
  if (changes.empty()) return "";

  const std::string backup = MakeBackup(files, clock, kImportBackup, targets);
  std::vector<std::unique_ptr<AsideFile>> asides;
  try {
    for (const ImportAddition* change : changes) asides.push_back(WriteAside(files, *change));
    for (std::size_t i = 0; i < changes.size(); ++i) {
      asides[i]->ReplaceTarget();
      replaced.push_back(changes[i]->kind);
    }
  } catch (const PlatformError&) {
    asides.clear();
    RemoveAsideFiles(files, changes);
    throw;
  }
  return backup;
}

}  // namespace duebook
