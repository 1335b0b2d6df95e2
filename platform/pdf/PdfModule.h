#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/OutputDevices.h"
#include "platform/pdf/PdfSettings.h"
#include "platform/pdf/ReportPdf.h"

namespace duebook {

// The PDF drawing is a module of its own, duebook-pdf.so, opened at the first PDF: libharu,
// zlib and fontconfig are then loaded by that run alone, and every other start of the binary
// is spared them. These are what the module offers.
struct PdfModuleEntries {
  // A PdfPrintJob (PdfPrintJob.h) of kind into directory, named by openedAt.
  std::unique_ptr<OutputChannel> (*openPrintJob)(const std::string& directory, PrintJobKind kind,
                                                 const PdfSettings& settings,
                                                 const std::string& openedAt);
  // WriteReportPdf (ReportPdf.h).
  void (*writeReport)(const std::string& path, const BarChart* chart,
                      const std::vector<std::string>& lines);
};

// The name under which the module hands over its entries (a function returning them).
inline constexpr const char* kPdfModuleEntriesName = "DuebookPdfModuleEntries";

// The entries of the module file at path, or of the running binary's module
// (PdfModuleOfBinary) for an empty path; opened at the first call for it and kept open.
// PlatformError(DeviceUnavailable), as for a printer that cannot be reached, when the file is
// missing, cannot be opened or is no such module.
const PdfModuleEntries& OpenPdfModule(const std::string& path = "");

// Where the running binary finds its module: beside it, as the build puts it, or where the
// install puts it from the binary's folder (lib/duebook/ beside bin/). The installed place when
// the module is at neither.
std::string PdfModuleOfBinary();

}  // namespace duebook
