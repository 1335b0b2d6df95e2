#include <memory>
#include <string>
#include <vector>

#include "payadd/PayAddTestSupport.h"
#include "toolkit/testing/CrashedSessions.h"

namespace duebook {
namespace {

// A new vendor typed in full on the form, at an address unlike those of the vendors on file,
// so that a field taken from one of them shows.
const TypedFields kNewVendorBill = {{kVendorNameRow, "NEW VENDOR INC"},
                                    {kAddress1Row, "9 Side Road"},
                                    {kAddress2Row, "Unit B"},
                                    {kCityRow, "Dayton"},
                                    {kStateRow, "OH"},
                                    {kZipRow, "45402"},
                                    {kAmountDueRow, "80"},
                                    {kAccountNumberRow, "AC-99"}};

// The vendor file's record of that vendor.
VendorRecord NewVendor(const std::string& telephone) {
  VendorRecord vendor = SampleVendor("V0099", "NEW VENDOR INC", "AC-99");
  vendor.address1 = "9 Side Road";
  vendor.address2 = "Unit B";
  vendor.city = "Dayton";
  vendor.state = "OH";
  vendor.zip = "45402";
  vendor.telephone = telephone;
  return vendor;
}

struct AddVendorCase {
  std::string answer;
  bool added;
  friend void PrintTo(const AddVendorCase& c, std::ostream* os) { *os << c.answer; }
};

class AddVendorTest : public PayAddTest, public ::testing::WithParamInterface<AddVendorCase> {};

TEST_P(AddVendorTest, NewVendorReachesTheVendorFileOnlyAfterYes) {
  const AddVendorCase& c = GetParam();
  WriteTwoVendors();
  const std::string vendorBytes = Bytes("VEND.DAT");
  Type(kToAddCycle);
  Type("\r" + FormKeys("V0099", kNewVendorBill) + "Y");
  Type("x" + c.answer);  // other keys are ignored
  if (c.added) Type("555-0199 ext 12\r");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  const std::optional<ScreenModel> question = WaitShowing("Add VENDOR DATA to Vendor File(y/n)->");
  ASSERT_TRUE(question);
  EXPECT_EQ(TextAt(*question, 24, 3, 37), "Add VENDOR DATA to Vendor File(y/n)->");
  const std::string expected =
      c.added ? vendorBytes + NewVendor("555-0199 ext 12").Pack() : vendorBytes;
  EXPECT_EQ(Bytes("VEND.DAT"), expected);
  const std::vector<PayableRecord> bills = ReadBills();
  ASSERT_EQ(bills.size(), 1u);
  EXPECT_EQ(Trimmed(bills[0].vendorName), "NEW VENDOR INC");
}

INSTANTIATE_TEST_SUITE_P(YesOrNo, AddVendorTest,
                         ::testing::Values(AddVendorCase{"Y", true}, AddVendorCase{"y", true},
                                           AddVendorCase{"N", false}, AddVendorCase{"n", false}));

// A power loss anywhere takes an accepted bill and its new vendor whole or not at all, and
// neither once the program has gone on to its next screen: the telephone question after the
// bill, the question of another record after the vendor.
TEST(PayAddCrashTest, TheBillAndItsNewVendorAreWholeOrAbsentAndThereOnceTheNextScreenShows) {
  const SessionMaker make = [] {
    auto session = std::make_unique<ProgramSession>("payadd", RunPayAdd);
    session->Write(std::vector<PayableRecord>{SampleBill("P")});
    session->Write(std::vector<VendorRecord>{SampleVendor("V0012", "ACME SUPPLY CO", "A-12")});
    session->Type(std::string(kToAddCycle) + "\r" + FormKeys("V0099", kNewVendorBill) + "YY");
    session->Type("555-0199\rN");
    session->Type(kExit);
    return session;
  };
  ExpectEveryCrashLeavesNoneOrAllOfEachChange(
      make, {ChangeOf<PayableRecord>("VENDOR TELEPHONE#:"),
             ChangeOf<VendorRecord>("Add another record (y/n)->")});
}

TEST_F(PayAddTest, TelephoneLongerThanTheFieldIsAskedAgain) {
  Type(kToAddCycle);
  Type("\r" + FormKeys("V0099", kNewVendorBill) + "YY");
  Type("1234567890123456789012\r");  // 22 characters
  Type("123456789012345678901\r");   // 21 fit
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());

  const std::optional<ScreenModel> prompt = WaitShowing("VENDOR TELEPHONE#:");
  ASSERT_TRUE(prompt);
  // Typing starts behind the ">" at column 23; the "<" stands at column 43.
  EXPECT_EQ(TextAt(*prompt, 24, 3, 41),
            "VENDOR TELEPHONE#:" + std::string(2, ' ') + ">" + std::string(19, ' ') + "<");
  const std::optional<ScreenModel> tooLong = PauseShowing("Entry Too Long!");
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(TextAt(*tooLong, 24, 3, 15), "Entry Too Long!");
  EXPECT_TRUE(ShowsCentred(*tooLong, 3, "DATA ENTRY/EDIT SCREEN"));
  EXPECT_EQ(TextAt(*tooLong, 5, 28, 10), "          ");  // the form is gone

  const std::vector<VendorRecord> vendors = ReadVendors();
  ASSERT_EQ(vendors.size(), 1u);
  EXPECT_EQ(vendors[0].telephone, "123456789012345678901");
  EXPECT_EQ(ReadBills().size(), 1u);
}

// Earlier steps of the same run after which a vendor is taken from the vendor file.
class FoundVendorTest : public PayAddTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FoundVendorTest, FoundVendorIsNeverWrittenAgainEvenWhenRenamed) {
  WriteTwoVendors();
  const std::string vendorBytes = Bytes("VEND.DAT");
  Type(kToAddCycle);
  Type(GetParam());
  Type("V12\rY" + FormKeys("", {{kVendorNameRow, "ACME RENAMED"}}) + "Y");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());
  const std::string added = GetParam().empty() ? "" : NewVendor("555").Pack();
  EXPECT_EQ(Bytes("VEND.DAT"), vendorBytes + added);
  EXPECT_EQ(Trimmed(ReadBills().back().vendorName), "ACME RENAMED");
}

INSTANTIATE_TEST_SUITE_P(Earlier, FoundVendorTest,
                         ::testing::Values("",
                                           "\r" + FormKeys("V0099", kNewVendorBill) + "YY555\rY"));

// Earlier steps of the same run that leave a "found" behind, before a new vendor's bill.
struct StaleFoundCase {
  const char* name;
  std::string earlierKeys;
  std::size_t earlierBills;
  friend void PrintTo(const StaleFoundCase& c, std::ostream* os) { *os << c.name; }
};

class StaleFoundTest : public PayAddTest, public ::testing::WithParamInterface<StaleFoundCase> {};

TEST_P(StaleFoundTest, NewVendorIsStillOfferedToTheVendorFile) {
  const StaleFoundCase& c = GetParam();
  WriteTwoVendors();
  Type(kToAddCycle);
  Type(c.earlierKeys);
  Type("\r" + FormKeys("V0099", kNewVendorBill) + "Y");
  Type("Y555\r");
  Type("N");
  Type(kExit);
  EXPECT_TRUE(Run());
  const std::vector<VendorRecord> vendors = ReadVendors();
  ASSERT_EQ(vendors.size(), 3u);
  EXPECT_EQ(vendors[2].Pack(), NewVendor("555").Pack());
  EXPECT_EQ(ReadBills().size(), c.earlierBills + 1);
}

const std::string kFoundVendorsBill = "V12\rY" + FormKeys("") + "YY";

INSTANTIATE_TEST_SUITE_P(
    Earlier, StaleFoundTest,
    ::testing::Values(StaleFoundCase{"after a found vendor's bill", kFoundVendorsBill, 1},
                      StaleFoundCase{"after backing out of a found vendor's form", "V12\rY^", 0},
                      StaleFoundCase{"after a found vendor's bill and a number not in the file",
                                     kFoundVendorsBill + "V77\r", 1},
                      StaleFoundCase{"after a found vendor's bill and a rejected match",
                                     kFoundVendorsBill + "V5\rN", 1}));

}  // namespace
}  // namespace duebook
