#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace duebook {

struct Platform;

// Starting a program in place of the running one, and ending the system.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;

  // Ends the running program (its stack unwinds, so every file it holds is closed) and runs
  // name from its first step. Throws PlatformError(FileNotFound) when there is no program of
  // that name; the running program then goes on into its error trap.
  [[noreturn]] virtual void StartProgram(const std::string& name) = 0;

  // Ends the running program and the whole system.
  [[noreturn]] virtual void EndSystem() = 0;
};

// A program's first step. It returns only by StartProgram, EndSystem or an exception.
using ProgramMain = std::function<void(Platform&)>;

class ProgramRegistry {
 public:
  void Add(const std::string& name, ProgramMain main) { programs_[name] = std::move(main); }
  const ProgramMain* Find(const std::string& name) const;

 private:
  std::map<std::string, ProgramMain> programs_;
};

// The launcher loop: runs one program after another in this process, each from its first
// step, until one ends the system. The real terminal and the headless tests use it alike.
class Launcher : public ProgramStarter {
 public:
  explicit Launcher(const ProgramRegistry& registry) : registry_(registry) {}

  [[noreturn]] void StartProgram(const std::string& name) override;
  [[noreturn]] void EndSystem() override;

  // Runs first (which must be registered) and whatever it starts, until the system ends.
  void Run(Platform& platform, const std::string& first);

  // Every program run so far, in order, the first one included.
  const std::vector<std::string>& StartedPrograms() const { return started_; }

  bool IsProgram(const std::string& name) const { return registry_.Find(name) != nullptr; }

  // Called with the name at every start asked for, before it is known whether the program
  // exists: the moment the screen shows the loading message.
  std::function<void(const std::string&)> onStart;

 private:
  const ProgramRegistry& registry_;
  std::vector<std::string> started_;
};

}  // namespace duebook
