#include "checkrun/CheckRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datafiles/CheckRunJournal.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

// A bill that the run skips (nothing to pay, or too large for a check) takes no check number
// in the group read ahead either: after a power loss the next start names only checks that the
// run would have sent.
TEST(CheckRecorderTest, TheGroupReadAheadNumbersOnlyTheBillsThatGetACheck) {
  TempDir directory;
  PosixFileSystem files(directory.Path());
  std::vector<PayableRecord> bills = {NumberedBill(1, "P"), NumberedBill(2, "P"),
                                      NumberedBill(3, "P"), NumberedBill(4, "P")};
  bills[1].paymentAmount = FitField("-25.00", bills[1].paymentAmount.size());
  bills[2].paymentAmount = FitField("999999999999", bills[2].paymentAmount.size());
  WriteRecords(directory, bills);
  {
    PayablesFile payables(files);
    CheckRecorder recorder(files, payables);
    recorder.BeforeSending(1, 500, {});
  }  // cut short: the group's journal stays
  EXPECT_EQ(RestoreUnrecordedChecks(files), (std::vector<std::string>{" 500  ", " 501  "}));
}

// Each group the recorder opens is twice the one before up to the largest size, counted in
// bills that get a check: the journal of each names the checks a power loss in it leaves.
TEST(CheckRecorderTest, EachGroupIsTwiceTheLastUpToTheLargest) {
  TempDir directory;
  PosixFileSystem files(directory.Path());
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 13; ++n) bills.push_back(NumberedBill(n, n == 4 ? "N" : "P"));
  WriteRecords(directory, bills);
  // The checks of each group, by the first bill of the group.
  const std::vector<std::pair<long, std::vector<std::string>>> groups = {
      {1, {" 500  "}},
      {2, {" 501  ", " 502  "}},
      {5, {" 503  ", " 504  ", " 505  ", " 506  "}},
      {9, {" 507  ", " 508  ", " 509  ", " 510  "}},
      {13, {" 511  "}},
  };
  PayablesFile payables(files);
  CheckRecorder recorder(files, payables);
  float checkNumber = 500;
  for (long n = 1; n <= 13; ++n) {
    if (n == 4) continue;
    recorder.BeforeSending(n, checkNumber, {.first = 1, .largest = 4});
    for (const auto& [first, checks] : groups) {
      if (first == n) EXPECT_EQ(RestoreUnrecordedChecks(files), checks) << "bill " << n;
    }
    std::string bill = payables.Records().Read(n);
    recorder.Handed(n, bill);
    recorder.Record(n, bill);
    checkNumber += 1;
  }
  recorder.Finish();
}

}  // namespace
}  // namespace duebook
