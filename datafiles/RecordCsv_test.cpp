#include "datafiles/RecordCsv.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "platform/Cp437.h"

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

// The value of a vendor's name as its row shows it, for names that end at each place of the
// field, fill it, or hold what the value must take care of at its very start or end.
TEST(RecordCsvTest, TextValuesAtTheEdgesOfTheirField) {
  struct Case {
    std::string name;  // cut or padded to the field's 30 bytes
    std::string value;
  };
  const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const Case cases[] = {
      {"", ""},
      {std::string(30, '\0'), ""},
      {std::string("ACME \0 \0\0", 10), "ACME"},
      {full, full},
      {full.substr(0, 29) + ",", "\"" + full.substr(0, 29) + ",\""},
      {full.substr(0, 29) + "\"", "\"" + full.substr(0, 29) + "\"\"\""},
      {full.substr(0, 29) + "\x82", full.substr(0, 29) + "é"},
      {"12345678\x01", "12345678☺"},
      {"1234567\x7F", "1234567⌂"},
      {std::string("\0ACME", 5), "\" ACME\""},
      {std::string("A\0B", 3), "A B"},
      {" ACME", "\" ACME\""},
      {"\xFF", "\u00A0"},
      {"\"", "\"\"\"\""},
  };
  for (const Case& c : cases) {
    VendorRecord vendor;
    vendor.vendorNumber = "V0001";
    vendor.vendorName = c.name;
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Csv(CsvFile::kVendors, vendor.Pack()),
              "vendorNumber,vendorName,address1,address2,city,state,zip,telephone,accountNumber\r\n"
              "V0001," +
                  c.value + ",,,,,,,\r\n");
  }
}

// Vendors of random bytes, any byte anywhere, with padding of random length: each row is what
// the plain reading of the rule gives, value by value.
TEST(RecordCsvTest, RandomRecordsGiveTheValuesOfTheRule) {
  const auto ruleValue = [](std::string_view stored) {
    const std::string utf8 = Cp437ToUtf8(Unpadded(stored));
    if (utf8.find_first_of(",\"") == std::string::npos && !utf8.starts_with(' ')) return utf8;
    std::string quoted = "\"";
    for (const char c : utf8) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
  };
  std::mt19937 random(29);
  const std::string often = " ,\"\0AZaz09\x7F\x80\xFF";
  for (int n = 0; n < 500; ++n) {
    std::string record;
    std::string row;
    for (const RecordField<VendorRecord>& field : VendorRecord::Fields()) {
      std::string stored;
      const std::size_t length = random() % (field.width + 1);
      for (std::size_t i = 0; i < field.width; ++i) {
        const auto pick = static_cast<unsigned>(random());
        stored += i >= length     ? (pick % 2 == 0 ? ' ' : '\0')
                  : pick % 3 == 0 ? static_cast<char>(pick >> 8)
                                  : often[(pick >> 8) % often.size()];
      }
      record += stored;
      row += (record.size() == field.width ? "" : ",") + ruleValue(stored);
    }
    const std::string csv = Csv(CsvFile::kVendors, record);
    ASSERT_EQ(csv.substr(csv.find("\r\n") + 2), row + "\r\n") << "vendor " << n;
  }
}

TEST(RecordCsvTest, AnEmptyFileGivesTheHeaderAlone) {
  EXPECT_EQ(Csv(CsvFile::kBills, ""), kBillHeader);
}

}  // namespace
}  // namespace duebook
