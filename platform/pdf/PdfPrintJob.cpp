/*
 * Turns the printer bytes of one job into a PDF file and, if the settings name a command, hands
 * the file to it. Write feeds the bytes to reader_, which calls AddPage with each form it
 * completes. The first form creates the file, so until then document_ is null and path_ empty.
 * Close ends the reader, then the document, then runs the command, and each step relies on the one
 * before.
 */
#include "platform/pdf/PdfPrintJob.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/process/ChildProcess.h"

namespace duebook {
namespace {

// A kind outside the enum, possible as the module casts it from an int, also ends up as printout.
const char* KindWord(PrintJobKind kind) {
  switch (kind) {
    case PrintJobKind::kChecks:
      return "checks";
    case PrintJobKind::kRegister:
      return "register";
    case PrintJobKind::kReport:
      return "report";
    case PrintJobKind::kListing:
      return "listing";
    case PrintJobKind::kManual:
      return "manual";
    case PrintJobKind::kPrintout:
      break;
  }
  return "printout";
}

}  // namespace

// reader_ is built from sheet_, so sheet_ must stay declared before it. The callback holds this,
// so the job must stay at its address.
PdfPrintJob::PdfPrintJob(std::string directory, PrintJobKind kind, PdfSettings settings,
                         std::string openedAt)
    : directory_(std::move(directory)),
      kind_(kind),
      settings_(std::move(settings)),
      openedAt_(std::move(openedAt)),
      sheet_(kind == PrintJobKind::kChecks ? SheetKind::kCheckStock : SheetKind::kPlainPaper),
      reader_(FormSizeOf(sheet_), [this](const PrintedForm& form) { AddPage(form); }) {}

// Does not call reader_.Finish(), so a page still being filled is dropped, and the print command
// is not run.
PdfPrintJob::~PdfPrintJob() = default;

void PdfPrintJob::Write(std::string_view bytes) {
  reader_.Read(bytes);
}

void PdfPrintJob::AddPage(const PrintedForm& form) {
  if (!document_) StartFile();
  document_->AddPage(form);
}

// The file is made new, never over another: two jobs in one second get names of their own.
void PdfPrintJob::StartFile() {
  const std::string base = openedAt_ + "_" + KindWord(kind_);
  for (int attempt = 1;; ++attempt) {
    const std::string name = base + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + ".pdf";
    const std::string path = directory_ + "/" + name;
    // O_EXCL makes the check for an existing file and its creation one step. A taken name leads to
    // the next attempt: base.pdf, base-2.pdf, base-3.pdf.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) ThrowFromErrno(errno, "create " + path);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
      // Saved first, since close may change errno.
      const int error = errno;
      ::close(fd);
      ThrowFromErrno(error, "create " + path);
    }
    path_ = path;
    const SheetOffset offset =
        sheet_ == SheetKind::kCheckStock ? settings_.checkOffset : SheetOffset{};
    document_ = std::make_unique<PdfDocument>(file, path_, font_, sheet_, offset);
    return;
  }
}

void PdfPrintJob::Close() {
  // May still deliver the last form to AddPage and so create the file; document_ can be tested
  // only afterwards.
  reader_.Finish();
  if (!document_) return;
  document_->Finish();
  if (!settings_.command.empty()) RunCommand();
}

// The command gets the path as an argument of its own, with no shell in between, so no name
// or setting can change what runs.
void PdfPrintJob::RunCommand() {
  // Close calls this only with a non-empty command, which front() below relies on.
  std::vector<std::string> arguments = settings_.command;
  arguments.push_back(path_);
  const std::string what = "print command " + arguments.front();
  pid_t child = -1;
  if (const int error = SpawnQuietly(arguments, -1, child); error != 0) {
    throw PlatformError(ErrorCode::DeviceUnavailable,
                        what + ": " + std::strerror(error) + "; the PDF stays as " + path_);
  }
  // Waits until the command ends. It must be done with the file by then, as a zero status leads to
  // its removal, while exit 3 would throw and keep it.
  const int status = WaitForChild(child);
  if (status != 0) {
    throw PlatformError(ErrorCode::DeviceFault,
                        what + " " + DescribeWaitStatus(status) + "; the PDF stays as " + path_);
  }
  if (::unlink(path_.c_str()) != 0) ThrowFromErrno(errno, "remove " + path_);
}

}  // namespace duebook
