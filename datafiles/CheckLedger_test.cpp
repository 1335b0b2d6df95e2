#include "datafiles/CheckLedger.h"

#include <gtest/gtest.h>

#include <string>

#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/SampleRecords.h"

namespace duebook {
namespace {

// The ledger's record is laid out from the bill's bytes: each field where the bill keeps it,
// the record number right-aligned in its ten places, the event padded and no reason.
TEST(CheckLedgerTest, AnEntryTakesTheBillsFieldsFromItsBytes) {
  PayableRecord bill = SampleBill("X", "1234.56", "*ACME SUPPLY CO");
  bill.vendorNumber = "V0012";
  bill.invoiceNumber = "INV-77";
  bill.checkNumber = " 500";
  bill.datePaid = "04/30/90";
  struct Case {
    long recordNumber;
    std::string_view event;
    std::string recordField;
  };
  const Case cases[] = {
      {7, kPrintedEvent, "         7"},
      {1234567890, kSpoiledEvent, "1234567890"},
      {12345678901, kVoidedEvent, "1234567890"},  // cut at the field, as packing cuts it
  };
  for (const Case& c : cases) {
    std::string entries = "before";
    AppendLedgerEntry(entries, bill.Pack(), c.recordNumber, c.event);
    ASSERT_EQ(entries.size(), 6 + CheckLogRecord::kLength);
    ASSERT_TRUE(entries.starts_with("before"));
    const CheckLogRecord entry = CheckLogRecord::Unpack(entries.substr(6));
    EXPECT_EQ(entry.checkNumber, " 500  ");
    EXPECT_EQ(entry.date, "04/30/90  ");
    EXPECT_EQ(entry.payee, FitField("*ACME SUPPLY CO", 30));
    EXPECT_EQ(entry.amount, FitField("1234.56", 12));
    EXPECT_EQ(entry.vendorNumber, "V0012");
    EXPECT_EQ(entry.invoiceNumber, FitField("INV-77", 25));
    EXPECT_EQ(entry.recordNumber, c.recordField);
    EXPECT_EQ(entry.event, FitField(c.event, 8));
    EXPECT_EQ(entry.reason, std::string(40, ' '));
    // The record form is the same record.
    EXPECT_EQ(LedgerEntry(bill, c.recordNumber, c.event).Pack(), entries.substr(6));
  }
}

}  // namespace
}  // namespace duebook
