/*
 * Runs the main menu on typed keys and checks the erasing of the data files: the three questions
 * before it, the backup, the replacement by templates, and what is left after a failure or a
 * crash. The fixture fills the directory with recognisable data and empty templates, so a replaced
 * file reads as empty and an untouched one still has its letters. FreshMachine copies that
 * directory into a new session where a test needs several runs. In the key runs, 73 leads to the
 * first question and the keys after it answer the questions.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "mainmenu/MainMenuTestSupport.h"
#include "platform/PlatformError.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

class DatafileInitialisationTest : public MainMenuTest {
 protected:
  DatafileInitialisationTest() {
    // Colour and sound are both switched off, so red on the screen or a beep shows that the
    // setting was passed over.
    config = WriteConfig("NO ", "NO ");
    // Each file is filled with a letter of its own, so contents that ended up in the wrong file
    // would be noticed.
    machine.directory.WriteFile("PAY.DAT", std::string(453 * 2, 'p'));
    machine.directory.WriteFile("VEND.DAT", std::string(180, 'v'));
    machine.directory.WriteFile("CHECKHST.DAT", std::string(453, 'h'));
    machine.directory.WriteFile("CHECKLOG.DAT", std::string(146, 'l'));
    for (const char* name : {"pay.dtb", "vend.dtb", "checkhst.dtb", "checklog.dtb"}) {
      machine.directory.WriteFile(name, "");
    }
  }

  // Gives the names of folders as well as files. As a set they can be compared whatever order the
  // directory is read in.
  std::set<std::string> DirectoryEntries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(machine.directory.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Another machine with the same files (not the folders), for one path of a table.
  std::unique_ptr<MainMenuSession> FreshMachine() const {
    // The files are copied as they stand at the time of the call, so the changes of an earlier run
    // come along. A fault set with ProtectFile does not and has to be set again on the new
    // machine.
    auto fresh = std::make_unique<MainMenuSession>();
    for (const std::string& name : DirectoryEntries()) {
      if (!std::filesystem::is_regular_file(machine.directory.PathOf(name))) continue;
      fresh->machine.directory.WriteFile(name, machine.directory.ReadFile(name));
    }
    return fresh;
  }

  // Kept so that a test can compare CONFIG.DAT with the bytes first written.
  ConfigRecord config;
};

TEST_F(DatafileInitialisationTest, AnythingButYesGoesBackToTheMainMenu) {
  struct Case {
    std::string answers;
    int beeps;
  };
  // A beep follows the first yes and another the second, so "yn" gives 1 and "yyn" gives 2. Return
  // and the space count as no, just like n.
  const Case cases[] = {{"\r", 0}, {"n", 0}, {"yn", 1}, {"y\r", 1}, {"yy ", 2}, {"yyn", 2}};
  for (const Case& c : cases) {
    auto fresh = FreshMachine();
    fresh->machine.keyboard.Type("73" + c.answers);
    EXPECT_FALSE(fresh->Run());
    EXPECT_EQ(TextAt(fresh->machine.screen, 3, 31, 18), "Duebook Vers. 5.04") << c.answers;
    const auto& events = fresh->machine.events.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "tone 1200 2"), c.beeps) << c.answers;
    // PAY.DAT is the first file to be replaced, so an erase that had begun would show here.
    EXPECT_EQ(fresh->machine.directory.ReadFile("PAY.DAT"), std::string(453 * 2, 'p'));
  }
}

TEST_F(DatafileInitialisationTest, QuestionsAndTheRedFinalConfirmation) {
  const std::string first = "Create (INITIALIZE-ERASE) Datafiles (y/n) -->";
  const std::string second = "Are you SURE you want to ERASE all Datafiles (y/n) -->";
  // The keys end at a question, so the screen can be examined as it stands there. Each later run
  // has one yes more and stops one question further on.
  machine.keyboard.Type("73");
  EXPECT_FALSE(Run());
  EXPECT_EQ(CentredOn(machine.screen, 3, "CLEAR/INITIALIZE/CREATE DATAFILES"),
            "CLEAR/INITIALIZE/CREATE DATAFILES");
  EXPECT_TRUE(ShowsCentred(machine.screen, 24, first));

  auto atSecond = FreshMachine();
  atSecond->machine.keyboard.Type("73y");
  EXPECT_FALSE(atSecond->Run());
  EXPECT_TRUE(ShowsCentred(atSecond->machine.screen, 24, second));

  auto atThird = FreshMachine();
  atThird->machine.keyboard.Type("73yy");
  EXPECT_FALSE(atThird->Run());
  EXPECT_EQ(TextAt(atThird->machine.screen, 13, 20, 31), "║ Are you REALLY SURE ? (Y/N) ║");
  EXPECT_EQ(ColoursAt(atThird->machine.screen, 1, 1), std::make_pair(15, 4));  // red with colour off
  EXPECT_EQ(ColoursAt(atThird->machine.screen, 13, 25), std::make_pair(7, 1));
  EXPECT_EQ(atThird->machine.screen.Border(), 4);
}

TEST_F(DatafileInitialisationTest, ThreeYesesEmptyTheDataFilesAndRestartTheMainMenu) {
  // The capital Y in the middle shows that the answers are taken in either case.
  machine.keyboard.Type("73yYy");
  EXPECT_FALSE(Run());
  // The templates are empty, so an empty data file is one that was replaced.
  EXPECT_EQ(machine.directory.ReadFile("PAY.DAT"), "");
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), "");
  EXPECT_EQ(machine.directory.ReadFile("CHECKHST.DAT"), "");
  EXPECT_EQ(machine.directory.ReadFile("CHECKLOG.DAT"), "");
  EXPECT_EQ(machine.directory.ReadFile("CONFIG.DAT"), config.Pack());
  // Both beeps sound although the sound setting is off.
  EXPECT_EQ(CountOf("tone 1200 2"), 2);
  // One spelling per file, and no stray output file.
  EXPECT_EQ(DirectoryEntries(),
            (std::set<std::string>{"CHECKHST.DAT", "CHECKLOG.DAT", "CONFIG.DAT", "PAY.DAT",
                                   "VEND.DAT", "backups", "checkhst.dtb", "checklog.dtb", "pay.dtb",
                                   "vend.dtb"}));
  // Looks at the screen as it was during the closing pause; by the end of the run the restarted
  // main menu has drawn over it.
  const std::optional<ScreenModel> snapshot = ScreenAtEvent("pause 2000");
  ASSERT_TRUE(snapshot.has_value());
  for (const auto& [row, text] :
       std::vector<std::pair<int, std::string>>{{12, "Deleting Pay.dat"},
                                                {13, "Deleting Vend.dat"},
                                                {14, "Deleting Checkhst.dat"},
                                                {24, "Files Deleted...."},
                                                {3, "CLEAR/INITIALIZE/CREATE DATAFILES"}}) {
    EXPECT_TRUE(ShowsCentred(*snapshot, row, text));
  }
  // The check ledger is emptied too, without a line of its own.
  EXPECT_EQ(TextAt(*snapshot, 15, 2, 77), std::string(77, ' '));
  // mainmenu starts over and shows its menu.
  EXPECT_EQ(machine.launcher.StartedPrograms(), (std::vector<std::string>{"mainmenu", "mainmenu"}));
  EXPECT_EQ(TextAt(machine.screen, 3, 31, 18), "Duebook Vers. 5.04");
}

// The backup is asked for all four names, three of which are missing here. Since nothing is
// replaced after a failed backup, the new files also show that a missing data file does not make
// it fail.
TEST_F(DatafileInitialisationTest, DataFilesAreCreatedWhereNoneExisted) {
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT"}) {
    std::filesystem::remove(machine.directory.PathOf(name));
  }
  machine.keyboard.Type("73yyy");
  EXPECT_FALSE(Run());
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT"}) {
    EXPECT_TRUE(machine.directory.Exists(name)) << name;
  }
}

TEST_F(DatafileInitialisationTest, AFailedCopyIsReportedAndItsFileKept) {
  struct Case {
    const char* what;
    std::function<void(HeadlessPlatform&)> breakIt;
    int row;
    std::string message;
  };
  // The row is the one where the broken file reports: 12 for Pay.dat and 13 for Vend.dat. One
  // fault is in reading the template, the other in writing the data file.
  const Case cases[] = {
      {"missing template",
       [](HeadlessPlatform& m) { std::filesystem::remove(m.directory.PathOf("vend.dtb")); }, 13,
       "Vend.dat NOT replaced: error 53 - file kept as it was"},
      {"disk full",
       [](HeadlessPlatform& m) { m.files.ProtectFile("PAY.DAT", ErrorCode::DiskFull); }, 12,
       "Pay.dat NOT replaced: error 61 - file kept as it was"},
  };
  const std::string notAll = "Not all files were deleted; press any key -->";
  for (const Case& c : cases) {
    auto fresh = FreshMachine();
    // The fault goes into the fresh copy only, so the next case starts from whole files again.
    c.breakIt(fresh->machine);
    fresh->machine.keyboard.Type("73yyy");
    EXPECT_FALSE(fresh->Run()) << c.what;
    // The failure takes the row where the "Deleting" text of the same file stood.
    EXPECT_EQ(CentredOn(fresh->machine.screen, c.row, c.message), c.message) << c.what;
    EXPECT_TRUE(ShowsCentred(fresh->machine.screen, 24, notAll)) << c.what;
    const auto& events = fresh->machine.events.Events();
    // The two-second pause belongs to a full success; after a failure the program waits for a key
    // instead.
    EXPECT_EQ(std::count(events.begin(), events.end(), "pause 2000"), 0) << c.what;
    // The failed file kept its records; the others were still replaced.
    std::string kept = c.row == 13 ? "VEND.DAT" : "PAY.DAT";
    // The fixture's own machine is not run in this test, so it still holds the original bytes to
    // compare with.
    EXPECT_EQ(fresh->machine.directory.ReadFile(kept), machine.directory.ReadFile(kept)) << c.what;
    // CHECKHST.DAT comes after both of the files that fail, so its being empty shows that the loop
    // went on past the failure.
    EXPECT_EQ(fresh->machine.directory.ReadFile("CHECKHST.DAT"), "") << c.what;
  }
}

// The clock of the tests is 03-15-1990 14:05:09.
constexpr const char* kDatafilesBackup = "backups/1990-03-15_140509_erase-datafiles";

TEST_F(DatafileInitialisationTest, TheFilesAreBackedUpBeforeTheyAreErased) {
  machine.keyboard.Type("73yyy");
  EXPECT_FALSE(Run());
  for (const auto& [name, bytes] :
       std::vector<std::pair<std::string, std::string>>{{"PAY.DAT", std::string(453 * 2, 'p')},
                                                        {"VEND.DAT", std::string(180, 'v')},
                                                        {"CHECKHST.DAT", std::string(453, 'h')},
                                                        {"CHECKLOG.DAT", std::string(146, 'l')}}) {
    // The old bytes are in the backup while the live file is empty, which is possible only if the
    // copy was made before the erase.
    EXPECT_EQ(machine.directory.ReadFile(std::string(kDatafilesBackup) + "/" + name), bytes);
    EXPECT_EQ(machine.directory.ReadFile(name), "");
  }
}

// A backup that cannot be made (a full disk, here when its folder is put in place) erases
// nothing and says why.
TEST_F(DatafileInitialisationTest, ABackupThatCannotBeMadeErasesNothing) {
  machine.files.ProtectFile(kDatafilesBackup, ErrorCode::DiskFull);
  machine.keyboard.Type("73yyy");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(ShowsCentred(machine.screen, 12, "No backup made: error 61 - nothing erased"));
  EXPECT_TRUE(ShowsCentred(machine.screen, 24, "No files were deleted; press any key -->"));
  EXPECT_EQ(machine.directory.ReadFile("PAY.DAT"), std::string(453 * 2, 'p'));
  EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), std::string(180, 'v'));
  EXPECT_EQ(machine.directory.ReadFile("CHECKHST.DAT"), std::string(453, 'h'));
  // The failed backup must not leave a folder under its final name, where it could be taken for a
  // whole one.
  EXPECT_FALSE(machine.directory.Exists(kDatafilesBackup)) << "a half-made backup stayed";

  // A key goes back to the main menu.
  auto fresh = FreshMachine();
  fresh->machine.files.ProtectFile(kDatafilesBackup, ErrorCode::DiskFull);
  // The space after the three yeses answers the wait at the message. Only then is the main menu
  // started a second time.
  fresh->machine.keyboard.Type("73yyy ");
  EXPECT_FALSE(fresh->Run());
  EXPECT_EQ(fresh->machine.launcher.StartedPrograms(),
            (std::vector<std::string>{"mainmenu", "mainmenu"}));
}

// A power loss anywhere in an erase leaves, once the next start has tidied up, a whole backup
// of the four files or none, and never a file erased without its backup.
TEST_F(DatafileInitialisationTest, EveryCrashLeavesAWholeBackupOrNone) {
  // The contents before any erase, against which the backups and data files of each crashed
  // session are checked.
  std::map<std::string, std::string> kept;
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT", "CHECKLOG.DAT"}) {
    kept[name] = machine.directory.ReadFile(name);
  }
  // Each call builds a new machine with the same files and keys, so one crash leaves no trace in
  // the next run. The fixture's own machine is never run here and stays the unchanged source of
  // the copies.
  const SessionMaker make = [this]() -> std::unique_ptr<ProgramSession> {
    auto fresh = FreshMachine();
    fresh->machine.keyboard.Type("73yyy");
    return fresh;
  };
  CrashAtEveryOperation(make, [&kept](ProgramSession& crashed, long k) {
    ExpectWholeBackupOrNone(crashed, k, kept);
  });
}

}  // namespace
}  // namespace duebook
