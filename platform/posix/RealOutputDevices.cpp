#include "platform/posix/RealOutputDevices.h"

#include <cstdlib>
#include <utility>

#include "platform/ScreenDevice.h"
#include "platform/posix/PrinterCommandJob.h"
#include "platform/posix/SpoolFileJob.h"

namespace duebook {

std::string PrinterCommandFromEnvironment() {
  const char* command = std::getenv("DUEBOOK_PRINTER");
  return command == nullptr ? "" : command;
}

RealOutputDevices::RealOutputDevices(std::string dataDirectory, ScreenModel& screen,
                                     std::string printerCommand)
    : dataDirectory_(std::move(dataDirectory)),
      screen_(screen),
      printerCommand_(std::move(printerCommand)) {}

std::unique_ptr<OutputChannel> RealOutputDevices::OpenPrinter() {
  if (printerCommand_.empty()) {
    return std::make_unique<SpoolFileJob>(dataDirectory_ + "/" + kSpoolFileName);
  }
  return std::make_unique<PrinterCommandJob>(printerCommand_);
}

std::unique_ptr<OutputChannel> RealOutputDevices::OpenScreen() {
  return std::make_unique<ScreenDeviceChannel>(screen_);
}

}  // namespace duebook
