/*
 * Checks the record layouts against tables of offsets and widths written out a second time here,
 * then the packing rules, the vendor and setting tests, and the typed files on a real directory.
 * ExpectLayout does the layout work: it checks its own table, packs a record whose fields hold
 * different letters, and unpacks it again. The file tests compare whole files byte for byte, so a
 * change outside the intended field shows as well. A deliberate change of a layout has to be made
 * both here and in the tables of the code under test.
 */
#include "datafiles/Records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

// Where a field lies in its record, as docs/record-formats.md gives it.
template <typename Record>
struct FieldPlace {
  // The member pointer lets one helper fill and compare the fields of different record types.
  std::string Record::*text;
  const char* name;
  std::size_t offset;
  std::size_t width;
};

// Every byte of a record, each field holding a text of its own letter at full width.
template <typename Record>
std::string DistinctFieldBytes(const std::vector<FieldPlace<Record>>& places, Record& record) {
  // Appending in table order gives the expected record without calling Pack. For a payable the
  // letters run from A to T, so two fields of equal width that change places, such as address1 (E)
  // and address2 (F), give different bytes.
  std::string bytes;
  char letter = 'A';
  for (const FieldPlace<Record>& place : places) {
    record.*place.text = std::string(place.width, letter);
    bytes += record.*place.text;
    ++letter;
  }
  return bytes;
}

// Packs a record whose fields all differ and checks each field at its offset and width, then
// that unpacking the bytes gives the same fields back.
template <typename Record>
void ExpectLayout(const std::vector<FieldPlace<Record>>& places) {
  // The table itself is checked first: the expected bytes are joined without regard to the
  // offsets, so they are right only if the places follow each other without a gap. ASSERT leaves
  // the function at the first bad place, since later comparisons would mean nothing.
  std::size_t next = 0;
  for (const FieldPlace<Record>& place : places) {
    ASSERT_EQ(place.offset, next) << place.name << ": the table leaves a gap";
    next += place.width;
  }
  ASSERT_EQ(next, Record::kLength);

  Record record;
  std::string expected = DistinctFieldBytes(places, record);
  std::string bytes = record.Pack();
  ASSERT_EQ(bytes.size(), Record::kLength);
  // Checking field by field names the one that moved; the comparison of the whole record after the
  // loop shows the full bytes.
  for (const FieldPlace<Record>& place : places) {
    EXPECT_EQ(bytes.substr(place.offset, place.width), record.*place.text) << place.name;
  }
  EXPECT_EQ(bytes, expected);

  // Pack and Unpack use the table differently, one by order and the other by offset, so the way
  // back is checked separately.
  Record unpacked = Record::Unpack(bytes);
  for (const FieldPlace<Record>& place : places) {
    EXPECT_EQ(unpacked.*place.text, record.*place.text) << place.name;
  }
}

using P = PayableRecord;
// The numbers are literals on purpose: taken from PayableRecord::Fields(), they would follow a
// mistake in that table and the test could not fail.
const std::vector<FieldPlace<P>> kPayablePlaces = {
    {&P::vendorNumber, "vendorNumber", 0, 5},
    {&P::dueDate, "dueDate", 5, 8},
    {&P::invoiceNumber, "invoiceNumber", 13, 25},
    {&P::vendorName, "vendorName", 38, 30},
    {&P::address1, "address1", 68, 30},
    {&P::address2, "address2", 98, 30},
    {&P::city, "city", 128, 22},
    {&P::state, "state", 150, 2},
    {&P::zip, "zip", 152, 10},
    {&P::amountDue, "amountDue", 162, 12},
    {&P::accountNumber, "accountNumber", 174, 30},
    {&P::paymentAmount, "paymentAmount", 204, 12},
    {&P::datePaid, "datePaid", 216, 10},
    {&P::remittance1, "remittance1", 226, 50},
    {&P::remittance2, "remittance2", 276, 50},
    {&P::remittance3, "remittance3", 326, 50},
    {&P::remittance4, "remittance4", 376, 50},
    {&P::reserved, "reserved", 426, 20},
    {&P::payCode, "payCode", 446, 1},
    {&P::checkNumber, "checkNumber", 447, 6},
};

using V = VendorRecord;
// Also drives the check of WidthOf, so each width here is tested twice.
const std::vector<FieldPlace<V>> kVendorPlaces = {
    {&V::vendorNumber, "vendorNumber", 0, 5},
    {&V::vendorName, "vendorName", 5, 30},
    {&V::address1, "address1", 35, 30},
    {&V::address2, "address2", 65, 30},
    {&V::city, "city", 95, 22},
    {&V::state, "state", 117, 2},
    {&V::zip, "zip", 119, 10},
    {&V::telephone, "telephone", 129, 21},
    {&V::accountNumber, "accountNumber", 150, 30},
};

using C = ConfigRecord;
// The 12 reserved bytes are listed like any other field, or the places would end at 106 and not at
// 118.
const std::vector<FieldPlace<C>> kConfigPlaces = {
    {&C::colourSetting, "colourSetting", 0, 3}, {&C::soundSetting, "soundSetting", 3, 3},
    {&C::addressLine1, "addressLine1", 6, 25},  {&C::addressLine2, "addressLine2", 31, 25},
    {&C::addressLine3, "addressLine3", 56, 25}, {&C::telephoneNumber, "telephoneNumber", 81, 25},
    {&C::reserved, "reserved", 106, 12},
};

using O = OptionRecord;
// The one unused byte is what brings the three bytes of the setting to the record's length of 4.
const std::vector<FieldPlace<O>> kOptionPlaces = {
    {&O::printSetting, "printSetting", 0, 3},
    {&O::unused, "unused", 3, 1},
};

using L = CheckLogRecord;
// The last place, 106 + 40, ends at 146, the length of a ledger record.
const std::vector<FieldPlace<L>> kCheckLogPlaces = {
    {&L::checkNumber, "checkNumber", 0, 6},     {&L::date, "date", 6, 10},
    {&L::payee, "payee", 16, 30},               {&L::amount, "amount", 46, 12},
    {&L::vendorNumber, "vendorNumber", 58, 5},  {&L::invoiceNumber, "invoiceNumber", 63, 25},
    {&L::recordNumber, "recordNumber", 88, 10}, {&L::event, "event", 98, 8},
    {&L::reason, "reason", 106, 40},
};

TEST(RecordLayoutTest, CheckLogFieldsLieAtTheirOffsets) {
  ExpectLayout(kCheckLogPlaces);
}
TEST(RecordLayoutTest, PayableFieldsLieAtTheirOffsets) {
  ExpectLayout(kPayablePlaces);
}
TEST(RecordLayoutTest, VendorFieldsLieAtTheirOffsets) {
  ExpectLayout(kVendorPlaces);
}
TEST(RecordLayoutTest, VendorFieldWidthsAreThoseOfTheLayout) {
  for (const FieldPlace<V>& place : kVendorPlaces) {
    EXPECT_EQ(VendorRecord::WidthOf(place.text), place.width) << place.name;
  }
  // A null member pointer matches no field, which is how the refusal is reached.
  EXPECT_THROW(VendorRecord::WidthOf(nullptr), std::invalid_argument);
}
TEST(RecordLayoutTest, ConfigFieldsLieAtTheirOffsets) {
  ExpectLayout(kConfigPlaces);
}
TEST(RecordLayoutTest, OptionFieldsLieAtTheirOffsets) {
  ExpectLayout(kOptionPlaces);
}

// HistoryRecord has its own Unpack but inherits Pack, so the round trip shows that the conversion
// from a payable loses no field.
TEST(RecordLayoutTest, HistoryRecordHasThePayableLayout) {
  PayableRecord payable;
  std::string bytes = DistinctFieldBytes(kPayablePlaces, payable);
  HistoryRecord history = HistoryRecord::Unpack(bytes);
  EXPECT_EQ(history.Pack(), bytes);
  EXPECT_EQ(history.vendorName, payable.vendorName);
  EXPECT_EQ(history.checkNumber, payable.checkNumber);
}

TEST(RecordPackTest, FieldsArePaddedWithBlanksOrCut) {
  PayableRecord payable;
  payable.vendorName = "ACME";
  payable.address1 = std::string(30, 'a') + "bcdef";  // 35 characters: the last 5 are lost
  // Five characters in a field of six: the leading blank is kept and one blank is added at the
  // end, giving " 1001 ".
  payable.checkNumber = " 1001";
  // The field is one byte wide, so the X is cut and must not run into the check number at 447.
  payable.payCode = "PX";
  std::string bytes = payable.Pack();
  EXPECT_EQ(bytes.substr(38, 30), "ACME" + std::string(26, ' '));
  EXPECT_EQ(bytes.substr(68, 30), std::string(30, 'a'));
  EXPECT_EQ(bytes.substr(98, 30), std::string(30, ' '));  // the next field is untouched
  EXPECT_EQ(bytes.substr(446, 1), "P");
  EXPECT_EQ(bytes.substr(447, 6), " 1001 ");

  PayableRecord readBack = PayableRecord::Unpack(bytes);
  EXPECT_EQ(readBack.vendorName, "ACME" + std::string(26, ' '));  // read at full width
}

TEST(RecordPackTest, AnEmptyPayableIsBlanksWithZeroReservedBytes) {
  // Fields never set are empty strings, which pack to blanks; only the reserved member starts out
  // as 20 zero bytes. The 7 blanks at the end are the pay code (1) and the check number (6).
  std::string bytes = PayableRecord{}.Pack();
  EXPECT_EQ(bytes.substr(0, 426), std::string(426, ' '));
  EXPECT_EQ(bytes.substr(426, 20), std::string(20, '\0'));
  EXPECT_EQ(bytes.substr(446), std::string(7, ' '));
}

TEST(RecordPackTest, UnpackThenPackGivesEveryByteBack) {
  // Every byte value, the reserved bytes included, survives a record's way through its fields.
  auto allBytes = [](std::size_t length) {
    std::string bytes(length, '\0');
    // Since 7 and 256 share no factor, 256 bytes in a row take 256 different values: they run 3,
    // 10, 17 up to 255 at i = 36, then 6 at i = 37. The 453 bytes of a payable thus hold every
    // value, while the shorter records hold distinct ones.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 256);
    return bytes;
  };
  std::string payable = allBytes(PayableRecord::kLength);
  std::string vendor = allBytes(VendorRecord::kLength);
  std::string config = allBytes(ConfigRecord::kLength);
  std::string option = allBytes(OptionRecord::kLength);
  EXPECT_EQ(PayableRecord::Unpack(payable).Pack(), payable);
  EXPECT_EQ(HistoryRecord::Unpack(payable).Pack(), payable);
  EXPECT_EQ(VendorRecord::Unpack(vendor).Pack(), vendor);
  EXPECT_EQ(ConfigRecord::Unpack(config).Pack(), config);
  EXPECT_EQ(OptionRecord::Unpack(option).Pack(), option);
}

TEST(RecordPackTest, AShortBufferReadsAsIfZeroBytesFollowed) {
  // A configuration record read with the length of its first six fields only.
  std::string bytes = "NO YES" + std::string(100, 'x');
  // The buffer has 6 + 100 = 106 bytes and ends exactly where the reserved field begins, so the
  // six fields before it are complete and only the reserved one is filled with zeros.
  ConfigRecord config = ConfigRecord::Unpack(bytes);
  EXPECT_EQ(config.soundSetting, "YES");
  EXPECT_EQ(config.telephoneNumber, std::string(25, 'x'));
  EXPECT_EQ(config.reserved, std::string(12, '\0'));
}

TEST(VendorRecordTest, DeletedOnlyWhenTheNameStartsWithUpperCaseDeleted) {
  struct Case {
    const char* name;
    bool deleted;
  };
  // The cases sit on the edges of the prefix test: the bare mark, the mark with text after it,
  // another letter case, a blank in front, one letter too few, and no name at all.
  const Case cases[] = {
      {"DELETED", true},   {"DELETED WIDGETS", true}, {"Deleted Widgets", false},
      {" DELETED", false}, {"DELETE", false},         {"", false},
  };
  for (const Case& c : cases) {
    VendorRecord vendor;
    vendor.vendorName = c.name;
    EXPECT_EQ(vendor.IsDeleted(), c.deleted) << "name '" << c.name << "'";
    // Packing pads the name to 30 characters, so this shows that the answer is the same for the
    // short text and for the full-width one read from a file.
    EXPECT_EQ(VendorRecord::Unpack(vendor.Pack()).IsDeleted(), c.deleted)
        << "name '" << c.name << "' read back";
  }
}

TEST(VendorRecordTest, LookupNumberSkipsTheFirstCharacter) {
  struct Case {
    const char* vendorNumber;
    double number;
  };
  // The first character is skipped whatever it is, even a digit, so "12345" gives 2345. Trailing
  // blanks do no harm, a sign counts, and text without a number gives 0.
  const Case cases[] = {
      {"V0012", 12}, {"v0012", 12}, {"X12", 12},  {"V12  ", 12}, {"12345", 2345},
      {"V", 0},      {"", 0},       {"VABCD", 0}, {"V-3", -3},
  };
  for (const Case& c : cases) {
    VendorRecord vendor;
    vendor.vendorNumber = c.vendorNumber;
    EXPECT_DOUBLE_EQ(vendor.LookupNumber(), c.number) << "vendor number '" << c.vendorNumber << "'";
  }
}

TEST(ConfigRecordTest, ASettingIsOnOnlyWhenItReadsYesExactly) {
  struct Case {
    const char* setting;
    bool on;
  };
  // Each text is three characters long, the width of the field, so padding cannot be what decides
  // the outcome.
  const Case cases[] = {{"YES", true}, {"yes", false}, {"NO ", false}, {"YE ", false}};
  for (const Case& c : cases) {
    ConfigRecord config;
    config.colourSetting = c.setting;
    config.soundSetting = c.setting;
    // The settings go through the record's bytes first, so the test sees them as a file would give
    // them back.
    ConfigRecord readBack = ConfigRecord::Unpack(config.Pack());
    EXPECT_EQ(readBack.ColourOn(), c.on) << c.setting;
    EXPECT_EQ(readBack.SoundOn(), c.on) << c.setting;
  }
}

class RecordFilesTest : public testing::Test {
 protected:
  // The directory must be declared before the file system, which takes its path; members are built
  // in this order and destroyed in reverse.
  TempDir dir;
  PosixFileSystem files{dir.Path()};
};

TEST_F(RecordFilesTest, EachRecordTypeOpensItsOwnFile) {
  PayablesFile payables(files);
  HistoryFile history(files);
  VendorFile vendors(files);
  ConfigFile config(files);
  OptionFile option(files);
  // On an empty file Append writes record 1, because it writes at the count plus one.
  payables.Append(PayableRecord{});
  history.Append(HistoryRecord{});
  vendors.Append(VendorRecord{});
  config.Write(1, ConfigRecord{});
  option.Write(1, OptionRecord{});
  // The sizes show two things at once: that each type went to its own file name and that the file
  // was opened with that type's length.
  EXPECT_EQ(dir.ReadFile("PAY.DAT").size(), 453u);
  EXPECT_EQ(dir.ReadFile("CHECKHST.DAT").size(), 453u);
  EXPECT_EQ(dir.ReadFile("VEND.DAT").size(), 180u);
  EXPECT_EQ(dir.ReadFile("CONFIG.DAT").size(), 118u);
  // The length is given because the text ends in a zero byte, which a plain string literal would
  // not carry into the string.
  EXPECT_EQ(dir.ReadFile("OPTION.DAT"), std::string("   \0", 4));
}

TEST_F(RecordFilesTest, ANewConfigFileReadsWithEverySettingOff) {
  ConfigFile configFile(files);
  EXPECT_EQ(configFile.Count(), 0);
  // Record 1 does not exist yet, and the read still succeeds: the fields come back at full width,
  // filled with zero bytes, which do not equal "YES".
  ConfigRecord config = configFile.Read(1);
  EXPECT_FALSE(config.ColourOn());
  EXPECT_FALSE(config.SoundOn());
  EXPECT_EQ(config.addressLine1.size(), 25u);
}

TEST_F(RecordFilesTest, ConfigurationOfAnEmptyFileIsBlankFields) {
  ConfigFile configFile(files);
  ConfigRecord config = ReadConfiguration(configFile);
  // Unlike the plain read in the test before, ReadConfiguration gives blanks for the 106 bytes of
  // the fields; only the reserved 12 are zero.
  EXPECT_EQ(config.Pack(), std::string(106, ' ') + std::string(12, '\0'));
  EXPECT_FALSE(config.ColourOn());

  ConfigRecord stored;
  stored.colourSetting = "YES";
  stored.reserved = "RESERVED1234";
  // With one record in the file the count is 1, so the second call must return the stored bytes
  // and not the blank default.
  configFile.Write(1, stored);
  EXPECT_EQ(ReadConfiguration(configFile).Pack(), stored.Pack());
}

TEST_F(RecordFilesTest, ARewriteKeepsTheReservedBytesOfThePayable) {
  PayableRecord first;
  first.vendorName = "First";
  PayableRecord second;
  second.vendorName = "Second";
  // An explicit length of 20 fills the field exactly, so packing neither pads nor cuts it. The
  // bytes are neither blanks nor zeros, so a rewrite that reset them would show.
  second.reserved = std::string("\x01\xff reserved by nobody", 20);
  dir.WriteFile("PAY.DAT", first.Pack() + second.Pack());
  std::string before = dir.ReadFile("PAY.DAT");

  PayablesFile payables(files);
  PayableRecord bill = payables.Read(2);
  bill.payCode = "P";
  payables.Write(2, bill);

  std::string after = dir.ReadFile("PAY.DAT");
  std::string expected = before;
  // Record 2 starts at byte 453 and its pay code lies 446 bytes further, so byte 899 is the only
  // one that may differ. Comparing the whole file also covers record 1.
  expected[453 + 446] = 'P';
  EXPECT_EQ(after, expected);
}

TEST_F(RecordFilesTest, ARewriteKeepsTheReservedBytesOfTheConfiguration) {
  // The text has 6 + 100 + 12 = 118 bytes. Its last part needs the explicit length, since a zero
  // byte in it would otherwise end the string early.
  std::string stored =
      "NO NO " + std::string(100, ' ') + std::string("\x7f\x00\x01 kept as is", 12);
  ASSERT_EQ(stored.size(), ConfigRecord::kLength);
  dir.WriteFile("CONFIG.DAT", stored);

  ConfigFile configFile(files);
  ConfigRecord config = configFile.Read(1);
  config.colourSetting = "YES";
  configFile.Write(1, config);

  // Only the first three bytes change, from "NO " to "YES"; the rest must match what was stored.
  EXPECT_EQ(dir.ReadFile("CONFIG.DAT"), "YES" + stored.substr(3));
}

TEST_F(RecordFilesTest, AppendOverwritesAPartialLastRecord) {
  VendorRecord kept;
  kept.vendorNumber = "V0001";
  // One whole vendor of 180 bytes and 19 bytes of a second: 199 bytes hold one whole record, so
  // the count is 1.
  dir.WriteFile("VEND.DAT", kept.Pack() + "V0002 half a vendor");
  VendorFile vendors(files);
  EXPECT_EQ(vendors.Count(), 1);

  VendorRecord added;
  added.vendorNumber = "V0003";
  // The new record goes to place 2, at byte 180, right over the partial one. Its 180 bytes cover
  // the 19 left there, so the file ends at 360 with no remains.
  vendors.Append(added);
  EXPECT_EQ(vendors.Count(), 2);
  EXPECT_EQ(dir.ReadFile("VEND.DAT"), kept.Pack() + added.Pack());
  EXPECT_EQ(vendors.Read(2).vendorNumber, "V0003");
}

}  // namespace
}  // namespace duebook
