/*
 * Checks the payables field tables of payadd, payedit and histfile by driving a real form with
 * scripted keys. Each test builds a session from a program's settings and field table, queues the
 * keys, then either runs the whole form or asks single fields. It then compares the field values
 * and the screen, as left at the end or as it stood when a key was awaited. Keys must be queued
 * before the call that reads them.
 */
#include "toolkit/PayablesForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datafiles/testing/SampleRecords.h"
#include "histfile/HistFilePresets.h"
#include "payadd/PayAddPresets.h"
#include "payedit/PayEditPresets.h"
#include "toolkit/testing/FormSession.h"

namespace duebook {
namespace {

// A bill as read from its file: every field filled and at full width, the amount due not the
// payment amount, the reserved bytes not zero.
PayableRecord StoredBill() {
  // The payment of 25 and the amount due of 40 differ on purpose, so a test can tell which of the
  // two a field shows or stores.
  PayableRecord bill = SampleBill("X", "25");
  bill.amountDue = "40";
  bill.checkNumber = " 1001";
  bill.remittance2 = "r2";
  bill.remittance3 = "r3";
  bill.remittance4 = "r4";
  bill.datePaid = "03-15-1990";
  bill.reserved = "RESERVED-BYTES-12345";
  return PayableRecord::Unpack(bill.Pack());
}

// One program's form over a payables field table.
struct PayablesFormSession : FormSession {
  PayablesFormSession(const char* program, const RecordFormSettings& formSettings,
                      std::vector<FormField> table)
      : FormSession(program, formSettings, std::move(table), 3) {}
};

// One Enter for each field that is to keep its value.
std::string Enters(int count) {
  return std::string(static_cast<std::size_t>(count), '\r');
}

// The enumerator is both the index into session.fields and the distance from screen row 4, so the
// table's order must match the enum. The invoice number, at index 2, is on row 6.
int RowOf(PayablesFormRow field) {
  return 4 + static_cast<int>(field);
}

TEST(PayablesForm, DisplayShowsEveryFieldOnItsRow) {
  PayablesFormSession session("histfile", kHistfileForm,
                              HistoryEditFields(HistoryRecord(StoredBill())));
  // The display pass reads no keys; this one answers the question after it and declines the modify
  // pass.
  session.Keys("n");
  session.form.Run();
  struct Row {
    std::string label;
    std::string shown;
  };
  // Listed in table order, since the index gives the row: the 19 entries run from row 4 to row 22.
  const std::vector<Row> rows = {
      {"Vendor Number", "V0012"},
      {"Due Date", "04/01/90"},
      {"Invoice Number", "INV-77"},
      {"Vendor Name", "ACME SUPPLY CO"},
      {"Addr Line#1", "1 Main Street"},
      {"Addr Line#2", "Suite 4"},
      {"City", "Springfield"},
      {"State", "IL"},
      {"Zip", "62701"},
      {"Amount Due", "$    40.00"},
      {"Account# ", "ACCT-9"},
      {"Pay Code", "X"},
      {"This Pmt Amt", "$    25.00"},
      {"Check No.", " 1001"},
      {"Remit. Adv#1", "March service"},
      {"Remit. Adv#2", "r2"},
      {"Remit. Adv#3", "r3"},
      {"Remit. Adv#4", "r4"},
      {"Date Paid", "03-15-1990"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].label);
    const int row = 4 + static_cast<int>(i);
    EXPECT_EQ(session.Text(row, 3, static_cast<int>(rows[i].label.size())), rows[i].label);
    EXPECT_EQ(session.Text(row, 28, static_cast<int>(rows[i].shown.size())), rows[i].shown);
  }
}

TEST(PayablesForm, KeptFieldsStoreTheRecordAsReadButThePaymentTakesTheAmountDue) {
  const PayableRecord read = StoredBill();
  PayablesFormSession session("payedit", kPayeditForm, PayablesEditFields(read));
  // "Y" starts the modify pass, 19 Enters keep one field each, and the last "Y" accepts the data.
  session.Keys("Y" + Enters(19) + "Y");
  FormResult result = session.form.Run();
  ASSERT_EQ(result.outcome, FormOutcome::kAccept);
  EXPECT_TRUE(result.modifyPassMade);

  PayableRecord written = read;
  StorePayablesFormFields(session.fields, written);
  PayableRecord expected = read;
  // The form offers the amount due as the payment, so Enter replaces 25 with 40. This is the one
  // difference allowed; comparing the packed records covers the reserved bytes as well.
  expected.paymentAmount = read.amountDue;
  EXPECT_EQ(written.Pack(), expected.Pack());
}

TEST(PayablesForm, PaymentAmountIsOfferedTheAmountDueWhenAsked) {
  // payedit shows the record's own payment amount, then offers the amount due.
  PayablesFormSession payedit("payedit", kPayeditForm, PayablesEditFields(StoredBill()));
  // The form is still in its display pass, so this shows the stored payment without reading a key.
  payedit.form.AskField(kPaymentAmountRow);
  EXPECT_EQ(payedit.Text(RowOf(kPaymentAmountRow), 28, 10), "$    25.00");
  // "Y" answers Confirm, and the Enter is left for AskedScreen below, which asks the field and
  // gives the screen as it was before that key.
  payedit.Keys("Y\r");
  ASSERT_EQ(payedit.form.Confirm(), ConfirmOutcome::kModify);
  EXPECT_EQ(TextAt(payedit.AskedScreen(kPaymentAmountRow), RowOf(kPaymentAmountRow), 17, 21),
            "<-EXISTS  >$    40.00");
  EXPECT_EQ(payedit.fields[kPaymentAmountRow].value, payedit.fields[kAmountDueRow].value);

  PayablesFormSession payadd("payadd", kPayaddForm, PayablesEntryFields(PayableRecord{}, false));
  // Set directly, as if the amount due had been typed earlier in the entry pass; the payment field
  // must pick it up when it is asked.
  payadd.fields[kAmountDueRow].value = "12.5";
  payadd.Keys("\r");
  payadd.form.AskField(kPaymentAmountRow);
  EXPECT_EQ(payadd.fields[kPaymentAmountRow].value, "12.5");
  EXPECT_EQ(payadd.Text(RowOf(kPaymentAmountRow), 17, 21), "<-EXISTS  >$    12.50");
}

TEST(PayablesForm, FoundVendorsAccountIsOfferedAsTheInvoiceUntilOneIsTyped) {
  PayableRecord working;
  working.vendorNumber = "V0012";
  // At 30 characters the account is longer than the 25 of the invoice field, so the offer has to
  // be cut after "Y".
  working.accountNumber = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  const std::string first25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  struct Case {
    bool vendorFound;
    std::string offered;
  };
  for (const Case& c : {Case{true, first25}, Case{false, ""}}) {
    SCOPED_TRACE(c.vendorFound);
    PayablesFormSession session("payadd", kPayaddForm, PayablesEntryFields(working, c.vendorFound));
    const int row = RowOf(kInvoiceNumberRow);
    session.Keys("X1\r");
    // Comparing all 25 cells proves that the offer is cut to the field, and that nothing is
    // offered when no vendor was found.
    EXPECT_EQ(TextAt(session.AskedScreen(kInvoiceNumberRow), row, 28, 25),
              c.offered + std::string(25 - c.offered.size(), ' '));
    EXPECT_EQ(session.fields[kInvoiceNumberRow].value, "X1");

    // "N" rejects the data, "Y" starts a modify pass and Enter keeps the field. The value must
    // stay "X1": offering the account again would overwrite what was typed.
    session.Keys("NY\r");
    ASSERT_EQ(session.form.Confirm(), ConfirmOutcome::kModify);
    session.form.AskField(kInvoiceNumberRow);
    EXPECT_EQ(session.fields[kInvoiceNumberRow].value, "X1");
  }
}

TEST(PayablesForm, BlankAccountTakesTheInvoiceWhereTheProgramSaysSo) {
  PayableRecord newBill;
  newBill.invoiceNumber = "INV-77";
  struct Case {
    const char* program;
    const RecordFormSettings* settings;
    std::vector<FormField> fields;
    std::string modifyFirst;  // the line-style programs change fields in a modify pass
    std::string typed;
    bool takesInvoice;
  };
  // payadd meets the empty account with a plain Enter, while the other two hold a stored account
  // and must have a blank typed over it. payedit keeps that blank as the value instead of taking
  // the invoice number.
  const std::vector<Case> cases = {
      {"payadd", &kPayaddForm, PayablesEntryFields(newBill, false), "", "\r", true},
      {"histfile", &kHistfileForm, HistoryEditFields(HistoryRecord(StoredBill())), "Y", " \r",
       true},
      {"payedit", &kPayeditForm, PayablesEditFields(StoredBill()), "Y", " \r", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    PayablesFormSession session(c.program, *c.settings, c.fields);
    // Without this step the line-style programs would still be in their display pass, and AskField
    // would leave the typed keys unread.
    if (!c.modifyFirst.empty()) {
      session.Keys(c.modifyFirst);
      ASSERT_EQ(session.form.Confirm(), ConfirmOutcome::kModify);
    }
    session.Keys(c.typed);
    session.form.AskField(kAccountNumberRow);
    const std::string& account = session.fields[kAccountNumberRow].value;
    if (c.takesInvoice) {
      EXPECT_EQ(account, session.fields[kInvoiceNumberRow].value);
      EXPECT_EQ(session.Text(RowOf(kAccountNumberRow), 28, 6), "INV-77");
    } else {
      EXPECT_EQ(account, " ");
    }
  }
}

TEST(PayablesForm, BackUpFromZipAsksStateAgain) {
  PayablesFormSession session("histfile", kHistfileForm,
                              HistoryEditFields(HistoryRecord(StoredBill())));
  // Modify, the key field and Due Date to State, "^" in Zip, State again, Zip to Date Paid.
  session.Keys("Y" + Enters(8) + "^" + "\r" + Enters(11) + "Y");
  FormResult result = session.form.Run();
  EXPECT_EQ(result.outcome, FormOutcome::kAccept);
  EXPECT_EQ(session.machine.keyboard.Remaining(), 0u);
  // Wait 0 is the modify question, waits 1 to 8 are the fields from the key to State, and wait 9
  // is Zip, where "^" is typed. Wait 10 is therefore State asked again.
  const ScreenModel& stateAgain = session.machine.keyboard.ScreensAtWaits().at(10);
  EXPECT_EQ(TextAt(stateAgain, RowOf(kStateRow), 2, 1), "*");
  EXPECT_EQ(TextAt(stateAgain, RowOf(kZipRow), 2, 1), " ");
  // Backing up clears the Zip row from column 16 to 78, its status and value included, but not its
  // label.
  EXPECT_EQ(TextAt(stateAgain, RowOf(kZipRow), 16, 63), std::string(63, ' '));
}

}  // namespace
}  // namespace duebook
