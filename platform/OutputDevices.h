#pragma once

#include <memory>
#include <string_view>

namespace duebook {

// An output channel opened for one printout or check run.
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;

  // Sends bytes as they are, printer codes included; line ends are "\r\n" written by the
  // caller. Throws PlatformError when the device fails (the job is then incomplete).
  virtual void Write(std::string_view bytes) = 0;

  // Returns once every byte written so far has reached the device, or throws the PlatformError
  // that Write would have: a program calls it before it records that something was printed. A
  // channel that sends each write before it returns has nothing to do.
  virtual void WaitUntilSent() {}

  // Ends the job: everything written reaches its destination, or PlatformError is thrown.
  // Writing after Close is an error of the caller.
  virtual void Close() = 0;

  // Whether printer codes mean anything to the device: not to one that shows every byte as
  // its glyph.
  virtual bool TakesPrinterCodes() const { return true; }
};

// What a print job holds, for a destination that names or lays out each job by it: the PDF
// destination files each job under its kind and puts checks on check stock.
enum class PrintJobKind { kPrintout, kChecks, kRegister, kReport, kListing, kManual };

// The two character devices of the system: the printer and the screen.
class OutputDevices {
 public:
  virtual ~OutputDevices() = default;

  // Opens a print job on the printer device. Throws PlatformError when the printer cannot be
  // reached. The caller owns the channel and closes it at the end of the job.
  virtual std::unique_ptr<OutputChannel> OpenPrinter() = 0;

  // The same for a job of a known kind. A device that makes nothing of the kind opens the job
  // as OpenPrinter does.
  virtual std::unique_ptr<OutputChannel> OpenPrintJob(PrintJobKind /*kind*/) {
    return OpenPrinter();
  }

  // Opens the screen as a character device: bytes appear at the cursor as a teletype would
  // show them (carriage return to column 1, line feed to the next row, scrolling at the
  // bottom, 80 columns a row; every other byte as its glyph), each line seen as it ends.
  virtual std::unique_ptr<OutputChannel> OpenScreen() = 0;
};

}  // namespace duebook
