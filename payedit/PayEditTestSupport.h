#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleBill.h"
#include "datafiles/testing/SampleConfig.h"
#include "mainmenu/MainMenuProgram.h"
#include "payedit/PayEditProgram.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {

// Bill number i of a fixture: its own vendor, account and amounts, a payment amount that is
// not the amount due, and reserved bytes that are not zero, so that a rewrite that loses
// them or mixes bills up shows.
inline PayableRecord FixtureBill(int i, const std::string& payCode = " ") {
  const std::string number = std::to_string(i);
  PayableRecord bill = SampleBill(payCode, "40.00", "VENDOR NUMBER " + number);
  const std::string digits = "000" + number;
  bill.vendorNumber = "V" + digits.substr(digits.size() - 4);
  bill.amountDue = "1234.5";
  bill.accountNumber = "ACCOUNT-NUMBER-0123456789-" + number;
  bill.datePaid = "03-15-1990";  // wider than the form lets one type
  bill.checkNumber = " 1001";
  bill.reserved = "RESERVED-BYTES-" + number;
  bill.reserved.resize(PayableRecord::kReservedLength, '\x7f');
  return PayableRecord::Unpack(bill.Pack());  // full-width fields, as read from the file
}
inline std::vector<PayableRecord> FixtureBills(int count) {
  std::vector<PayableRecord> bills;
  for (int i = 1; i <= count; ++i) bills.push_back(FixtureBill(i));
  return bills;
}

// Keys of a session: the main menu's item 5 starts the edit program; its item 3 goes back to
// the main menu, whose item 9 and Y end the system.
inline constexpr const char* kEnterPayEdit = "5";
inline constexpr const char* kLeaveSystem = "39Y";

// A headless machine with the main menu and the edit program, sessions starting at the main
// menu, with helpers to put bills and settings on disk and read them back.
class PayEditTest : public ::testing::Test {
 protected:
  PayEditTest() {
    machine.registry.Add("mainmenu", RunMainMenu);
    machine.registry.Add("payedit", RunPayEdit);
    machine.events.observer = [this](const std::string& event) {
      eventScreens.emplace_back(event, machine.screen);
    };
    WriteConfig();
  }

  void WriteBills(const std::vector<PayableRecord>& bills) {
    WriteRecords(machine.directory, bills);
  }
  std::vector<PayableRecord> ReadBills() const {
    return ReadRecords<PayableRecord>(machine.directory);
  }
  std::string PayablesBytes() const { return machine.directory.ReadFile("PAY.DAT"); }

  void WriteConfig(const std::string& colour = "NO ", const std::string& sound = "NO ") {
    machine.directory.WriteFile("CONFIG.DAT", SampleConfig(colour, sound).Pack());
  }

  void Keys(const std::string& keys) { machine.keyboard.Type(keys); }

  // Runs from the main menu until the system ends (true) or the scripted keys run out while
  // a screen waits for one (false; the screen stays as it was).
  bool Run() { return machine.RunScript("mainmenu"); }

  // The screen at every key wait, in order.
  const std::vector<ScreenModel>& Waits() const { return machine.keyboard.ScreensAtWaits(); }

  // The first screen that waited for a key with text at (row, column); null when none did.
  const ScreenModel* FirstWaitShowing(int row, int column, const std::string& text) const {
    for (const ScreenModel& screen : Waits()) {
      if (TextAt(screen, row, column, static_cast<int>(text.size())) == text) return &screen;
    }
    return nullptr;
  }

  // The sounds and pauses from the first one at which text stood at (row, column) on.
  std::vector<std::string> EventsFromWhenShown(int row, int column, const std::string& text) {
    auto shown = std::find_if(eventScreens.begin(), eventScreens.end(), [&](const auto& entry) {
      return TextAt(entry.second, row, column, static_cast<int>(text.size())) == text;
    });
    std::vector<std::string> events;
    for (; shown != eventScreens.end(); ++shown) events.push_back(shown->first);
    return events;
  }

  HeadlessPlatform machine;
  // Each sound and pause with the screen as it stood then.
  std::vector<std::pair<std::string, ScreenModel>> eventScreens;
};

// Texts placed at their columns (counted from 1) on one line, blanks between, as a row reads
// from column 1.
inline std::string Placed(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

// The cells where text stands when it is centred on row.
inline std::string CentredOn(const ScreenModel& screen, int row, const std::string& text) {
  return TextAt(screen, row, static_cast<int>(80 - text.size()) / 2, static_cast<int>(text.size()));
}

// The tones of the edit program's cues and its short pause, as the event log names them.
inline const std::vector<std::string> kErrorToneEvents = {"tone 200 5", "tone 100 5", "pause 1000"};
inline const std::string kHighBeepEvent = "tone 200 5";
inline const std::string kShortPauseEvent = "pause 1000";

}  // namespace duebook
