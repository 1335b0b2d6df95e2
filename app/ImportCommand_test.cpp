/*
 * Runs the CSV import on folders of real files and checks its exit status, the exact text on both
 * streams and the files it leaves. The fixture seeds a data folder; a test then writes CSV text or
 * passes it as standard input, calls RunImport through the helpers and reads the data folder back.
 * GoogleTest builds a new fixture for each test, so no test sees the records another one added.
 */
#include "app/ImportCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datafiles/ConsolidationJournal.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

namespace fs = std::filesystem;

struct ImportRun {
  int status;
  std::string out, err;
};

// Every entry under a folder with the bytes of its files: what "nothing was written" compares.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  // The directory iterator would throw on a folder that is not there; an empty map lets it be
  // compared like the others.
  if (!fs::exists(folder)) return contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Keys are relative to the folder, so a test can name an entry plainly, as in
    // erase("DUEBOOK.LCK").
    const std::string name = fs::relative(entry.path(), folder).string();
    std::ifstream file(entry.path(), std::ios::binary);
    // A directory is entered as "/", so that even a new empty one makes two snapshots differ.
    contents[name] =
        entry.is_directory() ? "/" : std::string(std::istreambuf_iterator<char>(file), {});
  }
  return contents;
}

// A data folder of one vendor and one bill, and a folder for the CSV files.
class ImportCommandTest : public ::testing::Test {
 protected:
  // One record in each file makes 2 the next record number, which the expected messages count on.
  ImportCommandTest() {
    WriteRecords(books, std::vector<VendorRecord>{SampleVendor()});
    WriteRecords(books, std::vector<PayableRecord>{SampleBill("P")});
  }

  // Returns the full path, because the import repeats its argument in messages and the tests
  // compare those word for word.
  std::string Csv(const std::string& name, const std::string& text) const {
    csvs.WriteFile(name, text);
    return csvs.PathOf(name);
  }

  ImportRun Import(const std::vector<std::string>& arguments, const std::string& input = "") const {
    return ImportIn(books.Path(), arguments, input);
  }

  // Takes the folder as a parameter so that a test can name one that does not exist yet.
  static ImportRun ImportIn(const std::string& folder, const std::vector<std::string>& arguments,
                            const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunImport(arguments, folder, in, out, err);
    return {status, out.str(), err.str()};
  }

  TempDir books;
  // Kept apart from books, so that the CSV files never show up in a snapshot of the data folder.
  TempDir csvs;
};

TEST_F(ImportCommandTest, WhatIsAddedIsSaidWithItsRecordNumbersAndSum) {
  // V0020 is not in the seeded VEND.DAT: its bill passes only because vendors of the same import
  // count as known.
  const std::string vendors = Csv("v.csv", "vendorNumber,vendorName\r\nV0020,NEW\r\n");
  const ImportRun run =
      Import({"vendors", vendors, "bills", "-"},
             "vendorNumber,amountDue,invoiceNumber\r\nV0020,12.50,A\r\nV0012,1000,B\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Asserted first, since iterating a missing folder on the next line would throw instead of
  // failing the test.
  ASSERT_TRUE(fs::is_directory(books.PathOf("backups")));
  // The backup's name is read from the disk because the test fixes only its ending.
  const std::string backup = fs::directory_iterator(books.PathOf("backups"))->path().filename();
  EXPECT_EQ(run.out, "Added 1 vendor to VEND.DAT from " + vendors +
                         ": record 2.\n"
                         "Added 2 bills to PAY.DAT from standard input: records 2 to 3, amount "
                         "due 1012.50 in all.\n"
                         "The files as they were are in backups/" +
                         backup + ".\n");
  EXPECT_TRUE(backup.ends_with("_import")) << backup;
  EXPECT_EQ(ReadRecords<PayableRecord>(books).size(), 3u);
  // Index 1 is record 2. The name is stored at full width: 3 letters and 27 blanks make 30.
  EXPECT_EQ(ReadRecords<VendorRecord>(books).at(1).vendorName, "NEW" + std::string(27, ' '));
}

TEST_F(ImportCommandTest, ADryRunSaysWhatWouldBeAddedAndWritesNothing) {
  const std::string bills = Csv("b.csv", "vendorNumber,amountDue\r\nV0012,5\r\n");
  const std::map<std::string, std::string> before = Contents(books.Path());
  const ImportRun run = Import({"bills", bills, "--dry-run"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Would add 1 bill to PAY.DAT from " + bills +
                         ": record 2, amount due 5.00.\nNothing written (--dry-run).\n");
  EXPECT_EQ(Contents(books.Path()), before) << "not even the lock file is made";

  const std::string missing = books.PathOf("not-yet");
  EXPECT_EQ(ImportIn(missing, {"--dry-run", "bills", bills}).status, 1)  // its vendor is unknown
      << "a dry run in a folder that is not there";
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ImportCommandTest, EveryProblemIsShownAndNothingIsWritten) {
  const std::string bills = Csv("b.csv",
                                "vendorNumber,amountDue,vendorName,invoiceNumber\r\n"
                                "V0012,\"1,250.00\",a\tb,1\r\n"
                                "V0099,1.00,,2\r\n"
                                "V0012,1.00,fine,3\r\n");
  const std::map<std::string, std::string> before = Contents(books.Path());
  const ImportRun run = Import({"bills", bills});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            bills +
                ":2: amountDue \"1,250.00\" is not a plain amount (digits with at most one "
                "point and two decimals, no $ or thousands comma): the system would read it "
                "as 1.00\n" +
                bills +
                ":2: vendorName \"a\\tb\" holds a control character (a tab or a line "
                "end), which no field takes\n" +
                bills +
                ":3: vendorNumber \"V0099\" is a vendor number that the lookup finds "
                "neither in VEND.DAT nor among the vendors imported\n"
                "duebook import: 3 problems on 2 lines; nothing imported\n");
  std::map<std::string, std::string> after = Contents(books.Path());
  // The lock file stays behind after a real run, and erase returning 1 proves it was made. With it
  // removed, the rest must equal the snapshot.
  EXPECT_EQ(after.erase("DUEBOOK.LCK"), 1u) << "the import did not hold the folder";
  EXPECT_EQ(after, before);
}

TEST_F(ImportCommandTest, ArgumentsItDoesNotTakeGiveTheUsage) {
  const std::string bills = Csv("b.csv", "vendorNumber,amountDue\r\n");
  // In order: no words, a kind without its file, two unknown kinds, one kind twice, standard input
  // twice, a word too many and an unknown option.
  const std::vector<std::string> cases[] = {
      {},
      {"bills"},
      {"payables", bills},
      {"history", bills},
      {"bills", bills, "bills", bills},
      {"bills", "-", "vendors", "-"},
      {"vendors", bills, "bills", bills, "more"},
      {"bills", bills, "--force"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    // The folder does not exist, so the check after the loop shows that arguments are refused
    // before a folder is made.
    const ImportRun run = ImportIn(books.PathOf("new"), arguments);
    EXPECT_EQ(run.status, 2);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(run.err.rfind("usage: duebook import [--dry-run] [--allow-duplicates] ", 0), 0u)
        << run.err;
  }
  EXPECT_FALSE(fs::exists(books.PathOf("new")));
}

TEST_F(ImportCommandTest, AFileThatCannotBeReadIsSaid) {
  const ImportRun run = Import({"bills", csvs.PathOf("none.csv")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "duebook import: cannot read " + csvs.PathOf("none.csv") + "\n");
}

// An import works in a data folder as a program does: one that is not there is made with its
// templates, and a consolidation that was cut short is finished before PAY.DAT is read.
TEST_F(ImportCommandTest, TheFolderIsReadiedAsAProgramStartReadiesIt) {
  const std::string vendors = Csv("v.csv", "vendorNumber\r\nV0001\r\n");
  const std::string made = books.PathOf("made/books");
  EXPECT_EQ(ImportIn(made, {"vendors", vendors}).status, 0);
  // Exactly one record long: the new VEND.DAT holds the imported vendor and nothing else.
  EXPECT_EQ(fs::file_size(made + "/VEND.DAT"), VendorRecord::kLength);
  EXPECT_TRUE(fs::exists(made + "/pay.dtb"));

  // Committed: PAY1.DAT holds the bills the consolidation keeps.
  books.WriteFile("PAY.DAT", SampleBill("Z").Pack() + SampleBill("P").Pack());
  books.WriteFile("PAY1.DAT", NumberedBill(1).Pack());
  {
    PosixFileSystem files(books.Path());
    ConsolidationJournal journal(files, 0);
    journal.Commit();
  }
  const ImportRun run =
      Import({"bills", "-"}, "vendorNumber,amountDue,invoiceNumber\r\nV0012,1,INV-77\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Shows which file was counted: PAY1.DAT's one bill makes the new one record 2, while the two
  // bills of the old PAY.DAT would have made it record 3.
  EXPECT_NE(run.out.find("record 2,"), std::string::npos) << run.out;
  const std::vector<PayableRecord> bills = ReadRecords<PayableRecord>(books);
  ASSERT_EQ(bills.size(), 2u);
  EXPECT_EQ(bills[0].Pack(), NumberedBill(1).Pack());
  EXPECT_FALSE(books.Exists("CONSOLID.JNL"));
}

}  // namespace
}  // namespace duebook
