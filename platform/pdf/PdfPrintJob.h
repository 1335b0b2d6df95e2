#pragma once

#include <memory>
#include <string>

#include "platform/OutputDevices.h"
#include "platform/pdf/MonospacedFont.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfSettings.h"
#include "platform/pdf/PrinterCodes.h"

namespace duebook {

// A print job made into a PDF file of the data directory, named by the clock's stamp when the job
// was opened (ClockStamp) and its kind: 2026-12-23_151204_checks.pdf (with -2, -3, ... when that
// name is taken). A job
// of checks is laid out one check a sheet on check stock, moved by the settings' check offset;
// every other job on plain paper. A job that prints nothing makes no file.
class PdfPrintJob : public OutputChannel {
 public:
  // PlatformError(DeviceUnavailable) when the font is missing.
  PdfPrintJob(std::string directory, PrintJobKind kind, PdfSettings settings, std::string openedAt);
  // A job given up without Close (the program unwinding after an error) still finishes its
  // file with the pages it has, and keeps it; nothing is thrown.
  ~PdfPrintJob() override;
  PdfPrintJob(const PdfPrintJob&) = delete;
  PdfPrintJob& operator=(const PdfPrintJob&) = delete;

  void Write(std::string_view bytes) override;
  // Finishes the file; with a print command, runs it on the file and removes the file once it
  // succeeded. PlatformError(DeviceFault) when the command fails, and the file stays.
  void Close() override;

  // The file's path; empty until the job's first page is done.
  const std::string& Path() const { return path_; }

 private:
  void AddPage(const PrintedForm& form);
  void StartFile();
  void RunCommand();

  std::string directory_;
  PrintJobKind kind_;
  PdfSettings settings_;
  std::string openedAt_;
  SheetKind sheet_;
  MonospacedFont font_;
  std::string path_;
  std::unique_ptr<PdfDocument> document_;
  PrinterCodeReader reader_;
};

}  // namespace duebook
