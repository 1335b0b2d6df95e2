// A check run of 10,000 checks (100 in a small run) rendered to one PDF on check stock, beside
// Debian's texttopdf (cups-filters) making a PDF of the same text, both timed in each
// iteration: the job from the device's opening to its close, texttopdf from its start to its
// exit.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AnchorCommand.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "checkrun/CheckFace.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/Cp437.h"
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
constexpr const char* kTextToPdf = "/usr/lib/cups/filter/texttopdf";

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

// The job as a plain text file would hold it: in UTF-8, lines ended by a line feed, without
// the printer's codes (ESC and the byte after it, the laser's ESC "(s...H") and other control
// bytes.
std::string PlainText(const std::string& job) {
  std::string text;
  std::string line;
  for (std::size_t at = 0; at < job.size(); ++at) {
    const auto byte = static_cast<unsigned char>(job[at]);
    if (byte == 0x1B) {
      if (job.compare(at + 1, 2, "(s") == 0) at = job.find_first_of("Hh", at);
      else ++at;
    } else if (byte == '\n' || byte == '\f') {
      text += Cp437ToUtf8(line) + static_cast<char>(byte);
      line.clear();
    } else if (byte >= 0x20 && byte != 0x7F) {
      line += static_cast<char>(byte);
    }
  }
  return text + Cp437ToUtf8(line);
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

void BM_CheckRunToPdfAgainstTextToPdf(benchmark::State& state) {
  TempDir pdfDirectory;
  TempDir textDirectory;
  ScreenModel screen;
  FixedClock clock;
  RealOutputDevices pdf(pdfDirectory.Path(), screen, clock, "",
                        PdfSettings{.enabled = true, .checkOffset = {}, .command = {},
                                    .module = DUEBOOK_PDF_MODULE});
  const std::string job = CheckRunJob();
  textDirectory.WriteFile("checks.txt", PlainText(job));
  // A CUPS filter's arguments: job, user, title, copies, options, then the file.
  const std::vector<std::string> textToPdf{kTextToPdf, "1", "duebook", "checks", "1", "",
                                           textDirectory.PathOf("checks.txt")};
  const AnchorRedirection redirection{
      .input = "/dev/null", .output = textDirectory.PathOf("checks.pdf"), .extraEnvironment = {}};
  RatioToAnchor ratio;
  for (auto _ : state) {
    const double pdfSeconds = PrintJob(pdf, job);
    ratio.AddMeasured(pdfSeconds);
    ratio.AddAnchor(TimeAnchorCommand(textToPdf, redirection));
    state.SetIterationTime(pdfSeconds);

    for (const auto& entry : std::filesystem::directory_iterator(pdfDirectory.Path())) {
      state.counters["pdfBytes"] = static_cast<double>(entry.file_size());
      std::filesystem::remove(entry.path());
    }
    state.counters["anchorPdfBytes"] =
        static_cast<double>(std::filesystem::file_size(textDirectory.PathOf("checks.pdf")));
  }
  ratio.Report(state, "pdf", 1);
  state.SetItemsProcessed(state.iterations() * kPdfChecks);
}
BENCHMARK(BM_CheckRunToPdfAgainstTextToPdf)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
