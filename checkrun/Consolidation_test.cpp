/*
 * Runs consolidations on a headless machine and compares the resulting files, backup folder and
 * screens with expected values. A test first writes payables and history with WriteFiles, because
 * the program opens them before its menu runs; the keys are queued ahead too, so that the menu
 * finds its answers waiting. File results are mostly compared as packed bytes, which also covers
 * the reserved bytes of a record. Screen results go through the small row helpers: one reads a row
 * inside the frame, the others build the expected text with the same leading blanks, so an
 * equality check tests the column as well as the words.
 */
#include <string>
#include <string_view>
#include <vector>

#include "checkrun/ConsolidationTestSupport.h"
#include "platform/PlatformError.h"

namespace duebook {
namespace {

// The row inside the frame (columns 2 to 78), without trailing blanks.
std::string RowText(const ScreenModel& screen, int row) {
  return Trimmed(TextAt(screen, row, 2, 77));
}

// How a text written at column reads in RowText.
std::string InFrameAt(int column, std::string_view text) {
  // Dropping the first character makes the text start at column 2, as RowText does: a text at
  // column 12 reads as ten blanks and then the text.
  return Placed({{column, text}}).substr(1);
}

// How a text centred on a row reads in RowText.
std::string Centred(std::string_view text) {
  return InFrameAt(CentredColumn(text), text);
}

// How a text written at column 12 reads in RowText.
std::string AtColumn12(std::string_view text) {
  return InFrameAt(12, text);
}

TEST_F(ConsolidationTest, MovesZKeepsPXNDropsTheRestByteForByte) {
  const std::vector<PayableRecord> bills = {NumberedBill(1, "P"), NumberedBill(2, "X"),
                                            NumberedBill(3, "Z"), NumberedBill(4, "D"),
                                            NumberedBill(5, "N"), NumberedBill(6, " ")};
  WriteFiles(bills);
  Consolidate(machine);

  // The former record 3 arrives with zero reserved bytes; the kept bills keep theirs.
  EXPECT_EQ(Bytes("CHECKHST.DAT"), HistoryBytesOf(bills[2]));
  // Bills 1, 2 and 5 stay in their old order. Bills 4 and 6, coded D and blank, are in neither
  // file afterwards.
  EXPECT_EQ(Bytes("PAY.DAT"), BytesOf({bills[0], bills[1], bills[4]}));
  EXPECT_FALSE(machine.directory.Exists("PAY1.DAT"));
  EXPECT_FALSE(machine.directory.Exists("CONSOLID.JNL"));
}

// The clock of the tests is 03-15-1990 14:05:09.
constexpr const char* kConsolidationBackup = "backups/1990-03-15_140509_consolidation";

TEST_F(ConsolidationTest, BothFilesAreBackedUpBeforeTheyAreReplaced) {
  const std::vector<PayableRecord> bills = {NumberedBill(1, "Z"), NumberedBill(2, " ")};
  const std::vector<PayableRecord> history = {NumberedBill(90, "Z")};
  WriteFiles(bills, history);
  Consolidate(machine);

  EXPECT_EQ(Bytes(std::string(kConsolidationBackup) + "/PAY.DAT"), BytesOf(bills));
  EXPECT_EQ(Bytes(std::string(kConsolidationBackup) + "/CHECKHST.DAT"), BytesOf(history));
  // Bill 1 moved to the history and bill 2 was dropped for its blank code, so no record is left;
  // bill 2 now exists only in the backup.
  EXPECT_EQ(Bytes("PAY.DAT"), "");
}

// A backup that cannot be made (a full disk when its folder is put in place) consolidates
// nothing and says why on the message line.
TEST_F(ConsolidationTest, ABackupThatCannotBeMadeConsolidatesNothing) {
  WriteFiles({NumberedBill(1, "Z"), NumberedBill(2, " ")}, {NumberedBill(90, "Z")});
  const DirectoryContents before = FilesOf(machine);
  machine.files.ProtectFile(kConsolidationBackup, ErrorCode::DiskFull);
  Consolidate(machine, " ");

  EXPECT_EQ(FilesOf(machine), before);
  EXPECT_FALSE(machine.directory.Exists(kConsolidationBackup)) << "a half-made backup stayed";
  // The blank typed after the menu's 1 answers the refusal's "press any key"; were there no wait,
  // it would still be in the queue.
  EXPECT_EQ(machine.keyboard.Remaining(), 0u);
  EXPECT_EQ(RowText(machine.keyboard.ScreensAtWaits().back(), 24),
            Centred("No backup made: error 61 - nothing consolidated - press any key -->"));
}

TEST_F(ConsolidationTest, AutomaticPaymentsAndLowerCaseCodes) {
  struct Case {
    std::string payCode;
    std::string vendorName;
    bool toHistory;
    std::string keptAs;  // empty: leaves the payables file
  };
  // A name that begins with an asterisk marks an automatic payment, which never leaves the
  // payables: P and X stay as they are, any other code here becomes N, and a Z is copied to the
  // history as well. RENT* has its asterisk at the end and is treated as an ordinary vendor.
  // Lower-case codes act as their capitals and are stored as capitals.
  const std::vector<Case> cases = {
      {"Z", "*RENT", true, "N"},  {"D", "*RENT", false, "N"}, {" ", "*RENT", false, "N"},
      {"q", "*RENT", false, "N"}, {"x", "*RENT", false, "X"}, {"p", "*RENT", false, "P"},
      {"z", "ACME", true, ""},    {"p", "ACME", false, "P"},  {"n", "ACME", false, "N"},
      {"d", "ACME", false, ""},   {"Q", "ACME", false, ""},   {"Z", "RENT*", true, ""},
  };
  std::vector<PayableRecord> bills;
  std::string expectedHistory;
  std::vector<PayableRecord> expectedPayables;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    bills.push_back(NumberedBill(static_cast<int>(i + 1), cases[i].payCode, cases[i].vendorName));
    if (cases[i].toHistory) expectedHistory += HistoryBytesOf(bills.back());
    if (!cases[i].keptAs.empty()) {
      // Only the code differs from the bill as written, so the byte comparison at the end also
      // shows that the reserved bytes of kept bills survive.
      expectedPayables.push_back(bills.back());
      expectedPayables.back().payCode = cases[i].keptAs;
    }
  }
  WriteFiles(bills);
  Consolidate(machine);

  EXPECT_EQ(Bytes("CHECKHST.DAT"), expectedHistory);
  const std::vector<PayableRecord> kept = ReadBills();
  // Stops the test on a different count, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(kept.size(), expectedPayables.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Packing and unpacking gives the wanted bill the same fixed-width fields as the bills read
    // from disk, so padding makes no difference.
    const PayableRecord wanted = PayableRecord::Unpack(expectedPayables[i].Pack());
    EXPECT_EQ(kept[i].invoiceNumber, wanted.invoiceNumber) << i;
    EXPECT_EQ(kept[i].payCode, wanted.payCode) << wanted.invoiceNumber;
  }
  EXPECT_EQ(Bytes("PAY.DAT"), BytesOf(expectedPayables));
}

TEST_F(ConsolidationTest, EmptyPayablesFileStaysEmptyAndHistoryUntouched) {
  const std::vector<PayableRecord> history = {NumberedBill(1, "Z"), NumberedBill(2, "Z")};
  WriteFiles({}, history);
  Consolidate(machine);

  EXPECT_EQ(Bytes("PAY.DAT"), "");
  EXPECT_EQ(Bytes("CHECKHST.DAT"), BytesOf(history));
  EXPECT_FALSE(machine.directory.Exists("PAY1.DAT"));
  EXPECT_FALSE(machine.directory.Exists("CONSOLID.JNL"));
}

TEST_F(ConsolidationTest, MovedBillsFollowTwelveHistoryRecords) {
  std::vector<PayableRecord> history;
  // Numbers 101 to 112 keep the history records distinct from the bills 1 to 3.
  for (int i = 1; i <= 12; ++i) history.push_back(NumberedBill(100 + i, "Z"));
  const std::vector<PayableRecord> bills = {NumberedBill(1, "N"), NumberedBill(2, "Z"),
                                            NumberedBill(3, "z")};
  WriteFiles(bills, history);
  Consolidate(machine);
  std::vector<std::string> writingRows;
  for (const auto& [event, screen] : EventScreens()) writingRows.push_back(RowText(screen, 14));

  EXPECT_EQ(Bytes("CHECKHST.DAT"),
            BytesOf(history) + HistoryBytesOf(bills[1]) + HistoryBytesOf(bills[2]));
  ASSERT_GE(writingRows.size(), 2u);
  // The counter shows the position in the history file, not the count of moved bills: after 12
  // records, the first moved bill is record 13 and the second 14.
  EXPECT_EQ(writingRows[0], AtColumn12("Writing record#:  13"));
  EXPECT_EQ(writingRows[1], AtColumn12("Writing record#:  14"));
}

TEST_F(ConsolidationTest, SecondRunMovesNothingAndChangesNothing) {
  // The first run copies bill 1 to the history and keeps it as N, keeps bill 2 as P, drops bill 3,
  // moves bill 4 and keeps bill 5. That leaves codes N, P and X, which a second run has no reason
  // to touch.
  WriteFiles({NumberedBill(1, "Z", "*RENT"), NumberedBill(2, "p"), NumberedBill(3, "D"),
              NumberedBill(4, "Z"), NumberedBill(5, "X")});
  // Both runs from one session of the program, as the user chooses item 5 twice.
  CheckRunProgram program(machine.platform);
  program.OpenFiles();
  Type("1");
  RunConsolidationMenu(program);
  const DirectoryContents afterOneRun = FilesOf(machine);
  Type("1");
  RunConsolidationMenu(program);

  EXPECT_EQ(FilesOf(machine), afterOneRun);
  // Bill 1 would be a third history record here if it had kept its Z after the first run.
  EXPECT_EQ(ReadHistory().size(), 2u);
  EXPECT_EQ(ReadBills().size(), 3u);
}

TEST_F(ConsolidationTest, MenuScreenAndItsExitTouchNothing) {
  WriteFiles({NumberedBill(1, "Z")});
  const DirectoryContents before = FilesOf(machine);
  CheckRunProgram program(machine.platform);
  program.OpenFiles();
  Type("2");
  RunConsolidationMenu(program);

  const ScreenModel& menu = Waits().at(0);
  EXPECT_EQ(RowText(menu, 3), Centred("FILE CONSOLIDATION"));
  EXPECT_EQ(RowText(menu, 7), Centred("Duebook Vers. 5.04"));
  EXPECT_NE(RowText(menu, 11).find(" 1  Move paid checks to historical file"), std::string::npos);
  EXPECT_NE(RowText(menu, 12).find(" 2  Exit to MAIN MENU"), std::string::npos);
  EXPECT_EQ(RowText(menu, 24), Centred("Choose from one of the above items"));
  EXPECT_EQ(FilesOf(machine), before);
}

// The screens as they stand at each pause, for bills coded Z, P and D.
TEST_F(ConsolidationTest, ScreensOfThePassesAtEachPause) {
  WriteFiles({NumberedBill(1, "Z"), NumberedBill(2, "P"), NumberedBill(3, "D")});
  struct Frame {
    std::string row3, row12, row14, row24;
  };
  Consolidate(machine);
  std::vector<Frame> frames;
  for (const auto& [event, screen] : EventScreens()) {
    EXPECT_EQ(event, "pause 1000");
    frames.push_back(
        {RowText(screen, 3), RowText(screen, 12), RowText(screen, 14), RowText(screen, 24)});
  }

  const std::string title = Centred("FILE CONSOLIDATION");
  const std::string moving = Centred("Now moving paid checks to historical file...");
  const std::string updating = Centred("History file updated...now updating payables file...");
  auto reading = [](int n) { return AtColumn12("Reading record#:  " + std::to_string(n)); };
  const std::string writing1 = AtColumn12("Writing record#:  1");
  // Four pauses: one for the bill moved, one for the bill kept, and one after each pass. Bill 1
  // passes through the second pass without a pause, so its first reading is 2, and the writing
  // counter starts again at 1. Bill 3 is read in both passes but written in neither, hence reading
  // 3 beside writing 1.
  const std::vector<Frame> expected = {
      {title, reading(1), writing1, moving},    // after the history write of bill 1
      {title, reading(3), writing1, moving},    // after the first pass
      {title, reading(2), "", updating},        // after bill 2 is written, before its row 14
      {title, reading(3), writing1, updating},  // after the second pass
  };
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].row3, expected[i].row3) << i;
    EXPECT_EQ(frames[i].row12, expected[i].row12) << i;
    EXPECT_EQ(frames[i].row14, expected[i].row14) << i;
    EXPECT_EQ(frames[i].row24, expected[i].row24) << i;
  }
  // This title comes after the last pause, so it is read from the final screen and not from the
  // frames.
  EXPECT_EQ(RowText(machine.screen, 3), Centred("Payables file updated..."));
  EXPECT_EQ(RowText(machine.screen, 24), "");
}

TEST_F(ConsolidationTest, MenuItemFiveConsolidatesAndReturnsToTheProgramMenu) {
  const std::vector<PayableRecord> bills = {NumberedBill(1, "Z"), NumberedBill(2, "N")};
  WriteFiles(bills);
  // 5 opens the consolidation menu, 1 runs it, and 6 leaves the program menu so that Run returns.
  Type("516");
  EXPECT_TRUE(Run());

  EXPECT_EQ(Bytes("CHECKHST.DAT"), HistoryBytesOf(bills[0]));
  EXPECT_EQ(Bytes("PAY.DAT"), BytesOf({bills[1]}));
  // The last wait is the one that took the 6, so its screen shows where the consolidation returned
  // to.
  const ScreenModel& last = Waits().back();
  EXPECT_EQ(RowText(last, 7), Centred("P R I N T   C H E C K S"));
}

}  // namespace
}  // namespace duebook
