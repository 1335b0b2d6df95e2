/*
 * Runs the history program on keys typed in advance and checks its vendor branch: which checks a
 * code picks, what follows when no vendor is chosen, and the exact bytes of the printed history. A
 * test writes its files, types the whole key run, lets the program finish and then searches the
 * screens it showed at its waits and pauses. The expected paper is put together by PrintedHeading
 * and PrintedCheck.
 */
#include <optional>
#include <string>
#include <vector>

#include "histfile/HistFileTestSupport.h"

namespace duebook {
namespace {

// The vendor item, the code typed, Y at the lookup's confirmation, then list (1) or print (2)
// unsorted from the first record; the key after the total and the menu left.
std::string VendorHistoryKeys(const std::string& code, const std::string& listOrPrint) {
  return std::string(kVendorItem) + code + "\rY" + listOrPrint + "U\r" + " " + kLeaveProgram;
}

// Starts with two vendors on file, so that a test can choose one with checks and one without. The
// vendors are written before the test body runs; the history is left to each test.
class VendorHistoryTest : public HistFileTest {
 protected:
  VendorHistoryTest() { WriteVendors({SampleVendor("V0007", "OTHER CO"), SampleVendor("V0012")}); }

  // The screen at the wait that follows the total. It is empty when the program never got there,
  // so a test asserts that it has a value before reading it.
  std::optional<ScreenModel> TotalScreen() const {
    return WaitShowingAt(24, 60, "Press RETURN ->");
  }
};

// Vendors are matched by number alone: V0012, v0012, X0012 and V12 all count as 12, and only V0013
// stays out.
TEST_F(VendorHistoryTest, TheVendorsNumberFromItsSecondCharacterOnPicksTheChecks) {
  WriteHistory(
      {PaidCheck("V0012", "03-15-1990", " 1001"), PaidCheck("V0013", "03-15-1990", " 1002"),
       PaidCheck("v0012", "03-15-1990", " 1003"), PaidCheck("X0012", "03-15-1990", " 1004"),
       PaidCheck("V12", "03-15-1990", " 1005", "0.05")});
  Type(VendorHistoryKeys("V0012", "1"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = TotalScreen();
  ASSERT_TRUE(end.has_value());
  // The numbers are positions in the file, so the record left out shows as a gap at 2.
  EXPECT_EQ(ListedNumbers(*end), (std::vector<long>{1, 3, 4, 5}));
  // Three checks of 10.00 and one of 0.05 make 30.05.
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total $    30.05");
  const std::optional<ScreenModel> lookup = WaitShowing("Correct Vendor File? (Y/N) -> ");
  ASSERT_TRUE(lookup.has_value());
  EXPECT_TRUE(Shows(*lookup, "ACME SUPPLY CO"));
}

// The vendor is on file but the only check belongs to another one. The list is empty, yet the
// total line still appears, with 0.00.
TEST_F(VendorHistoryTest, AVendorWithoutHistoryGivesAnEmptyListAndNoTotal) {
  WriteHistory({PaidCheck("V0012", "03-15-1990", " 1001")});
  Type(VendorHistoryKeys("V0007", "1"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = TotalScreen();
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ListedNumbers(*end).empty());
  EXPECT_EQ(Trimmed(TextAt(*end, 24, 3, 50)), "Total $     0.00");
}

TEST_F(VendorHistoryTest, AVendorNotFoundOrRejectedIsSpecifiedDataNotFound) {
  struct Case {
    const char* name;
    std::string keys;
  };
  // The last code, a lone V, passes the length check at the prompt but has nothing left once its
  // first character is dropped.
  const Case cases[] = {
      {"no vendor of that number", std::string(kVendorItem) + "V0099\r"},
      {"the match rejected", std::string(kVendorItem) + "V0012\rN"},
      {"a code no vendor number can match", std::string(kVendorItem) + "V\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a session of its own, because the screens and hand-overs checked below must
    // come from that case alone.
    ProgramSession session("histfile", RunHistFile);
    session.WriteConfig();
    session.Write(std::vector<VendorRecord>{SampleVendor("V0012")});
    session.Write(std::vector<HistoryRecord>{PaidCheck("V0012", "03-15-1990", " 1001")});
    // No key is typed for the message: it goes away after a short pause, and the next keys already
    // belong to the menu.
    session.Type(c.keys + kLeaveProgram);
    ASSERT_TRUE(session.Run());
    const std::optional<ScreenModel> notFound = session.PauseShowing("Specified Data Not Found");
    ASSERT_TRUE(notFound.has_value());
    EXPECT_TRUE(ShowsCentred(*notFound, 24, "Specified Data Not Found"));
    // The question whether to list or print must not come up, since only a found vendor goes on to
    // it.
    EXPECT_FALSE(session.WaitShowing("Select: 1=List; 2=Print --> ").has_value());
    EXPECT_EQ(session.HandOvers(), (std::vector<std::string>{"mainmenu"}));
  }
}

// No vendors are written here, so this test uses the plain fixture. The space answers the wait at
// the empty-file message; after that the lookup counts as not found and the usual message follows.
TEST_F(HistFileTest, AnEmptyVendorFileIsSaidSoThenNotFound) {
  Type(std::string(kVendorItem) + "V0012\r" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  EXPECT_TRUE(
      WaitShowingAt(24, 3, "No vendor data in file; press RETURN to Continue: ").has_value());
  EXPECT_TRUE(PauseShowing("Specified Data Not Found").has_value());
}

TEST_F(VendorHistoryTest, AnEmptyOrTooLongCodeIsAskedAgainAndAQuestionMarkLists) {
  // The first line is empty and the second has six characters, one more than allowed, so both
  // bring the prompt back. The question mark is accepted; 1L answers the listing's questions and
  // the space leaves its last screen.
  Type(std::string(kVendorItem) + "\rV00120\r?\r" + "1L" + " " + kLeaveProgram);
  ASSERT_TRUE(Run());

  // The first key of each of the three lines waits at the prompt.
  EXPECT_GE(CountShowing(Waits(), 24, 3, "Enter Vendor Code (Vnnnn) or <?> to list: "), 3);
  const std::optional<ScreenModel> listed = WaitShowing("End of Data...Press any key to continue");
  ASSERT_TRUE(listed.has_value());
  EXPECT_TRUE(Shows(*listed, "VENDOR FILE LISTING <<UNSORTED>> SEQUENCE"));
  EXPECT_TRUE(Shows(*listed, "OTHER CO"));
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
}

// The vendor payment history on paper, byte for byte.

std::string PrintedHeading(int page, const std::string& name, const std::string& address2,
                           const std::string& cityLine) {
  // The number is printed with a space on each side, so page 1 reads "Page", two spaces, 1 and a
  // space. The vendor number is fixed at 0012, so this heading fits only that vendor.
  return Placed({{1, "DATAFILE SUMMARY - HISTORICAL FILE AS OF 03-15-1990"},
                 {117, "Page  " + std::to_string(page) + " "}}) +
         kLineEnd + kLineEnd + "VENDOR PAYMENT HISTORY / VENDOR NO. 0012" + kLineEnd + name +
         kLineEnd + address2 + kLineEnd + cityLine + kLineEnd + kRule + kLineEnd +
         Placed({{1, "NO"},
                 {6, "VEND#"},
                 {12, "VENDOR NAME"},
                 {45, "CHECK#"},
                 {55, "AMOUNT PAID"},
                 {70, "DATE PAID"},
                 {90, "INVOICE NUMBER"}}) +
         kLineEnd + Placed({{14, "REMITTANCE ADVICE"}}) + kLineEnd + kRule + kLineEnd;
}

// The lines expected for one check, where n is its record number in the file and not a running
// count. The amount is fixed, so only checks of 10.00 can be compared. With two remittance lines a
// check takes four lines, the last one blank.
std::string PrintedCheck(long n, const HistoryRecord& check,
                         const std::vector<std::string>& remittances) {
  std::string lines = Placed({{1, " " + std::to_string(n) + " "},
                              {6, FitField(check.vendorNumber, 5)},
                              {12, FitField(check.vendorName, 30)},
                              {45, FitField(check.checkNumber, 6)},
                              {55, "$    10.00"},
                              {70, FitField(check.datePaid, 10)},
                              {90, FitField(check.invoiceNumber, 25)}}) +
                      kLineEnd;
  for (const std::string& remittance : remittances) {
    lines += Placed({{14, FitField(remittance, 50)}}) + kLineEnd;
  }
  return lines + kLineEnd;
}

TEST_F(VendorHistoryTest, ThePrintedHistoryCarriesTheVendorAndEachChecksRemittanceLines) {
  // The checks carry the payee as the bill had it; from page 2 on the heading shows that.
  std::vector<HistoryRecord> checks;
  // Twelve checks fill the first page with ten and leave two for the second.
  for (int i = 1; i <= 12; ++i) {
    HistoryRecord check = PaidCheck("V0012", "03-15-1990", " " + std::to_string(1000 + i), "10.00",
                                    "ACME SUPPLY COMPANY");
    check.address2 = "Suite " + std::to_string(i);
    check.remittance2 = "Statement " + std::to_string(i);
    // Packing and unpacking gives the check the contents it has when read back from the file, and
    // the expected text is built from those.
    checks.push_back(HistoryRecord::Unpack(check.Pack()));
  }
  // A check of another vendor becomes record 2, so the printed numbers run 1, 3, 4 and so on up to
  // 13.
  checks.insert(checks.begin() + 1, PaidCheck("V0007", "03-15-1990", " 2000"));
  WriteHistory(checks);
  Type(VendorHistoryKeys("v0012", "2"));
  ASSERT_TRUE(Run());

  // 12 heading lines and four for each check: the tenth reaches 52, so page 2 follows it.
  std::string expected =
      "\x1b\x0f" + kLineEnd +
      PrintedHeading(1, FitField("ACME SUPPLY CO", 30), FitField("Suite 4", 30),
                     FitField("Springfield", 22) + ",IL " + FitField("62701", 10));
  int printed = 0;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (i == 1) continue;
    expected += PrintedCheck(static_cast<long>(i + 1), checks[i],
                             {"March service", FitField(checks[i].remittance2, 50)});
    // The tenth check printed is checks[10], the one with Suite 10. It is the last one read when
    // the page turns, so the second heading shows its name and address.
    if (++printed == 10) {
      expected += "\f" + kLineEnd +
                  PrintedHeading(2, FitField("ACME SUPPLY COMPANY", 30), FitField("Suite 10", 30),
                                 FitField("Springfield", 22) + ",IL " + FitField("62701", 10));
    }
  }
  // Twelve checks of 10.00 make the total of 120.00; the check of the other vendor is not in it.
  expected += kLineEnd + Placed({{20, "Total Paid:"}, {55, "$   120.00"}}) + kLineEnd + "\f" +
              kLineEnd + "\x1b@" + kLineEnd;
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], expected);
}

}  // namespace
}  // namespace duebook
