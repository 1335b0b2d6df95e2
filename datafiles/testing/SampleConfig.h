#pragma once

#include <string>

#include "datafiles/Records.h"

namespace duebook {

// Record 1 of CONFIG.DAT as the tests store it: the colour and sound settings ("YES" or
// "NO ") and one payer's four lines.
inline ConfigRecord SampleConfig(const std::string& colour = "NO ",
                                 const std::string& sound = "NO ") {
  ConfigRecord config;
  config.colourSetting = colour;
  config.soundSetting = sound;
  config.addressLine1 = "Pat Payer";
  config.addressLine2 = "12 Elm Street";
  config.addressLine3 = "Springfield";
  config.telephoneNumber = "555-0100";
  return config;
}

}  // namespace duebook
