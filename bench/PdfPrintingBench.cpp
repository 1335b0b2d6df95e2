// A check run of 10,000 checks (100 in a small run) rendered to one PDF on check stock, beside
// the same job's bytes appended to the spool file, both timed in each iteration from the
// device's opening to its close.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "checkrun/CheckFace.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/ScreenModel.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/StringChannel.h"
#include "platform/headless/TempDir.h"
#include "platform/pdf/PdfSettings.h"
#include "platform/posix/RealOutputDevices.h"
#include "toolkit/PrintedOutput.h"

namespace duebook {
namespace {

const int kPdfChecks = BenchSize(10'000, 100);

// The bytes of the run as the check program sends them: its three lines of feed, then the
// checks one after another.
std::string CheckRunJob() {
  StringChannel channel;
  PrintedOutput out(channel);
  out.Code("\x1b@").EndLine().Line().Line();
  FixedClock clock;
  const ConfigRecord payer = ConfigRecord::Unpack(SampleConfig().Pack());
  std::string runDate;
  for (int n = 1; n <= kPdfChecks; ++n) {
    std::string bill = NumberedBill(n, "P").Pack();
    PrintCheck(out, RunMode::kNormal, CheckDetails{payer, NumberToText(500 + n), runDate}, clock,
               bill);
  }
  return channel.sent;
}

// Opens a job of checks on devices, sends the job in the pieces of a check and closes it.
double PrintJob(OutputDevices& devices, const std::string& job) {
  const Stopwatch watch;
  std::unique_ptr<OutputChannel> channel = devices.OpenPrintJob(PrintJobKind::kChecks);
  constexpr std::size_t kPiece = 2000;
  for (std::size_t at = 0; at < job.size(); at += kPiece) {
    channel->Write(std::string_view(job).substr(at, kPiece));
  }
  channel->Close();
  return watch.Seconds();
}

void BM_CheckRunToPdfBesideSpoolFile(benchmark::State& state) {
  TempDir pdfDirectory;
  TempDir spoolDirectory;
  ScreenModel screen;
  FixedClock clock;
  RealOutputDevices pdf(pdfDirectory.Path(), screen, clock, "",
                        PdfSettings{.enabled = true, .checkOffset = {}, .command = {}});
  RealOutputDevices spool(spoolDirectory.Path(), screen, clock, "", PdfSettings{});
  const std::string job = CheckRunJob();
  RatioToAnchor ratio;
  for (auto _ : state) {
    const double pdfSeconds = PrintJob(pdf, job);
    ratio.AddMeasured(pdfSeconds);
    ratio.AddAnchor(PrintJob(spool, job));
    state.SetIterationTime(pdfSeconds);

    for (const auto& entry : std::filesystem::directory_iterator(pdfDirectory.Path())) {
      state.counters["pdfBytes"] = static_cast<double>(entry.file_size());
      std::filesystem::remove(entry.path());
    }
    std::filesystem::remove(spoolDirectory.PathOf(RealOutputDevices::kSpoolFileName));
  }
  // Drawing every glyph as text in an embedded font costs about a quarter of a millisecond a
  // check, some two hundred times what the spool file takes for the same bytes (which sends
  // them in large pieces, about a microsecond and a half a check).
  ratio.Report(state, "pdf", 400);
  state.counters["spoolBytes"] = static_cast<double>(job.size());
  state.SetItemsProcessed(state.iterations() * kPdfChecks);
}
BENCHMARK(BM_CheckRunToPdfBesideSpoolFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(OnceInASmallRun);

}  // namespace
}  // namespace duebook
