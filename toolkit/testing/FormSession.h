#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/RecordForm.h"

namespace duebook {

// One program's record form over a field table on a headless machine, with the screens seen
// at every pause.
struct FormSession {
  FormSession(const char* program, const RecordFormSettings& settings, std::vector<FormField> table,
              int recordNumber, bool sound = false)
      : console(machine.platform, ProgramSettingsFor(ProgramNamed(program).value())),
        fields(std::move(table)),
        form(console, settings, fields, recordNumber) {
    console.soundOn = sound;
    machine.events.observer = [this](const std::string& event) {
      if (event.starts_with("pause")) atPauses.push_back(machine.screen);
    };
  }

  void Keys(std::string_view keys) { machine.keyboard.Type(keys); }
  const std::vector<ScreenModel>& Waits() const { return machine.keyboard.ScreensAtWaits(); }
  // The screen at the first key wait of a field's step.
  const ScreenModel& AskedScreen(std::size_t field) {
    const std::size_t before = Waits().size();
    form.AskField(field);
    return Waits().at(before);
  }
  std::string Text(int row, int column, int length) const {
    return TextAt(machine.screen, row, column, length);
  }

  HeadlessPlatform machine;
  Console console;
  std::vector<FormField> fields;
  RecordForm form;
  std::vector<ScreenModel> atPauses;
};

}  // namespace duebook
