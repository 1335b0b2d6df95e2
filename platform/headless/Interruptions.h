#pragma once

#include <cstdint>

#include "platform/FileSystem.h"
#include "platform/PlatformError.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Failures.h"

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

}  // namespace duebook
