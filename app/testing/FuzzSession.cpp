/*
 * Plays one random session on a headless machine and records how it ended. A single generator
 * feeds the folder, then the keys, then the choice of first program, so that order must stay fixed
 * for a session to be repeatable. All keys are queued before the run; while it goes on, the
 * machine's callbacks count work between key waits and break off a run that stops asking for keys.
 */
#include "app/testing/FuzzSession.h"

#include <exception>
#include <iterator>
#include <random>

#include "app/Programs.h"

namespace duebook {
namespace {

// Thrown into a session that went on too long without a key wait.
struct StopsTakingKeys {};

}  // namespace

FuzzSession RunFuzzSession(std::uint32_t seed, long index) {
  // Mixing in the index gives each session of a seed its own random sequence.
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(index)};
  std::mt19937 random(seeds);
  FuzzSession session;
  session.machine = std::make_unique<HeadlessPlatform>();
  HeadlessPlatform& machine = *session.machine;
  RegisterPrograms(machine.registry);
  session.folder = std::make_unique<FuzzDataFolder>(machine.directory, random);
  session.keys = RandomKeys(random, std::uniform_int_distribution<std::size_t>(10, 400)(random));
  for (const FuzzKey& key : session.keys) {
    if (key.typedAhead) {
      machine.keyboard.TypeAhead(key.key);
    } else {
      machine.keyboard.Press(key.key);
    }
  }
  session.first = std::uniform_int_distribution<int>(0, 1)(random) == 0
                      ? NameOf(Program::kMainMenu)
                      : kProgramNames[std::uniform_int_distribution<std::size_t>(
                                          0, std::size(kProgramNames) - 1)(random)]
                            .name;

  long work = 0;
  bool escapePressed = false;
  std::size_t waitsSeen = 0;
  // A new wait resets the count. Otherwise the 20001st event types Escape, and another 20001
  // without a wait end the session.
  auto countWork = [&] {
    const std::size_t waits = machine.keyboard.ScreensAtWaits().size();
    if (waits != waitsSeen) {
      waitsSeen = waits;
      work = 0;
      escapePressed = false;
    }
    if (++work <= kWorkBetweenKeys) return;
    // Not derived from std::exception, so a handler for that type inside a program does not
    // swallow it.
    if (escapePressed) throw StopsTakingKeys{};
    machine.keyboard.TypeNow(keys::Escape);
    escapePressed = true;
    work = 0;
  };
  machine.events.observer = [&](const std::string&) { countWork(); };
  machine.devices.onPrinterWrite = [&](const std::string&) { countWork(); };
  machine.screen.onDeviceLine = countWork;

  try {
    session.ended = machine.RunScript(session.first);
  } catch (const StopsTakingKeys&) {
    session.stopsTakingKeys = true;
  } catch (const std::exception& error) {
    session.exception = error.what();
  }
  // The callbacks refer to locals of this function, while the machine lives on in the returned
  // session, so they must be cleared.
  machine.events.observer = nullptr;
  machine.devices.onPrinterWrite = nullptr;
  machine.screen.onDeviceLine = nullptr;
  return session;
}

}  // namespace duebook
