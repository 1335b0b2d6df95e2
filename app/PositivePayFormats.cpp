/*
 * Renders a period's issued and voided checks as one string in the layout of the chosen format.
 * PositivePayFile calls one line builder per check, issued ones before voids, and the builders
 * share the helpers for digits, dates and payees. FormatLimitBroken has to be asked first with the
 * same format: the fixed builders pad numbers but never cut them, so an oversized one would push
 * the columns after it to the right. The functions work on their arguments alone and keep no state
 * between calls.
 */
#include "app/PositivePayFormats.h"

#include <algorithm>

#include "datafiles/Money.h"

namespace duebook {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kIssuePayeeWidth = 40;
constexpr std::size_t kFixedPayeeWidth = 43;
constexpr std::size_t kFixedVoidPayeeWidth = 37;
constexpr std::size_t kFixedLineWidth = 80;

// Pads on the left and never shortens: 42 at width 10 gives 0000000042, while 11 digits come back
// whole, the min keeping the unsigned subtraction from wrapping.
std::string ZeroFilled(std::string_view digits, std::size_t width) {
  return std::string(width - std::min(width, digits.size()), '0') + std::string(digits);
}

std::string ZeroFilled(Cents value, std::size_t width) {
  return ZeroFilled(std::to_string(value), width);
}

// The last two digits of a day, month or year of the calendar (never negative).
std::string TwoDigits(int value) {
  // For 2026 the tens are 2026 / 10 % 10 = 2 and the units 2026 % 10 = 6.
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string ShortDate(const StoredDate& date) {
  return TwoDigits(date.month) + TwoDigits(date.day) + TwoDigits(date.year);
}

std::string IsoDate(const StoredDate& date) {
  return std::to_string(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string IssuePayee(std::string payee) {
  std::erase(payee, ',');
  payee.resize(std::min(payee.size(), kIssuePayeeWidth));
  // Trimming follows the cut, which may end on a blank. For a payee of blanks alone
  // find_last_not_of gives npos, npos + 1 is 0, and the erase empties the string.
  payee.erase(payee.find_last_not_of(' ') + 1);
  return payee;
}

std::string Status(const IssuedCheck& check) {
  return check.voided ? "V" : "I";
}

std::string CsvLine(std::string_view account, const IssuedCheck& check) {
  return std::string(account) + "," + std::to_string(check.number) + "," + IsoDate(*check.issued) +
         "," + PlainAmountText(check.amount) + "," + CsvField(check.payee) + "," + Status(check);
}

std::string IssueLine(std::string_view account, const IssuedCheck& check) {
  return Status(check) + "," + std::string(account) + "," + std::to_string(check.number) + "," +
         ShortDate(*check.issued) + "," + PlainAmountText(check.amount) + "," +
         IssuePayee(check.payee);
}

std::string FixedLine(std::string_view account, const IssuedCheck& check) {
  std::string payee = check.payee;
  // The 36 columns ahead are three numbers of 10 and a date of 6. A blank and 43 of payee make 80;
  // a void gives up 6 of payee for its own date: 36 + 1 + 37 + 6.
  payee.resize(check.voided ? kFixedVoidPayeeWidth : kFixedPayeeWidth, ' ');
  std::string line = ZeroFilled(check.number, kFixedNumberDigits) +
                     ZeroFilled(check.amount, kFixedNumberDigits) +
                     ZeroFilled(account, kFixedNumberDigits) + ShortDate(*check.issued);
  if (!check.voided) return line + " " + payee;
  return line + "V" + payee + ShortDate(*check.voided);
}

Cents TotalOf(const std::vector<IssuedCheck>& checks) {
  Cents total = 0;
  for (const IssuedCheck& check : checks) total = AddCents(total, check.amount);
  return total;
}

std::string FixedTrailer(std::string_view account, const std::vector<IssuedCheck>& checks) {
  std::string trailer = ZeroFilled(static_cast<Cents>(checks.size()), kFixedNumberDigits) +
                        ZeroFilled(TotalOf(checks), kFixedNumberDigits) +
                        ZeroFilled(account, kFixedNumberDigits);
  trailer.resize(kFixedLineWidth, ' ');
  return trailer;
}

bool FitsFixed(Cents value) {
  // 9999999999 cents still fits, 10000000000 does not.
  return std::to_string(value).size() <= kFixedNumberDigits;
}

}  // namespace

std::string FormatLimitBroken(PositivePayFormat format, const std::vector<IssuedCheck>& checks) {
  if (format != PositivePayFormat::kFixed) return "";
  for (const IssuedCheck& check : checks) {
    if (!FitsFixed(check.amount)) {
      return "the fixed format holds an amount of at most 10 digits in cents: check " +
             check.numberText + " (" + check.file + " record " + std::to_string(check.record) +
             ") is " + PlainAmountText(check.amount);
    }
  }
  if (!FitsFixed(TotalOf(checks))) {
    return "the fixed format holds a total of at most 10 digits in cents: the checks come to " +
           PlainAmountText(TotalOf(checks));
  }
  return "";
}

std::string PositivePayFile(PositivePayFormat format, std::string_view account,
                            const std::vector<IssuedCheck>& checks,
                            const std::vector<IssuedCheck>& voids) {
  std::string file;
  if (format == PositivePayFormat::kCsv) {
    file += "Account,Check Number,Issue Date,Amount,Payee,Status";
    file += kLineEnd;
  }
  std::vector<IssuedCheck> lines = checks;
  lines.insert(lines.end(), voids.begin(), voids.end());
  for (const IssuedCheck& check : lines) {
    switch (format) {
      case PositivePayFormat::kCsv:
        file += CsvLine(account, check);
        break;
      case PositivePayFormat::kIssueCsv:
        file += IssueLine(account, check);
        break;
      case PositivePayFormat::kFixed:
        file += FixedLine(account, check);
        break;
    }
    file += kLineEnd;
  }
  if (format == PositivePayFormat::kFixed) {
    // The trailer is given checks, not lines, so voids add nothing to its count or total.
    file += FixedTrailer(account, checks);
    file += kLineEnd;
  }
  return file;
}

}  // namespace duebook
