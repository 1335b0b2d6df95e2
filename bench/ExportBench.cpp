// duebook export bills over a PAY.DAT of 1,000,000 bills (453 MB; 1,000 in a small run), run
// as the user runs it (the command with its arguments, its standard output pointed at a file
// as the shell points it), beside `cat PAY.DAT > file`: what turning the records into CSV
// costs over moving their bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/ExportCommand.h"
#include "bench/AnchorCommand.h"
#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"
#include "bench/BenchSize.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"

namespace duebook {
namespace {

const long kBills = BenchSize(1'000'000L, 1'000L);

// Bill n, its fields filled to different lengths and with the bytes that take a spreadsheet's
// care: commas, quotes, a leading blank, letters above 127, amounts typed in several ways.
PayableRecord VariedBill(long n) {
  const std::string number = std::to_string(n);
  PayableRecord bill;
  bill.vendorNumber = "V" + std::to_string(n % 10'000);
  bill.dueDate = n % 7 == 0 ? "" : "04/01/90";
  bill.invoiceNumber = n % 5 == 0 ? "12\" PIPE " + number : "INV-" + number;
  bill.vendorName = n % 3 == 0 ? "SMITH, JONES & CAF\x82" : "ACME SUPPLY CO " + number;
  bill.address1 = std::to_string(n % 900) + " Main Street";
  bill.address2 = n % 2 == 0 ? "Suite 4" : "";
  bill.city = "Springfield";
  bill.state = "IL";
  bill.zip = "62701-1234";
  bill.amountDue = n % 4 == 0 ? "1,250.00" : std::to_string(n % 100'000) + ".5";
  bill.accountNumber = "ACCOUNT-" + number;
  bill.paymentAmount = n % 9 == 0 ? "-12.345" : std::to_string(n % 20'000) + ".45";
  bill.datePaid = n % 2 == 0 ? "03-15-1990" : "";
  bill.remittance1 = n % 6 == 0 ? " indented \xC9\xCD\xBB" : "March service " + number;
  bill.remittance2 = n % 8 == 0 ? "second line of the remittance" : "";
  bill.payCode = "PXZDN "[n % 6];
  bill.checkNumber = n % 2 == 0 ? " " + std::to_string(500 + n % 100'000) : "";
  return bill;
}

// Standard output pointed at a file for as long as it lives, as "> file" points it.
class StandardOutputToFile {
 public:
  explicit StandardOutputToFile(const std::string& path) {
    std::cout.flush();
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (saved_ < 0 || file < 0 || ::dup2(file, STDOUT_FILENO) < 0) std::abort();
    ::close(file);
  }
  ~StandardOutputToFile() {
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  StandardOutputToFile(const StandardOutputToFile&) = delete;
  StandardOutputToFile& operator=(const StandardOutputToFile&) = delete;

 private:
  int saved_ = -1;
};

// The export beside its anchor in each iteration, the anchor first in odd iterations and last
// in even ones, each writing a file of its own in the data folder.
void BM_ExportBillsAgainstCat(benchmark::State& state) {
  BenchMachine machine;
  WriteManyRecords(machine.files, filenames::kPayables, kBills, VariedBill);
  const std::string folder = machine.directory.Path();
  const std::string csv = machine.directory.PathOf("bills.csv");
  RatioToAnchor ratio;
  long iteration = 0;
  for (auto _ : state) {
    const auto anchor = [&] {
      ratio.AddAnchor(
          TimeAnchorCommand({"/bin/cat"}, {.input = machine.directory.PathOf(filenames::kPayables),
                                           .output = machine.directory.PathOf("cat.out"),
                                           .extraEnvironment = {}}));
    };
    const bool anchorFirst = iteration++ % 2 == 0;
    if (anchorFirst) anchor();
    int status = 0;
    double seconds = 0;
    {
      const Stopwatch exporting;
      {
        const StandardOutputToFile redirected(csv);
        status = RunExportCommand({"bills"}, folder, std::cout, std::cerr);
      }
      seconds = exporting.Seconds();
    }
    if (!anchorFirst) anchor();
    ratio.AddMeasured(seconds);
    state.SetIterationTime(seconds);
    if (status != 0) state.SkipWithError("the export failed");
  }
  ratio.Report(state, "export", 2.0);
  state.SetItemsProcessed(state.iterations() * kBills);
}
BENCHMARK(BM_ExportBillsAgainstCat)->Apply(InterleavedPairs);

}  // namespace
}  // namespace duebook
