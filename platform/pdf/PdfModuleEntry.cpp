// The one name the PDF module shows to the binary that opens it (PdfModule.map).

#include "platform/pdf/PdfModule.h"
#include "platform/pdf/PdfPrintJob.h"

namespace duebook {
namespace {

std::unique_ptr<OutputChannel> OpenPrintJob(const std::string& directory, PrintJobKind kind,
                                            const PdfSettings& settings,
                                            const std::string& openedAt) {
  return std::make_unique<PdfPrintJob>(directory, kind, settings, openedAt);
}

constexpr PdfModuleEntries kEntries{OpenPrintJob, WriteReportPdf};

}  // namespace
}  // namespace duebook

extern "C" const duebook::PdfModuleEntries* DuebookPdfModuleEntries() {
  return &duebook::kEntries;
}
