/*
 * Drives the vendor prompt of the add cycle down each of its paths: a vendor found, a refused
 * code, a miss, an empty vendor file, an overlong line and the listing. Each test writes its data
 * files first, types all its keys ahead and then runs the program, and afterwards looks up
 * recorded screens by their text. Tests whose keys stop at the prompt expect Run() to be false and
 * find that prompt on the final screen.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "payadd/PayAddTestSupport.h"

namespace duebook {
namespace {

TEST_F(PayAddTest, LowerCaseCodeLooksTheVendorUpAndFillsTheForm) {
  WriteTwoVendors();
  const std::string vendorBytes = Bytes("VEND.DAT");
  Type(kToAddCycle);
  // In order: the code in lower case, Y to confirm the match, an empty key field that keeps V0012,
  // 40 as the amount due with Enter for the other fields, and Y to accept the data. The N below
  // then ends the add cycles, so that kExit reaches the menu.
  Type("v12\rY" + FormKeys("", {{kAmountDueRow, "40"}}) + "Y");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  const std::optional<ScreenModel> confirmation = WaitShowing("Correct Vendor File? (Y/N) -> ");
  ASSERT_TRUE(confirmation);
  EXPECT_TRUE(Shows(*confirmation, "ACME SUPPLY CO"));
  const std::optional<ScreenModel> form = WaitShowing("Above Data OK (y/n)? ->");
  ASSERT_TRUE(form);
  EXPECT_EQ(TextAt(*form, 4, 28, 5), "V0012");
  EXPECT_EQ(TextAt(*form, 7, 28, 14), "ACME SUPPLY CO");
  EXPECT_EQ(TextAt(*form, 10, 28, 11), "Springfield");

  // V0012 was written second, hence index 1. It is read back from the file so that its fields are
  // compared as stored.
  const VendorRecord acme = ReadVendors().at(1);
  const std::vector<PayableRecord> bills = ReadBills();
  ASSERT_EQ(bills.size(), 1u);
  const PayableRecord& bill = bills[0];
  EXPECT_EQ(bill.vendorNumber, acme.vendorNumber);
  EXPECT_EQ(bill.vendorName, acme.vendorName);
  EXPECT_EQ(bill.address1, acme.address1);
  EXPECT_EQ(bill.address2, acme.address2);
  EXPECT_EQ(bill.city, acme.city);
  EXPECT_EQ(bill.state, acme.state);
  EXPECT_EQ(bill.zip, acme.zip);
  EXPECT_EQ(bill.accountNumber, acme.accountNumber);
  // Only the amount due was typed; the payment amount was kept with Enter and came out as the same
  // 40.
  EXPECT_EQ(Trimmed(bill.paymentAmount), "40");
  // A vendor taken from the file is not offered to be added again.
  EXPECT_FALSE(WaitShowing("Add VENDOR DATA"));
  EXPECT_EQ(Bytes("VEND.DAT"), vendorBytes);
}

class RefusedCodeTest : public PayAddTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedCodeTest, CodeNotStartingWithVIsRefusedAndTheCycleStartsAgain) {
  WriteTwoVendors();
  WriteConfig("NO ", "YES");
  Type(kToAddCycle);
  Type(GetParam() + "\r");
  EXPECT_FALSE(Run());
  const std::optional<ScreenModel> refused =
      PauseShowing("Please enter Vendor# using this format: [Vnnnn]");
  ASSERT_TRUE(refused);
  EXPECT_TRUE(ShowsCentred(*refused, 24, "Please enter Vendor# using this format: [Vnnnn]"));
  // The error tone with its own pause, then two short pauses.
  const std::vector<std::string> cue = {"tone 200 10", "tone 100 10", "pause 1000", "pause 1000",
                                        "pause 1000"};
  const std::vector<std::string>& events = machine.events.Events();
  EXPECT_NE(std::search(events.begin(), events.end(), cue.begin(), cue.end()), events.end());
  EXPECT_TRUE(ShowsVendorPrompt(machine.screen)) << machine.screen.Text();
  EXPECT_EQ(Bytes("PAY.DAT"), "");
}

// Only the first character decides: digits alone lack the V, and the blank in front of V12 is not
// trimmed away, so that code is refused as well.
INSTANTIATE_TEST_SUITE_P(Codes, RefusedCodeTest, ::testing::Values("12", "X0012", " V12", "^"));

struct MissCase {
  const char* name;
  std::string keys;
  // GoogleTest finds this function through the parameter's type and prints the case by its name in
  // test output, where it would otherwise show the raw bytes of the struct.
  friend void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }
};

class VendorMissTest : public PayAddTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(VendorMissTest, CycleStartsAgainWithoutWriting) {
  WriteTwoVendors();
  const std::string vendorBytes = Bytes("VEND.DAT");
  Type(kToAddCycle);
  Type(GetParam().keys);
  EXPECT_FALSE(Run());
  const std::optional<ScreenModel> notFound = PauseShowing("Vendor data not found");
  ASSERT_TRUE(notFound);
  EXPECT_TRUE(ShowsCentred(*notFound, 12, "Vendor data not found"));
  EXPECT_TRUE(ShowsVendorPrompt(machine.screen)) << machine.screen.Text();
  EXPECT_EQ(Bytes("PAY.DAT"), "");
  EXPECT_EQ(Bytes("VEND.DAT"), vendorBytes);
}

// All three codes start with V and so get past the format check to the lookup. The first finds
// V0012 and has it turned down at the confirmation; the other two match neither 5 nor 12.
INSTANTIATE_TEST_SUITE_P(Misses, VendorMissTest,
                         ::testing::Values(MissCase{"match rejected", "V12\rN"},
                                           MissCase{"number not in the file", "V77\r"},
                                           MissCase{"no number at all", "V\r"}));

TEST_F(PayAddTest, EmptyVendorFileOpensTheFormForANewVendor) {
  Type(kToAddCycle);
  Type("V12\r");
  Type("\r");  // the empty-file notice
  Type(FormKeys("V0099", {{kVendorNameRow, "FIRST VENDOR"}}) + "Y");
  // Y agrees to add the new vendor to the vendor file, and the rest of the line is its telephone
  // number.
  Type("Y555-0199\r");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());
  const std::optional<ScreenModel> notice =
      WaitShowing("No vendor data in file; press RETURN TO Continue: ");
  ASSERT_TRUE(notice);
  EXPECT_EQ(TextAt(*notice, 24, 3, 50), "No vendor data in file; press RETURN TO Continue: ");
  const std::optional<ScreenModel> form = WaitShowing("DATA ENTRY/EDIT SCREEN");
  ASSERT_TRUE(form);
  EXPECT_EQ(TextAt(*form, 4, 17, 9), "<- ENTER ");
  // The V12 typed at the prompt has not reached the form: the key field is blank and waits for an
  // entry.
  EXPECT_EQ(TextAt(*form, 4, 28, 5), "     ");
  const std::vector<VendorRecord> vendors = ReadVendors();
  ASSERT_EQ(vendors.size(), 1u);
  EXPECT_EQ(Trimmed(vendors[0].vendorName), "FIRST VENDOR");
  EXPECT_EQ(ReadBills().size(), 1u);
}

TEST_F(PayAddTest, ASixtyCharacterLineAtTheVendorPromptLeavesTheFrameWhole) {
  Type(kToAddCycle);
  // V and 59 digits make the sixty characters. No vendors were written, so the lookup ends in the
  // empty-file notice whatever the number is.
  Type("V" + std::string(59, '2') + "\r");
  EXPECT_FALSE(Run());
  ASSERT_TRUE(WaitShowing("No vendor data in file; press RETURN TO Continue: "));
  for (const ScreenModel& screen : Waits()) {
    // Row 22 is a plain row of the frame: row 24 must end as it does.
    EXPECT_EQ(TextAt(screen, 24, 79, 2), TextAt(screen, 22, 79, 2)) << screen.Text();
  }
}

struct ListingCase {
  std::string choice;
  std::string sequence;
  std::string firstListed;  // the vendor name on the list's first line
  friend void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.choice; }
};

class ListingTest : public PayAddTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingTest, QuestionMarkListsTheVendorsAndStartsTheCycleAgain) {
  const ListingCase& c = GetParam();
  WriteTwoVendors();
  Type(kToAddCycle);
  Type("?\r");
  Type("x" + c.choice);  // other keys are ignored
  Type("\r");            // after the listing's last page
  EXPECT_FALSE(Run());
  const std::optional<ScreenModel> select = WaitShowing("Select: [A]lpha or [N]umeric Listing:");
  ASSERT_TRUE(select);
  EXPECT_EQ(TextAt(*select, 24, 3, 37), "Select: [A]lpha or [N]umeric Listing:");
  const std::optional<ScreenModel> listed =
      WaitShowing("End of Data...Press RETURN TO Continue --> ");
  ASSERT_TRUE(listed);
  EXPECT_TRUE(Shows(*listed, "<<" + c.sequence + ">> SEQUENCE"));
  // Row 7 holds the first vendor listed. By name ACME comes before BETA, by number 5 comes before
  // 12, so the two orders start with different vendors; the expected names are filled to the 14
  // columns read.
  EXPECT_EQ(TextAt(*listed, 7, 20, 14), c.firstListed);
  EXPECT_TRUE(ShowsVendorPrompt(machine.screen)) << machine.screen.Text();
}

INSTANTIATE_TEST_SUITE_P(Orders, ListingTest,
                         ::testing::Values(ListingCase{"a", "ALPHA", "ACME SUPPLY CO"},
                                           ListingCase{"N", "NUMERIC", "BETA WIDGETS  "}));

}  // namespace
}  // namespace duebook
