#include "datafiles/DataFileTemplates.h"

#include <gtest/gtest.h>

#include "platform/PlatformError.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

class DataFileTemplatesTest : public ::testing::Test {
 protected:
  // Declared before files, which is constructed from its path: members are initialised in this
  // order.
  TempDir directory;
  PosixFileSystem files{directory.Path()};
};

TEST_F(DataFileTemplatesTest, EachDataFileBecomesItsTemplateByteForByte) {
  for (const DataFileTemplate& dataFile : {kPayablesTemplate, kVendorsTemplate, kHistoryTemplate}) {
    SCOPED_TRACE(dataFile.dataFileName);
    // The length 14 is given because a plain C string would end at the zero byte, after 8
    // characters.
    directory.WriteFile(dataFile.templateName, std::string("template\0bytes", 14));
    // At 1359 bytes this outlasts the template, so any old tail left behind would show.
    directory.WriteFile(dataFile.dataFileName, std::string(453 * 3, 'x'));
    ReplaceByTemplate(files, dataFile);
    EXPECT_EQ(directory.ReadFile(dataFile.dataFileName), std::string("template\0bytes", 14));
    EXPECT_EQ(directory.ReadFile(dataFile.templateName), std::string("template\0bytes", 14));
  }
}

TEST_F(DataFileTemplatesTest, AMissingTemplateLeavesTheDataFileAsItWas) {
  directory.WriteFile("VEND.DAT", "the vendors");
  try {
    ReplaceByTemplate(files, kVendorsTemplate);
    // Without this, a call that threw nothing would skip the check of the error code unnoticed.
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
  }
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), "the vendors");
}

// A data folder made before the check ledger has no template for it: the erase empties the
// ledger all the same, and makes its template.
TEST_F(DataFileTemplatesTest, TheLedgersMissingTemplateIsMadeAtTheErase) {
  directory.WriteFile("CHECKLOG.DAT", std::string(146 * 2, 'c'));
  ReplaceByTemplate(files, kCheckLogTemplate);
  EXPECT_EQ(directory.ReadFile("CHECKLOG.DAT"), "");
  EXPECT_EQ(directory.ReadFile("checklog.dtb"), "");
}

TEST_F(DataFileTemplatesTest, MissingTemplatesArePutInEmptyAndOneThatIsThereIsKept) {
  directory.WriteFile("vend.dtb", "kept");
  // This creates pay.dtb although its madeWhenMissing is false; that flag matters only to
  // ReplaceByTemplate.
  PutMissingTemplates(files);
  EXPECT_EQ(directory.ReadFile("pay.dtb"), "");
  EXPECT_EQ(directory.ReadFile("checkhst.dtb"), "");
  EXPECT_EQ(directory.ReadFile("vend.dtb"), "kept");
}

TEST_F(DataFileTemplatesTest, AFailedCopyIsReportedWithTheShownNameAndTheErrorNumber) {
  // FormatNumber puts a blank on each side of 53, hence none in the text around it.
  EXPECT_EQ(
      NotReplacedMessage(kVendorsTemplate, PlatformError(ErrorCode::FileNotFound, "vend.dtb")),
      "Vend.dat NOT replaced: error 53 - file kept as it was");
  EXPECT_EQ(
      NotReplacedMessage(kHistoryTemplate, PlatformError(ErrorCode::DiskFull, "CHECKHST.DAT")),
      "Checkhst.dat NOT replaced: error 61 - file kept as it was");
}

}  // namespace
}  // namespace duebook
