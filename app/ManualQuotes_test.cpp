#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Programs.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "guide/ManualText.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/ProgramSettings.h"

namespace duebook {
namespace {

// The manual quotes the screens' texts in double quotes. Each quoted text must stand on some
// screen the programs show, or on the paper they print, so that the manual cannot drift from
// the programs: a tour of the system collects every screen row the programs show at a key
// wait, a sound, a pause, a program start and every printer write, and every printed line.
class ScreenTexts {
 public:
  // The rows of a screen. The instructions programs' listings show the manual itself, which
  // proves nothing: of their screens only the rows around the text count, and their menu.
  void Add(const ScreenModel& screen) {
    const bool manualOnScreen = inInstructions && !duebook::Shows(screen, "OPTION SELECTION MENU");
    for (int row = 1; row <= ScreenModel::kRows; ++row) {
      if (manualOnScreen && row >= 5 && row <= 21) continue;
      rows_.insert(TextAt(screen, row, 1, 80));
    }
  }
  void AddPrinted(std::string_view job) {
    for (std::size_t at = 0; at < job.size();) {
      std::size_t end = job.find('\n', at);
      if (end == std::string_view::npos) end = job.size();
      rows_.insert(std::string(job.substr(at, end - at)));
      at = end + 1;
    }
  }
  bool Shows(std::string_view text) const {
    for (const std::string& row : rows_) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Whether the running program is one of the instructions programs.
  bool inInstructions = false;

 private:
  std::set<std::string> rows_;
};

// The machine's printer with the screen kept at every write: the progress a printout shows
// waits for nothing.
class ScreenKeepingDevices : public OutputDevices {
 public:
  ScreenKeepingDevices(OutputDevices& devices, const ScreenModel& screen, ScreenTexts& texts)
      : devices_(devices), screen_(screen), texts_(texts) {}
  std::unique_ptr<OutputChannel> OpenPrinter() override {
    printedManual.push_back(texts_.inInstructions);
    return std::make_unique<Job>(*this, devices_.OpenPrinter());
  }
  // For each printer job, whether it is the manual printed.
  std::vector<bool> printedManual;
  std::unique_ptr<OutputChannel> OpenScreen() override {
    return std::make_unique<Job>(*this, devices_.OpenScreen());
  }

 private:
  class Job : public OutputChannel {
   public:
    Job(ScreenKeepingDevices& devices, std::unique_ptr<OutputChannel> job)
        : devices_(devices), job_(std::move(job)) {}
    void Write(std::string_view bytes) override {
      devices_.texts_.Add(devices_.screen_);
      job_->Write(bytes);
      devices_.texts_.Add(devices_.screen_);
    }
    void Close() override { job_->Close(); }

   private:
    ScreenKeepingDevices& devices_;
    std::unique_ptr<OutputChannel> job_;
  };
  OutputDevices& devices_;
  const ScreenModel& screen_;
  ScreenTexts& texts_;
};

// One session of the tour from the main menu on a small set of books.
void Tour(ScreenTexts& texts, const std::string& keys, bool withTemplates = true,
          const std::vector<std::pair<std::string, std::string>>& files = {},
          bool printerOutOfPaper = false) {
  HeadlessPlatform machine;
  ProgramRegistry programs;
  RegisterPrograms(programs);
  ScreenKeepingDevices devices(machine.devices, machine.screen, texts);
  for (const ProgramName& each : kProgramNames) {
    const std::string name(each.name);
    const ProgramMain* main = programs.Find(name);
    ASSERT_NE(main, nullptr) << name;
    machine.registry.Add(name, [main, &devices](Platform& platform) {
      Platform watched{platform.screen, platform.keyboard, platform.speaker, platform.idle,
                       platform.clock,  devices,           platform.files,   platform.programs};
      (*main)(watched);
    });
  }
  // The key waits of each program run: from the wait count at its start.
  std::vector<std::pair<std::size_t, bool>> runs = {{0, false}};
  machine.events.observer = [&](const std::string&) { texts.Add(machine.screen); };
  machine.launcher.onStart = [&](const std::string& name) {
    texts.Add(machine.screen);
    texts.inInstructions = name.starts_with("guide");
    runs.emplace_back(machine.keyboard.ScreensAtWaits().size(), texts.inInstructions);
  };

  WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
  // Twenty of each, so that every listing fills more than one screen.
  std::vector<VendorRecord> vendors = {SampleVendor("V0012", "ACME SUPPLY CO", "ACCT-12")};
  std::vector<PayableRecord> bills;
  std::vector<HistoryRecord> history;
  const char* codes[] = {"P", "N", "X", "Z", "D"};
  for (int n = 1; n <= 20; ++n) {
    if (n > 1) vendors.push_back(NumberedVendor(n));
    bills.push_back(NumberedBill(n, codes[n % 5]));
    history.push_back(SampleHistory(" " + std::to_string(1000 + n)));
  }
  WriteRecords(machine.directory, vendors);
  WriteRecords(machine.directory, bills);
  WriteRecords(machine.directory, history);
  if (withTemplates) {
    for (const char* name : {"pay.dtb", "vend.dtb", "checkhst.dtb", "checklog.dtb"})
      machine.directory.WriteFile(name, "");
  }
  for (const auto& [name, bytes] : files) machine.directory.WriteFile(name, bytes);
  if (printerOutOfPaper) machine.devices.FailPrinter(ErrorCode::OutOfPaper);
  machine.keyboard.Type(keys);
  machine.RunScript("mainmenu");
  texts.Add(machine.screen);
  const std::vector<ScreenModel>& waits = machine.keyboard.ScreensAtWaits();
  for (std::size_t run = 0; run < runs.size(); ++run) {
    texts.inInstructions = runs[run].second;
    const std::size_t end = run + 1 < runs.size() ? runs[run + 1].first : waits.size();
    for (std::size_t i = runs[run].first; i < end; ++i) texts.Add(waits[i]);
  }
  texts.inInstructions = false;
  for (std::size_t job = 0; job < machine.devices.printerJobs.size(); ++job) {
    if (!devices.printedManual[job]) texts.AddPrinted(machine.devices.printerJobs[job]);
  }
}

const std::string kSpaces(80, ' ');

ScreenTexts TourTheSystem() {
  ScreenTexts texts;
  // The main menu, its user options and the erase of the data files, refused at each step.
  Tour(texts,
       "71 72YNNY\r" + std::string(25, 'x') + "\r\r\r\rN4" + "73n" + "73yn" + "73yyn" + "9N9Y");
  Tour(texts, "73yyy", false);  // the erase without its templates
  Tour(texts, "73yyy");
  // The instructions, listed to the end of both parts, and printed.
  Tour(texts, "8 1q1" + kSpaces + "L" + kSpaces + "E9Y");
  Tour(texts, "8 2E9Y");
  // The payables listings: one bill shown, the reports listed and printed.
  Tour(texts,
       "11199\r-1\r1\r 0\r" + std::string("2L  ") + "13L  " + "14L  " + "15L    " + "15P2  " + "4");
  // The history: sorted and unsorted listings, one vendor's payments, the edit.
  Tour(texts, "211S1C " + std::string("12S2 ") + "11U\rCC  " + "2V0012\rY1U\rCC  " + "2V0099\r  " +
                  "3199\r  " + "11\rY" + std::string(19, '\r') + "Y2" + "4");
  Tour(texts, "22V0012\rY1U\rCC  " + std::string("4"));
  Tour(texts, "211U99\r\rCC  4");
  // The vendor file: a vendor edited, deleted, added twice, listed, the pack and the erase.
  Tour(texts,
       "31V12\rC" + std::string(9, '\r') + "Eq\r" + "1F1\rDNE" + "31L  " + "32" + "1L  " + "5");
  Tour(texts, "321V0012\rY  5");
  Tour(texts, "322YYES\rY5");
  Tour(texts, "3415");
  // A scratch file that holds a vendor VEND.DAT lacks.
  Tour(texts, "341 5", true, {{"VEND1.DAT", NumberedVendor(77).Pack()}});
  // The check program: a run of checks from a number typed wrong first, the register listed and
  // printed, test checks, the consolidation.
  Tour(texts, "41abc\r500\r\rPY C" + std::string("Y1000\r1  ") + "2P " + "3PN2\r " +
                  "4Y1000\r21  " + "51" + "6");
  // A PAY1.DAT that no consolidation left.
  Tour(texts, "451 6", true, {{"PAY1.DAT", NumberedBill(77).Pack()}});
  // The payables edit and the selection.
  Tour(texts, "51\r  " + std::string("199\r") + "10\r" + "11\rN" + "11\rY" + std::string(19, '\r') +
                  "NN" + "11\rY\r123456789\r" + std::string(18, '\r') + "Y" + "21" + "1\rS" +
                  "0\r99\r\r" + "3");
  Tour(texts, "511\r 3", true, {{"PAY.DAT", ""}});
  // The payables entry: the vendor prompt's answers, a bill for a vendor on file, a bill
  // for a new vendor added to the vendor file.
  Tour(texts, "61X\r" + std::string("?\rAQ ") + "V99\r" + "V12\rY\r04/01/90" +
                  std::string(7, '\r') + "40,00\r40.00\r" + std::string(9, '\r') + "YY" +
                  "\rV\rV0078\r^\r" + "05/01/90\rNEW CO\r" + std::string(5, '\r') + "12.00\r" +
                  std::string(9, '\r') + "YY" + std::string(30, '5') + "\r555\rN2");
  // An empty history, and a printer out of paper under each form of the error screen.
  Tour(texts, "21 4", true, {{"CHECKHST.DAT", ""}});
  Tour(texts, "8 2\r", true, {}, true);
  Tour(texts, "41500\r\rP", true, {}, true);
  Tour(texts, "332P21\r ", true, {}, true);
  return texts;
}

// The quoted texts of the manual, each with the first line it stands on.
std::vector<std::pair<std::string, int>> QuotesOf(std::string_view text) {
  std::vector<std::pair<std::string, int>> quotes;
  int lineNumber = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    ++lineNumber;
    for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
      const std::size_t close = line.find('"', open + 1);
      EXPECT_NE(close, std::string_view::npos) << "a quote left open on line " << lineNumber;
      if (close == std::string_view::npos) break;
      quotes.emplace_back(std::string(line.substr(open + 1, close - open - 1)), lineNumber);
      open = line.find('"', close + 1);
    }
    at = end + 1;
  }
  return quotes;
}

TEST(ManualQuotesTest, EveryQuotedTextIsOneTheProgramsShow) {
  const ScreenTexts shown = TourTheSystem();
  for (auto [part, text] :
       {std::pair{"part one", ManualPartOne()}, {"part two", ManualPartTwo()}}) {
    SCOPED_TRACE(part);
    const auto quotes = QuotesOf(text);
    EXPECT_GT(quotes.size(), 50u) << part;
    for (const auto& [quote, line] : quotes) {
      EXPECT_TRUE(shown.Shows(quote)) << part << ", line " << line << ": \"" << quote << "\"";
    }
  }
}

// The tour finds only what the programs show: not a text no program shows, and not the
// manual's own words, listed or printed.
TEST(ManualQuotesTest, OnlyWhatTheProgramsShowIsFound) {
  ScreenTexts texts;
  Tour(texts, "8 1" + kSpaces + "L" + kSpaces + "E" + "8 2E9Y");
  EXPECT_TRUE(texts.Shows("QUIT - Exit to DOS"));
  EXPECT_TRUE(texts.Shows("Options: {L}load Part Two; {E}xit to Menu"));
  EXPECT_FALSE(texts.Shows("QUIT - Exit to UNIX"));
  EXPECT_FALSE(texts.Shows("HOW TO READ THIS MANUAL"));
  EXPECT_FALSE(texts.Shows("USER OPTIONS: ERASING THE DATAFILES"));
}

}  // namespace
}  // namespace duebook
