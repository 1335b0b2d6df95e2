#include "platform/Launcher.h"

#include "platform/PlatformError.h"

namespace duebook {
namespace {

// Unwinds the running program; caught only by Launcher::Run.
struct ProgramTransfer {
  std::string next;  // empty: the system ends
};

}  // namespace

const ProgramMain* ProgramRegistry::Find(const std::string& name) const {
  auto it = programs_.find(name);
  return it == programs_.end() ? nullptr : &it->second;
}

void Launcher::StartProgram(const std::string& name) {
  if (onStart) onStart(name);
  if (!IsProgram(name)) throw PlatformError(ErrorCode::FileNotFound, "no program " + name);
  throw ProgramTransfer{name};
}

void Launcher::EndSystem() {
  throw ProgramTransfer{};
}

void Launcher::Run(Platform& platform, const std::string& first) {
  std::string next = first;
  while (!next.empty()) {
    const ProgramMain* program = registry_.Find(next);
    if (program == nullptr) throw PlatformError(ErrorCode::FileNotFound, "no program " + next);
    started_.push_back(next);
    try {
      (*program)(platform);
      next.clear();  // a program that simply returns ends the system
    } catch (const ProgramTransfer& transfer) {
      next = transfer.next;
    }
  }
}

}  // namespace duebook
