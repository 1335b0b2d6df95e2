#pragma once

#include <cstdio>
#include <string>

#include "datafiles/Records.h"

namespace duebook {

// The records the tests put on disk, so that every test builds them the same way.

// "V0007" for 7.
inline std::string VendorNumberOf(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "V%04d", n);
  return text;
}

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

// Bill number n of a test: its own vendor, invoice, account and check number, a payment
// amount that is not the amount due, and reserved bytes that are not zero, so that a rewrite
// that loses them or mixes bills up shows. Fields at full width, as read from the file.
inline PayableRecord NumberedBill(int n, const std::string& payCode = " ",
                                  const std::string& vendorName = "") {
  const std::string number = std::to_string(n);
  PayableRecord bill =
      SampleBill(payCode, "40.00", vendorName.empty() ? "VENDOR NUMBER " + number : vendorName);
  bill.vendorNumber = VendorNumberOf(n);
  bill.invoiceNumber = "INV-" + number;
  bill.amountDue = "1234.5";
  bill.accountNumber = "ACCOUNT-NUMBER-0123456789-" + number;
  bill.datePaid = "03-15-1990";  // wider than the form lets one type
  bill.checkNumber = " " + std::to_string(1000 + n);
  bill.reserved = "RESERVED-BYTES-" + number;
  bill.reserved.resize(PayableRecord::kReservedLength, '\x7f');
  return PayableRecord::Unpack(bill.Pack());
}

// A bill paid by check, as the consolidation leaves it in the history.
inline HistoryRecord SampleHistory(const std::string& checkNumber = " 1001",
                                   const std::string& paymentAmount = "100.00",
                                   const std::string& vendorName = "ACME SUPPLY CO") {
  HistoryRecord paid(SampleBill("Z", paymentAmount, vendorName));
  paid.checkNumber = checkNumber;
  paid.datePaid = "03-15-1990";
  paid.reserved.assign(PayableRecord::kReservedLength, '\0');
  return paid;
}

// A vendor with every field filled, the one SampleBill pays by default.
inline VendorRecord SampleVendor(const std::string& vendorNumber = "V0012",
                                 const std::string& vendorName = "ACME SUPPLY CO",
                                 const std::string& accountNumber = "ACCT-9") {
  VendorRecord vendor;
  vendor.vendorNumber = vendorNumber;
  vendor.vendorName = vendorName;
  vendor.address1 = "1 Main Street";
  vendor.address2 = "Suite 4";
  vendor.city = "Springfield";
  vendor.state = "IL";
  vendor.zip = "62701";
  vendor.telephone = "555-0112";
  vendor.accountNumber = accountNumber;
  return vendor;
}

// A vendor of a number and a name, the other fields empty: what a listing test needs.
inline VendorRecord NamedVendor(const std::string& vendorNumber, const std::string& vendorName) {
  VendorRecord vendor;
  vendor.vendorNumber = vendorNumber;
  vendor.vendorName = vendorName;
  return vendor;
}

// Vendor number n of a listing: V0007 named "Vendor 7", the other fields empty.
inline VendorRecord NumberedVendor(int n) {
  return NamedVendor(VendorNumberOf(n), "Vendor " + std::to_string(n));
}

// Record 1 of CONFIG.DAT as the tests store it: the colour and sound settings ("YES" or
// "NO "), one payer's four lines, and reserved bytes that a rewrite must keep.
inline ConfigRecord SampleConfig(const std::string& colour = "NO ",
                                 const std::string& sound = "NO ") {
  ConfigRecord config;
  config.colourSetting = colour;
  config.soundSetting = sound;
  config.addressLine1 = "Pat Payer";
  config.addressLine2 = "12 Elm Street";
  config.addressLine3 = "Springfield";
  config.telephoneNumber = "555-0100";
  config.reserved = "RESERVED1234";
  return config;
}

}  // namespace duebook
