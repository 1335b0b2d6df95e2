#pragma once

#include "checkrun/CheckRunProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// The check program on a headless machine, every session starting at its own menu; the main
// menu its exit hands over to is a stand-in that ends the system.
class CheckRunTest : public ProgramTest {
 protected:
  CheckRunTest() : ProgramTest("checkrun", RunCheckRun) {}
};

}  // namespace duebook
