/*
 * Chooses where output goes and hands back a channel for it. A print job tries the PDF module
 * first, then the printer command, then the spool file, while screen output goes straight to the
 * screen model. The choice rests on settings stored at construction, and the destination is opened
 * with the job, so a failure to open reaches the caller before anything is written.
 */
#include "platform/posix/RealOutputDevices.h"

#include <cstdlib>
#include <utility>

#include "platform/ScreenDevice.h"
#include "platform/pdf/PdfModule.h"
#include "platform/posix/BufferedJob.h"
#include "platform/posix/PrinterCommand.h"
#include "platform/posix/SpoolFile.h"

namespace duebook {

std::string PrinterCommandFromEnvironment() {
  const char* command = std::getenv("DUEBOOK_PRINTER");
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  return command == nullptr ? "" : command;
}

namespace {

// The listings, the reports and the manual record nothing that waits on their pages; the
// checks, the register and a plain printout have each page sent as it ends.
PageDelivery DeliveryOf(PrintJobKind kind) {
  switch (kind) {
    case PrintJobKind::kReport:
    case PrintJobKind::kListing:
    case PrintJobKind::kManual:
      return PageDelivery::kInPieces;
    case PrintJobKind::kPrintout:
    case PrintJobKind::kChecks:
    case PrintJobKind::kRegister:
      break;
  }
  // A value outside the enumerators also lands here and gets page-by-page delivery.
  return PageDelivery::kAtEachPage;
}

}  // namespace

// The screen and clock are held by reference and must outlive this object.
RealOutputDevices::RealOutputDevices(std::string dataDirectory, ScreenModel& screen, Clock& clock,
                                     std::string printerCommand, PdfSettings pdf)
    : dataDirectory_(std::move(dataDirectory)),
      screen_(screen),
      clock_(clock),
      printerCommand_(std::move(printerCommand)),
      pdf_(std::move(pdf)) {}

std::unique_ptr<OutputChannel> RealOutputDevices::OpenPrinter() {
  return OpenPrintJob(PrintJobKind::kPrintout);
}

std::unique_ptr<OutputChannel> RealOutputDevices::OpenPrintJob(PrintJobKind kind) {
  if (pdf_.enabled) {
    return OpenPdfModule(pdf_.module).OpenPrintJob(dataDirectory_, kind, pdf_, ClockStamp(clock_));
  }
  if (printerCommand_.empty()) {
    // With data directory "." the path is "./LPT1.PRN".
    return std::make_unique<BufferedJob>(
        std::make_unique<SpoolFile>(dataDirectory_ + "/" + kSpoolFileName), DeliveryOf(kind));
  }
  return std::make_unique<BufferedJob>(std::make_unique<PrinterCommand>(printerCommand_),
                                       DeliveryOf(kind));
}

std::unique_ptr<OutputChannel> RealOutputDevices::OpenScreen() {
  return std::make_unique<ScreenDeviceChannel>(screen_);
}

}  // namespace duebook
