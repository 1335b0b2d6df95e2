#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "checkrun/CheckFace.h"
#include "datafiles/Money.h"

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

}  // namespace

AmountInWords::AmountInWords(Cents amount) {
  const std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::uint64_t dollars = amount < 0 ? 0 : magnitude / 100;
  const auto cents = static_cast<unsigned>(magnitude % 100);

  Append("****");
  if (dollars == 0) Append("ZERO ");
  // The groups of three digits, highest first; groups of zero are not named.
  std::array<unsigned, kGroupNames.size()> groups{};
  std::size_t count = 0;
  for (; dollars > 0; dollars /= 1000) groups[count++] = static_cast<unsigned>(dollars % 1000);
  while (count > 0) {
    unsigned group = groups[--count];
    if (group == 0) continue;
    // The words of 1 to 999, each followed by a blank: "ONE HUNDRED TWENTY THREE ".
    if (group >= 100) {
      Append(kOnes[group / 100]);
      Append(" HUNDRED ");
      group %= 100;
    }
    if (group >= 20) {
      Append(kTens[group / 10]);
      Append(" ");
      group %= 10;
    } else if (group >= 10) {
      Append(kTeens[group - 10]);
      Append(" ");
      group = 0;
    }
    if (group >= 1) {
      Append(kOnes[group]);
      Append(" ");
    }
    Append(kGroupNames[count]);
  }
  // The cents in figures, after the blank a number's sign takes: "AND  5/100".
  Append("AND ");
  if (cents == 0) {
    Append("NO");
  } else {
    char figures[4] = {' '};
    const char* end = std::to_chars(figures + 1, figures + sizeof figures, cents).ptr;
    Append(std::string_view(figures, static_cast<std::size_t>(end - figures)));
  }
  Append("/100 DOLLARS****");
}

void AmountInWords::Append(std::string_view words) {
  words.copy(text_.data() + size_, words.size());
  size_ += words.size();
}

}  // namespace duebook
