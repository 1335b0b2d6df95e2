// A check run of 10,000 checks (100 in a small run) into the printer's spool file: one print
// job, one PrintCheck per bill, each with its own check number and amount, and the job closed
// (synced) at the end; in the recorded runs each bill is also rewritten as paid in PAY.DAT,
// durable a group of checks at a time, or after every check, and its check appended to the
// check ledger.

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "bench/CheckRunFiles.h"
#include "checkrun/CheckFace.h"
#include "checkrun/CheckRecorder.h"
#include "checkrun/CheckRunProgram.h"
#include "datafiles/CheckRunJournal.h"
#include "datafiles/FieldBytes.h"
#include "datafiles/FileNames.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/ScreenModel.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"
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

// Whether each check is sent before the next is printed, as a run that records every check as
// paid does, or the device makes its own pieces, as a run of blank checks does.
enum class CheckSending { kInPieces, kEachCheck };

// The bills and payer of one run, printed by PrintCheck the way a check run does. The bills are
// printed where they lie: reading them from PAY.DAT is not part of this measure.
class CheckRun {
 public:
  CheckRun() : payer_(Payer()) {
    for (int n = 0; n < kChecks; ++n) bills_.push_back(Bill(n).Pack());
  }

  void PrintTo(OutputChannel& channel, CheckSending sending = CheckSending::kInPieces) {
    std::string runDate;
    PrintedOutput out(channel);
    for (int n = 0; n < kChecks; ++n) {
      PrintCheck(out, RunMode::kNormal, CheckDetails{payer_, NumberToText(500 + n), runDate},
                 clock_, bills_[static_cast<std::size_t>(n)]);
      if (sending == CheckSending::kEachCheck) out.WaitUntilSent();
    }
  }

  // The run of a NORMAL check run: each check sent, then its bill recorded as paid in PAY.DAT
  // (which WriteBills made) in groups of checksPerGroup.
  void PrintAndRecord(OutputChannel& channel, FileSystem& files, long checksPerGroup) {
    PayablesFile payables(files);
    CheckRecorder recorder(files, payables);
    std::string runDate;
    PrintedOutput out(channel);
    for (int n = 0; n < kChecks; ++n) {
      const float number = static_cast<float>(500 + n);
      std::string& bill = bills_[static_cast<std::size_t>(n)];
      recorder.BeforeSending(n + 1, number, {.first = checksPerGroup, .largest = checksPerGroup});
      PrintCheck(out, RunMode::kNormal, CheckDetails{payer_, NumberToText(number), runDate}, clock_,
                 bill);
      recorder.Handed(n + 1, bill);
      out.WaitUntilSent();
      SetFieldBytes<PayableRecord, &PayableRecord::checkNumber>(bill, StoredCheckNumber(number));
      recorder.Record(n + 1, bill);
    }
    recorder.Finish();
  }

  // The same run recorded as it was before the check ledger: the group journalled before its
  // first check, each bill rewritten once its check is sent, PAY.DAT synced after the group.
  void PrintAndRecordWithoutLedger(OutputChannel& channel, FileSystem& files,
                                   long checksPerGroup) {
    PayablesFile payables(files);
    CheckRunJournal journal(files);
    std::string runDate;
    PrintedOutput out(channel);
    for (int n = 0; n < kChecks; ++n) {
      const float number = static_cast<float>(500 + n);
      std::string& bill = bills_[static_cast<std::size_t>(n)];
      if (n % checksPerGroup == 0) {
        std::vector<GroupedCheck> group;
        for (int g = n; g < kChecks && g < n + checksPerGroup; ++g) {
          group.push_back({g + 1, FitField(StoredCheckNumber(static_cast<float>(500 + g)), 6),
                           UnpaidBytes(Bill(g).Pack())});
        }
        journal.StartGroup(group);
      }
      PrintCheck(out, RunMode::kNormal, CheckDetails{payer_, NumberToText(number), runDate}, clock_,
                 bill);
      out.WaitUntilSent();
      SetFieldBytes<PayableRecord, &PayableRecord::checkNumber>(bill, StoredCheckNumber(number));
      payables.Records().Write(n + 1, bill);
      if ((n + 1) % checksPerGroup == 0 || n + 1 == kChecks) payables.Sync();
    }
    payables.Sync();
    journal.Remove();
  }

  // PAY.DAT of the run's bills, each coded "P".
  void WriteBills(FileSystem& files) const {
    WriteManyRecords(files, PayableRecord::kFileName, kChecks,
                     [](long n) { return Bill(static_cast<int>(n)); });
  }

 private:
  FixedClock clock_;
  ConfigRecord payer_;
  std::vector<std::string> bills_;
};

void BM_PrintCheckRunToSpoolFile(benchmark::State& state) {
  TempDir directory;
  ScreenModel screen;
  FixedClock clock;
  // No printer command: every job goes to the spool file of the directory.
  RealOutputDevices devices(directory.Path(), screen, clock, "");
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

// How a run records its bills: not at all, or in groups of so many checks.
constexpr long kNotRecorded = 0;

// The check run to the spool file beside its anchor, one buffered write of the same bytes and a
// sync, both in each iteration. A recorded run rewrites its bills in a PAY.DAT made afresh
// before each iteration, untimed.
void CheckRunAgainstOneWrite(benchmark::State& state, CheckSending sending, long checksPerGroup,
                             double goal) {
  TempDir directory;
  PosixFileSystem files(directory.Path());
  ScreenModel screen;
  FixedClock clock;
  RealOutputDevices devices(directory.Path(), screen, clock, "");
  const std::string spool = directory.PathOf(RealOutputDevices::kSpoolFileName);
  const std::string copy = directory.PathOf("ONEWRITE.PRN");
  CheckRun run;
  RatioToAnchor ratio;
  for (auto _ : state) {
    if (checksPerGroup != kNotRecorded) run.WriteBills(files);
    const Stopwatch printing;
    std::unique_ptr<OutputChannel> channel = devices.OpenPrinter();
    if (checksPerGroup == kNotRecorded) {
      run.PrintTo(*channel, sending);
    } else {
      run.PrintAndRecord(*channel, files, checksPerGroup);
    }
    channel->Close();
    channel.reset();
    ratio.AddMeasured(printing.Seconds());
    state.SetIterationTime(printing.Seconds());

    const std::string bytes = FileBytes(spool);
    const Stopwatch writing;
    WriteOnceAndSync(copy, bytes);
    ratio.AddAnchor(writing.Seconds());
    std::filesystem::remove(spool);
    std::filesystem::remove(copy);
  }
  ratio.Report(state, "checkRun", goal);
  state.counters["usPerCheck"] =
      1e6 * ratio.MeasuredSeconds() / static_cast<double>(state.iterations() * kChecks);
  state.SetItemsProcessed(state.iterations() * kChecks);
}

void BM_CheckRunAgainstOneWrite(benchmark::State& state) {
  CheckRunAgainstOneWrite(state, CheckSending::kInPieces, kNotRecorded, 1.5);
}
BENCHMARK(BM_CheckRunAgainstOneWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

// A NORMAL run sends each check before its bill is recorded, so that no bill is paid by a check
// the printer never had: one write a check. Its goal is what that write costs on ext4 here.
void BM_SentCheckRunAgainstOneWrite(benchmark::State& state) {
  CheckRunAgainstOneWrite(state, CheckSending::kEachCheck, kNotRecorded, 4);
}
BENCHMARK(BM_SentCheckRunAgainstOneWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

// The NORMAL run without pauses as it is: each check sent, its bill rewritten as paid, and
// PAY.DAT, the run's journal and the ledger synced once a group of kChecksPerGroup checks. Its goal is that
// of the run that only sends, with room for the rewrite of every bill, a second small write a
// check that costs about as much again as the send here, and for the two syncs a group, which
// add less than a tenth.
void BM_RecordedCheckRunAgainstOneWrite(benchmark::State& state) {
  CheckRunAgainstOneWrite(state, CheckSending::kEachCheck, kChecksPerGroup, 12);
}
BENCHMARK(BM_RecordedCheckRunAgainstOneWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

// Every check in a group of its own, as in a run that pauses after each check, where the key
// the user presses sets the pace: the two syncs of each check, which grouping spares a run
// without pauses. Held to the grouped run's goal, it shows why the groups are there.
void BM_RecordedEachCheckAgainstOneWrite(benchmark::State& state) {
  CheckRunAgainstOneWrite(state, CheckSending::kEachCheck, 1, 12);
}
BENCHMARK(BM_RecordedEachCheckAgainstOneWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

// The NORMAL run as it is, with its checks in the ledger, against the same run recorded without
// the ledger, both in each iteration on a PAY.DAT made afresh, untimed: the ledger adds one
// append of a group's records and one sync a group.
void BM_LedgerCheckRunAgainstRunWithoutLedger(benchmark::State& state) {
  TempDir directory;
  PosixFileSystem files(directory.Path());
  ScreenModel screen;
  FixedClock clock;
  RealOutputDevices devices(directory.Path(), screen, clock, "");
  const std::string spool = directory.PathOf(RealOutputDevices::kSpoolFileName);
  CheckRun run;
  RatioToAnchor ratio;
  for (auto _ : state) {
    run.WriteBills(files);
    const Stopwatch withLedger;
    std::unique_ptr<OutputChannel> channel = devices.OpenPrinter();
    run.PrintAndRecord(*channel, files, kChecksPerGroup);
    channel->Close();
    channel.reset();
    ratio.AddMeasured(withLedger.Seconds());
    state.SetIterationTime(withLedger.Seconds());
    std::filesystem::remove(spool);
    std::filesystem::remove(directory.PathOf(filenames::kCheckLog));

    run.WriteBills(files);
    const Stopwatch withoutLedger;
    channel = devices.OpenPrinter();
    run.PrintAndRecordWithoutLedger(*channel, files, kChecksPerGroup);
    channel->Close();
    channel.reset();
    ratio.AddAnchor(withoutLedger.Seconds());
    std::filesystem::remove(spool);
  }
  ratio.Report(state, "ledgerRun", 1.2);
  state.SetItemsProcessed(state.iterations() * kChecks);
}
BENCHMARK(BM_LedgerCheckRunAgainstRunWithoutLedger)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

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
