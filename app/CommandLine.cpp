#include "app/CommandLine.h"

#include "app/ShellCommands.h"
#include "toolkit/Program.h"

namespace duebook {
namespace {

constexpr std::string_view kDataOption = "--data";

bool NamesProgramOrCommand(const std::string& word) {
  return ProgramNamed(word).has_value() || FindShellCommand(word) != nullptr;
}

UsageError NoSuchName(const std::string& word) {
  return UsageError("no program or command named '" + word + "'");
}

bool IsOption(const std::string& word) {
  return word.size() > 1 && word.front() == '-';
}

// The name that the words from first on start with: a command of two words ("report aging"),
// else the first word. A family word that is no command itself without its second ("report")
// is refused with the words that may follow it.
std::string NameAt(const std::vector<std::string>& words, std::size_t first) {
  if (first + 1 < words.size()) {
    const std::string pair = words[first] + " " + words[first + 1];
    if (FindShellCommand(pair) != nullptr) return pair;
  }
  const std::vector<const ShellCommand*> family = CommandsOfFamily(words[first]);
  if (!family.empty() && !NamesProgramOrCommand(words[first])) {
    std::string names;
    for (const ShellCommand* command : family) {
      names += (names.empty() ? "" : ", ") + std::string(command->name.substr(words[first].size() + 1));
    }
    throw UsageError(words[first] + " takes one of " + names);
  }
  return words[first];
}

std::size_t WordsIn(const std::string& name) {
  return name.find(' ') == std::string::npos ? 1 : 2;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool help = false;
  bool version = false;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kDataOption || argument.starts_with("--data=")) {
      std::string folder;
      if (argument != kDataOption) {
        folder = argument.substr(kDataOption.size() + 1);
      } else if (i + 1 < arguments.size()) {
        folder = arguments[++i];
      }
      if (folder.empty()) throw UsageError("--data needs the data folder");
      line.dataFolder = folder;
    } else if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      // Another option is a command's own; the command checks it.
      words.push_back(argument);
    }
  }

  if (version) {
    if (help || !words.empty()) throw UsageError("--version takes no other word");
    line.request = Request::kShowVersion;
    return line;
  }
  if (!words.empty() && IsOption(words.front())) throw UsageError("no option " + words.front());
  if (words.empty()) {
    line.request = help ? Request::kShowHelp : Request::kRunProgram;
    line.name = help ? "" : std::string(NameOf(Program::kMainMenu));
    return line;
  }
  // The help of a family of commands alone ("duebook help report") lists its commands.
  const std::size_t familyAt = words.front() == "help" ? 1 : 0;
  if ((help || familyAt == 1) && words.size() == familyAt + 1 &&
      !NamesProgramOrCommand(words[familyAt]) && !CommandsOfFamily(words[familyAt]).empty()) {
    line.request = Request::kShowHelp;
    line.name = words[familyAt];
    return line;
  }
  if (words.front() == "help") {
    line.request = Request::kShowHelp;
    if (words.size() == 1) return line;
    if (IsOption(words[1])) throw UsageError("no option " + words[1]);
    line.name = NameAt(words, 1);
    if (words.size() > 1 + WordsIn(line.name)) throw UsageError("help takes one program or command");
    if (!NamesProgramOrCommand(line.name)) throw NoSuchName(line.name);
    return line;
  }
  line.name = NameAt(words, 0);
  const std::size_t nameWords = WordsIn(line.name);
  if (help) {
    if (!NamesProgramOrCommand(line.name)) throw NoSuchName(line.name);
    line.request = Request::kShowHelp;
  } else if (ProgramNamed(line.name)) {
    if (words.size() > 1) {
      throw UsageError(IsOption(words[1]) ? "no option " + words[1]
                                          : "the program " + line.name + " takes no other word");
    }
    line.request = Request::kRunProgram;
  } else if (FindShellCommand(line.name) != nullptr) {
    line.request = Request::kRunCommand;
    line.arguments.assign(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
  } else {
    throw NoSuchName(line.name);
  }
  return line;
}

}  // namespace duebook
