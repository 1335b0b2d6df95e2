// The history listing in "Vendor Name, Check#" order printed over 1,000,000 paid checks into
// the printer's spool file, beside one plain reading of the same CHECKHST.DAT: what the keys,
// the sort, the second pass in sorted order and the printed lines cost over reading the file.
// The screen and keyboard are headless and the pauses are idle counts that do not sleep.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "bench/BenchMachine.h"
#include "bench/BenchSize.h"
#include "bench/SortedListingTiming.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFileProgram.h"

namespace duebook {
namespace {

const long kChecks = BenchSize(1'000'000L, 1'000L);

// A CHECKHST.DAT of count checks paid to payees of a small pool, so that many names are equal
// and the check number decides, over dates of three years.
void WriteHistory(FileSystem& files, long count) {
  WriteManyRecords(files, filenames::kHistory, count, [](long n) {
    const long mixed = n * 7919 % 100'003;
    HistoryRecord check =
        SampleHistory(" " + std::to_string(100'000 + mixed % 900'000),
                      std::to_string(mixed % 5000) + ".25", "PAYEE " + std::to_string(mixed % 500));
    char date[16];
    std::snprintf(date, sizeof date, "%02ld-%02ld-%04ld", mixed % 12 + 1, mixed % 28 + 1,
                  1988 + mixed % 3);
    check.datePaid = date;
    return check;
  });
}

// One run's machine with count checks on file, the history program and a main menu that ends
// the system.
struct HistoryMachine : BenchMachine {
  explicit HistoryMachine(long count) {
    WriteHistory(files, count);
    RegisterAlone("histfile", RunHistFile);
  }
};

// Printed, sorted by vendor name and check number, the key for the printer and the one after
// the end, and out to the main menu.
constexpr std::string_view kPrintByVendorName = "12S3  4";

void BM_PrintHistoryByVendorName(benchmark::State& state) {
  TimePrintedRun(
      state, [](long count) { return std::make_unique<HistoryMachine>(count); },
      kPrintByVendorName, "histfile");
}
BENCHMARK(BM_PrintHistoryByVendorName)
    ->Arg(kChecks)
    ->Iterations(1)
    ->Apply(OnceInASmallRun)
    ->Unit(benchmark::kMillisecond);

// The vendor name, then the check number: the order of the listing.
std::string NameCheckSortKey(const HistoryRecord& check) {
  return FitField(check.vendorName, 30) + FitField(check.checkNumber, 6);
}

// The listing printed, from the key of the sort order to the wait after the end, beside
// `LC_ALL=C sort` of its keys.
void BM_PrintHistoryByVendorNameAgainstSort(benchmark::State& state) {
  TimeSortedListingAgainstSort<HistoryRecord>(
      state, kChecks,
      [](long count) {
        // The sort order is the 4th key; the last screen waits for the 6th.
        auto machine = std::make_unique<BenchMachine>();
        WriteHistory(machine->files, count);
        machine->RegisterAlone("histfile", RunHistFile);
        return machine;
      },
      NameCheckSortKey, "histfile", kPrintByVendorName, {.startingKey = 4, .endingKey = 6}, 1.5);
}
BENCHMARK(BM_PrintHistoryByVendorNameAgainstSort)->Apply(InterleavedPairs);

void BM_ReadHistoryOnce(benchmark::State& state) {
  TimeReadingOnce<HistoryFile>(state,
                               [](long count) { return std::make_unique<HistoryMachine>(count); });
}
BENCHMARK(BM_ReadHistoryOnce)
    ->Arg(kChecks)
    ->Iterations(1)
    ->Apply(OnceInASmallRun)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
