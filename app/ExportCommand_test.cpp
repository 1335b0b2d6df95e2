/*
 * Runs the export command on temporary folders and compares its status, output and messages.
 * Records are packed by the record classes themselves, so the files have the layout the export
 * reads. The tests cover the choice of file by name, a missing file, a read-only file and wrong
 * arguments, and they check that the folder is left as it was.
 */
#include "app/ExportCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// What one run left behind: its exit status and the text on each of its two streams.
struct ExportRun {
  int status;
  std::string out, err;
};

ExportRun Export(const TempDir& directory, const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunExportCommand(arguments, directory.Path(), out, err);
  return {status, out.str(), err.str()};
}

TEST(ExportCommandTest, EachFileByItsName) {
  TempDir directory;
  VendorRecord vendor;
  vendor.vendorNumber = "V0007";
  vendor.vendorName = "ACME";
  directory.WriteFile("VEND.DAT", vendor.Pack());
  PayableRecord bill;
  bill.invoiceNumber = "INV-1";
  directory.WriteFile("PAY.DAT", bill.Pack());
  // The same bill goes into the history with another invoice number, the only thing that tells a
  // row of CHECKHST.DAT from one of PAY.DAT.
  bill.invoiceNumber = "PAID-1";
  directory.WriteFile("CHECKHST.DAT", bill.Pack());
  struct Case {
    const char* name;
    const char* row;
  };
  // Each expected row begins with the line end before it, so the match covers a whole line, and
  // being at the end of the output it must also be the last one.
  for (const Case& c : {Case{"vendors", "\r\nV0007,ACME,,,,,,,\r\n"},
                        Case{"bills", "\r\n,,INV-1,,,,,,,0.00,,0.00,,,,,,,\r\n"},
                        Case{"history", "\r\n,,PAID-1,,,,,,,0.00,,0.00,,,,,,,\r\n"}}) {
    const ExportRun run = Export(directory, {c.name});
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_TRUE(run.out.ends_with(c.row)) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST(ExportCommandTest, AMissingFileIsReportedAndNotCreated) {
  TempDir directory;
  const ExportRun run = Export(directory, {"bills"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("PAY.DAT"), std::string::npos);
  EXPECT_FALSE(directory.Exists("PAY.DAT"));
}

TEST(ExportCommandTest, AFileThatMayOnlyBeReadIsExportedAndLeftAsItWas) {
  TempDir directory;
  const std::string bytes = VendorRecord{}.Pack();
  directory.WriteFile("VEND.DAT", bytes);
  ::chmod(directory.PathOf("VEND.DAT").c_str(), 0444);
  // With mode 0444 an ordinary user cannot open the file for writing, so an export that asked for
  // write access would fail here.
  EXPECT_EQ(Export(directory, {"vendors"}).status, 0);
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), bytes);
}

TEST(ExportCommandTest, ArgumentsThatNameNoFileGiveTheUsage) {
  TempDir directory;
  // No word, a word that names no file, and two words that are each valid alone: exactly one known
  // name is accepted.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"payables"}, {"bills", "vendors"}}) {
    const ExportRun run = Export(directory, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: duebook export bills|vendors|history"), std::string::npos);
  }
}

}  // namespace
}  // namespace duebook
