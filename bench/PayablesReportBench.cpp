// The payables report in due-date order printed over 100,000 and 1,000,000 bills (1,000 in a
// small run) into the printer's spool file, beside one plain reading of the same PAY.DAT: what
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
#include "paylist/PayListProgram.h"

namespace duebook {
namespace {

// A PAY.DAT of count bills with due dates over three years and payees from a small pool, so
// that many keys are equal, and every pay code in turn.
void WritePayables(FileSystem& files, long count) {
  const char* const codes[] = {"P", "N", "Z", "X", "D", "p"};
  WriteManyRecords(files, filenames::kPayables, count, [&codes](long n) {
    const long mixed = n * 7919 % 100'003;
    PayableRecord bill = SampleBill(codes[n % 6], std::to_string(mixed % 5000) + ".25",
                                    "PAYEE " + std::to_string(mixed % 500));
    char date[16];
    std::snprintf(date, sizeof date, "%02ld/%02ld/%02ld", mixed % 12 + 1, mixed % 28 + 1,
                  88 + mixed % 3);
    bill.dueDate = date;
    return bill;
  });
}

// One run's machine with count bills on file, the report program and a main menu that ends
// the system.
struct ReportMachine : BenchMachine {
  explicit ReportMachine(long count) {
    WritePayables(files, count);
    RegisterAlone("paylist", RunPayList);
  }
};

// Report 4 printed on a laser printer, the key after its end, and out to the main menu.
constexpr std::string_view kPrintByDueDate = "14P1  4";

void Sizes(benchmark::internal::Benchmark* benchmark) {
  if (SmallBenchmarkRun()) {
    benchmark->Arg(1'000);
  } else {
    benchmark->Arg(100'000)->Arg(1'000'000);
  }
}

void BM_PrintReportByDueDate(benchmark::State& state) {
  // Report 4 printed on a laser printer, the key after its end, and out to the main menu.
  TimePrintedRun(
      state, [](long count) { return std::make_unique<ReportMachine>(count); }, kPrintByDueDate,
      "paylist");
}
BENCHMARK(BM_PrintReportByDueDate)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

// The due date's year, month and day, then the payee: the order of report 4.
std::string DueDateSortKey(const PayableRecord& bill) {
  const std::string date = FitField(bill.dueDate, 8);
  return date.substr(6, 2) + date.substr(0, 2) + date.substr(3, 2) + FitField(bill.vendorName, 30);
}

// Report 4 printed over 1,000,000 bills (1,000 in a small run), from P, which starts the sort,
// to the wait after the end, beside `LC_ALL=C sort` of its keys.
void BM_PrintReportByDueDateAgainstSort(benchmark::State& state) {
  TimeSortedListingAgainstSort<PayableRecord>(
      state, BenchSize(1'000'000L, 1'000L),
      [](long count) {
        // P is the 3rd key; the last screen waits for the 6th.
        auto machine = std::make_unique<BenchMachine>();
        WritePayables(machine->files, count);
        machine->RegisterAlone("paylist", RunPayList);
        return machine;
      },
      DueDateSortKey, "paylist", kPrintByDueDate, {.startingKey = 3, .endingKey = 6}, 1.5);
}
BENCHMARK(BM_PrintReportByDueDateAgainstSort)->Apply(InterleavedPairs);

void BM_ReadPayablesOnce(benchmark::State& state) {
  TimeReadingOnce<PayablesFile>(state,
                                [](long count) { return std::make_unique<ReportMachine>(count); });
}
BENCHMARK(BM_ReadPayablesOnce)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace duebook
