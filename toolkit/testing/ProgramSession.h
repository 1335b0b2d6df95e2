#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Program.h"
#include "toolkit/ProgramSettings.h"

namespace duebook {

// One program on a headless machine, run from its first step by scripted keys. Every other
// program of the system is a stand-in that ends the system at once, so a hand-over shows in
// machine.startScreens and the launcher's StartedPrograms without leaving the program's own
// tests. Every sound and pause is kept with the screen as it stood then.
class ProgramSession {
 public:
  ProgramSession(std::string program, ProgramMain main) : program_(std::move(program)) {
    for (const ProgramName& each : kProgramNames) {
      machine.registry.Add(std::string(each.name),
                           [](Platform& platform) { platform.programs.EndSystem(); });
    }
    machine.registry.Add(program_, std::move(main));
    machine.events.observer = [this](const std::string& event) {
      eventScreens_.emplace_back(event, machine.screen);
    };
  }
  virtual ~ProgramSession() = default;

  // Puts a real program (or a stand-in of the test's own) in place of a stand-in.
  void AddProgram(const std::string& name, ProgramMain main) {
    machine.registry.Add(name, std::move(main));
  }

  // Keys for the session: each byte of text as one key ("\r" is Enter), or one key.
  void Type(std::string_view keys) { machine.keyboard.Type(keys); }
  void Press(const Key& key) { machine.keyboard.Press(key); }

  // Runs the program until the system ends (true) or the scripted keys run out while a screen
  // waits for one (false; the screen stays as it was).
  bool Run() { return machine.RunScript(program_); }

  // The screen at every key wait, in order: what the user saw at each question.
  const std::vector<ScreenModel>& Waits() const { return machine.keyboard.ScreensAtWaits(); }
  // The screen at every pause (of any length), in order.
  std::vector<ScreenModel> Pauses() const {
    std::vector<ScreenModel> screens;
    for (const auto& [event, screen] : eventScreens_) {
      if (event.starts_with("pause")) screens.push_back(screen);
    }
    return screens;
  }
  // Every sound and pause with the screen as it stood then.
  const std::vector<std::pair<std::string, ScreenModel>>& EventScreens() const {
    return eventScreens_;
  }

  // The first screen at a key wait, or at a pause, that shows text somewhere.
  std::optional<ScreenModel> WaitShowing(std::string_view text) const {
    return FirstShowing(Waits(), text);
  }
  std::optional<ScreenModel> PauseShowing(std::string_view text) const {
    return FirstShowing(Pauses(), text);
  }
  // The first screen that waited for a key with text at (row, column).
  std::optional<ScreenModel> WaitShowingAt(int row, int column, std::string_view text) const {
    for (const ScreenModel& screen : Waits()) {
      if (TextAt(screen, row, column, static_cast<int>(text.size())) == text) return screen;
    }
    return std::nullopt;
  }
  // The screen as it stood at the first event of that name ("pause 2000", "bell").
  std::optional<ScreenModel> ScreenAtEvent(std::string_view event) const {
    for (const auto& [happened, screen] : eventScreens_) {
      if (happened == event) return screen;
    }
    return std::nullopt;
  }

  // The sounds and pauses from the first one at which text stood at (row, column) on.
  std::vector<std::string> EventsFromWhenShown(int row, int column, std::string_view text) const {
    auto shown = std::find_if(eventScreens_.begin(), eventScreens_.end(), [&](const auto& entry) {
      return TextAt(entry.second, row, column, static_cast<int>(text.size())) == text;
    });
    std::vector<std::string> events;
    for (; shown != eventScreens_.end(); ++shown) events.push_back(shown->first);
    return events;
  }
  int CountOf(std::string_view event) const {
    const auto& events = machine.events.Events();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  // The programs started after the first one, in order.
  std::vector<std::string> HandOvers() const {
    const auto& started = machine.launcher.StartedPrograms();
    return {started.begin() + (started.empty() ? 0 : 1), started.end()};
  }
  // The screen as it stood when the program asked another one to start (the loading message).
  std::optional<ScreenModel> ScreenAtStartOf(std::string_view name) const {
    for (const auto& [started, screen] : machine.startScreens) {
      if (started == name) return screen;
    }
    return std::nullopt;
  }

  // The record files of the data directory, written whole or read back record by record.
  template <typename Record>
  void Write(const std::vector<Record>& records) {
    WriteRecords(machine.directory, records);
  }
  template <typename Record>
  std::vector<Record> Read() const {
    return ReadRecords<Record>(machine.directory);
  }
  std::vector<PayableRecord> ReadBills() const { return Read<PayableRecord>(); }
  std::vector<VendorRecord> ReadVendors() const { return Read<VendorRecord>(); }
  std::vector<HistoryRecord> ReadHistory() const { return Read<HistoryRecord>(); }
  void WriteBills(const std::vector<PayableRecord>& bills) { Write(bills); }
  // Record 1 of CONFIG.DAT with the two settings ("YES" or "NO ") and the payer lines.
  ConfigRecord WriteConfig(const std::string& colour = "NO ", const std::string& sound = "NO ") {
    ConfigRecord config = SampleConfig(colour, sound);
    Write(std::vector<ConfigRecord>{config});
    return config;
  }
  std::string Bytes(const std::string& fileName) const {
    return machine.directory.ReadFile(fileName);
  }

  HeadlessPlatform machine;

 private:
  static std::optional<ScreenModel> FirstShowing(const std::vector<ScreenModel>& screens,
                                                 std::string_view text) {
    for (const ScreenModel& screen : screens) {
      if (Shows(screen, text)) return screen;
    }
    return std::nullopt;
  }

  std::string program_;
  std::vector<std::pair<std::string, ScreenModel>> eventScreens_;
};

// The fixture of a program's tests: TEST_F bodies reach the session's members directly.
class ProgramTest : public ::testing::Test, public ProgramSession {
 protected:
  ProgramTest(std::string program, ProgramMain main)
      : ProgramSession(std::move(program), std::move(main)) {}

  // testing::Test has a Run of its own; a test body's Run() is the session's.
  using ProgramSession::Run;
};

}  // namespace duebook
