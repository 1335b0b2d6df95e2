#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Programs.h"
#include "datafiles/CheckRunJournal.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"

namespace duebook {
namespace {

// Every program, started directly, first removes the 0-byte files that a kill during ERASE
// Datafiles leaves, and keeps the data files and anyone else's files.
TEST(LeftoversAtStartTest, EveryProgramRemovesTheCopiesCutShortAtItsStart) {
  for (const ProgramName& each : kProgramNames) {
    const std::string program(each.name);
    SCOPED_TRACE(program);
    HeadlessPlatform machine;
    RegisterPrograms(machine.registry);
    for (const char* name : {"PAY.DAT.copying", "VEND.DAT.copying", "CHECKHST.DAT.copying"}) {
      machine.directory.WriteFile(name, "");
    }
    machine.directory.WriteFile("VEND.DAT", std::string(180, 'v'));
    machine.directory.WriteFile("LETTER.TXT.copying", "mine");
    EXPECT_FALSE(machine.RunScript(program));  // to its first key wait

    for (const char* name : {"PAY.DAT.copying", "VEND.DAT.copying", "CHECKHST.DAT.copying"}) {
      EXPECT_FALSE(machine.directory.Exists(name)) << name;
    }
    EXPECT_EQ(machine.directory.ReadFile("VEND.DAT"), std::string(180, 'v'));
    EXPECT_EQ(machine.directory.ReadFile("LETTER.TXT.copying"), "mine");
  }
}

// Every program, started directly, takes away the backup folders left unfinished, and keeps
// the whole backups and anyone else's folders.
TEST(LeftoversAtStartTest, EveryProgramRemovesTheUnfinishedBackupsAtItsStart) {
  for (const ProgramName& each : kProgramNames) {
    const std::string program(each.name);
    SCOPED_TRACE(program);
    HeadlessPlatform machine;
    RegisterPrograms(machine.registry);
    const std::string unfinished = "backups/1990-03-15_140509_erase-datafiles.partial";
    const std::string whole = "backups/1990-03-15_140508_erase-datafiles";
    const std::string mine = "backups/mine.partial";
    for (const std::string& folder : {unfinished, whole, mine}) {
      std::filesystem::create_directories(machine.directory.PathOf(folder));
      machine.directory.WriteFile(folder + "/PAY.DAT", "p");
    }
    EXPECT_FALSE(machine.RunScript(program));  // to its first key wait

    EXPECT_FALSE(machine.directory.Exists(unfinished));
    EXPECT_EQ(machine.directory.ReadFile(whole + "/PAY.DAT"), "p");
    EXPECT_EQ(machine.directory.ReadFile(mine + "/PAY.DAT"), "p");
  }
}

// Every program, started directly, first names the checks of a check run cut short whose
// bills are not recorded as paid, puts those bills back as they stood, and then goes on to
// its own first screen; the next start names nothing.
TEST(LeftoversAtStartTest, EveryProgramNamesTheChecksOfARunCutShortAtItsStart) {
  const std::vector<PayableRecord> bills = {NumberedBill(1, "P"), NumberedBill(2, "P")};
  PayableRecord torn = bills[1];
  torn.datePaid = "04/30/90";
  for (const ProgramName& each : kProgramNames) {
    const std::string program(each.name);
    SCOPED_TRACE(program);
    HeadlessPlatform machine;
    RegisterPrograms(machine.registry);
    WriteRecords(machine.directory, std::vector<ConfigRecord>{SampleConfig()});
    WriteRecords(machine.directory, std::vector<PayableRecord>{bills[0], torn});
    CheckRunJournal(machine.disk)
        .StartGroup({{1, " 500  ", UnpaidBytes(bills[0].Pack())},
                     {2, " 501  ", UnpaidBytes(bills[1].Pack())}});
    machine.keyboard.Type(" ");
    EXPECT_FALSE(machine.RunScript(program));  // past the screen, to the program's first wait

    const std::vector<ScreenModel>& waits = machine.keyboard.ScreensAtWaits();
    ASSERT_GE(waits.size(), 2u);
    EXPECT_TRUE(ShowsCentred(waits[0], 3, "CHECK RUN CUT SHORT"));
    EXPECT_EQ(TextAt(waits[0], 9, 5, 8), "500-501 ");
    EXPECT_FALSE(Shows(waits[1], "CHECK RUN CUT SHORT"));
    EXPECT_EQ(machine.directory.ReadFile("PAY.DAT"), PackedRecords(bills));
    EXPECT_FALSE(machine.directory.Exists("CHECKRUN.JNL"));
  }
}

}  // namespace
}  // namespace duebook
