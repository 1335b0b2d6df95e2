#pragma once

#include <optional>
#include <utility>

#include "platform/PlatformError.h"

namespace duebook {

// The code of the PlatformError that action throws; nothing when it throws none. Any other
// exception goes on to the caller, so a test sees it as the fault it is.
template <typename Action>
std::optional<ErrorCode> FailureOf(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const PlatformError& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace duebook
