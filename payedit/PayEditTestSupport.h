#pragma once

#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "payedit/PayEditProgram.h"
#include "toolkit/testing/ProgramSession.h"

namespace duebook {

// Bills 1 to count, each one its own, with no pay code.
inline std::vector<PayableRecord> NumberedBills(int count) {
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= count; ++n) bills.push_back(NumberedBill(n));
  return bills;
}

// The menu's item 3 leaves the program for the main menu (a stand-in that ends the system).
inline constexpr const char* kLeaveProgram = "3";

// The edit program on a headless machine, every session starting at its own menu.
class PayEditTest : public ProgramTest {
 protected:
  PayEditTest() : ProgramTest("payedit", RunPayEdit) { WriteConfig(); }

  std::string PayablesBytes() const { return Bytes("PAY.DAT"); }
};

// The tones of the edit program's cues and its short pause, as the event log names them.
inline const std::vector<std::string> kErrorToneEvents = {"tone 200 5", "tone 100 5", "pause 1000"};
inline const std::string kHighBeepEvent = "tone 200 5";
inline const std::string kShortPauseEvent = "pause 1000";

}  // namespace duebook
