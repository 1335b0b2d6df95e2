#pragma once

// What the binary and the PDF module hand each other: plain C types only, and errors as return
// values. Each side links its own C++ runtime, so no C++ object and no exception may cross.

#include <stddef.h>

extern "C" {

// A failure inside the module: the ErrorCode of the PlatformError it caught (kPdfModuleFault for
// any other exception) and its text, cut to the buffer.
struct DuebookPdfError {
  int code;
  char text[4352];
};

// The code of an error that was no PlatformError.
inline constexpr int kPdfModuleFault = -1;

// PdfSettings, without the module's own file.
struct DuebookPdfSettings {
  double checkOffsetRight;
  double checkOffsetDown;
  const char* const* command;
  size_t commandSize;
};

struct DuebookPdfBar {
  const char* label;
  double value;
};

// BarChart.
struct DuebookPdfChart {
  const char* title;
  const char* barsMeaning;
  const DuebookPdfBar* bars;
  size_t barCount;
  const char* lineMeaning;
  const double* line;
  size_t lineSize;
};

// A print job opened by the module; only the module knows what it holds.
struct DuebookPdfJob;

// Each entry that can fail returns 0, or nonzero with error filled in.
struct DuebookPdfEntries {
  // A PdfPrintJob of kind (a PrintJobKind) into directory, named by openedAt.
  int (*openPrintJob)(const char* directory, int kind, const DuebookPdfSettings* settings,
                      const char* openedAt, DuebookPdfJob** job, DuebookPdfError* error);
  int (*write)(DuebookPdfJob* job, const char* bytes, size_t size, DuebookPdfError* error);
  int (*close)(DuebookPdfJob* job, DuebookPdfError* error);
  // Ends the job, closed or not, as the PdfPrintJob's destructor does.
  void (*release)(DuebookPdfJob* job);
  // WriteReportPdf; chart may be null. Each line is lineSizes[i] bytes at lines[i].
  int (*writeReport)(const char* path, const DuebookPdfChart* chart, const char* const* lines,
                     const size_t* lineSizes, size_t lineCount, DuebookPdfError* error);
};

}  // extern "C"
