#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "datafiles/testing/SampleRecords.h"
#include "toolkit/testing/ProgramSession.h"
#include "vendfile/VendFileProgram.h"

namespace duebook {

// Keys of the program's menu.
inline constexpr const char* kEditItem = "1";
inline constexpr const char* kAddEraseItem = "2";
inline constexpr const char* kListItem = "3";
inline constexpr const char* kPackItem = "4";
inline constexpr const char* kLeaveProgram = "5";

// Vendor n of a test with every field its own, at full width as the file gives it back, so
// that a field written to the wrong place or not cut to its width shows.
inline VendorRecord FilledVendor(int n) {
  const std::string number = std::to_string(n);
  VendorRecord vendor =
      SampleVendor(VendorNumberOf(n), "VENDOR NAME " + number, "ACCOUNT-" + number);
  vendor.telephone = "555-01" + number;
  return VendorRecord::Unpack(vendor.Pack());
}

// The vendor file program on a headless machine, every session starting at its menu; the
// main menu it leaves for is a stand-in that ends the system.
class VendFileTest : public ProgramTest {
 protected:
  VendFileTest() : ProgramTest("vendfile", RunVendFile) { WriteConfig(); }

  // Vendors 1 to count (FilledVendor) on disk.
  std::vector<VendorRecord> WriteVendors(int count) {
    std::vector<VendorRecord> vendors;
    for (int n = 1; n <= count; ++n) vendors.push_back(FilledVendor(n));
    Write(vendors);
    return vendors;
  }

  std::string VendorBytes() const { return Bytes(VendorRecord::kFileName); }
};

// The screens of a session that waited for a key while titled title, in order.
inline std::vector<ScreenModel> WaitsTitled(const ProgramSession& session, std::string_view title) {
  std::vector<ScreenModel> screens;
  for (const ScreenModel& screen : session.Waits()) {
    if (ShowsCentred(screen, 3, title)) screens.push_back(screen);
  }
  return screens;
}

inline constexpr std::string_view kEditPrompt =
    "Enter Vendor# (Vnnn) / File# (Fnnn) or 'Q' to EXIT:";

// How often the edit function asked for a vendor: the waits for the first key of an answer.
inline int EditPromptsAsked(const ProgramSession& session) {
  int asked = 0;
  for (const ScreenModel& screen : session.Waits()) {
    asked += TextAt(screen, 24, 3, 51) == kEditPrompt && TextAt(screen, 24, 54, 10) == "          ";
  }
  return asked;
}

inline bool ShowsProgramMenu(const ScreenModel& screen) {
  return ShowsCentred(screen, 3, "Duebook Vers. 5.04");
}

}  // namespace duebook
