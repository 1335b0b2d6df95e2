#pragma once

#include <cstddef>
#include <vector>

#include "datafiles/Records.h"
#include "toolkit/RecordForm.h"

namespace duebook {

// The rows of a payables (or history) record on the record form, in screen order.
enum PayablesFormRow : std::size_t {
  kVendorNumberRow,
  kDueDateRow,
  kInvoiceNumberRow,
  kVendorNameRow,
  kAddress1Row,
  kAddress2Row,
  kCityRow,
  kStateRow,
  kZipRow,
  kAmountDueRow,
  kAccountNumberRow,
  kPayCodeRow,
  kPaymentAmountRow,
  kCheckNumberRow,
  kRemittance1Row,
  kRemittance2Row,
  kRemittance3Row,
  kRemittance4Row,
  kDatePaidRow,
  kPayablesFormRows,
};

// The 19 fields with their labels, entry widths and kinds, holding the record's field texts
// as they are (a record read from a file gives full-width values).
std::vector<FormField> PayablesFormFields(const PayableRecord& record);

// The form's values back into the record's fields; the reserved bytes stay as they were.
void StorePayablesFormFields(const std::vector<FormField>& fields, PayableRecord& record);

// Each caller's table, with its start-value and after-entry rules.

// payadd: the payment amount is offered the amount due; an account number left blank takes
// the invoice number; and for a vendor taken from the vendor file the invoice number, while it
// is blank, is offered the first 25 characters of the account number.
std::vector<FormField> PayablesEntryFields(const PayableRecord& working, bool vendorFound);

// payedit: the payment amount is offered the amount due.
std::vector<FormField> PayablesEditFields(const PayableRecord& record);

// histfile: an account number left blank takes the invoice number.
std::vector<FormField> HistoryEditFields(const HistoryRecord& record);

}  // namespace duebook
