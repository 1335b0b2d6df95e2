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

// First pass: every vendor not marked deleted goes, in file order and byte for byte, to the
// scratch file; VEND.DAT is only read. False when the pack was stopped.
bool CopyKeptVendors(VendFileProgram& program, AsideFile& scratch, long count) {
  Console& console = program.console;
  RecordBlockReader vendors(program.vendorFile->Records());
  RunCounters counters = PassCounters(console);
  for (long n = 1; n <= count; ++n) {
    if (StopRequested(console)) {
      counters.Show();
      return false;
    }
    counters.Set(kReading, n);
    const std::string_view vendor = vendors.Read(n);
    if (VendorRecord::IsDeletedRecord(vendor)) continue;
    counters.Set(kWriting, scratch.Count() + 1);
    scratch.Append(vendor);
  }
  counters.Show();
  scratch.Sync();
  return true;
}

// The bytes of the first vendor after record old that is not marked deleted, old moved to it;
// nothing when VEND.DAT has none.
std::optional<std::string_view> NextKeptVendor(RecordBlockReader& vendors, long& old) {
  while (old < vendors.Count()) {
    const std::string_view vendor = vendors.Read(++old);
    if (!VendorRecord::IsDeletedRecord(vendor)) return vendor;
  }
  return std::nullopt;
}

// Second pass: the synced scratch file is read back and checked against the vendors kept
// before it takes the place of VEND.DAT in one step, so that VEND.DAT is at every instant
// either the old file or the packed one. False when the pack was stopped before that step.
bool PutScratchInPlace(VendFileProgram& program, AsideFile& scratch) {
  Console& console = program.console;
  ShowOnMessageLine(console, "Now Packing Vendor File");
  RecordBlockReader vendors(program.vendorFile->Records());
  RunCounters counters = PassCounters(console);
  long old = 0;
  for (long n = 1; n <= scratch.Count(); ++n) {
    if (StopRequested(console)) {
      counters.Show();
      return false;
    }
    counters.Set(kReading, n);
    const std::string_view copied = scratch.Read(n);
    const std::optional<std::string_view> vendor = NextKeptVendor(vendors, old);
    if (!vendor || copied != *vendor) {
      throw PlatformError(ErrorCode::DeviceIoError, "VEND1.DAT does not read back as written");
    }
    counters.Set(kWriting, n);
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
