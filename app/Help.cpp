/*
 * Builds the texts for help, usage and version as strings and prints nothing itself. HelpText
 * picks the form: one program, one command, a family of commands, or the whole help made from the
 * tables of programs and commands. Three layers lay it out: Folded breaks one run of text,
 * FoldedLines applies it to paragraphs that are too wide, and ListLine sets names and summaries in
 * two columns. The help forms share the sentence on the data folder, so the rule is worded in one
 * place.
 */
#include "app/Help.h"

#include <span>
#include <string_view>
#include <vector>

#include "app/ShellCommands.h"
#include "app/Programs.h"

namespace duebook {
namespace {

// DataFolderSentence splits this text before "--data", so that word must stay in it with a blank
// and some text in front.
constexpr std::string_view kDataFolderRule =
    "the folder given with --data DIR, else $DUEBOOK_DATA, else ~/duebook";

// Summaries start after 32 columns, which leaves 48 of the 80 for their text.
constexpr std::size_t kNameColumnWidth = 32;

constexpr std::size_t kHelpWidth = 80;

// The text folded at blanks into lines of at most kHelpWidth columns, the first after first
// (the columns already taken on its line) and the others after indent blanks. A usage's
// "[--csv | --pdf FILE]" is never parted.
std::string Folded(std::string_view text, std::size_t first, std::size_t indent) {
  std::string folded;
  std::size_t taken = first;
  while (!text.empty()) {
    std::size_t end = text.size();
    // Only a rest that does not fit is searched for a break; otherwise the whole rest is taken and
    // the loop ends.
    if (taken + end > kHelpWidth) {
      std::size_t lastBlank = std::string_view::npos;
      int depth = 0;
      for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '[') ++depth;
        if (text[at] == ']') --depth;
        // Blanks inside brackets are passed over, and the depth count lets brackets be nested.
        if (text[at] != ' ' || depth > 0) continue;
        // The line's width when cut at this blank is taken + at, since the blank itself is
        // dropped. With 32 columns taken, a blank at 48 still fits (80) and one at 49 does not, so
        // the search stops and the blank before it is used. When there is no earlier blank the
        // search goes on, and the line breaks at the first blank past the limit.
        if (taken + at > kHelpWidth && lastBlank != std::string_view::npos) break;
        lastBlank = at;
      }
      // Without a usable blank, end is still the whole rest, which then stands on one line however
      // long it is: words are never split.
      if (lastBlank != std::string_view::npos) end = lastBlank;
    }
    folded += std::string(text.substr(0, end));
    // The added 1 drops the blank at the break; the min keeps the count within the text when the
    // whole rest was taken.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!text.empty()) folded += "\n" + std::string(indent, ' ');
    taken = indent;
  }
  return folded + "\n";
}

// Lines of text as they are, but for a paragraph (lines of one indentation between blank lines
// or other indentations) with a line too long: that paragraph is folded anew at blanks. A line
// laid out in columns (two blanks within it) stands alone, folded to its second column.
std::string FoldedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // A last line without a newline is taken too: find gives npos, and the min turns it into the
    // text's end.
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  auto indentOf = [](std::string_view line) {
    // For a line that is empty or all blanks the search gives npos, so the line's own length
    // serves as its indentation.
    return std::min(line.find_first_not_of(' '), line.size());
  };
  auto inColumns = [&](std::string_view line) {
    // The search starts behind the indentation, whose own blanks would otherwise make every
    // indented line look like columns.
    return line.find("  ", indentOf(line)) != std::string_view::npos;
  };
  std::string folded;
  for (std::size_t first = 0; first < lines.size();) {
    const std::string_view start = lines[first];
    const std::size_t indent = indentOf(start);
    std::size_t end = first + 1;
    // Gathers the lines that follow with the same indentation. An empty line or one in columns
    // ends the paragraph, and when it comes first it stays alone, with end at first + 1.
    while (!start.empty() && !inColumns(start) && end < lines.size() && !lines[end].empty() &&
           !inColumns(lines[end]) && indentOf(lines[end]) == indent) {
      ++end;
    }
    std::string paragraph(start.substr(indent));
    bool tooLong = start.size() > kHelpWidth;
    for (std::size_t i = first + 1; i < end; ++i) {
      tooLong = tooLong || lines[i].size() > kHelpWidth;
      paragraph += " " + std::string(lines[i].substr(indent));
    }
    // When every line fits, the lines go out with their own breaks; the joined paragraph is used
    // only when one of them is too long.
    if (!tooLong) {
      for (std::size_t i = first; i < end; ++i) folded += std::string(lines[i]) + "\n";
    } else if (inColumns(start)) {
      // The second column begins at the first character after the gap. In "  --csv  text" the
      // indentation is 2, the gap is found at 7 and the column is 9, so continued lines get 9
      // blanks.
      const std::size_t column = start.find_first_not_of(' ', start.find("  ", indent));
      folded += std::string(indent, ' ') + Folded(start.substr(indent), indent, column);
    } else {
      folded += std::string(indent, ' ') + Folded(paragraph, indent, indent);
    }
    first = end;
  }
  return folded;
}

// A name and its summary; a name too long for its column stands on a line of its own.
std::string ListLine(std::string_view name, std::string_view summary) {
  // The 2 counts the blanks just put in front; a name folded onto further lines continues there
  // after 6.
  std::string line = "  " + Folded(name, 2, 6);
  // Folded ends its text with a newline, which must go before the summary can share the line.
  line.pop_back();
  // Asks for two blanks between name and summary. A name of 28 characters makes a line of 30 and
  // still fits; with 29 the summary moves to the next line.
  if (line.size() + 2 > kNameColumnWidth) line += "\n";
  // Pads with blanks up to the summary's column. After a newline the full 32 are added to the
  // present size, since the new line starts from nothing.
  line.resize(line.back() == '\n' ? line.size() + kNameColumnWidth : kNameColumnWidth, ' ');
  return line + Folded(summary, kNameColumnWidth, kNameColumnWidth);
}

// On two lines, so that the rule stands whole on the second.
std::string DataFolderSentence() {
  const std::string_view rule = kDataFolderRule;
  const std::size_t second = rule.find("--data");
  return "The data folder: " + std::string(rule.substr(0, second - 1)) + "\n" +
         std::string(rule.substr(second)) + ".\n";
}

std::string OneHelp(std::string_view usage, std::string_view summary,
                    std::span<const std::string_view> details = {}) {
  const std::string start = "usage: duebook [--data DIR] ";
  // The usage starts after the 28 columns of start, and its further lines are set in by 7, under
  // the word "duebook".
  std::string text = start + Folded(usage, start.size(), std::string_view("usage: ").size()) +
                     "\n" + Folded(std::string(summary) + ".", 0, 0);
  std::string lines;
  for (const std::string_view part : details) lines += part;
  text += FoldedLines(lines);
  // Makes sure an empty line stands before the data folder sentence, whether or not the details
  // already end with one.
  if (!text.ends_with("\n\n")) text += "\n";
  return text + DataFolderSentence();
}

constexpr std::string_view kDataFolderHolds =
    "It holds the data files (PAY.DAT, VEND.DAT, CHECKHST.DAT, the check ledger CHECKLOG.DAT, "
    "CONFIG.DAT, OPTION.DAT), the empty templates (pay.dtb, vend.dtb, checkhst.dtb, "
    "checklog.dtb), the spool file LPT1.PRN and, in backups/, the copies made before each "
    "erase, consolidation, pack, import, restore and reissue. A program start makes the folder "
    "when it is not there and puts in the templates that are missing; import, restore and void "
    "write only while no run of the programs works there, and every other command only reads "
    "it. One run of the programs works in a data folder at a time.";

constexpr std::string_view kEnvironment = R"(
Environment:
  DUEBOOK_DATA          the data folder, when --data is not given
  DUEBOOK_PRINTER       a shell command that takes each print job on its
                        standard input ("lp -o raw"); unset, print jobs are
                        appended to LPT1.PRN
  DUEBOOK_PRINT_TO=pdf  each print job becomes a PDF file in the data folder
  DUEBOOK_PDF_COMMAND   a command that is handed each PDF file and prints it
                        ("lp -d office")
  DUEBOOK_CHECK_OFFSET  ACROSS,DOWN: moves the checks on the PDF sheet
                        ("0.1in,-2mm")

Exit status: 0 done; 1 a command failed or the data folder cannot be used;
2 a wrong word or a setting that cannot be used; 70 the system could not run;
75 another run works in the data folder; 128 + N ended by signal N.

More in the manual page, duebook(1), and in share/doc/duebook/ of the
installation: the README and the record formats.
)";

}  // namespace

std::string UsageText() {
  return "usage: duebook [--data DIR] [PROGRAM]\n"
         "       duebook [--data DIR] COMMAND ARGUMENTS\n"
         "       duebook help [PROGRAM | COMMAND]\n"
         "       duebook --version\n";
}

// The lookups run from the narrowest meaning to the widest: a program, a command, then the family
// sharing a first word. A name that matches none of them gets the whole help.
std::string HelpText(const std::string& name) {
  if (const std::optional<Program> program = ProgramNamed(name)) {
    return OneHelp(name, name + ": " + std::string(SummaryOf(*program)));
  }
  if (const ShellCommand* command = FindShellCommand(name)) {
    return OneHelp(name + " " + std::string(command->arguments),
                   name + ": " + std::string(command->summary), command->details);
  }
  if (const auto family = CommandsOfFamily(name); !family.empty()) {
    std::string text = "usage: duebook [--data DIR] " + name + " COMMAND ARGUMENTS\n\nCommands:\n";
    for (const ShellCommand* command : family) {
      text += ListLine(std::string(command->name) + " " + std::string(command->arguments),
                       command->summary);
    }
    return text + "\nduebook " + name + " COMMAND --help shows one with its options.\n" +
           DataFolderSentence();
  }
  std::string text = UsageText() +
                     "\nDuebook keeps the bills to pay, the vendors and the paid bills of a "
                     "household\nor a small business, and prints the checks. With no PROGRAM it "
                     "starts the main\nmenu.\n\nPrograms:\n";
  for (const ProgramName& program : kProgramNames) {
    text += ListLine(program.name, SummaryOf(program.program));
  }
  text += "\nCommands:\n";
  for (const ShellCommand& command : kShellCommands) {
    text += ListLine(std::string(command.name) + " " + std::string(command.arguments),
                     command.summary);
  }
  // The environment text is appended as it stands, with its own line breaks and its own empty
  // first line; the text on the folder's contents is one long string and has to be folded.
  return text + "\n" + DataFolderSentence() + Folded(kDataFolderHolds, 0, 0) +
         std::string(kEnvironment);
}

std::string VersionText() {
  // The version is joined to the other two texts by the compiler, so the macro must be a string
  // literal.
  return "duebook " DUEBOOK_VERSION "\n";
}

}  // namespace duebook
