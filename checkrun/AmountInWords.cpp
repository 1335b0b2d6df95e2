#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "checkrun/CheckFace.h"
#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"

namespace duebook {
namespace {

constexpr std::array<std::string_view, 10> kOnes = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                    "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
constexpr std::array<std::string_view, 10> kTeens = {"TEN",      "ELEVEN",  "TWELVE",  "THIRTEEN",
                                                     "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN",
                                                     "EIGHTEEN", "NINETEEN"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// The name of each group of three digits, from the units up, each followed by its blank.
constexpr std::array<std::string_view, 6> kGroupNames = {"",         "THOUSAND ", "MILLION ",
                                                         "BILLION ", "TRILLION ", "QUADRILLION "};
static_assert(std::numeric_limits<Cents>::max() / 100 / 1'000'000'000'000'000 < 1000,
              "every amount in cents has a name for its highest group");

// The words of 1 to 999, each word followed by a blank: "ONE HUNDRED TWENTY THREE ".
void AppendGroupWords(unsigned group, std::string& words) {
  if (group >= 100) {
    words.append(kOnes[group / 100]).append(" HUNDRED ");
    group %= 100;
  }
  if (group >= 20) {
    words.append(kTens[group / 10]).append(" ");
    group %= 10;
  } else if (group >= 10) {
    words.append(kTeens[group - 10]).append(" ");
    return;
  }
  if (group >= 1) words.append(kOnes[group]).append(" ");
}

// The words of whole dollars, highest group first; groups of zero are not named.
void AppendDollarWords(std::uint64_t dollars, std::size_t groupIndex, std::string& words) {
  if (dollars >= 1000) AppendDollarWords(dollars / 1000, groupIndex + 1, words);
  const auto group = static_cast<unsigned>(dollars % 1000);
  if (group == 0) return;
  AppendGroupWords(group, words);
  words.append(kGroupNames[groupIndex]);
}

}  // namespace

std::string AmountInWords(std::string_view paymentAmount) {
  // Words and figures come from the same amount rounded to the cent, so they always agree.
  const Cents amount = CentsValue(paymentAmount);
  const std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  const std::uint64_t dollars = amount < 0 ? 0 : magnitude / 100;
  const auto cents = static_cast<unsigned>(magnitude % 100);

  // Built in one string: a check run makes one for every check.
  std::string words = "****";
  words.reserve(128);
  if (dollars == 0) {
    words += "ZERO ";
  } else {
    AppendDollarWords(dollars, 0, words);
  }
  words += "AND ";
  words += cents == 0 ? "NO" : NumberToText(cents);
  words += "/100 DOLLARS****";
  return words;
}

}  // namespace duebook
