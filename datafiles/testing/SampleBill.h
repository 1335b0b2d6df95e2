#pragma once

#include <string>

#include "datafiles/Records.h"

namespace duebook {

// A bill as the tests store it: vendor V0012 with its address, the amount due equal to the
// payment amount, and the pay code.
inline PayableRecord SampleBill(const std::string& payCode,
                                const std::string& paymentAmount = "100.00",
                                const std::string& vendorName = "ACME SUPPLY CO") {
  PayableRecord bill;
  bill.vendorNumber = "V0012";
  bill.dueDate = "04/01/90";
  bill.invoiceNumber = "INV-77";
  bill.vendorName = vendorName;
  bill.address1 = "1 Main Street";
  bill.address2 = "Suite 4";
  bill.city = "Springfield";
  bill.state = "IL";
  bill.zip = "62701";
  bill.amountDue = paymentAmount;
  bill.accountNumber = "ACCT-9";
  bill.paymentAmount = paymentAmount;
  bill.remittance1 = "March service";
  bill.payCode = payCode;
  return bill;
}

}  // namespace duebook
