#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace duebook {

// The fields the journals of the data directory are written in.

// FNV-1a over the bytes of a journal's record: any change of a byte, a torn tail included,
// changes it.
inline std::uint32_t CheckSum(std::string_view text) {
  std::uint32_t sum = 2166136261u;
  for (const char c : text) {
    sum ^= static_cast<unsigned char>(c);
    sum *= 16777619u;
  }
  return sum;
}

// The check sum as the journals write it: eight upper-case hex digits.
inline std::string CheckSumText(std::string_view text) {
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08X", static_cast<unsigned>(CheckSum(text)));
  return sum;
}

inline constexpr std::size_t kTenDigits = 10;

// A count or record number (0 to 9999999999) in ten digits: "0000000012".
inline std::string TenDigits(long number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%010ld", number);
  return digits;
}

// The number of ten digits; nothing for anything else.
inline std::optional<long> TenDigitsValue(std::string_view digits) {
  long number = 0;
  if (digits.size() != kTenDigits) return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number < 0) {
    return std::nullopt;
  }
  return number;
}

}  // namespace duebook
