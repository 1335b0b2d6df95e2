#pragma once

// The anchors of a run that makes a new copy of a data file durable (the consolidation, the
// pack): `cp` and `sync` as the user types them, the goal's, and the file system's own durable
// copy, the stricter one reported beside it ("copyCall").

#include <string>

#include "bench/AnchorCommand.h"
#include "bench/BenchMachine.h"
#include "bench/BenchRatio.h"

namespace duebook {

// Times both anchors of one iteration over the file name of machine's folder into ratio.
inline void AddCopyAnchors(RatioToAnchor& ratio, BenchMachine& machine, const std::string& name) {
  ratio.AddAnchor(TimeCopyAndSync(machine.directory.PathOf(name), machine.directory.PathOf("CP.DAT")));
  const Stopwatch copying;
  machine.files.Copy(name, "COPY.DAT");
  ratio.AddSecondAnchor(copying.Seconds());
}

}  // namespace duebook
