#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "checkrun/CheckRunProgram.h"
#include "datafiles/Money.h"
#include "datafiles/Records.h"
#include "platform/Clock.h"
#include "toolkit/PrintedOutput.h"

namespace duebook {

// What one check is printed from besides the bill: the payer lines of the configuration,
// the check number as text (" 500"), and the run date as typed at the run-date prompt.
struct CheckDetails {
  const ConfigRecord& payer;
  std::string checkNumberText;
  // Empty means today: the first check then prints the system date and keeps it here for
  // the rest of the run.
  std::string& runDate;
};

// Sends one check to out: 42 lines, or 40 for the alignment check. In kNormal the bill's
// fields are printed; kAlign prints a fixed pattern and kBlank underscores instead. An amount
// line too wide for the check is printed condensed, so no line wraps. bill is the working
// record as PAY.DAT stores it (PayableRecord::kLength bytes), printed from its bytes; printing
// codes it as paid there: payCode "X" and datePaid the run date. Device failures come out as
// PlatformError, with the record coded as far as the check got.
void PrintCheck(PrintedOutput& out, RunMode mode, const CheckDetails& details, Clock& clock,
                std::string& bill);

// Whether the amount's words fit their lines of a check, in condensed print where they must:
// those of every amount the form takes do, those of some of twelve digits do not.
bool WordsFitACheck(std::string_view paymentAmount);

// Why a bill coded "P" to pay paymentAmount gets no check, as the run's message says it; nothing
// when it gets one. The run and the recorder's read-ahead both ask it, so that they number the
// same checks.
std::optional<std::string_view> WhyNoCheck(std::string_view paymentAmount);

// The amount in words, between four asterisks on each side: "****TWENTY AND NO/100 DOLLARS****".
// Laid out in place, with no allocation: a run makes the words of every check. Made from a
// paymentAmount field, the words say the amount rounded to the cent, as the figures do.
class AmountInWords {
 public:
  explicit AmountInWords(Cents amount);
  explicit AmountInWords(std::string_view paymentAmount)
      : AmountInWords(CentsValue(paymentAmount)) {}
  AmountInWords(const AmountInWords&) = delete;
  AmountInWords& operator=(const AmountInWords&) = delete;

  std::string_view Text() const { return {text_.data(), size_}; }

 private:
  void Append(std::string_view words);

  // Room for any amount: the asterisks, "AND  99/100 DOLLARS" and six groups of three digits,
  // each at most "SEVEN HUNDRED SEVENTY SEVEN " and its name, take 241 characters.
  std::array<char, 256> text_;
  std::size_t size_ = 0;
};

}  // namespace duebook
