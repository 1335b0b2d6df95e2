// The reports over 1,000,000 records (1,000 in a small run) beside one reading of the same
// file: the aging report over PAY.DAT and the year's totals paid over CHECKHST.DAT, each
// against a pass that reads and unpacks every record and does nothing else, timed in the same
// iteration. What the ratio shows is what the dates, amounts, vendors and table cost.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "datafiles/StoredDate.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
#include "reports/AgingReport.h"
#include "reports/PaidReport.h"
#include "reports/ReportFields.h"

namespace duebook {
namespace {

// Record n of count: a vendor of a pool of 500, a date over three years around 2025, an
// amount, a pay code in turn and a check number of its own.
template <typename Record>
Record ReportRecord(long n) {
  const char* const codes[] = {"P", "N", "X", "Z", "D", " "};
  const long mixed = n * 7919 % 100'003;
  Record record(SampleBill(codes[n % 6], std::to_string(mixed % 5000) + ".25",
                           "PAYEE " + std::to_string(mixed % 500)));
  record.vendorNumber = VendorNumberOf(static_cast<int>(mixed % 500));
  char date[16];
  std::snprintf(date, sizeof date, "%02ld/%02ld/%02ld", mixed % 12 + 1, mixed % 28 + 1,
                24 + mixed % 3);
  record.dueDate = date;
  std::snprintf(date, sizeof date, "%02ld-%02ld-%04ld", mixed % 12 + 1, mixed % 28 + 1,
                2024 + mixed % 3);
  record.datePaid = date;
  record.checkNumber = std::to_string(n % 1'000'000);
  return record;
}

struct ReportFiles {
  TempDir directory;
  PosixFileSystem files{directory.Path()};
};

// Reads and unpacks every record of the file once: the anchor.
template <typename Record>
void ReadOnce(FileSystem& files) {
  TypedRecordFile<Record> file(files);
  RecordPassReader<Record> pass(file);
  for (long n = 1; n <= pass.Count(); ++n) benchmark::DoNotOptimize(pass.Read(n));
}

template <typename Record, typename MakeReport>
void ReportAgainstReadingOnce(benchmark::State& state, const std::string& name,
                              MakeReport makeReport) {
  const long count = BenchSize(1'000'000L, 1'000L);
  ReportFiles folder;
  WriteManyRecords(folder.files, Record::kFileName, count, ReportRecord<Record>);
  RatioToAnchor ratio;
  for (auto _ : state) {
    const Stopwatch anchor;
    ReadOnce<Record>(folder.files);
    ratio.AddAnchor(anchor.Seconds());

    const Stopwatch report;
    benchmark::DoNotOptimize(TextLines(makeReport(folder.files)));
    ratio.AddMeasured(report.Seconds());
    state.SetIterationTime(report.Seconds());
  }
  state.SetItemsProcessed(state.iterations() * count);
  ratio.Report(state, name, 2);
}

void BM_AgingReportAgainstReadingOnce(benchmark::State& state) {
  const long asOf = TypedDay("2025-06-30").value();
  ReportAgainstReadingOnce<PayableRecord>(state, "aging", [asOf](FileSystem& files) {
    return AgingTable(ReadAging(files, asOf, false), false);
  });
}
BENCHMARK(BM_AgingReportAgainstReadingOnce)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

void BM_PaidTotalsAgainstReadingOnce(benchmark::State& state) {
  ReportAgainstReadingOnce<HistoryRecord>(state, "paid", [](FileSystem& files) {
    return PaidTable(ReadPaid(files, 2025, ReportingThreshold(2025)));
  });
}
BENCHMARK(BM_PaidTotalsAgainstReadingOnce)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

}  // namespace
}  // namespace duebook
