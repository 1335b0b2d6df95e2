/*
 * Turns the words after the binary's name into a CommandLine in two passes. The first pass takes
 * out the options known everywhere and keeps the other words in order. The second decides the
 * request from the first kept word, looking it up among the programs before the shell commands.
 * Whatever fits no form leaves as a UsageError, so a returned CommandLine names a program, a
 * command or a kind of help or version text.
 */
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

// A lone "-" counts as an ordinary word, since commands may use it for standard input.
bool IsOption(const std::string& word) {
  return word.size() > 1 && word.front() == '-';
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
        // The added 1 skips the "=": "--data=/srv/d" gives "/srv/d".
        folder = argument.substr(kDataOption.size() + 1);
      } else if (i + 1 < arguments.size()) {
        // The next word is taken whatever it looks like, so "--data --help" names a folder called
        // "--help" and asks for no help.
        folder = arguments[++i];
      }
      // Covers "--data" as the last word, "--data=" and an empty word after "--data".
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
  // An option is left to a command only after that command's name; in front of any name it belongs
  // to nobody.
  if (!words.empty() && IsOption(words.front())) throw UsageError("no option " + words.front());
  if (words.empty()) {
    line.request = help ? Request::kShowHelp : Request::kRunProgram;
    line.name = help ? "" : std::string(NameOf(Program::kMainMenu));
    return line;
  }
  if (words.front() == "help") {
    if (words.size() > 2) throw UsageError("help takes one program or command");
    if (words.size() == 2 && IsOption(words[1])) throw UsageError("no option " + words[1]);
    if (words.size() == 2 && !NamesProgramOrCommand(words[1])) throw NoSuchName(words[1]);
    line.request = Request::kShowHelp;
    line.name = words.size() == 2 ? words[1] : "";
    return line;
  }
  line.name = words.front();
  // Help wins over running: the words after the name are neither checked nor passed on.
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
    line.arguments.assign(words.begin() + 1, words.end());
  } else {
    throw NoSuchName(line.name);
  }
  return line;
}

}  // namespace duebook
