#include "checkrun/CheckFace.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "datafiles/FieldBytes.h"
#include "datafiles/Money.h"

namespace duebook {
namespace {

// The printer's emphasized (bold) print. Each code takes two positions on the line.
constexpr std::string_view kEmphasisOn = "\033E";
constexpr std::string_view kEmphasisOff = "\033F";

// The printer's condensed print, 17 characters an inch instead of 10: a check is 80 characters
// wide, or 136 condensed.
constexpr std::string_view kCondensedOn = "\017";
constexpr std::string_view kCondensedOff = "\022";
constexpr std::size_t kCheckColumns = 80;
constexpr std::size_t kCondensedColumns = 136;
// The voucher's words stand after one blank, which takes 1.7 condensed characters of the line.
constexpr std::size_t kVoucherWordsColumns = kCondensedColumns - 2;

// Whether the words of amount fit their lines. Below a billion dollars they always do: the
// asterisks, the cents and three groups of at most "SEVEN HUNDRED SEVENTY SEVEN " with their
// names take 128 characters. A run asks it of every bill twice.
bool WordsFit(Cents amount) {
  constexpr Cents kAlwaysFitting = 100'000'000'000;
  return amount < kAlwaysFitting || AmountInWords(amount).Text().size() <= kVoucherWordsColumns;
}

// A field of the bill's bytes, as its record holds it: full width, blanks included.
template <std::string PayableRecord::*member>
std::string_view Field(std::string_view bill) {
  return FieldBytes<PayableRecord, member>(bill);
}

// Ends the line with text that starts at column (from 1), in condensed print when it would run
// past the check's width: no line of a check ever wraps.
void EndLineWithin(PrintedOutput& out, std::size_t column, std::string_view text) {
  if (column - 1 + text.size() <= kCheckColumns) {
    out.Line(text);
  } else {
    out.Code(kCondensedOn).Print(text).Code(kCondensedOff).EndLine();
  }
}

// What stands on the check for each item: the bill's data, the alignment pattern or the
// underscores of a blank check.
// The texts are views of the bill, the details, the words or constants, which outlive one
// check: a check is printed without copying them.
struct CheckItems {
  std::string_view payer1, payer2, payer3, payer4;
  std::string_view checkNumber;
  std::string_view vendorNumber;
  std::string_view invoiceNumber;
  std::string_view vendorName;  // the voucher's, as stored
  std::string_view payeeName;   // the check's, without the "*" of an automatic payment
  std::string_view address1, address2;
  std::string_view city, state, zip;
  std::string_view accountNumber;
  std::string_view purpose;  // the first remittance line
  std::string_view remittance2, remittance3, remittance4;
  std::string_view amountInWords;
};

// A first remittance line that starts with a control character or a zero byte holds no text.
std::string_view Purpose(std::string_view remittance1) {
  if (remittance1.empty() || static_cast<unsigned char>(remittance1[0]) < 32) {
    return "Payment On Account";
  }
  return remittance1;
}

CheckItems BillItems(const CheckDetails& details, std::string_view bill,
                     const AmountInWords& words) {
  const ConfigRecord& payer = details.payer;
  const std::string_view name = Field<&PayableRecord::vendorName>(bill);
  return {.payer1 = payer.addressLine1,
          .payer2 = payer.addressLine2,
          .payer3 = payer.addressLine3,
          .payer4 = payer.telephoneNumber,
          .checkNumber = details.checkNumberText,
          .vendorNumber = Field<&PayableRecord::vendorNumber>(bill),
          .invoiceNumber = Field<&PayableRecord::invoiceNumber>(bill),
          .vendorName = name,
          .payeeName = name.starts_with('*') ? name.substr(1) : name,
          .address1 = Field<&PayableRecord::address1>(bill),
          .address2 = Field<&PayableRecord::address2>(bill),
          .city = Field<&PayableRecord::city>(bill),
          .state = Field<&PayableRecord::state>(bill),
          .zip = Field<&PayableRecord::zip>(bill),
          .accountNumber = Field<&PayableRecord::accountNumber>(bill),
          .purpose = Purpose(Field<&PayableRecord::remittance1>(bill)),
          .remittance2 = Field<&PayableRecord::remittance2>(bill),
          .remittance3 = Field<&PayableRecord::remittance3>(bill),
          .remittance4 = Field<&PayableRecord::remittance4>(bill),
          .amountInWords = words.Text()};
}

// The patterns are printed at their own lengths, not cut to the widths of the fields.
CheckItems AlignmentItems() {
  static const AmountInWords words(Cents{0});
  static const std::string payer(20, 'X');
  static const std::string address(35, 'X');
  static const std::string reference(25, 'N');
  static const std::string remittance(50, 'X');
  return {.payer1 = payer,
          .payer2 = payer,
          .payer3 = payer,
          .payer4 = payer,
          .checkNumber = "NNNNN",
          .vendorNumber = "",
          .invoiceNumber = reference,
          .vendorName = payer,
          .payeeName = payer,
          .address1 = address,
          .address2 = address,
          .city = std::string_view(address).substr(0, 22),
          .state = "XX",
          .zip = "NNNNN-NNNN",
          .accountNumber = reference,
          .purpose = remittance,
          .remittance2 = remittance,
          .remittance3 = remittance,
          .remittance4 = remittance,
          .amountInWords = words.Text()};
}

CheckItems BlankItems() {
  static const std::string line(30, '_');
  static const std::string reference(15, '_');
  static const std::string remittance(50, '_');
  static const std::string checkNumber(10, '_');
  static const std::string city(20, '_');
  static const std::string state(4, '_');
  static const std::string zip(8, '_');
  return {.payer1 = line,
          .payer2 = line,
          .payer3 = line,
          .payer4 = line,
          .checkNumber = checkNumber,
          .vendorNumber = "",
          .invoiceNumber = reference,
          .vendorName = line,
          .payeeName = line,
          .address1 = line,
          .address2 = line,
          .city = city,
          .state = state,
          .zip = zip,
          .accountNumber = reference,
          .purpose = remittance,
          .remittance2 = remittance,
          .remittance3 = remittance,
          .remittance4 = remittance,
          .amountInWords = ""};
}

CheckItems ItemsFor(RunMode mode, const CheckDetails& details, std::string_view bill,
                    const AmountInWords& words) {
  switch (mode) {
    case RunMode::kNormal:
      break;
    case RunMode::kAlign:
      return AlignmentItems();
    case RunMode::kBlank:
      return BlankItems();
  }
  return BillItems(details, bill, words);
}

// City, state and zip on one line, the city cut to its first 15 characters.
PrintedOutput& PrintCityLine(PrintedOutput& out, const CheckItems& items, std::string_view gap) {
  return out.Print(items.city.substr(0, 15)).Print(items.state).Print(gap).Print(items.zip);
}

// Lines 1 to 21: the voucher, with the coding of the record as the lines go out. In a blank
// check the amount's underscores end line 20 and there is no line 21.
void PrintVoucher(PrintedOutput& out, RunMode mode, const CheckItems& items,
                  const CheckDetails& details, Clock& clock, std::string& bill) {
  out.Line();
  SetFieldBytes<PayableRecord, &PayableRecord::payCode>(bill, "X");
  // Each piece between two changes to the record or the run date goes in one write, so the
  // changes made when a printer fails are those made when it took every item alone.
  out.Hold().Print(items.payer1).Tab(60);
  out.Code(kEmphasisOn).Print("CHECK NO. ").Code(kEmphasisOff);
  out.Line(items.checkNumber).Send();
  if (details.runDate.empty()) details.runDate = clock.Date();
  out.Hold().Print(items.payer2).Tab(58);
  out.Code(kEmphasisOn).Print("CHECK DATE: ").Code(kEmphasisOff);
  out.Line(mode == RunMode::kAlign ? "MM/DD/YY" : details.runDate).Send();
  SetFieldBytes<PayableRecord, &PayableRecord::datePaid>(bill, details.runDate);
  out.Hold().Line(items.payer3).Line(items.payer4).Line();

  out.Code(kEmphasisOn).Print("VENDOR INFORMATION").Tab(47).Print("YOUR INVOICE NUMBER");
  out.Code(kEmphasisOff).EndLine();
  out.Print("Vendor#: ").Print(items.vendorNumber).Tab(46).Line(items.invoiceNumber);
  out.Line(items.vendorName).Line(items.address1).Line(items.address2);
  // The account number goes under its heading: line 12 has passed column 46 already, so the
  // tab starts line 13.
  PrintCityLine(out, items, "   ").Tab(46);
  out.Code(kEmphasisOn).Print("OUR ACCOUNT NO: ").Code(kEmphasisOff);
  out.Tab(46).Line(items.accountNumber);

  out.Code(kEmphasisOn).Print("PURPOSE/DESCRIPTION:").Code(kEmphasisOff).EndLine();
  out.Line(items.purpose).Line(items.remittance2).Line(items.remittance3);
  out.Line(items.remittance4).Line();
  // Emphasis stays on through the check proper, up to line 39.
  out.Code(kEmphasisOn).Print("THIS CHECK AMOUNT: ");
  if (mode == RunMode::kBlank) {
    static const std::string amountLine(50, '_');
    out.Line(amountLine);
  } else {
    out.Tab(2);
    EndLineWithin(out, 2, items.amountInWords);
  }
}

// Lines 22 to 42 (40 for the alignment check): the check proper, amount in figures.
void PrintCheckProper(PrintedOutput& out, RunMode mode, const CheckItems& items,
                      const CheckDetails& details, Clock& clock, Cents amount) {
  out.Line().Line().Line().Line();
  out.Tab(6).Print(items.payer1).Tab(67).Line(items.checkNumber);
  out.Tab(6).Line(items.payer2);
  out.Tab(6).Line(items.payer3);
  // Makes up for the line 21 that a blank check does not have.
  if (mode == RunMode::kBlank) out.Line();
  out.Tab(40).Print("REFERENCE: ").Line(items.accountNumber);
  out.Line();
  switch (mode) {
    case RunMode::kNormal: {
      out.Line().Tab(50).Print(details.runDate).Tab(64);
      // The figures and their four asterisks in one text, so that EndLineWithin sees them whole.
      AmountText amountText;
      const std::string_view figures = amountText.Format(amount, AmountFormat::kAsteriskDollar);
      constexpr std::string_view kStars = "****";
      std::array<char, 64> line;
      const std::size_t size = std::min(figures.size(), line.size() - kStars.size());
      figures.copy(line.data(), size);
      kStars.copy(line.data() + size, kStars.size());
      EndLineWithin(out, 64, std::string_view(line.data(), size + kStars.size()));
      break;
    }
    case RunMode::kAlign:
      out.Line().Tab(50).Print(clock.Date()).Tab(68).Line("$NNNNN.NN");
      break;
    case RunMode::kBlank:
      out.Tab(50).Print("_________").Tab(60).Line("$_______________").Line();
      break;
  }
  EndLineWithin(out, 1, items.amountInWords);
  out.Line();
  out.Tab(10).Line(items.payeeName);
  out.Tab(10).Line(items.address1);
  out.Tab(10).Line(items.address2);
  PrintCityLine(out.Tab(10), items, "  ").EndLine();
  out.Code(kEmphasisOff).EndLine();
  out.Line();
  if (mode != RunMode::kAlign) out.Line().Line();
}

}  // namespace

bool WordsFitACheck(std::string_view paymentAmount) {
  return WordsFit(CentsValue(paymentAmount));
}

void PrintCheck(PrintedOutput& out, RunMode mode, const CheckDetails& details, Clock& clock,
                std::string& bill) {
  // Words and figures come from the same amount rounded to the cent, so they always agree.
  const Cents amount =
      mode == RunMode::kNormal ? CentsValue(Field<&PayableRecord::paymentAmount>(bill)) : 0;
  const AmountInWords words(amount);
  const CheckItems items = ItemsFor(mode, details, bill, words);
  PrintVoucher(out, mode, items, details, clock, bill);
  PrintCheckProper(out, mode, items, details, clock, amount);
  out.Send();
}

std::optional<std::string_view> WhyNoCheck(std::string_view paymentAmount) {
  const Cents amount = CentsValue(paymentAmount);
  if (amount <= 0) return "is nothing to pay";
  if (!WordsFit(amount)) return "is too large for a check";
  return std::nullopt;
}

}  // namespace duebook
