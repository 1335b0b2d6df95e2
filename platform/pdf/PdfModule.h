#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/OutputDevices.h"
#include "platform/pdf/PdfModuleInterface.h"
#include "platform/pdf/PdfSettings.h"
#include "platform/pdf/ReportPdf.h"

namespace duebook {

// The PDF drawing is a module of its own, duebook-pdf.so, opened at the first PDF: libharu,
// zlib and fontconfig are then loaded by that run alone, and every other start of the binary
// is spared them. These are what the module offers.
// What the module offers, as the binary uses it: its C entries (PdfModuleInterface.h) wrapped
// back into C++, their errors thrown again as the PlatformErrors the module caught.
class PdfModule {
 public:
  explicit PdfModule(const DuebookPdfEntries& entries) : entries_(entries) {}

  // A PdfPrintJob (PdfPrintJob.h) of kind into directory, named by openedAt.
  std::unique_ptr<OutputChannel> OpenPrintJob(const std::string& directory, PrintJobKind kind,
                                              const PdfSettings& settings,
                                              const std::string& openedAt) const;
  // WriteReportPdf (ReportPdf.h).
  void WriteReport(const std::string& path, const BarChart* chart,
                   const std::vector<std::string>& lines) const;

 private:
  const DuebookPdfEntries& entries_;
};

// The name under which the module hands over its entries (a C function returning them).
inline constexpr const char* kPdfModuleEntriesName = "DuebookPdfModuleEntries";

// The module file at path, or the running binary's module (PdfModuleOfBinary) for an empty
// path; opened at the first call for it and kept open.
// PlatformError(DeviceUnavailable), as for a printer that cannot be reached, when the file is
// missing, cannot be opened or is no such module.
const PdfModule& OpenPdfModule(const std::string& path = "");

// Where the running binary finds its module: beside it, as the build puts it, or where the
// install puts it from the binary's folder (lib/duebook/ beside bin/). The installed place when
// the module is at neither.
std::string PdfModuleOfBinary();

}  // namespace duebook
