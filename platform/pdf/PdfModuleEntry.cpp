// The one name the PDF module shows to the binary that opens it (PdfModule.map), and its
// entries, which catch every exception and hand it back as a DuebookPdfError.

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/pdf/PdfModuleInterface.h"
#include "platform/pdf/PdfPrintJob.h"
#include "platform/pdf/ReportPdf.h"

// Rebuilds C++ values from plain C arguments and runs the PDF printing code on them behind
// function pointers. A job lives on the heap inside this struct: OpenPrintJob makes it, Write and
// Close reach it through its pointer, and Release deletes it, so Release must be the last call on
// it. A report needs no job and is done in one call. The caller gets the functions as the table
// that DuebookPdfModuleEntries returns.
struct DuebookPdfJob {
  duebook::PdfPrintJob job;
};

namespace duebook {
namespace {

// Copies at most 4351 bytes of text into the 4352-byte buffer, so the closing zero has its place
// however long the text is.
void Fill(DuebookPdfError& error, int code, const char* text) {
  error.code = code;
  const std::size_t size = std::min(std::strlen(text), sizeof error.text - 1);
  std::memcpy(error.text, text, size);
  error.text[size] = '\0';
}

// Runs step, and tells what it threw in error.
template <typename Step>
int Caught(DuebookPdfError* error, Step step) {
  try {
    step();
    // error is left untouched here, so it means something only after a nonzero result.
    return 0;
  } catch (const PlatformError& failure) {
    // Handlers are tried in order; this one comes first because it alone passes on the failure's
    // own number.
    Fill(*error, failure.number(), failure.what());
  } catch (const std::exception& failure) {
    Fill(*error, kPdfModuleFault, failure.what());
  } catch (...) {
    Fill(*error, kPdfModuleFault, "the PDF printing module failed");
  }
  return 1;
}

PdfSettings SettingsOf(const DuebookPdfSettings& settings) {
  PdfSettings rebuilt;
  rebuilt.enabled = true;
  rebuilt.checkOffset = {settings.checkOffsetRight, settings.checkOffsetDown};
  rebuilt.command.assign(settings.command, settings.command + settings.commandSize);
  return rebuilt;
}

BarChart ChartOf(const DuebookPdfChart& chart) {
  BarChart rebuilt{chart.title,
                   chart.barsMeaning,
                   {},
                   chart.lineMeaning,
                   {chart.line, chart.line + chart.lineSize}};
  for (std::size_t bar = 0; bar < chart.barCount; ++bar) {
    rebuilt.bars.push_back({chart.bars[bar].label, chart.bars[bar].value});
  }
  return rebuilt;
}

int OpenPrintJob(const char* directory, int kind, const DuebookPdfSettings* settings,
                 const char* openedAt, DuebookPdfJob** job, DuebookPdfError* error) {
  // The job is built in place, as PdfPrintJob cannot be copied, and *job is set only once its
  // constructor has succeeded.
  return Caught(error, [&] {
    *job = new DuebookPdfJob{
        PdfPrintJob(directory, static_cast<PrintJobKind>(kind), SettingsOf(*settings), openedAt)};
  });
}

int Write(DuebookPdfJob* job, const char* bytes, std::size_t size, DuebookPdfError* error) {
  return Caught(error, [&] { job->job.Write({bytes, size}); });
}

int Close(DuebookPdfJob* job, DuebookPdfError* error) {
  return Caught(error, [&] { job->job.Close(); });
}

void Release(DuebookPdfJob* job) {
  delete job;
}

int WriteReport(const char* path, const DuebookPdfChart* chart, const char* const* lines,
                const std::size_t* lineSizes, std::size_t lineCount, DuebookPdfError* error) {
  return Caught(error, [&] {
    std::vector<std::string> text;
    text.reserve(lineCount);
    for (std::size_t line = 0; line < lineCount; ++line) {
      // The size is passed on, so a line is not cut at a zero byte.
      text.emplace_back(lines[line], lineSizes[line]);
    }
    if (chart == nullptr) {
      WriteReportPdf(path, nullptr, text);
    } else {
      const BarChart rebuilt = ChartOf(*chart);
      WriteReportPdf(path, &rebuilt, text);
    }
  });
}

// The order must match the fields of DuebookPdfEntries, as the functions are placed by position.
constexpr DuebookPdfEntries kEntries{OpenPrintJob, Write, Close, Release, WriteReport};

}  // namespace
}  // namespace duebook

extern "C" const DuebookPdfEntries* DuebookPdfModuleEntries() {
  return &duebook::kEntries;
}
