#include <string>
#include <vector>

#include "checkrun/ConsolidationTestSupport.h"
#include "toolkit/PassPauses.h"

namespace duebook {
namespace {

class ConsolidationPausesTest : public ConsolidationTest {
 protected:
  // Bills coded Z and N in turn: half go to the history, half stay.
  void WriteAlternatingBills(int count) {
    std::vector<PayableRecord> bills;
    for (int n = 1; n <= count; ++n) bills.push_back(NumberedBill(n, n % 2 == 1 ? "Z" : "N"));
    WriteFiles(bills);
  }

  long PausedCounts() const {
    long counts = 0;
    for (const std::string& event : machine.events.Events()) {
      if (event.starts_with("pause ")) counts += std::stol(event.substr(6));
    }
    return counts;
  }
};

// Three bills a pass: a short pause after each bill moved or written and after each pass, as
// a consolidation has always paused.
TEST_F(ConsolidationPausesTest, AFewBillsPauseAfterEveryBillAsBefore) {
  WriteAlternatingBills(6);
  Consolidate(machine);
  EXPECT_EQ(machine.events.Events(), std::vector<std::string>(8, "pause 1000"));
  EXPECT_EQ(Bytes("CHECKHST.DAT").size(), 3 * PayableRecord::kLength);
}

// Ten thousand bills: each pass stops pausing within its budget of about 2 seconds, so the
// whole run waits seconds instead of an hour and a half, and every bill still gets where it
// belongs.
TEST_F(ConsolidationPausesTest, TenThousandBillsPauseWithinTheBudgetOfEachPass) {
  WriteAlternatingBills(10'000);
  Consolidate(machine);
  EXPECT_LE(PausedCounts(), 2 * PassPauses::kBudgetCounts + 2 * 1000);
  EXPECT_EQ(machine.events.Events(), std::vector<std::string>(14, "pause 1000"));
  EXPECT_EQ(Bytes("CHECKHST.DAT").size(), 5'000 * PayableRecord::kLength);
  EXPECT_EQ(Bytes("PAY.DAT").size(), 5'000 * PayableRecord::kLength);
  EXPECT_EQ(Bytes("CHECKHST.DAT").substr(0, PayableRecord::kLength),
            HistoryBytesOf(NumberedBill(1, "Z")));
  EXPECT_EQ(Bytes("PAY.DAT").substr(4'999 * PayableRecord::kLength),
            NumberedBill(10'000, "N").Pack());
}

}  // namespace
}  // namespace duebook
