#include <cstddef>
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

// Ten thousand bills: the whole run pauses about a second, after the first bill of each pass
// and between the passes, each time with the counters up to date on the screen, and every
// bill still gets where it belongs. (Each pass paused about 2 seconds before.)
TEST_F(ConsolidationPausesTest, TenThousandBillsPauseAboutASecondInAll) {
  WriteAlternatingBills(10'000);
  Consolidate(machine);
  EXPECT_LE(PausedCounts(), OperationPauses::kLongBudgetCounts);
  std::vector<std::string> counters;
  for (const auto& [event, screen] : EventScreens()) {
    counters.push_back(event + ":" + Trimmed(TextAt(screen, 12, 12, 30)) + "|" +
                       Trimmed(TextAt(screen, 14, 12, 30)));
  }
  auto reading = [](int n) { return "Reading record#:  " + std::to_string(n); };
  auto writing = [](int n) { return "Writing record#:  " + std::to_string(n); };
  const std::string passEnd = reading(10'000) + "|" + writing(5'000);
  EXPECT_EQ(counters, (std::vector<std::string>{
                          "pause 1000:" + reading(1) + "|" + writing(1),
                          "pause 1000:" + passEnd,
                          "pause 1000:" + reading(2) + "|",
                          "pause 333:" + passEnd,
                      }));
  EXPECT_EQ(Bytes("CHECKHST.DAT").size(), 5'000 * PayableRecord::kLength);
  EXPECT_EQ(Bytes("PAY.DAT").size(), 5'000 * PayableRecord::kLength);
  EXPECT_EQ(Bytes("CHECKHST.DAT").substr(0, PayableRecord::kLength),
            HistoryBytesOf(NumberedBill(1, "Z")));
  EXPECT_EQ(Bytes("PAY.DAT").substr(4'999 * PayableRecord::kLength),
            NumberedBill(10'000, "N").Pack());
}

// The boundary: a consolidation of a few bills pauses after every bill moved or written and
// after each pass, one bill more and it pauses within the budget of a long one.
TEST_F(ConsolidationPausesTest, OneBillBeyondAFewTakesTheBudgetOfALongRun) {
  struct Case {
    int bills;
    std::vector<std::string> pauses;
  };
  const int few = static_cast<int>(OperationPauses::kFewRecords);
  const Case cases[] = {
      {few, std::vector<std::string>(few + 2, "pause 1000")},
      {few + 1, {"pause 1000", "pause 1000", "pause 1000", "pause 333"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bills) + " bills");
    const auto before = static_cast<std::ptrdiff_t>(machine.events.Events().size());
    WriteAlternatingBills(c.bills);
    Consolidate(machine);
    EXPECT_EQ(std::vector<std::string>(machine.events.Events().begin() + before,
                                       machine.events.Events().end()),
              c.pauses);
  }
}

}  // namespace
}  // namespace duebook
