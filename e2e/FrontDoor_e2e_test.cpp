// The "duebook" command as a user or a script types it: the data folder rule, a program
// started by name, the commands, the help, the version, and every usage error and exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "datafiles/FileNames.h"
#include "datafiles/Records.h"
#include "e2e/PipedRun.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/DataFolderLock.h"

namespace duebook {
namespace {

namespace fs = std::filesystem;

// The cut of 22 columns is the exact length of the text, its leading blank included; any other
// width could not compare equal.
bool ShowsMainMenu(const EmulatedScreen& screen) {
  return screen.TextAt(19, 20, 22) == " 9  QUIT - Exit to DOS";
}

// Gives the bare names of the direct children only, so a folder counts as one name whatever it
// holds. The set makes the comparisons independent of the order in which the directory is read.
// The folder must exist, or the iterator throws.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A folder a program start made and works in: the empty templates, and the lock of the run.
::testing::AssertionResult IsMadeDataFolder(const std::string& folder) {
  // Checked first, so that a folder that was not made fails with its own message and not with that
  // of a missing lock file.
  if (!fs::is_directory(folder)) return ::testing::AssertionFailure() << folder << " not made";
  if (!fs::exists(fs::path(folder) / "DUEBOOK.LCK")) {
    return ::testing::AssertionFailure() << "no run works in " << folder;
  }
  // These three are the empty templates. file_size throws for a path that is not there, so the
  // test for existence has to stand to its left.
  for (const char* name : {"checkhst.dtb", "pay.dtb", "vend.dtb"}) {
    const fs::path path = fs::path(folder) / name;
    if (!fs::exists(path) || fs::file_size(path) != 0) {
      return ::testing::AssertionFailure() << name << " is not there, empty";
    }
  }
  return ::testing::AssertionSuccess();
}

// A place of its own for each test: the folders the rule may choose stand inside it.
class FrontDoorTest : public ::testing::Test {
 protected:
  // The name may have several levels, as "given/books", and nothing is created by asking for it.
  std::string At(const std::string& name) const { return root_.PathOf(name); }
  // An environment entry of the form NAME=value. It moves the default folder ~/duebook to
  // home/duebook inside the test's place, so that a test without --data does not work in the real
  // home folder of whoever runs it.
  std::string Home() const { return "HOME=" + At("home"); }

  // Runs the command with the test's place as its current folder. The settings are taken by value
  // because HOME is added to them; a case gives just the variables it is about.
  PipedRun Run(const std::vector<std::string>& arguments,
               std::vector<std::string> settings = {}) const {
    settings.push_back(Home());
    return RunPiped(arguments, root_.Path(), settings);
  }

  // GoogleTest builds a new fixture for each test, so every test begins with a place of its own.
  TempDir root_;
};

// Each case starts the main menu under one way of naming the folder, and checks both that the
// right folder was made and that nothing else was. The first case gives --data and DUEBOOK_DATA
// together, which shows that the option wins; the last shows that an empty variable counts as one
// that is not set.
TEST_F(FrontDoorTest, TheRuleChoosesTheDataFolderAndAProgramStartMakesItWithItsTemplates) {
  const struct {
    const char* how;
    std::vector<std::string> arguments;
    std::vector<std::string> settings;
    std::string folder;  // the one chosen, under the test's place
  } cases[] = {
      {"--data before all", {"--data", At("given/books")}, {"DUEBOOK_DATA=" + At("variable")},
       "given/books"},
      {"--data=DIR", {"--data=" + At("equals")}, {}, "equals"},
      {"--data relative to the current folder", {"--data", "relative"}, {}, "relative"},
      {"DUEBOOK_DATA", {}, {"DUEBOOK_DATA=" + At("variable")}, "variable"},
      {"the home folder", {}, {}, "home/duebook"},
      {"the home folder, DUEBOOK_DATA empty", {}, {"DUEBOOK_DATA="}, "home/duebook"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    std::vector<std::string> settings = c.settings;
    settings.push_back(Home());
    {
      // The inner block destroys the program before the place is emptied for the next case.
      PtyProgram program("duebook", root_.Path(), c.arguments, settings);
      ASSERT_TRUE(program.WaitUntil(ShowsMainMenu, "the main menu"));
      EXPECT_TRUE(IsMadeDataFolder(At(c.folder)));
      // The place may hold a single entry, the first part of the chosen path: "given" for
      // "given/books", "home" for "home/duebook". A folder made for a losing setting, such as
      // "variable" in the first case, would be a second entry.
      EXPECT_EQ(Entries(root_.Path()), std::set<std::string>{fs::path(c.folder).begin()->string()})
          << "another folder was made";
    }
    // Without this, the folder of one case would still stand in the next and break its check for a
    // single entry.
    for (const auto& entry : fs::directory_iterator(root_.Path())) fs::remove_all(entry.path());
  }
}

TEST_F(FrontDoorTest, AStartInAFolderThatIsThereKeepsItsFilesAndAddsTheMissingTemplates) {
  fs::create_directory(At("books"));
  // One packed record with default fields is enough: the test compares bytes and does not look at
  // what the bill says.
  const std::string bills = PayableRecord{}.Pack();
  root_.WriteFile("books/PAY.DAT", bills);
  // A real template is empty, so these four bytes show whether the start wrote over one that was
  // already there.
  root_.WriteFile("books/vend.dtb", "kept");
  PtyProgram program("duebook", root_.Path(), {"--data", At("books")}, {Home()});
  ASSERT_TRUE(program.WaitUntil(ShowsMainMenu, "the main menu"));
  // The files are read while the program still runs at its menu, so this covers what the start
  // does to them and not what the exit does.
  EXPECT_EQ(root_.ReadFile("books/PAY.DAT"), bills);
  EXPECT_EQ(root_.ReadFile("books/vend.dtb"), "kept");
  EXPECT_EQ(root_.ReadFile("books/pay.dtb"), "");
  EXPECT_EQ(root_.ReadFile("books/checkhst.dtb"), "");
}

// "duebook PROGRAM" starts that program, not the main menu, in the data folder.
TEST_F(FrontDoorTest, AProgramNamedStartsDirectlyInTheDataFolder) {
  // The two cases also put the program's name on either side of --data, since both orders have to
  // work.
  const struct {
    std::vector<std::string> arguments;
    const char* heading;
  } cases[] = {
      {{"--data", At("books"), "payadd"}, "A D D   T O   D A T A F I L E"},
      {{"payedit", "--data", At("books")}, "E D I T  /  S E L E C T   P A Y A B L E S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    PtyProgram program("duebook", root_.Path(), c.arguments, {Home()});
    // The heading is looked for anywhere in row 7, so its column does not matter. The main menu
    // would not satisfy this wait, which is what tells a direct start from a detour through the
    // menu.
    ASSERT_TRUE(program.WaitUntil(
        [&](const EmulatedScreen& screen) { return screen.RowText(7).find(c.heading) != std::string::npos; },
        c.heading));
    EXPECT_TRUE(fs::exists(At("books/DUEBOOK.LCK")));
    // The folder given with --data replaces the default one, so not even the parent of
    // home/duebook may appear.
    EXPECT_FALSE(fs::exists(At("home"))) << "the default folder was made as well";
  }
}

TEST_F(FrontDoorTest, ADataFolderThatCannotBeMadeEndsTheStartWithStatus1) {
  // A plain file blocks the folder in two ways: as the chosen path itself, and as the parent of
  // "file/books", where a folder cannot be created below it. The two have different messages.
  root_.WriteFile("file", "not a folder");
  const struct {
    const char* folder;
    const char* says;
  } cases[] = {
      {"file", " is a file, not a folder"},
      {"file/books", "cannot make the data folder "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const PipedRun run = Run({"--data", At(c.folder)});
    EXPECT_EQ(run.ExitStatus(), 1);
    EXPECT_NE(run.err.find("duebook: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(At(c.folder)), std::string::npos) << "the folder is not named";
    EXPECT_EQ(run.out, "");
  }
  // The text written above is 12 bytes long, so an unchanged size shows that the file was not
  // replaced or emptied.
  EXPECT_EQ(fs::file_size(At("file")), 12u);
}

// The place of an option decides how it is judged. --dry-run belongs to import and has to follow
// that word: in front of it, it is an unknown option, as it is with payadd. A wrong date such as
// 13/01/26 is also a usage error, found before the missing folder matters.
TEST_F(FrontDoorTest, EveryWrongWordPrintsTheUsageOnStandardErrorWithStatus2AndTouchesNothing) {
  const struct {
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {{"payables"}, "duebook: no program or command named 'payables'"},
      {{"--colour"}, "duebook: no option --colour"},
      {{"-x", "payadd"}, "duebook: no option -x"},
      {{"--data"}, "duebook: --data needs the data folder"},
      {{"payadd", "--data="}, "duebook: --data needs the data folder"},
      {{"payadd", "now"}, "duebook: the program payadd takes no other word"},
      {{"help", "payables"}, "duebook: no program or command named 'payables'"},
      {{"payables", "--help"}, "duebook: no program or command named 'payables'"},
      {{"help", "payadd", "export"}, "duebook: help takes one program or command"},
      {{"--version", "payadd"}, "duebook: --version takes no other word"},
      {{"--version", "--help"}, "duebook: --version takes no other word"},
      {{"export"}, "usage: duebook export bills|vendors|history"},
      {{"export", "payables"}, "usage: duebook export bills|vendors|history"},
      {{"export", "bills", "vendors"}, "usage: duebook export bills|vendors|history"},
      {{"payadd", "--colour"}, "duebook: no option --colour"},
      {{"export", "bills", "--colour"}, "usage: duebook export bills|vendors|history"},
      {{"export", "positive-pay", "--account", "12", "--colour"},
       "duebook export positive-pay: no option --colour"},
      {{"export", "positive-pay", "--data", At("books"), "--from", "13/01/26"},
       "duebook export positive-pay: --from 13/01/26 is not a date"},
      {{"export", "bills", "--dry-run"}, "usage: duebook export bills|vendors|history"},
      {{"payadd", "--dry-run"}, "duebook: no option --dry-run"},
      {{"--dry-run", "import", "bills", "b.csv"}, "duebook: no option --dry-run"},
      {{"import"}, "usage: duebook import [--dry-run] [--allow-duplicates] bills|vendors"},
      {{"import", "bills", "--dry-run"}, "usage: duebook import [--dry-run]"},
  };
  for (const auto& c : cases) {
    const PipedRun run = Run(c.arguments);
    SCOPED_TRACE(c.says);
    EXPECT_EQ(run.ExitStatus(), 2);
    // rfind with position 0 can match at the very start only, so this asks that the message comes
    // first on standard error, with no other output ahead of it.
    EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
    // The usage follows the message. Where the expected text is itself a usage line, the same line
    // satisfies both checks.
    EXPECT_NE(run.err.find("usage: duebook "), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // One check after the loop covers all the cases, because they share the place and nothing is
  // removed between them. Several cases name At("books"), which must not have been made either.
  EXPECT_TRUE(fs::is_empty(root_.Path())) << "a usage error made a folder or a file";
}

TEST_F(FrontDoorTest, TheHelpNamesEveryProgramCommandAndSettingAndTheRule) {
  const PipedRun help = Run({"help"});
  EXPECT_EQ(help.ExitStatus(), 0);
  EXPECT_EQ(help.err, "");
  // Each text is searched for on its own, so the help may be laid out in another order, but these
  // spellings have to stay.
  for (const char* text :
       {"usage: duebook [--data DIR] [PROGRAM]", "mainmenu", "paylist", "histfile", "vendfile",
        "checkrun", "payedit", "payadd", "guide1", "guide2", "export bills|vendors|history",
        "import [--dry-run] [--allow-duplicates] bills|vendors FILE.csv",
        "--data DIR, else $DUEBOOK_DATA, else ~/duebook", "DUEBOOK_DATA", "DUEBOOK_PRINTER",
        "DUEBOOK_PRINT_TO", "DUEBOOK_PDF_COMMAND", "DUEBOOK_CHECK_OFFSET", "75", "duebook(1)"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  for (const std::vector<std::string>& same : {std::vector<std::string>{"--help"}, {"-h"},
                                               {"--data", At("books"), "--help"}}) {
    // The whole output is compared, so the three spellings must print exactly the same help; a
    // --data in front changes nothing in it and does not make the folder.
    EXPECT_EQ(Run(same).out, help.out) << same.front();
  }
  EXPECT_TRUE(fs::is_empty(root_.Path())) << "the help made a folder or a file";
}

// Every help fits a terminal of 80 columns.
TEST_F(FrontDoorTest, EveryHelpFitsEightyColumns) {
  const std::vector<std::vector<std::string>> helps = {
      {"help"}, {"help", "checkrun"}, {"help", "export"}, {"help", "import"},
      {"help", "checks"}, {"help", "report"}, {"help", "report", "aging"},
      {"help", "report", "due"}, {"help", "report", "paid"}, {"help", "restore"},
      {"help", "void"}};
  // The words after "help" may be two deep, as "report aging"; the last one labels a failure.
  for (const std::vector<std::string>& words : helps) {
    const PipedRun run = Run(words);
    EXPECT_EQ(run.ExitStatus(), 0) << words.back();
    std::size_t start = 0;
    // Walks from newline to newline: end - start is the length of a line without its newline, so
    // one of exactly 80 passes and one of 81 fails. The length is in bytes, and text behind the
    // last newline is not measured.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 80u) << words.back() << ": " << run.out.substr(start, end - start);
    }
  }
}

// A help option behind a command wins over the rest of the line: "export positive-pay --account 12
// -h" prints the usage of export, and "import --dry-run -h" is no error although it names no file.
TEST_F(FrontDoorTest, TheHelpOfOneProgramOrCommandIsItsUsage) {
  // Ends in a newline so that the comparison covers the complete usage line. The import case below
  // stops in the middle of its line and checks only how it begins.
  const char* const kExportUsage =
      "usage: duebook [--data DIR] export bills|vendors|history|positive-pay\n";
  const struct {
    std::vector<std::string> arguments;
    const char* usage;
  } cases[] = {
      {{"help", "checkrun"}, "usage: duebook [--data DIR] checkrun\n"},
      {{"checkrun", "--help"}, "usage: duebook [--data DIR] checkrun\n"},
      {{"help", "export"}, kExportUsage},
      {{"export", "--help"}, kExportUsage},
      {{"export", "bills", "-h"}, kExportUsage},
      {{"export", "positive-pay", "--account", "12", "-h"}, kExportUsage},
      {{"import", "--dry-run", "-h"}, "usage: duebook [--data DIR] import [--dry-run] "
                                      "[--allow-duplicates]"},
  };
  for (const auto& c : cases) {
    const PipedRun run = Run(c.arguments);
    SCOPED_TRACE(c.usage);
    EXPECT_EQ(run.ExitStatus(), 0);
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out;
    EXPECT_NE(run.out.find("The data folder: "), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(FrontDoorTest, TheVersionIsTheBuildsOnStandardOutput) {
  const PipedRun run = Run({"--version"});
  EXPECT_EQ(run.ExitStatus(), 0);
  // DUEBOOK_VERSION has to be a string literal, since the compiler joins it with its neighbours.
  // The equality allows no other text on standard output.
  EXPECT_EQ(run.out, "duebook " DUEBOOK_VERSION "\n");
  EXPECT_EQ(run.err, "");
}

// A command works in the folder of the same rule, without a cd first, and only reads it.
TEST_F(FrontDoorTest, ACommandWorksInTheDataFolderOfTheRule) {
  PayableRecord bill;
  // Each folder gets one bill whose invoice number carries the folder's name, so the exported line
  // itself tells which folder was read.
  for (const char* folder : {"given", "variable", "home/duebook"}) {
    fs::create_directories(At(folder));
    bill.invoiceNumber = std::string("INV-") + folder;
    root_.WriteFile(std::string(folder) + "/PAY.DAT", bill.Pack());
  }
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> settings;
    const char* invoice;
  } cases[] = {
      {{"export", "bills", "--data", At("given")}, {"DUEBOOK_DATA=" + At("variable")}, "INV-given"},
      {{"--data", At("given"), "export", "bills"}, {}, "INV-given"},
      {{"export", "bills"}, {"DUEBOOK_DATA=" + At("variable")}, "INV-variable"},
      {{"export", "bills"}, {}, "INV-home/duebook"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.invoice);
    const PipedRun run = Run(c.arguments, c.settings);
    EXPECT_EQ(run.ExitStatus(), 0) << run.err;
    // The commas on both sides make the invoice number match as a whole field.
    EXPECT_NE(run.out.find(std::string(",") + c.invoice + ","), std::string::npos) << run.out;
  }
  // PAY.DAT alone must be left: unlike the start of a program, the export adds neither templates
  // nor a lock file.
  EXPECT_EQ(Entries(At("given")), std::set<std::string>{"PAY.DAT"}) << "the command wrote there";
}

// The positive-pay file from a folder that a program holds, and the refusal while its
// consolidation runs: status 75, and no word of a next start, since the program finishes it.
TEST_F(FrontDoorTest, PositivePayReadsBesideAProgramAndWaitsForNoConsolidation) {
  fs::create_directories(At("books"));
  PayableRecord bill;
  // The fields are deliberately not in the form of the output: " 1001" comes out as 1001,
  // "03-02-2026" as 030226 and "125.5" as 125.50.
  bill.checkNumber = " 1001";
  bill.datePaid = "03-02-2026";
  bill.paymentAmount = "125.5";
  bill.vendorName = "ACME";
  bill.payCode = "X";
  root_.WriteFile("books/PAY.DAT", bill.Pack());
  root_.WriteFile("books/CHECKHST.DAT", "");
  // The test itself plays the running program and keeps the lock until its end, so both exports
  // below run against a held folder.
  DataFolderLock program(At("books"), filenames::kDataFolderLock);
  ASSERT_TRUE(program.Held());
  const std::vector<std::string> arguments = {"export", "positive-pay", "--data", At("books"),
                                              "--account", "42", "--format=issue-csv"};
  const PipedRun run = Run(arguments);
  EXPECT_EQ(run.ExitStatus(), 0) << run.err;
  EXPECT_EQ(run.out, "I,42,1001,030226,125.50,ACME\r\n");

  // An empty journal is enough: its presence alone turns the same command, with the same files,
  // from status 0 to 75.
  root_.WriteFile("books/CONSOLID.JNL", "");
  const PipedRun refused = Run(arguments);
  EXPECT_EQ(refused.ExitStatus(), 75);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("a file consolidation is under way"), std::string::npos);
  EXPECT_EQ(refused.err.find("next start"), std::string::npos) << refused.err;
  // The lock and the journal were put there by the test; neither export may add or remove a file.
  EXPECT_EQ(Entries(At("books")),
            (std::set<std::string>{"CHECKHST.DAT", "CONSOLID.JNL", "DUEBOOK.LCK", "PAY.DAT"}));
}

// A program start would create the folder it is given, but a command with nothing to read has to
// fail and leave the path absent.
TEST_F(FrontDoorTest, ACommandThatFailsEndsWithStatus1AndMakesNoFolder) {
  const PipedRun run = Run({"export", "vendors", "--data", At("missing")});
  EXPECT_EQ(run.ExitStatus(), 1);
  EXPECT_NE(run.err.find("cannot read VEND.DAT in the data folder " + At("missing")),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(At("missing")));
}

TEST_F(FrontDoorTest, AFolderInUseEndsTheStartWithStatus75) {
  fs::create_directory(At("books"));
  const DataFolderLock held(At("books"), filenames::kDataFolderLock);
  // If the test did not hold the lock, the start below would not be refused and the failure would
  // point at the wrong place.
  ASSERT_TRUE(held.Held());
  const PipedRun run = Run({"--data", At("books"), "checkrun"});
  EXPECT_EQ(run.ExitStatus(), 75);
  // The message gives the resolved path, so the expected one goes through canonical too; a
  // temporary folder reached over a symbolic link would differ otherwise.
  EXPECT_NE(run.err.find("Duebook is already running in " + fs::canonical(At("books")).string()),
            std::string::npos)
      << run.err;
}

TEST_F(FrontDoorTest, ASettingThatCannotBeUsedEndsTheStartWithStatus2) {
  const PipedRun run = Run({"--data", At("books")}, {"DUEBOOK_PRINT_TO=paper"});
  EXPECT_EQ(run.ExitStatus(), 2);
  EXPECT_NE(run.err.find("DUEBOOK_PRINT_TO"), std::string::npos) << run.err;
  // The setting is judged before the folder is locked, so a refused start leaves no lock file
  // behind.
  EXPECT_FALSE(fs::exists(At("books/DUEBOOK.LCK"))) << "the start went on to the lock";
}

TEST_F(FrontDoorTest, ATerminalThatCannotBeUsedEndsTheStartWithStatus70) {
  // ncurses keeps what it allocated for a terminal it could not start, which the leak check of
  // the sanitized build would count against the run's status.
  const PipedRun run =
      Run({"--data", At("books")}, {"TERM=no-such-terminal", "ASAN_OPTIONS=detect_leaks=0"});
  // Status 70 keeps this failure apart from an unusable setting, 2, and a folder in use, 75.
  EXPECT_EQ(run.ExitStatus(), 70);
  EXPECT_NE(run.err.find("duebook: cannot start the terminal (TERM=no-such-terminal)"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace duebook
