#pragma once

#include <functional>

#include "platform/FileSystem.h"

namespace duebook {

// What a reader of the data files beside the programs asks before it reads them: while a file
// consolidation runs, or after one was cut short, a bill may be in PAY.DAT and CHECKHST.DAT
// both, until the consolidation ends or the next program start finishes it. Both only look:
// nothing is created, finished or removed.

// Whether the consolidation's journal (CONSOLID.JNL) is in the folder.
bool ConsolidationUnderWay(FileSystem& files);

// Looks for the journal, then again after each pause, at most pauses times: true as soon as it
// is gone (at once when there was none), false when it is still there after the last pause.
bool WaitForConsolidationToEnd(FileSystem& files, const std::function<void()>& pause, int pauses);

}  // namespace duebook
