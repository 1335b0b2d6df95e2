/*
 * Checks the sort keys by comparing them as text, the way the sort relies on them. The date tests
 * cover the two recognised forms, the texts that must follow them and the common key length. The
 * record test builds two records that differ in date and check number, then shows which part
 * decides in each order.
 */
#include "histfile/HistorySortKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace duebook {
namespace {

TEST(DateOrderKeyTest, DatesOfBothFormsOrderByYearMonthAndDay) {
  // Each date before the next one.
  const char* const ascending[] = {"12/31/50",   "06-30-1989", "12-20-1989", "12/31/89",
                                   "01-05-1990", "01/06/90",   "01/02/00",   "12-31-2049"};
  // Neighbours are compared in pairs, which proves the whole sequence. It includes both edges of
  // the two-digit year: 50 is 1950 and 00 is 2000.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    SCOPED_TRACE(std::string(ascending[i]) + " before " + ascending[i + 1]);
    EXPECT_LT(DateOrderKey(ascending[i]), DateOrderKey(ascending[i + 1]));
  }
  EXPECT_EQ(DateOrderKey("03/15/90"), DateOrderKey("03-15-1990"));
}

TEST(DateOrderKeyTest, OtherTextsComeAfterTheDatesAsTheyAreStored) {
  const char* const others[] = {"",         "3/15/90",    "03.15.1990",
                                "03-15-90", "03/15/1990", "AB-CD-EFGH"};
  for (const char* other : others) {
    SCOPED_TRACE(other);
    // The latest four-digit year still comes first, since its key begins with 0 and these begin
    // with 1.
    EXPECT_GT(DateOrderKey(other), DateOrderKey("12-31-9999"));
    EXPECT_EQ(DateOrderKey(other).size(), DateOrderKey("01-05-1990").size());
  }
  EXPECT_LT(DateOrderKey("PAID"), DateOrderKey("UNPAID"));
}

// The key of the record as it stands on file.
std::string HistorySortKey(const HistoryRecord& record, HistorySort sort) {
  std::string key;
  HistorySortKey(sort).keyOf(record.Pack(), key);
  return key;
}

TEST(HistorySortKeyTest, TheSecondPartDecidesOnlyBetweenEqualFirstParts) {
  HistoryRecord early;
  early.vendorNumber = "V0012";
  early.vendorName = "ACME";
  early.datePaid = "12-20-1989";
  early.checkNumber = " 1002";
  HistoryRecord late = early;
  late.datePaid = "01-05-1990";
  late.checkNumber = " 1001";
  // Vendor numbers are equal here, so December 1989 against January 1990 decides. By date the same
  // holds, although the check numbers run the other way; by name the check numbers decide, 1002
  // after 1001.
  EXPECT_LT(HistorySortKey(early, HistorySort::kVendorDate),
            HistorySortKey(late, HistorySort::kVendorDate));
  EXPECT_LT(HistorySortKey(early, HistorySort::kDateCheck),
            HistorySortKey(late, HistorySort::kDateCheck));
  EXPECT_GT(HistorySortKey(early, HistorySort::kNameCheck),
            HistorySortKey(late, HistorySort::kNameCheck));
  // A shorter vendor number is padded, so the date still lines up behind it.
  late.vendorNumber = "V12";
  EXPECT_EQ(HistorySortKey(late, HistorySort::kVendorDate).substr(0, 5), "V12  ");
}

}  // namespace
}  // namespace duebook
