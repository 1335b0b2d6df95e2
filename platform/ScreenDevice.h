#pragma once

#include "platform/OutputDevices.h"
#include "platform/ScreenModel.h"

namespace duebook {

// The screen as a character device: a teletype over the screen model, shared by the real
// and the headless platform. Each line feed tells the model's onDeviceLine.
class ScreenDeviceChannel : public OutputChannel {
 public:
  explicit ScreenDeviceChannel(ScreenModel& screen) : screen_(screen) {}
  void Write(std::string_view bytes) override;
  void Close() override {}
  bool TakesPrinterCodes() const override { return false; }

 private:
  ScreenModel& screen_;
};

}  // namespace duebook
