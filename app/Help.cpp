#include "app/Help.h"

#include <span>
#include <string_view>

#include "app/ShellCommands.h"
#include "app/Programs.h"

namespace duebook {
namespace {

constexpr std::string_view kDataFolderRule =
    "the folder given with --data DIR, else $DUEBOOK_DATA, else ~/duebook";

constexpr std::size_t kNameColumnWidth = 32;

// The name, and the summary in its column: on a line of its own when the name reaches it.
std::string ListLine(std::string_view name, std::string_view summary) {
  std::string line = "  " + std::string(name);
  if (line.size() + 2 > kNameColumnWidth) {
    return line + "\n" + std::string(kNameColumnWidth, ' ') + std::string(summary) + "\n";
  }
  line.resize(kNameColumnWidth, ' ');
  return line + std::string(summary) + "\n";
}

std::string DataFolderSentence() {
  return "The data folder: " + std::string(kDataFolderRule) + ".";
}

std::string OneHelp(std::string_view usage, std::string_view summary,
                    std::span<const std::string_view> details = {}) {
  std::string text =
      "usage: duebook [--data DIR] " + std::string(usage) + "\n\n" + std::string(summary) + ".\n";
  for (const std::string_view lines : details) text += lines;
  return text + DataFolderSentence() + "\n";
}

constexpr std::string_view kDataFolderAndEnvironment = R"(
It holds the data files (PAY.DAT, VEND.DAT, CHECKHST.DAT, CONFIG.DAT, OPTION.DAT), the
empty templates (pay.dtb, vend.dtb, checkhst.dtb), the spool file LPT1.PRN and the backups
made before an erase or an import. A program start makes the folder when it is not there and puts in the
templates that are missing; export only reads it, and import adds to its files. One run of
the programs or an import works in a data folder at a time.

Environment:
  DUEBOOK_DATA          the data folder, when --data is not given
  DUEBOOK_PRINTER       a shell command that takes each print job on its standard input
                        ("lp -o raw"); unset, print jobs are appended to LPT1.PRN
  DUEBOOK_PRINT_TO=pdf  each print job becomes a PDF file in the data folder
  DUEBOOK_PDF_COMMAND   a command that is handed each PDF file and prints it ("lp -d office")
  DUEBOOK_CHECK_OFFSET  ACROSS,DOWN: moves the checks on the PDF sheet ("0.1in,-2mm")

Exit status: 0 done; 1 a command failed or the data folder cannot be used; 2 a wrong word
or a setting that cannot be used; 70 the system could not run; 75 another run works in the
data folder; 128 + N ended by signal N.

More in the manual page, duebook(1), and in share/doc/duebook/ of the installation: the
README and the record formats.
)";

}  // namespace

std::string UsageText() {
  return "usage: duebook [--data DIR] [PROGRAM]\n"
         "       duebook [--data DIR] COMMAND ARGUMENTS\n"
         "       duebook help [PROGRAM | COMMAND]\n"
         "       duebook --version\n";
}

std::string HelpText(const std::string& name) {
  if (const std::optional<Program> program = ProgramNamed(name)) {
    return OneHelp(name, name + ": " + std::string(SummaryOf(*program)));
  }
  if (const ShellCommand* command = FindShellCommand(name)) {
    return OneHelp(name + " " + std::string(command->arguments),
                   name + ": " + std::string(command->summary), command->details);
  }
  std::string text = UsageText() +
                     "\nDuebook keeps the bills to pay, the vendors and the paid bills of a "
                     "household or a small\nbusiness, and prints the checks. With no PROGRAM it "
                     "starts the main menu.\n\nPrograms:\n";
  for (const ProgramName& program : kProgramNames) {
    text += ListLine(program.name, SummaryOf(program.program));
  }
  text += "\nCommands:\n";
  for (const ShellCommand& command : kShellCommands) {
    text += ListLine(std::string(command.name) + " " + std::string(command.arguments),
                     command.summary);
  }
  return text + "\n" + DataFolderSentence() + std::string(kDataFolderAndEnvironment);
}

std::string VersionText() {
  return "duebook " DUEBOOK_VERSION "\n";
}

}  // namespace duebook
