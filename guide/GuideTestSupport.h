#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guide/GuideProgram.h"
#include "platform/OutputDevices.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// The prompt at the foot of every listed screen of the manual.
inline const std::string kPausePrompt = "Press ANY KEY to continue or 'Q' to quit -->";

// The text of line n (from 1) of page p of a short manual.
inline std::string ShortLine(int page, int n) {
  return "page " + std::to_string(page) + " line " + std::to_string(n);
}

// A short manual: page p holds linesPerPage[p - 1] lines, then "FF"; "END" closes it.
inline std::string ShortManual(const std::vector<int>& linesPerPage) {
  std::string text;
  for (std::size_t p = 0; p < linesPerPage.size(); ++p) {
    for (int n = 1; n <= linesPerPage[p]; ++n) text += ShortLine(static_cast<int>(p) + 1, n) + "\n";
    text += "FF\n";
  }
  return text + "END\n";
}

// The printer job of a short manual: each line with its line end, a form feed line at every
// page end and one more at the end.
inline std::string PrintedShortManual(const std::vector<int>& linesPerPage) {
  std::string job;
  for (std::size_t p = 0; p < linesPerPage.size(); ++p) {
    for (int n = 1; n <= linesPerPage[p]; ++n)
      job += ShortLine(static_cast<int>(p) + 1, n) + "\r\n";
    job += "\f\r\n";
  }
  return job + "\f\r\n";
}

// The listed lines of a screen, rows first to last from column 3, trailing blanks removed.
inline std::vector<std::string> ListedRows(const ScreenModel& screen, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(Trimmed(TextAt(screen, row, 3, 76)));
  return rows;
}

// Lines first to last of a page of a short manual, as a screen lists them.
inline std::vector<std::string> ShortLines(int page, int first, int last) {
  std::vector<std::string> lines;
  for (int n = first; n <= last; ++n) lines.push_back(ShortLine(page, n));
  return lines;
}

// The machine's printer, watched: for every write to a printer job, whether it held a form
// feed and the message line as it stood then. How a test sees the progress shown while the
// manual prints, which waits for nothing.
class WatchedPrinter : public OutputDevices {
 public:
  WatchedPrinter(OutputDevices& devices, const ScreenModel& screen)
      : devices_(devices), screen_(screen) {}

  std::unique_ptr<OutputChannel> OpenPrinter() override {
    return std::make_unique<Job>(*this, devices_.OpenPrinter());
  }
  std::unique_ptr<OutputChannel> OpenScreen() override { return devices_.OpenScreen(); }

  // The message line (from column 3) at each form feed sent.
  std::vector<std::string> AtFormFeeds() const {
    std::vector<std::string> lines;
    for (const auto& [formFeed, line] : writes_)
      if (formFeed) lines.push_back(line);
    return lines;
  }
  // Each different message line seen while printing, in order.
  std::vector<std::string> Progress() const {
    std::vector<std::string> lines;
    for (const auto& write : writes_)
      if (lines.empty() || lines.back() != write.second) lines.push_back(write.second);
    return lines;
  }
  // The screen at the first write: what it said as printing began.
  std::optional<ScreenModel> atFirstWrite;

 private:
  class Job : public OutputChannel {
   public:
    Job(WatchedPrinter& printer, std::unique_ptr<OutputChannel> job)
        : printer_(printer), job_(std::move(job)) {}
    void Write(std::string_view bytes) override {
      if (printer_.writes_.empty()) printer_.atFirstWrite = printer_.screen_;
      printer_.writes_.emplace_back(bytes.find('\f') != std::string_view::npos,
                                    Trimmed(TextAt(printer_.screen_, kMessageLine, 3, 75)));
      job_->Write(bytes);
    }
    void Close() override { job_->Close(); }

   private:
    WatchedPrinter& printer_;
    std::unique_ptr<OutputChannel> job_;
  };

  OutputDevices& devices_;
  const ScreenModel& screen_;
  std::vector<std::pair<bool, std::string>> writes_;
};

// One instructions program on a short manual, its printer watched. Each test sets the text
// (pages of lines) before it runs.
class GuideTest : public ProgramTest {
 protected:
  using RunOnText = void (*)(Platform&, std::string_view);

  GuideTest(const std::string& program, RunOnText run)
      : ProgramTest(program, [this, run](Platform& platform) {
          Platform watched{platform.screen, platform.keyboard, platform.speaker, platform.idle,
                           platform.clock,  printer,           platform.files,   platform.programs};
          run(watched, text);
        }) {
    WriteConfig();
  }

  void UsePages(const std::vector<int>& linesPerPage) {
    pages = linesPerPage;
    text = ShortManual(linesPerPage);
  }
  std::string OptionBytes() const { return Bytes("OPTION.DAT"); }

  std::vector<int> pages;
  std::string text;
  WatchedPrinter printer{machine.devices, machine.screen};
};

class Guide1Test : public GuideTest {
 protected:
  Guide1Test() : GuideTest("guide1", RunGuide1OnText) {}
};

class Guide2Test : public GuideTest {
 protected:
  Guide2Test() : GuideTest("guide2", RunGuide2OnText) {}
};

}  // namespace duebook
