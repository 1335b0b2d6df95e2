/*
 * Seeds a temporary folder with random record files and later compares the folder with what was
 * seeded. The constructor draws a kind for each record file, writes its bytes and keeps a copy in
 * seeded_; after the session Problems() reads the files again and measures them against those
 * copies, with kChanges telling what the programs that ran may have done. Reserved bytes that are
 * not all zero act as a bill's mark, by which it is followed across the payables and history
 * files. The random generator is shared with the caller, so an added or reordered draw changes
 * everything drawn after it.
 */
#include "app/testing/FuzzDataFolder.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "datafiles/EraseBackup.h"
#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"

namespace duebook {
namespace {

// A record file as the checks see it: its record length and where its reserved bytes are.
struct FuzzedFile {
  const char* name;
  std::size_t length;
  std::size_t reservedAt;
  // Zero for a file without reserved bytes to check, which makes Problems() skip its check of
  // them.
  std::size_t reservedLength;
  bool holdsBills;  // PAY.DAT and CHECKHST.DAT: a bill moves from one to the other
};

// The constructor draws in the order of this table, so reordering it gives other folders for the
// same random numbers.
const FuzzedFile kFuzzedFiles[] = {
    {filenames::kPayables, PayableRecord::kLength, 426, PayableRecord::kReservedLength, true},
    {filenames::kHistory, HistoryRecord::kLength, 426, PayableRecord::kReservedLength, true},
    {filenames::kVendors, VendorRecord::kLength, 0, 0, false},
    {filenames::kConfig, ConfigRecord::kLength, 106, ConfigRecord::kReservedLength, false},
    {filenames::kOption, OptionRecord::kLength, 3, 1, false},
};

// What a program may do to a file; a file a session's programs do not change stays as seeded.
enum class Change { kNone, kAppends, kRewrites };

struct ProgramChange {
  const char* program;
  const char* file;
  Change change;
};

// A program and file not paired here count as kNone, so a program that starts writing to another
// file needs an entry, or Problems() reports the change.
const ProgramChange kChanges[] = {
    {"mainmenu", filenames::kPayables, Change::kRewrites},  // ERASE Datafiles
    {"mainmenu", filenames::kVendors, Change::kRewrites},
    {"mainmenu", filenames::kHistory, Change::kRewrites},
    {"mainmenu", filenames::kConfig, Change::kRewrites},  // user options
    {"checkrun", filenames::kPayables, Change::kRewrites},
    {"checkrun", filenames::kHistory, Change::kAppends},
    {"payadd", filenames::kPayables, Change::kAppends},
    {"payadd", filenames::kVendors, Change::kAppends},
    {"payedit", filenames::kPayables, Change::kRewrites},
    {"histfile", filenames::kHistory, Change::kRewrites},
    {"vendfile", filenames::kVendors, Change::kRewrites},
    {"guide1", filenames::kOption, Change::kRewrites},
};

// The files a step cut short leaves; none may stand after a session.
const char* const kTemporaryFiles[] = {filenames::kPayablesAside, filenames::kVendorsScratch,
                                       filenames::kConsolidationJournal};

Change ChangeBy(const std::vector<std::string>& started, std::string_view file) {
  Change most = Change::kNone;
  for (const ProgramChange& entry : kChanges) {
    // Both comparisons are of text, not of pointers, because one side is a string_view or a
    // std::string.
    if (file == entry.file &&
        std::find(started.begin(), started.end(), entry.program) != started.end()) {
      // Relies on the enumerators standing from weakest to strongest: after payadd and payedit,
      // kRewrites wins over kAppends for the payables.
      most = std::max(most, entry.change);
    }
  }
  return most;
}

// Gives one or more whole records of the kind the file holds; kPartial builds on this too, so its
// torn tail follows good records.
std::string ValidRecords(const FuzzedFile& file, std::mt19937& random) {
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const std::string name = file.name;
  std::string bytes;
  if (name == filenames::kPayables) {
    const char* const codes[] = {" ", "P", "N", "Z"};
    for (int n = 1, count = pick(1, 12); n <= count; ++n) {
      bytes += NumberedBill(n, codes[pick(0, 3)]).Pack();
    }
  } else if (name == filenames::kHistory) {
    for (int n = 1, count = pick(1, 8); n <= count; ++n) {
      // Numbers 101 to 108 stay clear of the payables' 1 to 12, so no bill number is seeded in
      // both files.
      bytes += HistoryRecord(NumberedBill(100 + n, "Z")).Pack();
    }
  } else if (name == filenames::kVendors) {
    for (int n = 1, count = pick(1, 10); n <= count; ++n) {
      // About one vendor in five is a deleted one, which gives a pack something to drop.
      bytes +=
          (pick(0, 4) == 0 ? NamedVendor(VendorNumberOf(n), "DELETED") : NumberedVendor(n)).Pack();
    }
  } else if (name == filenames::kConfig) {
    bytes = SampleConfig(pick(0, 1) ? "YES" : "NO ", pick(0, 1) ? "YES" : "NO ").Pack();
  } else {
    OptionRecord option;
    option.printSetting = pick(0, 1) ? "YES" : "NO ";
    option.unused = "U";
    bytes = option.Pack();
  }
  return bytes;
}

std::optional<std::string> SeedBytes(const FuzzedFile& file, SeedKind kind, std::mt19937& random) {
  switch (kind) {
    case SeedKind::kValid:
      return ValidRecords(file, random);
    case SeedKind::kEmpty:
      return std::string();
    case SeedKind::kMissing:
      // Differs from the empty string above: with no value the constructor writes no file at all.
      return std::nullopt;
    case SeedKind::kPartial: {
      // Never one byte short of a record: that is the fault a rewrite must not make.
      const std::string whole = ValidRecords(file, random);
      // The tail is the start of the first record, 1 to length - 2 bytes long; the inner max keeps
      // the upper bound from falling below 1 for a two-byte record.
      const std::size_t torn = std::uniform_int_distribution<std::size_t>(
          1, std::max<std::size_t>(1, file.length - 2))(random);
      return whole + whole.substr(0, torn);
    }
    case SeedKind::kJunk: {
      // The size runs from one byte to seven past three records, so junk may hold no whole record,
      // several, or by chance no torn tail.
      std::string junk(std::uniform_int_distribution<std::size_t>(1, 3 * file.length + 7)(random),
                       '\0');
      // Drawn as int and then narrowed, since the standard distribution does not support character
      // types.
      for (char& c : junk)
        c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      return junk;
    }
  }
  return std::nullopt;
}

// Counts records from 0 and returns a view into bytes, which must outlive it. The record must lie
// wholly inside; the callers see to that by stopping at size / length.
std::string_view ReservedOf(std::string_view bytes, std::size_t record, const FuzzedFile& file) {
  return bytes.substr(record * file.length + file.reservedAt, file.reservedLength);
}

// Zero bytes cannot tell one record from another, so Problems() passes over such records.
bool AllZero(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// Gives no value for a missing file, the same form as seeded_, so the two can be compared
// directly.
std::optional<std::string> Contents(const TempDir& directory, const std::string& name) {
  if (!directory.Exists(name)) return std::nullopt;
  return directory.ReadFile(name);
}

// VEND1.DAT as a pack stopped by a key leaves it, on purpose: the start of the vendors that
// VEND.DAT keeps, which the next pack makes afresh.
bool IsStoppedPack(const TempDir& directory) {
  const std::string scratch = directory.ReadFile(filenames::kVendorsScratch);
  // Collects what a finished pack would hold. The scratch file must be a whole number of records
  // and the beginning of this; an empty one passes as well.
  std::string kept;
  for (const VendorRecord& vendor : ReadRecords<VendorRecord>(directory)) {
    if (!vendor.IsDeleted()) kept += vendor.Pack();
  }
  return scratch.size() % VendorRecord::kLength == 0 && kept.starts_with(scratch);
}

}  // namespace

FuzzDataFolder::FuzzDataFolder(const TempDir& directory, std::mt19937& random)
    : directory_(directory) {
  // kValid stands twice, so a file is valid in one draw of three and each other kind comes up in
  // one of six.
  const SeedKind kinds[] = {SeedKind::kValid,   SeedKind::kValid,   SeedKind::kEmpty,
                            SeedKind::kMissing, SeedKind::kPartial, SeedKind::kJunk};
  for (const FuzzedFile& file : kFuzzedFiles) {
    const SeedKind kind = kinds[std::uniform_int_distribution<std::size_t>(0, 5)(random)];
    kinds_[file.name] = kind;
    // Stored for a missing file as well, because Problems() looks up every file with at(), which
    // throws for an unknown name.
    seeded_[file.name] = SeedBytes(file, kind, random);
    if (seeded_[file.name]) directory_.WriteFile(file.name, *seeded_[file.name]);
  }
  for (const char* name :
       {filenames::kPayablesTemplate, filenames::kVendorsTemplate, filenames::kHistoryTemplate,
        filenames::kCheckLogTemplate}) {
    // Each template is there, empty, in four cases out of five.
    if (std::uniform_int_distribution<int>(0, 4)(random) != 0) directory_.WriteFile(name, "");
  }
}

std::vector<std::string> FuzzDataFolder::Problems(const std::vector<std::string>& started) const {
  std::vector<std::string> problems;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory_.Path())) {
    const std::string name = entry.path().filename().string();
    // A name ending in the copying suffix counts in any subfolder, the fixed temporary names only
    // at the top of the folder.
    const bool temporary = name.ends_with(kCopyingSuffix) ||
                           (entry.path().parent_path() == directory_.Path() &&
                            std::find(std::begin(kTemporaryFiles), std::end(kTemporaryFiles),
                                      name) != std::end(kTemporaryFiles));
    if (temporary && !(name == filenames::kVendorsScratch && IsStoppedPack(directory_))) {
      problems.push_back("left behind: " + entry.path().string());
    }
  }

  // The bills' reserved bytes as seeded, how often each is found afterwards, and whether the
  // bill may have gone: a consolidation moves a bill to the history without them.
  struct BillMark {
    int found = 0;
    bool mayGo = false;
  };
  const bool consolidated = std::find(started.begin(), started.end(), "checkrun") != started.end();
  std::map<std::string, BillMark> billMarks;
  for (const FuzzedFile& file : kFuzzedFiles) {
    const std::optional<std::string>& seed = seeded_.at(file.name);
    if (!file.holdsBills || !seed) continue;
    // The division drops a torn tail, so only whole records give marks. A 250-byte file of
    // 100-byte records would give two.
    for (std::size_t r = 0; r < seed->size() / file.length; ++r) {
      const std::string_view reserved = ReservedOf(*seed, r, file);
      if (AllZero(reserved)) continue;
      // Only a payables bill may go, and only when checkrun ran; a bill seeded in the history must
      // still be found.
      billMarks[std::string(reserved)].mayGo =
          consolidated && std::string_view(file.name) == filenames::kPayables;
    }
  }

  for (const FuzzedFile& file : kFuzzedFiles) {
    const std::string name = file.name;
    const std::optional<std::string>& seed = seeded_.at(name);
    const std::optional<std::string> after = Contents(directory_, name);
    const std::size_t seedWhole = seed ? seed->size() / file.length * file.length : 0;
    const Change change = ChangeBy(started, name);
    // A file no program changes must match its seed byte for byte, or still be missing. The one
    // exception is a file seeded missing that now stands empty.
    if (change == Change::kNone && after != seed && !(!seed && after == std::string())) {
      problems.push_back(name + " changed, though no program run changes it");
    }
    if (change == Change::kAppends && after &&
        std::string_view(*after).substr(0, seedWhole) !=
            std::string_view(*seed).substr(0, seedWhole)) {
      problems.push_back(name + ": a record changed, though the programs run only append");
    }
    // Nothing more to check in a missing file; marked bills that were in it keep a count of 0 and
    // are judged at the end.
    if (!after) continue;

    const std::size_t tail = after->size() % file.length;
    // A torn tail from the seed may stay if its length and bytes are the same. With 100-byte
    // records, a 250-byte seed may become 350 bytes ending in the same 50, but 349 bytes is
    // reported.
    const bool seededTailKept = seed && tail == seed->size() % file.length &&
                                after->substr(after->size() - tail) == seed->substr(seedWhole);
    if (tail != 0 && !seededTailKept) {
      problems.push_back(name + ": " + std::to_string(after->size()) +
                         " bytes, not a whole number of " + std::to_string(file.length) +
                         "-byte records");
    }
    if (file.reservedLength == 0) continue;
    for (std::size_t r = 0; r < after->size() / file.length; ++r) {
      const std::string reserved(ReservedOf(*after, r, file));
      if (AllZero(reserved)) continue;
      // Both bill files count into the same marks, so a bill standing in the payables and the
      // history reaches 2.
      if (file.holdsBills && billMarks.count(reserved)) {
        ++billMarks[reserved].found;
        continue;
      }
      // Every mark seeded in a bill file is in billMarks, so a bill record that gets here has
      // bytes never seeded. For the other files any seeded record may match, whatever its
      // position.
      bool known = false;
      for (std::size_t s = 0; seed && s < seed->size() / file.length; ++s) {
        known = known || ReservedOf(*seed, s, file) == reserved;
      }
      if (!known)
        problems.push_back(name + ": record " + std::to_string(r + 1) +
                           " has reserved bytes that were never there");
    }
  }

  // An erase of the data files may lose every bill; it leaves its backup behind.
  bool erased = false;
  // Iterating over a folder that does not exist would throw.
  if (directory_.Exists(filenames::kBackups)) {
    for (const auto& entry :
         std::filesystem::directory_iterator(directory_.PathOf(filenames::kBackups))) {
      erased = erased ||
               entry.path().filename().string().find(kEraseDatafilesBackup) != std::string::npos;
    }
  }
  for (const auto& [reserved, mark] : billMarks) {
    if (mark.found > 1) {
      problems.push_back("a bill is on file " + std::to_string(mark.found) + " times");
    }
    // A missing bill is excused by an erase or by mayGo; a doubled one, above, is never excused.
    if (mark.found == 0 && !erased && !mark.mayGo)
      problems.push_back("a bill was lost, or the reserved bytes it had");
  }
  return problems;
}

}  // namespace duebook
