/*
 * Draws a vendor record with VendorDisplay on a headless screen and reads the cells back to check
 * text, positions, colours and border. Each test builds a VendorLookupState from one program's
 * preset, puts a vendor in it and calls VendorDisplay on the fixture's console; screen refers to
 * that same machine, so it shows the result at once. The preset decides the layout: with a file
 * number line the nine fields start at row 9, without one at row 6.
 */
#include "toolkit/VendorDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFilePresets.h"
#include "payadd/PayAddPresets.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ScreenReading.h"
#include "toolkit/Console.h"
#include "toolkit/ScreenText.h"
#include "vendfile/VendFilePresets.h"

namespace duebook {
namespace {

// Every field filled, at full width as read from the file.
VendorRecord Widgets() {
  // The Pack and Unpack round trip gives the fields their file width, and ExpectFieldsFrom
  // compares as many columns as the value is long.
  return VendorRecord::Unpack(SampleVendor("V0012", "Acme Widgets", "AC-991").Pack());
}

struct FieldLine {
  std::string label;
  std::string value;  // as the record holds it, full width
};

// The nine fields in screen order, the account number second.
std::vector<FieldLine> ExpectedFields(const VendorRecord& v) {
  return {{"Vend#:", v.vendorNumber}, {"Acct#:", v.accountNumber},
          {"Vendor:", v.vendorName},  {"Addr#1:", v.address1},
          {"Addr#2:", v.address2},    {"City:", v.city},
          {"State:", v.state},        {"Zip:", v.zip},
          {"Tel#:", v.telephone}};
}

class VendorDisplayTest : public ::testing::Test {
 protected:
  // Must stay the first member: console and screen are initialised from it, in declaration order.
  HeadlessPlatform machine;
  Console console{machine.platform, ProgramSettingsFor(Program::kVendFile)};
  const ScreenModel& screen = machine.screen;

  // Labels are padded to nine columns from column 3, so values start at column 12; "Zip:" gets
  // five spaces. A label longer than nine would wrap the unsigned subtraction.
  void ExpectFieldsFrom(int firstRow, const VendorRecord& vendor) {
    int row = firstRow;
    for (const FieldLine& field : ExpectedFields(vendor)) {
      EXPECT_EQ(TextAt(screen, row, 3, 9), field.label + std::string(9 - field.label.size(), ' '))
          << "row " << row;
      EXPECT_EQ(TextAt(screen, row, 12, static_cast<int>(field.value.size())), field.value)
          << "row " << row;
      ++row;
    }
  }
};

TEST_F(VendorDisplayTest, FileNumberLayoutOfTheVendorAndHistoryPrograms) {
  for (const VendorLookupSettings* version : {&kVendfileLookup, &kHistfileLookup}) {
    VendorLookupState state(*version);
    state.vendor = Widgets();
    state.foundRecord = 12;
    EXPECT_TRUE(VendorDisplay(console, true, state));

    EXPECT_EQ(TextAt(screen, 2, 21, 38), kBanner);
    EXPECT_EQ(TextAt(screen, 3, 28, 24), "VENDOR FILE DATA DISPLAY");
    EXPECT_EQ(TextAt(screen, 4, 1, 2), "╠═");
    EXPECT_EQ(TextAt(screen, 5, 3, 13), "FILE#:   12  ");
    EXPECT_EQ(TextAt(screen, 8, 3, 22), "FIELD    EXISTING DATA");
    ExpectFieldsFrom(9, state.vendor);
    // The nine fields fill rows 9 to 17, so row 18 is the first that must be blank.
    EXPECT_EQ(TextAt(screen, 18, 2, 77), std::string(77, ' '));
  }
}

TEST_F(VendorDisplayTest, PayablesEntryLayoutHasNoFileNumber) {
  VendorLookupState state(kPayaddLookup);
  state.vendor = Widgets();
  // Set although it must not appear, so that the missing FILE# line is due to the preset and not
  // to an unset number.
  state.foundRecord = 12;
  state.displayOnly = true;
  EXPECT_FALSE(VendorDisplay(console, true, state));

  EXPECT_EQ(TextAt(screen, 3, 28, 24), "VENDOR FILE DATA DISPLAY");
  EXPECT_EQ(TextAt(screen, 5, 3, 22), "FIELD    EXISTING DATA");
  ExpectFieldsFrom(6, state.vendor);
  // Fields from row 6 end at row 14; everything below must be empty.
  for (int row = 15; row <= 22; ++row) {
    EXPECT_EQ(TextAt(screen, row, 2, 77), std::string(77, ' ')) << "row " << row;
  }
  EXPECT_EQ(screen.RowText(5).find("FILE#"), std::string::npos);
}

TEST_F(VendorDisplayTest, ColoursOfEachVersion) {
  struct Case {
    const VendorLookupSettings* version;
    bool colourOn;
    std::pair<int, int> colours;
    int border;
  };
  // Before the display: green on black with border 5. Without colour the screen keeps them;
  // the history and payables versions leave the border as it is.
  for (const Case& c :
       {Case{&kVendfileLookup, true, {4, 7}, 7}, Case{&kHistfileLookup, true, {7, 1}, 5},
        Case{&kPayaddLookup, true, {7, 1}, 5}, Case{&kVendfileLookup, false, {2, 0}, 5}}) {
    // The cases share one console, so each starts from the same colours; otherwise border 7 from
    // the first case would still stand in the second, which expects 5.
    SetColours(console, 2, 0, 5);
    VendorLookupState state(*c.version);
    state.vendor = Widgets();
    VendorDisplay(console, c.colourOn, state);
    EXPECT_TRUE(RowHasColours(screen, 1, 1, 80, c.colours));
    EXPECT_EQ(ColoursAt(screen, 9, 12), c.colours);
    EXPECT_EQ(screen.Border(), c.border);
  }
}

TEST_F(VendorDisplayTest, TextLongerThanItsFieldIsCutAtTheFieldWidth) {
  // A change typed on the vendor file program's change screen is not checked for length.
  VendorLookupState state(kVendfileLookup);
  state.vendor = Widgets();
  state.vendor.address1 = std::string(30, 'a') + "bcdef";
  VendorDisplay(console, false, state);
  // Address 1 is the fourth field, on row 12. Of its 35 characters 30 fit, and the 31st column
  // read must be blank.
  EXPECT_EQ(TextAt(screen, 12, 12, 31), std::string(30, 'a') + " ");
}

}  // namespace
}  // namespace duebook
