#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/IssuedChecks.h"

namespace duebook {

// The layouts of a positive-pay file that banks take. Every line ends with CR LF. The issued
// checks come first, then the voided ones, each with the date it was issued.
//   kCsv: a header row, then "account,check number,YYYY-MM-DD,amount,payee,status", the amount
//     with two decimals and no separators, the payee quoted when it holds a comma or a quote,
//     the status "I" for a check issued and "V" for a void.
//   kIssueCsv: no header; "I,account,check number,MMDDYY,amount,payee", the payee without its
//     commas and cut to 40 characters; a void has "V" in place of the "I".
//   kFixed: 80-column records: check number 10 digits zero-filled, amount in cents 10 digits
//     zero-filled, account 10 digits zero-filled, MMDDYY, a blank, payee 43 (cut or padded
//     with blanks); a void has "V" for the blank (column 37) and, after a payee of 37, the
//     MMDDYY of the void. Then a trailer of the count of issued checks (10 digits), their total
//     in cents (10 digits) and the account (10 digits), and blanks to column 80.
enum class PositivePayFormat { kCsv, kIssueCsv, kFixed };

// The most digits the fixed records hold in each of their numbers.
inline constexpr std::size_t kFixedNumberDigits = 10;

// Why the checks cannot be written in the format, or "" when they can: the fixed records hold
// no amount or total of more than 10 digits (nor an account, which the caller checks).
std::string FormatLimitBroken(PositivePayFormat format, const std::vector<IssuedCheck>& checks);

// The file of the checks (each with a number, a date and an amount above 0, as the period
// gives them) and of the voids (VoidsInPeriod) for the account (its digits), in the format;
// the limits must hold for both.
std::string PositivePayFile(PositivePayFormat format, std::string_view account,
                            const std::vector<IssuedCheck>& checks,
                            const std::vector<IssuedCheck>& voids = {});

}  // namespace duebook
