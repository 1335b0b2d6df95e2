#pragma once

#include <string>
#include <string_view>

namespace duebook {

// A CONFIG.DAT record: the colour and sound settings (6 bytes, "YESYES"), the four 25-byte
// payer lines, and the 12 reserved bytes, blank-padded to its 118 bytes.
inline std::string ConfigRecordBytes(std::string_view settings, std::string_view payerLines = "") {
  std::string record = std::string(settings) + std::string(payerLines);
  record.resize(118, ' ');
  return record;
}

}  // namespace duebook
