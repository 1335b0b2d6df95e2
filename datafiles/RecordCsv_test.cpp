#include "datafiles/RecordCsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "datafiles/Records.h"

namespace duebook {
namespace {

const std::string kBillHeader =
    "vendorNumber,dueDate,invoiceNumber,vendorName,address1,address2,city,state,zip,amountDue,"
    "accountNumber,paymentAmount,datePaid,remittance1,remittance2,remittance3,remittance4,"
    "payCode,checkNumber\r\n";

std::string Csv(CsvFile file, const std::string& bytes) {
  std::istringstream records(bytes);
  std::ostringstream csv;
  WriteRecordsAsCsv(file, records, csv);
  return csv.str();
}

// A bill of the awkward kinds: a comma and a quote in its text, a byte above 127, amounts
// typed with a thousands comma and with a minus, a code.
PayableRecord AwkwardBill() {
  PayableRecord bill;
  bill.vendorNumber = "V0012";
  bill.dueDate = "04/01/90";
  bill.invoiceNumber = "12\" PIPE";
  bill.vendorName = "SMITH, JONES & CAF\x82";
  bill.city = "Springfield";
  bill.amountDue = "1,250.00";
  bill.paymentAmount = "-12.5";
  bill.remittance1 = " indented \xC9\xCD\xBB";
  bill.payCode = "d";
  bill.checkNumber = " 500";
  return PayableRecord::Unpack(bill.Pack());
}

TEST(RecordCsvTest, BillsWithAwkwardBytes) {
  const std::string bytes = AwkwardBill().Pack() + std::string(PayableRecord::kLength, '\0') +
                            std::string(100, 'x');  // a partial record at the end
  EXPECT_EQ(Csv(CsvFile::kBills, bytes),
            kBillHeader +
                "V0012,04/01/90,\"12\"\" PIPE\",\"SMITH, JONES & CAFé\",,,Springfield,,,1.00,,"
                "-12.50,,\" indented ╔═╗\",,,,d,\" 500\"\r\n"
                ",,,,,,,,,0.00,,0.00,,,,,,,\r\n");
}

TEST(RecordCsvTest, HistoryHasTheBillsLayout) {
  HistoryRecord paid(AwkwardBill());
  paid.vendorName = "ACME";
  paid.amountDue = "75";
  paid.paymentAmount = "0.005";  // half a cent rounds up, as its check prints it
  paid.payCode = "Z";
  EXPECT_EQ(Csv(CsvFile::kHistory, paid.Pack()),
            kBillHeader +
                "V0012,04/01/90,\"12\"\" PIPE\",ACME,,,Springfield,,,75.00,,0.01,,"
                "\" indented ╔═╗\",,,,Z,\" 500\"\r\n");
}

TEST(RecordCsvTest, VendorsDeletedOnesIncluded) {
  VendorRecord vendor;
  vendor.vendorNumber = "V0001";
  vendor.vendorName = "DELETED \"OLD\", CO";
  vendor.telephone = "555-0100";
  vendor.accountNumber =
      "A\x9C"
      "1";
  EXPECT_EQ(Csv(CsvFile::kVendors, vendor.Pack() + std::string(VendorRecord::kLength, '\0')),
            "vendorNumber,vendorName,address1,address2,city,state,zip,telephone,accountNumber\r\n"
            "V0001,\"DELETED \"\"OLD\"\", CO\",,,,,,555-0100,A£1\r\n"
            ",,,,,,,,\r\n");
}

TEST(RecordCsvTest, AnEmptyFileGivesTheHeaderAlone) {
  EXPECT_EQ(Csv(CsvFile::kBills, ""), kBillHeader);
}

}  // namespace
}  // namespace duebook
