#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Programs.h"
#include "app/testing/FuzzDataFolder.h"
#include "app/testing/FuzzKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {
namespace {

// Sounds, pauses, printed writes and lines on the monitor allowed between two key waits: far more
// than any run over the seeded files makes. Past it the user presses Escape, which stops every long
// run (a thousand blank checks asked for); past it once more the session is a loop that no longer
// takes keys.
constexpr long kWorkBetweenKeys = 20000;
// A session that neither asks for a key nor makes a sound, a pause or a line on the printer or
// the monitor for this long is in a loop of its own: the run is stopped there.
constexpr std::chrono::seconds kSessionPatience{60};
// Sessions of the test command: a few seconds under the sanitizers.
constexpr long kTestCommandSessions = 400;

// Thrown into a session that went on too long without a key wait.
struct StopsTakingKeys {};

// How the fuzzer runs, from the environment that scripts/fuzz.sh sets: DUEBOOK_FUZZ_SEED,
// DUEBOOK_FUZZ_SECONDS (sessions until that time is up, in place of the fixed number) and
// DUEBOOK_FUZZ_SESSION (that one session only, to replay it).
struct FuzzRun {
  std::uint32_t seed = 18;
  double seconds = 0;
  long onlySession = -1;
};

FuzzRun RunFromEnvironment() {
  FuzzRun run;
  if (const char* seed = std::getenv("DUEBOOK_FUZZ_SEED")) {
    run.seed = static_cast<std::uint32_t>(std::stoul(seed));
  }
  if (const char* seconds = std::getenv("DUEBOOK_FUZZ_SECONDS")) run.seconds = std::stod(seconds);
  if (const char* session = std::getenv("DUEBOOK_FUZZ_SESSION"))
    run.onlySession = std::stol(session);
  return run;
}

// Ends the process with a message when a session outlasts its patience: the one fault that no
// key budget sees, a loop that touches nothing of the machine.
class SessionWatchdog {
 public:
  SessionWatchdog(const std::string& session)
      : thread_([this, session] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_.wait_for(lock, kSessionPatience, [this] { return finished_; })) {
            std::fprintf(stderr, "keystroke fuzz: %s stops taking keys and never ends\n",
                         session.c_str());
            std::abort();
          }
        }) {}
  ~SessionWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// The keys as text for a failure message: [..] around keys typed ahead.
std::string Shown(const std::vector<FuzzKey>& keys) {
  std::string text;
  for (const FuzzKey& key : keys) {
    std::string one;
    if (keys::IsExtended(key.key)) {
      one = "<x" + std::to_string(static_cast<unsigned char>(key.key[1])) + ">";
    } else if (key.key == keys::Enter) {
      one = "<CR>";
    } else if (key.key == keys::Escape) {
      one = "<ESC>";
    } else if (key.key == keys::Backspace) {
      one = "<BS>";
    } else if (static_cast<unsigned char>(key.key[0]) < 32 ||
               static_cast<unsigned char>(key.key[0]) > 126) {
      one = "<" + std::to_string(static_cast<unsigned char>(key.key[0])) + ">";
    } else {
      one = key.key;
    }
    text += key.typedAhead ? "[" + one + "]" : one;
  }
  return text;
}

const char* KindName(SeedKind kind) {
  switch (kind) {
    case SeedKind::kValid:
      return "valid";
    case SeedKind::kEmpty:
      return "empty";
    case SeedKind::kMissing:
      return "missing";
    case SeedKind::kPartial:
      return "partial";
    case SeedKind::kJunk:
      return "junk";
  }
  return "?";
}

struct SessionTally {
  long sessions = 0;
  long keysScripted = 0;
  long keysTaken = 0;
  long ended = 0;
  long errorScreens = 0;
};

// One session: a seeded folder, a program started (the main menu or one directly), random
// keys; then the checks. Returns what went wrong, with all it takes to see why.
std::vector<std::string> RunSession(const FuzzRun& run, long index, SessionTally& tally) {
  std::seed_seq seeds{run.seed, static_cast<std::uint32_t>(index)};
  std::mt19937 random(seeds);
  HeadlessPlatform machine;
  RegisterPrograms(machine.registry);
  const FuzzDataFolder folder(machine.directory, random);
  const std::vector<FuzzKey> keys =
      RandomKeys(random, std::uniform_int_distribution<std::size_t>(10, 400)(random));
  for (const FuzzKey& key : keys) {
    if (key.typedAhead) {
      machine.keyboard.TypeAhead(key.key);
    } else {
      machine.keyboard.Press(key.key);
    }
  }
  const std::string first(std::uniform_int_distribution<int>(0, 1)(random) == 0
                              ? NameOf(Program::kMainMenu)
                              : kProgramNames[std::uniform_int_distribution<std::size_t>(
                                                  0, std::size(kProgramNames) - 1)(random)]
                                    .name);

  long work = 0;
  bool escapePressed = false;
  std::size_t waitsSeen = 0;
  auto countWork = [&] {
    const std::size_t waits = machine.keyboard.ScreensAtWaits().size();
    if (waits != waitsSeen) {
      waitsSeen = waits;
      work = 0;
      escapePressed = false;
    }
    if (++work <= kWorkBetweenKeys) return;
    if (escapePressed) throw StopsTakingKeys{};
    machine.keyboard.TypeNow(keys::Escape);
    escapePressed = true;
    work = 0;
  };
  machine.events.observer = [&](const std::string&) { countWork(); };
  machine.devices.onPrinterWrite = [&](const std::string&) { countWork(); };
  machine.screen.onDeviceLine = countWork;

  std::vector<std::string> problems;
  const std::string session =
      "session " + std::to_string(index) + " of seed " + std::to_string(run.seed);
  {
    const SessionWatchdog watchdog(session);
    try {
      if (machine.RunScript(first)) ++tally.ended;
    } catch (const StopsTakingKeys&) {
      problems.push_back("went on for " + std::to_string(2 * kWorkBetweenKeys) +
                         " sounds, pauses and lines printed or shown without asking for a key, an "
                         "Escape typed halfway");
    } catch (const std::exception& error) {
      problems.push_back(std::string("an exception no program catches: ") + error.what());
    }
  }
  ++tally.sessions;
  tally.keysScripted += static_cast<long>(keys.size());
  tally.keysTaken += static_cast<long>(keys.size() - machine.keyboard.Remaining());
  if (Shows(machine.screen, "An error has occurred")) ++tally.errorScreens;

  for (std::string& problem : folder.Problems(machine.launcher.StartedPrograms())) {
    problems.push_back(std::move(problem));
  }
  if (!problems.empty()) {
    std::string seeded;
    for (const auto& [name, kind] : folder.Kinds()) seeded += name + " " + KindName(kind) + ", ";
    std::string programs;
    for (const std::string& name : machine.launcher.StartedPrograms()) programs += name + " ";
    problems.push_back(session + ", started at " + first + "; files: " + seeded + "programs run: " +
                       programs + "\nkeys: " + Shown(keys) + "\nscreen:\n" + machine.screen.Text() +
                       "\nreplay: DUEBOOK_FUZZ_SESSION=" + std::to_string(index) +
                       " scripts/fuzz.sh 0 " + std::to_string(run.seed));
  }
  return problems;
}

// Random keys in every program on seeded files: no crash, no loop that stops taking keys, and
// the data folder whole after every session.
TEST(KeystrokeFuzzTest, RandomKeysInEveryProgramLeaveTheFilesWhole) {
  const FuzzRun run = RunFromEnvironment();
  const auto start = std::chrono::steady_clock::now();
  auto goOn = [&](long index) {
    if (run.onlySession >= 0) return index == run.onlySession;
    if (run.seconds <= 0) return index < kTestCommandSessions;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           run.seconds;
  };
  SessionTally tally;
  for (long index = run.onlySession >= 0 ? run.onlySession : 0; goOn(index); ++index) {
    const std::vector<std::string> problems = RunSession(run, index, tally);
    if (!problems.empty()) {
      std::string text;
      for (const std::string& problem : problems) text += problem + "\n";
      ADD_FAILURE() << text;
      break;
    }
    if (run.seconds > 0 && index % 1000 == 999) {
      std::printf("keystroke fuzz: seed %u, %ld sessions so far\n", run.seed, index + 1);
      std::fflush(stdout);
    }
  }
  std::printf(
      "keystroke fuzz: seed %u, %ld sessions, %ld keys scripted, %ld taken; %ld ended the "
      "system, %ld ran out of keys, %ld ended on an error screen\n",
      run.seed, tally.sessions, tally.keysScripted, tally.keysTaken, tally.ended,
      tally.sessions - tally.ended, tally.errorScreens);
}

}  // namespace
}  // namespace duebook
