#pragma once

#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Failures.h"
#include "platform/headless/HeadlessPlatform.h"

namespace duebook {

// How a run is stopped by the crash tests: a full disk, or a crash that loses the writes not
// yet synced as loss says, a random loss drawn from seed.
struct Interruption {
  enum Kind { kCrash, kDiskFull } kind;
  const char* name;
  CrashLoss loss = CrashLoss::kNone;
  std::uint32_t seed = 0;

  // The same loss with a seed of its own for the interruption at operation k.
  void SetOn(FaultInjectingFileSystem& files, long k) const {
    files.SetCrashLoss(loss, seed * 1000u + static_cast<std::uint32_t>(k));
  }

  // Stops the k-th file operation from now: a SimulatedCrash, or PlatformError(DiskFull).
  void StopAt(FaultInjectingFileSystem& files, long k) const {
    const long at = files.OperationCount() + k;
    if (kind == kCrash) {
      SetOn(files, k);
      files.CrashAtOperation(at);
    } else {
      files.FailOperation(at, ErrorCode::DiskFull);
    }
  }
};

// Every crash is tried with each of these: all writes kept, all unsynced writes lost, a few
// random losses, and the unsynced writes lost with the lengths of files that grew kept.
inline constexpr Interruption kCrashes[] = {
    {Interruption::kCrash, "crash keeping every write", CrashLoss::kNone},
    {Interruption::kCrash, "crash losing unsynced writes", CrashLoss::kUnsynced},
    {Interruption::kCrash, "crash keeping random writes, seed 1", CrashLoss::kRandom, 1},
    {Interruption::kCrash, "crash keeping random writes, seed 2", CrashLoss::kRandom, 2},
    {Interruption::kCrash, "crash keeping random writes, seed 3", CrashLoss::kRandom, 3},
    {Interruption::kCrash, "crash losing unsynced writes, grown lengths kept",
     CrashLoss::kWriteBack},
};
inline constexpr Interruption kDiskFullInterruption{Interruption::kDiskFull, "disk full"};

// One more file operation, which changes nothing, so that the power can also go just after
// what came before returned.
inline void OneMoreOperation(FileSystem& files) {
  files.Exists("NOTHING.DAT");
}

// Runs step over files stopped at its k-th file operation as how says (k one past the step's
// own count: just after it returned). True when the stop reached the caller as it must: the
// SimulatedCrash of a crash, or the PlatformError(DiskFull) of a full disk.
template <typename Step>
bool RunStoppedAt(FaultInjectingFileSystem& files, long k, const Interruption& how, Step step) {
  how.StopAt(files, k);
  const auto run = [&] {
    step();
    OneMoreOperation(files);
  };
  if (how.kind == Interruption::kDiskFull) return FailureOf(run) == ErrorCode::DiskFull;
  try {
    run();
  } catch (const SimulatedCrash&) {
    return true;
  }
  return false;
}

// Runs recover over disk again and again, each attempt stopped one file operation further by
// a crash as how says, until one returns: a start putting things right can itself lose the
// power, at any of its steps, and the last attempt is stopped just after it returned.
template <typename Recover>
void RecoverThroughCrashes(FileSystem& disk, const Interruption& how, Recover recover) {
  for (long stop = 1;; ++stop) {
    FaultInjectingFileSystem nextStart(disk);
    how.SetOn(nextStart, stop);
    nextStart.CrashAtOperation(stop);
    try {
      recover(nextStart);
      OneMoreOperation(nextStart);
      return;
    } catch (const SimulatedCrash&) {
    }
  }
}

// Whether the machine's last wait for a key showed that no backup could be made: how an
// operation that backs up its files first answers a full disk there, having changed nothing.
inline bool RefusedForTheBackup(const HeadlessPlatform& machine) {
  const auto& screens = machine.keyboard.ScreensAtWaits();
  return !screens.empty() &&
         screens.back().RowText(24).find("No backup made") != std::string::npos;
}

}  // namespace duebook
