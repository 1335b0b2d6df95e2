#include "platform/ScreenDevice.h"

namespace duebook {

void ScreenDeviceChannel::Write(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\r') {
      screen_.Locate(screen_.CursorRow(), 1);
    } else if (c == '\n') {
      // A line feed keeps the column; the carriage return before it has already gone to 1.
      int column = screen_.CursorColumn();
      screen_.NewLine();
      screen_.Locate(screen_.CursorRow(), column > ScreenModel::kColumns ? 1 : column);
      if (screen_.onDeviceLine) screen_.onDeviceLine();
    } else {
      screen_.Write(std::string_view(&c, 1));
    }
  }
}

}  // namespace duebook
