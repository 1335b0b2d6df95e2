#pragma once

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/OutputDevices.h"
#include "platform/ScreenModel.h"
#include "platform/pdf/PdfSettings.h"

namespace duebook {

// The printer command named by the environment variable DUEBOOK_PRINTER, or "" when it is
// unset or empty.
std::string PrinterCommandFromEnvironment();

// The printer and the screen of the machine. Without a printer command every print job is
// appended to the spool file LPT1.PRN of the data directory; with one (for example
// "lp -o raw") each job is piped into a new run of that shell command. The pages of a listing, a
// report or the manual go in pieces; those of every other job as each ends. With the PDF
// destination on, each job becomes a PDF file instead (PdfPrintJob, in the PDF module opened at
// the first job), named by the clock, whatever the printer command.
class RealOutputDevices : public OutputDevices {
 public:
  static constexpr const char* kSpoolFileName = "LPT1.PRN";

  RealOutputDevices(std::string dataDirectory, ScreenModel& screen, Clock& clock,
                    std::string printerCommand = PrinterCommandFromEnvironment(),
                    PdfSettings pdf = PdfSettingsFromEnvironment());

  std::unique_ptr<OutputChannel> OpenPrinter() override;
  std::unique_ptr<OutputChannel> OpenPrintJob(PrintJobKind kind) override;
  std::unique_ptr<OutputChannel> OpenScreen() override;

 private:
  std::string dataDirectory_;
  ScreenModel& screen_;
  Clock& clock_;
  std::string printerCommand_;
  PdfSettings pdf_;
};

}  // namespace duebook
