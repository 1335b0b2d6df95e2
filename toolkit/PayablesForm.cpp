/*
 * Turns a payables or history record into the rows of an entry form and back, driven by one table
 * that gives each row its label, entry width, kind and record field. The table's order must match
 * the PayablesFormRow constants, since the rules that offer or copy values between rows find their
 * fields by those indexes. The functions for the separate callers first fill the rows from the
 * record and then add their rules; storing goes the other way.
 */
#include "toolkit/PayablesForm.h"

#include <array>
#include <string_view>

namespace duebook {
namespace {

struct PayablesFieldLayout {
  std::string_view label;
  int width;
  FieldKind kind;
  // A pointer to member, so the same table entry reads the field when the form is filled and
  // writes it when the form is stored.
  std::string PayableRecord::*text;
};

using P = PayableRecord;
constexpr FieldKind kText = FieldKind::kText;
constexpr FieldKind kMoney = FieldKind::kMoney;

// Screen order differs from the record's order. The entry widths of "Check No." and
// "Date Paid" differ from their stored widths: packing cuts or pads them.
constexpr std::array<PayablesFieldLayout, kPayablesFormRows> kPayablesForm{{
    {"Vendor Number", 5, kText, &P::vendorNumber},
    {"Due Date", 8, kText, &P::dueDate},
    {"Invoice Number", 25, kText, &P::invoiceNumber},
    {"Vendor Name", 30, kText, &P::vendorName},
    {"Addr Line#1", 30, kText, &P::address1},
    {"Addr Line#2", 30, kText, &P::address2},
    {"City", 22, kText, &P::city},
    {"State", 2, kText, &P::state},
    {"Zip", 10, kText, &P::zip},
    {"Amount Due", 10, kMoney, &P::amountDue},
    {"Account# ", 30, kText, &P::accountNumber},
    {"Pay Code", 1, kText, &P::payCode},
    {"This Pmt Amt", 10, kMoney, &P::paymentAmount},
    {"Check No.", 7, kText, &P::checkNumber},
    {"Remit. Adv#1", 49, kText, &P::remittance1},
    {"Remit. Adv#2", 49, kText, &P::remittance2},
    {"Remit. Adv#3", 49, kText, &P::remittance3},
    {"Remit. Adv#4", 49, kText, &P::remittance4},
    {"Date Paid", 8, kText, &P::datePaid},
}};

void OfferAmountDueAsPayment(std::vector<FormField>& fields) {
  fields[kPaymentAmountRow].offeredFrom = FieldSource{kAmountDueRow};
}

void TakeInvoiceForBlankAccount(std::vector<FormField>& fields) {
  fields[kAccountNumberRow].blankTakesFrom = FieldSource{kInvoiceNumberRow};
}

}  // namespace

std::vector<FormField> PayablesFormFields(const PayableRecord& record) {
  std::vector<FormField> fields;
  fields.reserve(kPayablesForm.size());
  for (const PayablesFieldLayout& layout : kPayablesForm) {
    fields.push_back(FormField{.label = std::string(layout.label),
                               .width = layout.width,
                               .kind = layout.kind,
                               .value = record.*layout.text});
  }
  return fields;
}

void StorePayablesFormFields(const std::vector<FormField>& fields, PayableRecord& record) {
  for (std::size_t row = 0; row < kPayablesForm.size(); ++row) {
    // at throws std::out_of_range when fields has fewer entries than the table, and the rows
    // before the missing one are then already stored; entries beyond the table are ignored.
    record.*kPayablesForm[row].text = fields.at(row).value;
  }
}

std::vector<FormField> PayablesEntryFields(const PayableRecord& working, bool vendorFound) {
  std::vector<FormField> fields = PayablesFormFields(working);
  if (vendorFound) {
    // The account number is entered up to 30 characters wide and the invoice number up to 25, so
    // the offer is cut to fit.
    fields[kInvoiceNumberRow].offeredFrom = FieldSource{kAccountNumberRow, 25};
    fields[kInvoiceNumberRow].offeredWhileBlank = true;
  }
  OfferAmountDueAsPayment(fields);
  TakeInvoiceForBlankAccount(fields);
  return fields;
}

std::vector<FormField> PayablesEditFields(const PayableRecord& record) {
  std::vector<FormField> fields = PayablesFormFields(record);
  OfferAmountDueAsPayment(fields);
  return fields;
}

std::vector<FormField> HistoryEditFields(const HistoryRecord& record) {
  std::vector<FormField> fields = PayablesFormFields(record);
  TakeInvoiceForBlankAccount(fields);
  return fields;
}

}  // namespace duebook
