#include "checkrun/CheckRecorder.h"

#include <gtest/gtest.h>

#include <string>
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
    recorder.BeforeSending(1, 500, 256);
  }  // cut short: the group's journal stays
  EXPECT_EQ(RestoreUnrecordedChecks(files), (std::vector<std::string>{" 500  ", " 501  "}));
}

}  // namespace
}  // namespace duebook
