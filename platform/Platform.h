#pragma once

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/IdleLoop.h"
#include "platform/Keyboard.h"
#include "platform/Launcher.h"
#include "platform/OutputDevices.h"
#include "platform/ScreenModel.h"
#include "platform/Speaker.h"

namespace duebook {

// The machine's services as one program sees them. The owner (the real terminal set-up or a
// headless test) keeps every service alive for as long as programs run.
struct Platform {
  ScreenModel& screen;
  Keyboard& keyboard;
  Speaker& speaker;
  IdleLoop& idle;
  Clock& clock;
  OutputDevices& devices;
  FileSystem& files;
  ProgramStarter& programs;
};

}  // namespace duebook
