#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleConfig.h"
#include "mainmenu/MainMenuProgram.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {

// A headless machine running the main menu program, with helpers for its fixtures.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() { machine.registry.Add("mainmenu", RunMainMenu); }

  // Writes record 1 of CONFIG.DAT with the two settings and payer lines.
  ConfigRecord WriteConfig(const std::string& colour, const std::string& sound) {
    ConfigRecord config = SampleConfig(colour, sound);
    config.reserved = "RESERVED1234";
    machine.directory.WriteFile("CONFIG.DAT", config.Pack());
    return config;
  }

  // Runs the system from the main menu until it ends (true) or the scripted keys run out
  // while a screen waits for one (false; the screen stays as it was).
  bool Run() { return machine.RunScript("mainmenu"); }

  // Keeps a copy of the screen as it stands when the event happens.
  void SnapshotAt(const std::string& event) {
    machine.events.observer = [this, event](const std::string& happened) {
      if (happened == event) snapshot = machine.screen;
    };
  }

  int Count(const std::string& event) const {
    const auto& events = machine.events.Events();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  // A stand-in for another program: notes the message shown on row 12 when it starts.
  void AddStandIn(const std::string& name) {
    machine.registry.Add(name, [this](Platform& platform) {
      loadingMessage = TextAt(platform.screen, 12, 1, 80);
      platform.programs.EndSystem();
    });
  }

  HeadlessPlatform machine;
  std::optional<ScreenModel> snapshot;
  std::string loadingMessage;
};

// The cells where text would stand if it were centred on row: equal to text when it is.
inline std::string CentredOn(const ScreenModel& screen, int row, const std::string& text) {
  return TextAt(screen, row, static_cast<int>(80 - text.size()) / 2, static_cast<int>(text.size()));
}

// Trailing blanks removed, for comparing a row's text.
inline std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace duebook
