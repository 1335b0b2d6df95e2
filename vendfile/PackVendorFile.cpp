#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/AsideFile.h"
#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/RecordBlocks.h"
#include "datafiles/ScratchLeftover.h"
#include "platform/PlatformError.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/RunCounters.h"
#include "toolkit/RunStop.h"
#include "toolkit/ScreenText.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {
namespace {

void ShowOnMessageLine(Console& console, std::string_view text) {
  ClearMessageLine(console);
  CentreText(console, kMessageLine, text);
}

// The two counters of each pass, read from and written to the files.
constexpr std::size_t kReading = 0;
constexpr std::size_t kWriting = 1;

RunCounters PassCounters(Console& console) {
  return RunCounters(console, {{12, 10, "Reading Record#: "}, {14, 10, "Writing Record#: "}});
}

// The pass shows where it is once a run of records, read as one, is done: what setting both
// counters at every record would have left, in the order they would have been set last.
void ShowPassDone(RunCounters& counters, long read, long written, bool lastWritten) {
  if (!lastWritten) {
    if (written > 0) counters.Set(kWriting, written);
    counters.Set(kReading, read);
    return;
  }
  counters.Set(kReading, read);
  counters.Set(kWriting, written);
}

// First pass: every vendor not marked deleted goes, in file order and byte for byte, to the
// scratch file; VEND.DAT is only read. The keys are looked at once a block of records, far
// more often than a terminal looks at them. False when the pack was stopped.
bool CopyKeptVendors(VendFileProgram& program, AsideFile& scratch, long count) {
  Console& console = program.console;
  RecordBlockReader vendors(program.vendorFile->Records());
  RunCounters counters = PassCounters(console);
  for (long n = 1; n <= count;) {
    if (StopRequested(console)) {
      counters.Show();
      return false;
    }
    const std::string_view run = vendors.ReadRun(n, count - n + 1);
    bool lastWritten = false;
    for (std::size_t at = 0; at < run.size(); at += VendorRecord::kLength, ++n) {
      const std::string_view vendor = run.substr(at, VendorRecord::kLength);
      lastWritten = !VendorRecord::IsDeletedRecord(vendor);
      if (lastWritten) scratch.Append(vendor);
    }
    ShowPassDone(counters, n - 1, scratch.Count(), lastWritten);
  }
  counters.Show();
  scratch.Sync();
  return true;
}

// The first vendor after record old that is not marked deleted, with the kept vendors right
// after it that its block holds, at most most of them; old moved to the last. Empty when
// VEND.DAT has none.
std::string_view NextKeptVendors(RecordBlockReader& vendors, long& old, long most) {
  while (old < vendors.Count()) {
    const std::string_view run = vendors.ReadRun(old + 1, std::min(most, vendors.Count() - old));
    std::size_t kept = 0;
    while (kept < run.size() &&
           !VendorRecord::IsDeletedRecord(run.substr(kept, VendorRecord::kLength))) {
      kept += VendorRecord::kLength;
    }
    if (kept == 0) {
      ++old;
      continue;
    }
    old += static_cast<long>(kept / VendorRecord::kLength);
    return run.substr(0, kept);
  }
  return {};
}

// The first of the copied records that differs from the kept vendors beside it, as the walk
// record by record finds it; the count of copied records when none does.
long FirstDifferent(std::string_view copied, std::string_view kept) {
  long n = 0;
  for (std::size_t at = 0; at < copied.size(); at += VendorRecord::kLength, ++n) {
    if (at >= kept.size() ||
        copied.substr(at, VendorRecord::kLength) != kept.substr(at, VendorRecord::kLength)) {
      break;
    }
  }
  return n;
}

// Second pass: the synced scratch file is read back and checked against the vendors kept
// before it takes the place of VEND.DAT in one step, so that VEND.DAT is at every instant
// either the old file or the packed one. Runs of records held by both files' blocks are
// compared whole, and the keys looked at once a block of VEND1.DAT. False when the pack was
// stopped before that step.
bool PutScratchInPlace(VendFileProgram& program, AsideFile& scratch) {
  Console& console = program.console;
  ShowOnMessageLine(console, "Now Packing Vendor File");
  RecordBlockReader vendors(program.vendorFile->Records());
  RunCounters counters = PassCounters(console);
  const long count = scratch.Count();
  long old = 0;
  for (long n = 1; n <= count;) {
    if (StopRequested(console)) {
      counters.Show();
      return false;
    }
    std::string_view copied = scratch.ReadRun(n, count - n + 1);
    while (!copied.empty()) {
      const long most = static_cast<long>(copied.size() / VendorRecord::kLength);
      const std::string_view kept = NextKeptVendors(vendors, old, most);
      if (kept.empty() || copied.compare(0, kept.size(), kept) != 0) {
        const long different = n + FirstDifferent(copied, kept);
        if (different > 1) counters.Set(kWriting, different - 1);
        counters.Set(kReading, different);
        throw PlatformError(ErrorCode::DeviceIoError, "VEND1.DAT does not read back as written");
      }
      copied.remove_prefix(kept.size());
      n += static_cast<long>(kept.size() / VendorRecord::kLength);
    }
    ShowPassDone(counters, n - 1, n - 1, true);
  }
  counters.Show();
  program.vendorFile.reset();
  scratch.ReplaceTarget();
  program.vendorFile.emplace(console.platform().files);
  return true;
}

void PackVendorFile(VendFileProgram& program) {
  Console& console = program.console;
  ClearScreen(console);
  DrawStandardFrame(console, true);
  ShowOnMessageLine(console, "Now reading Vendor File");

  const long count = program.ErasedThisRun() ? 0 : program.vendorFile->Count();
  if (count < 1) {
    ClearMessageLine(console);
    CentreText(console, 12, "No Data In Vendor File!");
    PlayCue(console, Cue::kErrorTone);
    ShortPause(console);
    return;
  }
  FileSystem& files = console.platform().files;
  if (!ScratchFileMayBeRemade(files, *program.vendorFile)) {
    ShowRefusal(console, "VEND1.DAT is left from an earlier run: nothing done - press any key -->");
    return;
  }
  // VEND1.DAT comes first. The pack replaces VEND.DAT whole by a rename, so its backup keeps
  // the old one by a second name of its data; while VEND1.DAT stands, a start takes that backup
  // away before anything can write VEND.DAT in place (RemoveLeftoverCopies), and a pack that
  // ends here without the rename does so at once.
  std::optional<AsideFile> scratch(std::in_place, files, filenames::kVendorsScratch,
                                   filenames::kVendors, VendorRecord::kLength);
  try {
    MakeBackup(files, console.platform().clock, kPackVendorFileBackup, {}, {},
               {filenames::kVendors});
  } catch (const PlatformError& error) {
    // A backup can be whole even so, when only an older one could not be taken away.
    WithdrawBackupsSharingData(files, filenames::kVendors);
    scratch.reset();
    files.Remove(filenames::kVendorsScratch);
    ShowRefusal(console, BackupFailedMessage(error, "nothing packed") + " - press any key -->");
    return;
  }

  // A stopped pack leaves VEND.DAT as it was, and VEND1.DAT as the next pack may remake it.
  const bool packed =
      CopyKeptVendors(program, *scratch, count) && PutScratchInPlace(program, *scratch);
  if (!packed) WithdrawBackupsSharingData(files, filenames::kVendors);
  ShowOnMessageLine(console,
                    packed ? "File Packing Completed" : "Packing Stopped: Vendor File Unchanged");
  ShortPause(console);
}

}  // namespace

// Its second item leads back to the program's own menu, not out of the program.
void RunPackMenu(VendFileProgram& program) {
  RunTaskMenu(
      program, {.title = "PACK VENDOR FILE"},
      {{"Pack Vendor File Data (delete marked records)", [&program] { PackVendorFile(program); }},
       {"Exit to MAIN MENU", LeaveMenu}});
}

}  // namespace duebook
