// An import of 100,000 bills from CSV (100 in a small run) into a data folder of 1,000 bills,
// 1,000 vendors and 10,000 paid bills, on the real file system, beside writing a PAY.DAT of
// the same bills once: what reading the CSV, checking every value, the duplicate guard over
// PAY.DAT, CHECKHST.DAT and the file, the backup and the file written aside cost over the
// one write. The CSV text is in memory, as the command holds it.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "datafiles/FileNames.h"
#include "datafiles/RecordBlocks.h"
#include "datafiles/RecordCsv.h"
#include "datafiles/RecordFile.h"
#include "datafiles/RecordImport.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"

namespace duebook {
namespace {

const long kImported = BenchSize(100'000L, 100L);
const long kOnFile = BenchSize(1'000L, 10L);
const long kPaid = BenchSize(10'000L, 100L);
constexpr int kVendors = 1'000;

// Bill n of vendor n % 1,000 with an invoice of its own, every field filled as a form fills it.
PayableRecord NumberedImportBill(long n, const std::string& invoicePrefix) {
  PayableRecord bill =
      SampleBill(n % 3 == 0 ? "P" : "", "125.50", "VENDOR " + std::to_string(n % kVendors));
  bill.vendorNumber = VendorNumberOf(static_cast<int>(n % kVendors) + 1);
  bill.invoiceNumber = invoicePrefix + std::to_string(n);
  bill.dueDate = "12/01/26";
  return bill;
}

void WriteDataFolder(FileSystem& files) {
  WriteManyRecords(files, filenames::kVendors, kVendors, [](long n) {
    return SampleVendor(VendorNumberOf(static_cast<int>(n) + 1), "VENDOR " + std::to_string(n));
  });
  WriteManyRecords(files, filenames::kPayables, kOnFile,
                   [](long n) { return NumberedImportBill(n, "OPEN-"); });
  WriteManyRecords(files, filenames::kHistory, kPaid,
                   [](long n) { return NumberedImportBill(n, "PAID-"); });
}

std::vector<PayableRecord> ImportedBills() {
  std::vector<PayableRecord> bills;
  for (long n = 0; n < kImported; ++n) bills.push_back(NumberedImportBill(n, "INV-"));
  return bills;
}

// The bills as duebook export writes them.
std::string CsvOf(const std::vector<PayableRecord>& bills) {
  std::string bytes;
  for (const PayableRecord& bill : bills) bytes += bill.Pack();
  std::istringstream records(bytes);
  std::ostringstream csv;
  WriteRecordsAsCsv(CsvFile::kBills, records, csv);
  return csv.str();
}

// The import beside its anchor in one iteration: the same bills packed, written as one file
// and synced, then the import of their CSV.
void BM_ImportAgainstWritingOnce(benchmark::State& state) {
  const std::vector<PayableRecord> bills = ImportedBills();
  const std::string csv = CsvOf(bills);
  RatioToAnchor ratio;
  for (auto _ : state) {
    auto machine = std::make_unique<BenchMachine>();
    WriteDataFolder(machine->files);

    const Stopwatch writing;
    {
      RecordFile file(machine->files, "WRITTEN.DAT", PayableRecord::kLength);
      RecordBlockWriter writer(file);
      for (const PayableRecord& bill : bills) writer.Append(bill.Pack());
      writer.Sync();
    }
    ratio.AddAnchor(writing.Seconds());

    const Stopwatch importing;
    const ImportPlan plan =
        PlanImport(machine->files, {{CsvFile::kBills, "bills.csv", csv}}, false);
    std::vector<CsvFile> replaced;
    WriteImport(machine->files, machine->clock, plan, replaced);
    ratio.AddMeasured(importing.Seconds());
    state.SetIterationTime(importing.Seconds());
    if (!plan.problems.empty() || plan.additions.at(0).count != kImported) {
      state.SkipWithError("the import did not add every bill");
    }
  }
  ratio.Report(state, "import", 3.0);
  state.SetItemsProcessed(state.iterations() * kImported);
}
BENCHMARK(BM_ImportAgainstWritingOnce)
    ->Iterations(3)
    ->Apply(OnceInASmallRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
