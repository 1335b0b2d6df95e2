// A check run of 10,000 checks (100 in a small run) into the printer's spool file: one print
// job, one PrintCheck per bill, each with its own check number and amount, and the job closed
// (synced) at the end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchSize.h"
#include "checkrun/CheckFace.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/ScreenModel.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/RealOutputDevices.h"
#include "toolkit/PrintedOutput.h"

namespace duebook {
namespace {

const int kChecks = BenchSize(10'000, 100);

ConfigRecord Payer() {
  return ConfigRecord::Unpack(SampleConfig().Pack());
}

PayableRecord Bill(int n) {
  PayableRecord bill;
  bill.vendorNumber = "V0012";
  bill.invoiceNumber = "INV-" + std::to_string(n);
  bill.vendorName = "ACME SUPPLY CO";
  bill.address1 = "1 Main Street";
  bill.address2 = "Suite 4";
  bill.city = "Springfield";
  bill.state = "IL";
  bill.zip = "62701-1234";
  bill.accountNumber = "ACCT-9";
  bill.paymentAmount = std::to_string(n * 7 % 20'000) + ".45";
  bill.remittance1 = "March service";
  bill.payCode = "P";
  return PayableRecord::Unpack(bill.Pack());
}

// The bills and payer of one run, printed by PrintCheck the way a check run does.
class CheckRun {
 public:
  CheckRun() : payer_(Payer()) {
    for (int n = 0; n < kChecks; ++n) bills_.push_back(Bill(n));
  }

  void PrintTo(OutputChannel& channel) {
    std::string runDate;
    PrintedOutput out(channel);
    for (int n = 0; n < kChecks; ++n) {
      PayableRecord record = bills_[static_cast<std::size_t>(n)];
      PrintCheck(out, RunMode::kNormal, CheckDetails{payer_, NumberToText(500 + n), runDate},
                 clock_, record);
    }
  }

 private:
  FixedClock clock_;
  ConfigRecord payer_;
  std::vector<PayableRecord> bills_;
};

void BM_PrintCheckRunToSpoolFile(benchmark::State& state) {
  TempDir directory;
  ScreenModel screen;
  // No printer command: every job goes to the spool file of the directory.
  RealOutputDevices devices(directory.Path(), screen, "");
  const std::string spool = directory.PathOf(RealOutputDevices::kSpoolFileName);
  CheckRun run;
  for (auto _ : state) {
    std::unique_ptr<OutputChannel> channel = devices.OpenPrinter();
    run.PrintTo(*channel);
    channel->Close();

    state.PauseTiming();
    state.counters["spoolBytes"] = static_cast<double>(std::filesystem::file_size(spool));
    std::filesystem::remove(spool);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kChecks);
}
BENCHMARK(BM_PrintCheckRunToSpoolFile)->Unit(benchmark::kMillisecond)->Apply(OnceInASmallRun);

// The same run into memory: what the check face costs without the device, one write each.
class CountingChannel : public OutputChannel {
 public:
  void Write(std::string_view bytes) override {
    benchmark::DoNotOptimize(bytes.data());
    ++writes;
  }
  void Close() override {}
  long writes = 0;
};

void BM_PrintCheckRunToMemory(benchmark::State& state) {
  CheckRun run;
  for (auto _ : state) {
    CountingChannel channel;
    run.PrintTo(channel);
    state.counters["writes"] = static_cast<double>(channel.writes);
  }
  state.SetItemsProcessed(state.iterations() * kChecks);
}
BENCHMARK(BM_PrintCheckRunToMemory)->Unit(benchmark::kMillisecond)->Apply(OnceInASmallRun);

}  // namespace
}  // namespace duebook
