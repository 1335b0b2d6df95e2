#include "datafiles/VendorFields.h"

#include <gtest/gtest.h>

#include "datafiles/testing/SampleRecords.h"

namespace duebook {
namespace {

TEST(VendorFieldsTest, AVendorIntoABillAndBackIsTheSameVendor) {
  const VendorRecord vendor = SampleVendor("V0044", "NORTHWIND TRADERS", "NW-1");
  PayableRecord bill = NumberedBill(3);
  const PayableRecord before = bill;
  CopyVendorIntoBill(vendor, bill);
  EXPECT_EQ(VendorOfBill(bill, vendor.telephone).Pack(), vendor.Pack());
  // What a bill holds of its own stays.
  EXPECT_EQ(bill.invoiceNumber, before.invoiceNumber);
  EXPECT_EQ(bill.amountDue, before.amountDue);
  EXPECT_EQ(bill.paymentAmount, before.paymentAmount);
  EXPECT_EQ(bill.reserved, before.reserved);
}

// Every field of the table has the same width in both records, so nothing is cut on the way.
TEST(VendorFieldsTest, FieldsTravelAtFullWidth) {
  VendorRecord vendor;
  for (const auto& [billField, vendorField] : kVendorFieldsOfABill)
    vendor.*vendorField = std::string(40, '#');
  vendor = VendorRecord::Unpack(vendor.Pack());
  PayableRecord bill;
  CopyVendorIntoBill(vendor, bill);
  EXPECT_EQ(PayableRecord::Unpack(bill.Pack()).vendorName, vendor.vendorName);
  EXPECT_EQ(PayableRecord::Unpack(bill.Pack()).accountNumber, vendor.accountNumber);
  EXPECT_EQ(VendorOfBill(PayableRecord::Unpack(bill.Pack()), "").zip, vendor.zip);
}

}  // namespace
}  // namespace duebook
