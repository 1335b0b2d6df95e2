#include "toolkit/ReportPrinter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/StringChannel.h"
#include "toolkit/PrintedOutput.h"

namespace duebook {
namespace {

TEST(ReportPrinterTest, EachFamilyGetsItsOwnCodesAroundAReport) {
  struct Case {
    PrinterFamily family;
    std::string start;
    std::string finish;
  };
  const Case cases[] = {
      {PrinterFamily::kDotMatrix, "\x1b@\r\n\x1b\x0f\r\n", "\f\r\n\x1b@\r\n"},
      {PrinterFamily::kLaser, "\x1b(s17H\r\n",
       "\x1b"
       "E"},
  };
  for (const Case& c : cases) {
    StringChannel channel;
    PrintedOutput out(channel);
    StartReportPrinting(out, c.family);
    out.Print("X").Tab(4).Print("Y");
    FinishReportPrinting(out, c.family);
    // The set-up codes end their line, so the report's tabs count from a fresh line.
    EXPECT_EQ(channel.sent, c.start + "X  Y" + c.finish);
  }
}

}  // namespace
}  // namespace duebook
