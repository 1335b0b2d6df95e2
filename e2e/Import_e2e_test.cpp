// "duebook import" of the real binary beside a run of the programs: refused while a program
// holds the data folder, and giving back what "duebook export" wrote after an erase.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "e2e/PipedRun.h"
#include "e2e/PtyProgram.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

namespace fs = std::filesystem;

::testing::AssertionResult QuitsAtTheMainMenu(PtyProgram& program) {
  // Each key is sent only after the screen that asks for it has appeared, and the first step that
  // fails is returned with its own message. The exit status is not judged: the callers need the
  // program gone, so that the folder is free for the next command.
  if (auto shown = program.WaitForText(19, 20, " 9  QUIT - Exit to DOS"); !shown) return shown;
  program.Type("9");
  if (auto asked = program.WaitForText(13, 22, "Do you REALLY want to quit NOW (Y/N)?"); !asked) {
    return asked;
  }
  program.Type("Y");
  int status = 0;
  return program.WaitForExit(status);
}

::testing::AssertionResult OnRow(PtyProgram& program, int row, const std::string& text) {
  // For texts whose row is known but not their column. The text is both what is searched for and
  // the name of the wait in a failure.
  return program.WaitUntil(
      [row, &text](const EmulatedScreen& screen) {
        return screen.RowText(row).find(text) != std::string::npos;
      },
      text);
}

// The data folder and, beside it, the CSV files.
class ImportE2eTest : public ::testing::Test {
 protected:
  // Prepares a folder in which the main menu can start and erase: a configuration and the three
  // empty templates. The member place is constructed before this body runs, so Books() can be used
  // here.
  ImportE2eTest() {
    fs::create_directory(Books());
    place.WriteFile("books/CONFIG.DAT", SampleConfig().Pack());
    for (const char* name : {"pay.dtb", "vend.dtb", "checkhst.dtb"}) {
      place.WriteFile(std::string("books/") + name, "");
    }
  }

  std::string Books() const { return place.PathOf("books"); }

  // Puts --data in front of the arguments. The current folder is the one above books, so a plain
  // "b.csv" names the file beside the data folder.
  PipedRun Duebook(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--data", Books()});
    return RunPiped(arguments, place.Path());
  }

  TempDir place;
};

TEST_F(ImportE2eTest, WhileAProgramHoldsTheFolderTheImportIsRefusedAndWritesNothing) {
  place.WriteFile("books/VEND.DAT", SampleVendor().Pack());
  place.WriteFile("b.csv", "vendorNumber,amountDue,invoiceNumber\r\nV0012,10.00,A-1\r\n");
  PtyProgram running("mainmenu", Books());
  ASSERT_TRUE(running.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));

  const PipedRun refused = Duebook({"import", "bills", "b.csv"});
  EXPECT_EQ(refused.ExitStatus(), 75);
  EXPECT_NE(refused.err.find("Duebook is already running in " + fs::canonical(Books()).string()),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("nothing imported"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out, "");
  // PAY.DAT may be absent or empty here, but it may not hold a record. The test for existence
  // comes first because file_size throws for a missing file.
  EXPECT_FALSE(fs::exists(place.PathOf("books/PAY.DAT")) &&
               fs::file_size(place.PathOf("books/PAY.DAT")) > 0);
  EXPECT_FALSE(fs::exists(place.PathOf("books/backups")));

  // Ending the program frees the folder. The same command then succeeds, which shows that the
  // running program was the reason for the refusal and not the CSV file.
  ASSERT_TRUE(QuitsAtTheMainMenu(running)) << running.Dump();
  const PipedRun afterwards = Duebook({"import", "bills", "b.csv"});
  EXPECT_EQ(afterwards.ExitStatus(), 0) << afterwards.err;
  // The CSV has one line below its heading, so the file is exactly one record long.
  EXPECT_EQ(fs::file_size(place.PathOf("books/PAY.DAT")), PayableRecord::kLength);
}

// The round trip a user makes: export both files, erase the data files on the main menu, and
// import them back.
TEST_F(ImportE2eTest, ExportEraseAndImportGiveTheFilesBackByteForByte) {
  std::vector<VendorRecord> vendors;
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 3; ++n) {
    // The name is chosen to be hard on a CSV: its comma would split the field if it were not
    // quoted, and the byte F8 lies outside ASCII.
    VendorRecord vendor = SampleVendor(VendorNumberOf(n), "VENDOR, NO. \xF8" + std::to_string(n));
    vendors.push_back(vendor);
    PayableRecord bill = NumberedBill(n, "P");
    bill.amountDue = "1234.50";
    // The final comparison is of whole packed records, so the reserved bytes have to come back as
    // well.
    bill.reserved.assign(PayableRecord::kReservedLength, '\0');
    bills.push_back(bill);
  }
  place.WriteFile("books/VEND.DAT", PackedRecords(vendors));
  place.WriteFile("books/PAY.DAT", PackedRecords(bills));
  // The export writes to standard output; the test stores it in a file, as a redirection in the
  // shell would.
  for (const auto& [file, csv] : {std::pair{"vendors", "v.csv"}, std::pair{"bills", "b.csv"}}) {
    const PipedRun exported = Duebook({"export", file});
    ASSERT_EQ(exported.ExitStatus(), 0) << exported.err;
    place.WriteFile(csv, exported.out);
  }

  {
    // The erase asks three times, and each answer waits for its question. The answers mix y and Y,
    // so both cases of the letter have to be accepted.
    PtyProgram erasing("mainmenu", Books());
    ASSERT_TRUE(erasing.WaitForText(19, 20, " 9  QUIT - Exit to DOS"));
    erasing.Type("7");
    ASSERT_TRUE(OnRow(erasing, 13, "3  ERASE Datafiles (Create new ones)"));
    erasing.Type("3");
    ASSERT_TRUE(OnRow(erasing, 24, "Create (INITIALIZE-ERASE) Datafiles (y/n) -->"));
    erasing.Type("y");
    ASSERT_TRUE(OnRow(erasing, 24, "Are you SURE you want to ERASE all Datafiles (y/n) -->"));
    erasing.Type("Y");
    ASSERT_TRUE(OnRow(erasing, 13, "Are you REALLY SURE ? (Y/N)"));
    erasing.Type("y");
    ASSERT_TRUE(OnRow(erasing, 24, "Files Deleted...."));
    // The program has to end here, or the imports below would be refused with status 75.
    ASSERT_TRUE(QuitsAtTheMainMenu(erasing)) << erasing.Dump();
  }
  // Both files are there but empty, so the records compared at the end can only have come from the
  // import.
  ASSERT_EQ(fs::file_size(place.PathOf("books/PAY.DAT")), 0u);
  ASSERT_EQ(fs::file_size(place.PathOf("books/VEND.DAT")), 0u);

  // The dry run names the vendors first and the real import the bills first: both orders must be
  // accepted, and the dry run must leave PAY.DAT at 0 bytes.
  const PipedRun dry = Duebook({"import", "--dry-run", "vendors", "v.csv", "bills", "b.csv"});
  EXPECT_EQ(dry.ExitStatus(), 0) << dry.err;
  EXPECT_EQ(fs::file_size(place.PathOf("books/PAY.DAT")), 0u);
  const PipedRun imported = Duebook({"import", "bills", "b.csv", "vendors", "v.csv"});
  EXPECT_EQ(imported.ExitStatus(), 0) << imported.err;
  EXPECT_EQ(place.ReadFile("books/VEND.DAT"), PackedRecords(vendors));
  EXPECT_EQ(place.ReadFile("books/PAY.DAT"), PackedRecords(bills));

  // The same bills a second time, without --allow-duplicates, are refused with status 1, and the
  // message names the record already in the file.
  const PipedRun again = Duebook({"import", "bills", "b.csv"});
  EXPECT_EQ(again.ExitStatus(), 1);
  EXPECT_NE(again.err.find("that PAY.DAT has already: record 1"), std::string::npos) << again.err;
}

}  // namespace
}  // namespace duebook
