#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace duebook {

// Whether a command that reads the data files waits for a consolidation to end (--wait) or
// refuses at once.
enum class ConsolidationWait { kRefuse, kWait };

// How long --wait waits at most: this many pauses of a second.
inline constexpr int kConsolidationWaitPauses = 600;

// The journal rule of the commands that read the data folder beside the programs: while a
// consolidation is under way or was cut short, a bill could be read in two files. Says so on
// err under the command's name (and, when no program holds the folder, that the next start
// finishes it) and returns the exit status to end with: kExitBusyFolder while a program holds
// the folder, else kExitFailed. With kWait, waits for the journal to go instead and refuses
// only when it is still there after the last pause. nullopt: the files may be read.
std::optional<int> RefuseDuringConsolidation(std::string_view command,
                                             const std::string& dataFolder, ConsolidationWait wait,
                                             std::ostream& err,
                                             const std::function<void()>& pause = {});

}  // namespace duebook
