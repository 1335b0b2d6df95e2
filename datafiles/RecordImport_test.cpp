/*
 * Tests the two steps of an import: PlanImport checks CSV text against the data files, and
 * WriteImport carries out a plan that has no problems. The first fixture plans against a small
 * data folder and compares problem texts, record bytes and backups. The second imports once
 * undisturbed to learn the resulting files and the number of file operations, then repeats the
 * import with a stop at each operation in turn. After each stop it checks the files and runs the
 * import again, which must end in the same files as the undisturbed one.
 */
#include "datafiles/RecordImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "datafiles/LeftoverCopies.h"
#include "datafiles/Records.h"
#include "datafiles/testing/RecordFiles.h"
#include "datafiles/testing/SampleRecords.h"
#include "platform/headless/FaultInjectingFileSystem.h"
#include "platform/headless/Interruptions.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/PosixFileSystem.h"

namespace duebook {
namespace {

ImportFile BillsFile(const std::string& text) {
  return {CsvFile::kBills, "b.csv", "vendorNumber,invoiceNumber,amountDue\r\n" + text};
}

ImportFile VendorsFile(const std::string& text) {
  return {CsvFile::kVendors, "v.csv", "vendorNumber,vendorName\r\n" + text};
}

// Runs the export over bytes in memory, so that a test can feed its output back to the import.
std::string CsvOf(CsvFile file, const std::string& bytes) {
  std::istringstream records(bytes);
  std::ostringstream csv;
  WriteRecordsAsCsv(file, records, csv);
  return csv.str();
}

// A data folder of two vendors (the second deleted), a bill of V0012 with invoice INV-77, and
// a bill of V0013 paid with check 1001.
class RecordImportTest : public ::testing::Test {
 protected:
  RecordImportTest() {
    // Deleting leaves the record in the file, so V0013 still takes up record 2 and its number can
    // still be looked up.
    VendorRecord deleted = SampleVendor("V0013", "DELETED");
    WriteRecords(directory, std::vector<VendorRecord>{SampleVendor(), deleted});
    WriteRecords(directory, std::vector<PayableRecord>{SampleBill("P")});
    // The blank before the number is trimmed when a problem quotes it, as "check 1001".
    HistoryRecord paid = SampleHistory(" 1001");
    paid.vendorNumber = "V0013";
    paid.invoiceNumber = "PAID-5";
    WriteRecords(directory, std::vector<HistoryRecord>{paid});
  }

  // Plans on disk without writing, so one test can plan many times against the same data.
  ImportPlan Plan(const std::vector<ImportFile>& files, bool allowDuplicates = false) {
    return PlanImport(disk, files, allowDuplicates);
  }

  // The problems of a plan as "line column: reason".
  static std::vector<std::string> Problems(const ImportPlan& plan) {
    std::vector<std::string> problems;
    for (const ImportProblem& each : plan.problems) {
      problems.push_back(std::to_string(each.problem.line) + " " + each.problem.column + ": " +
                         each.problem.reason);
    }
    return problems;
  }

  // The list of replaced files is dropped, as it serves a caller whose import failed, and here
  // none should.
  std::string Write(const ImportPlan& plan) {
    std::vector<CsvFile> replaced;
    return WriteImport(disk, clock, plan, replaced);
  }

  TempDir directory;
  // Declared after directory, whose path it needs when it is built.
  PosixFileSystem disk{directory.Path()};
  FixedClock clock;
};

TEST_F(RecordImportTest, BillsAreAddedAfterTheOldOnesWithABackupOfTheOldFile) {
  const std::string before = directory.ReadFile("PAY.DAT");
  const ImportPlan plan = Plan({BillsFile("V0012,INV-1,100.00\r\nv12,INV-2,0.55\r\n")});
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(plan.problems.empty()) << Problems(plan).front();
  ASSERT_EQ(plan.additions.size(), 1u);
  // One bill is in PAY.DAT already, so the new ones start at record 2.
  EXPECT_EQ(plan.additions[0].firstRecord, 2);
  EXPECT_EQ(plan.additions[0].count, 2);
  // In cents: 10000 for the first bill and 55 for the second.
  EXPECT_EQ(plan.additions[0].amountDue, 10055);

  EXPECT_EQ(Write(plan), "backups/1990-03-15_140509_import");
  const std::vector<PayableRecord> bills = ReadRecords<PayableRecord>(directory);
  ASSERT_EQ(bills.size(), 3u);
  EXPECT_EQ(bills[0].Pack(), SampleBill("P").Pack());
  // The number is stored as the CSV has it, padded to five characters; that v12 finds V0012 does
  // not turn it into V0012.
  EXPECT_EQ(bills[2].vendorNumber, "v12  ");
  EXPECT_EQ(bills[2].invoiceNumber, "INV-2" + std::string(20, ' '));
  EXPECT_EQ(directory.ReadFile("backups/1990-03-15_140509_import/PAY.DAT"), before);
  EXPECT_FALSE(directory.Exists("backups/1990-03-15_140509_import/VEND.DAT"))
      << "a file the import does not change was backed up";
  // The aside file became PAY.DAT by a rename, so nothing is left under its own name.
  EXPECT_FALSE(directory.Exists("PAYIMP.DAT"));
}

TEST_F(RecordImportTest, APlanReadsTheFilesAndMakesNone) {
  // Opening a RecordFile creates a missing file, so the planner must ask Exists before it opens
  // one. The bill also shows that a vendor from the same import is enough when there is no
  // VEND.DAT.
  TempDir empty;
  PosixFileSystem emptyDisk{empty.Path()};
  const ImportPlan plan =
      PlanImport(emptyDisk, {VendorsFile("V0001,A\r\n"), BillsFile("V0001,I,1\r\n")}, false);
  EXPECT_TRUE(plan.problems.empty());
  EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

// The guard compares the vendor as the lookup does and the invoice without blanks or case.
TEST_F(RecordImportTest, ABillThatIsThereAlreadyIsRefusedWithTheRecordThatHasIt) {
  struct Case {
    std::string lines;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"V0012,INV-77,5\r\n",
       {"2 invoiceNumber: is the invoice number of a bill of V0012 that PAY.DAT has already: "
        "record 1, amount due 100.00 (--allow-duplicates adds it all the same)"}},
      {"v12,\" inv- 77\",5\r\n",
       {"2 invoiceNumber: is the invoice number of a bill of V0012 that PAY.DAT has already: "
        "record 1, amount due 100.00 (--allow-duplicates adds it all the same)"}},
      {"V0013,paid-5,5\r\n",
       {"2 invoiceNumber: is the invoice number of a bill of V0013 that was paid already: "
        "CHECKHST.DAT record 1, check 1001 of 03-15-1990 (--allow-duplicates adds it all the "
        "same)"}},
      {"V0012,NEW 1,5\r\nV0013,NEW 1,5\r\nV0012,new1,5\r\n",
       {"4 invoiceNumber: is the invoice number of the same vendor's bill on line 2 of this file "
        "(--allow-duplicates adds it all the same)"}},
      {"V0012,INV-78,5\r\nV0013,INV-77,5\r\n", {}},  // another invoice, another vendor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(Problems(Plan({BillsFile(c.lines)})), c.problems);
    // The same lines must all pass when duplicates are allowed, which shows that the guard was the
    // one thing against them.
    const ImportPlan allowed = Plan({BillsFile(c.lines)}, true);
    EXPECT_TRUE(allowed.problems.empty());
    // Each bill ends with a newline, so counting newlines counts the bills.
    EXPECT_EQ(allowed.additions.at(0).count, std::count(c.lines.begin(), c.lines.end(), '\n'));
  }
}

TEST_F(RecordImportTest, ABillsVendorMustBeOneTheLookupFinds) {
  const std::string unknown =
      "is a vendor number that the lookup finds neither in VEND.DAT nor among the vendors "
      "imported";
  EXPECT_EQ(Problems(Plan({BillsFile("V0014,A,1\r\nX0012,B,1\r\nV0013,C,1\r\n")})),
            std::vector<std::string>{"2 vendorNumber: " + unknown});

  // The vendors of the same import count, whatever order the files are given in, even one
  // whose line has a problem of its own.
  const ImportPlan both =
      Plan({BillsFile("V0014,A,1\r\nV0015,B,1\r\n"),
            VendorsFile("V0014,NEW VENDOR\r\nV0015," + std::string(31, 'n') + "\r\n")});
  // AddVendors enters a number in its index unless the row as a whole or the number itself has a
  // problem. V0015 is thus known despite its name of 31 characters, and its bill does not add a
  // second problem that comes from the first.
  EXPECT_EQ(
      Problems(both),
      (std::vector<std::string>{"3 vendorName: is 31 characters long, and the field holds 30"}));
  EXPECT_EQ(both.problems.at(0).fileName, "v.csv");
}

TEST_F(RecordImportTest, ANewVendorWhoseNumberTheLookupFindsIsRefused) {
  const ImportPlan plan =
      Plan({VendorsFile("v12,AGAIN\r\nV0013,AGAIN\r\nV0020,NEW\r\nV20,TWICE\r\n")});
  EXPECT_EQ(Problems(plan),
            (std::vector<std::string>{
                "2 vendorNumber: is a number that the vendor lookup finds already in VEND.DAT: "
                "record 1, V0012 ACME SUPPLY CO (the vendor file's add refuses it too)",
                // A deleted vendor keeps its number until the file is packed.
                "3 vendorNumber: is a number that the vendor lookup finds already in VEND.DAT: "
                "record 2, V0013 DELETED (the vendor file's add refuses it too)",
                "5 vendorNumber: is a number that the vendor lookup finds already on line 4 of "
                "this file"}));
}

// What export writes, import gives back byte for byte after an erase, reserved bytes aside.
TEST_F(RecordImportTest, ExportThenEraseThenImportGivesTheFilesBackByteForByte) {
  std::vector<VendorRecord> vendors;
  std::vector<PayableRecord> bills;
  for (int n = 1; n <= 3; ++n) {
    // The quotes in the name make the export escape them and the import undo it.
    VendorRecord vendor = SampleVendor(VendorNumberOf(n), "VENDOR \"" + std::to_string(n) + "\"");
    // A leading blank, a comma and bytes above 0x7F: the blank must survive, the comma must not
    // split the field, and the CP437 characters must come back from UTF-8 as the same bytes.
    vendor.address2 = n == 2 ? " Caf\x82, \xC9\xCD\xBB" : "";
    vendors.push_back(vendor);
    PayableRecord bill = NumberedBill(n, n == 1 ? "X" : "p", n == 3 ? "*RENT, MONTHLY" : "");
    bill.amountDue = n == 2 ? "-12.50" : "1234.50";
    bill.dueDate = n == 3 ? "" : "04/01/90";
    bills.push_back(bill);
  }
  bills.push_back(PayableRecord::Unpack(bills[0].Pack()));  // a second bill of one invoice
  WriteRecords(directory, vendors);
  WriteRecords(directory, bills);
  const std::string vendorsCsv = CsvOf(CsvFile::kVendors, directory.ReadFile("VEND.DAT"));
  const std::string billsCsv = CsvOf(CsvFile::kBills, directory.ReadFile("PAY.DAT"));
  // Both CSV texts are made by now. Emptying VEND.DAT means that the vendors of the bills can come
  // just from the import.
  for (const char* name : {"PAY.DAT", "VEND.DAT", "CHECKHST.DAT"}) directory.WriteFile(name, "");

  // Duplicates must be allowed, since the last bill repeats the first one's vendor and invoice.
  // The bills are given first on purpose: PlanImport moves the vendors ahead of them.
  const ImportPlan plan =
      Plan({{CsvFile::kBills, "b.csv", billsCsv}, {CsvFile::kVendors, "v.csv", vendorsCsv}}, true);
  ASSERT_TRUE(plan.problems.empty()) << Problems(plan).front();
  Write(plan);
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), PackedRecords(vendors));
  // The CSV does not carry the reserved bytes, so the expected bills get zeros there before they
  // are compared.
  for (PayableRecord& bill : bills) bill.reserved.assign(PayableRecord::kReservedLength, '\0');
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), PackedRecords(bills));
}

// The data folder of the crash tests before and after one import of vendors and bills.
class ImportCrashTest : public ::testing::Test {
 protected:
  // The undisturbed import runs through the counting file system, planning included, so that
  // operation k here is operation k in the interrupted runs.
  ImportCrashTest() {
    PutBefore(reference);
    PosixFileSystem disk{reference.Path()};
    FaultInjectingFileSystem counted{disk};
    Import(counted);
    operations = counted.OperationCount();
    afterBills = reference.ReadFile("PAY.DAT");
    afterVendors = reference.ReadFile("VEND.DAT");
  }

  static void PutBefore(const TempDir& directory) {
    WriteRecords(directory, std::vector<VendorRecord>{SampleVendor()});
    WriteRecords(directory, std::vector<PayableRecord>{SampleBill("P"), NumberedBill(2)});
  }

  // Returns nothing because ASSERT_TRUE leaves a function by a plain return; a plan with problems
  // thus stops here and is not written.
  void Import(FileSystem& files) {
    const ImportPlan plan = PlanImport(
        files, {VendorsFile("V0020,NEW ONE\r\nV0021,NEW TWO\r\n"), BillsFile(kBills)}, false);
    ASSERT_TRUE(plan.problems.empty());
    std::vector<CsvFile> replaced;
    WriteImport(files, clock, plan, replaced);
  }

  // The last two bills name vendors that this import adds, so new bills beside an old VEND.DAT
  // would point to vendors that are not there.
  static constexpr const char* kBills = "V0012,INV-1,1.00\r\nV0020,INV-2,2.00\r\nV0021,I,3\r\n";
  TempDir reference;
  FixedClock clock;
  long operations = 0;
  std::string afterBills;
  std::string afterVendors;
};

// Stopped at any file operation, each data file is its old one or its new one, the bills never
// new beside the old vendors, and a backup is whole; run again, the import gives the same
// files, or refuses what it has added already.
TEST_F(ImportCrashTest, EveryInterruptionLeavesTheOldFileOrTheNewOneAndTheBackupWhole) {
  TempDir start;
  PutBefore(start);
  const std::string beforeBills = start.ReadFile("PAY.DAT");
  const std::string beforeVendors = start.ReadFile("VEND.DAT");
  // If the import changed nothing, old and new would be equal and the checks below would prove
  // nothing.
  ASSERT_NE(afterBills, beforeBills);
  ASSERT_GT(operations, 20);

  std::vector<Interruption> interruptions(std::begin(kCrashes), std::end(kCrashes));
  interruptions.push_back(kDiskFullInterruption);
  for (const Interruption& how : interruptions) {
    SCOPED_TRACE(how.name);
    int old = 0;
    int added = 0;
    // The extra round lies beyond the last operation of an undisturbed import. Each round starts
    // from a fresh folder, so that no stop builds on an earlier one.
    for (long k = 1; k <= operations + 1; ++k) {
      TempDir directory;
      PutBefore(directory);
      PosixFileSystem disk{directory.Path()};
      FaultInjectingFileSystem files{disk};
      EXPECT_TRUE(RunStoppedAt(files, k, how, [&] { Import(files); })) << k;
      RemoveLeftoverCopies(disk);  // what the next start or import does first

      const std::string bills = directory.ReadFile("PAY.DAT");
      const std::string vendors = directory.ReadFile("VEND.DAT");
      EXPECT_TRUE(bills == beforeBills || bills == afterBills) << "operation " << k;
      EXPECT_TRUE(vendors == beforeVendors || vendors == afterVendors) << "operation " << k;
      // VEND.DAT is replaced first, so new vendors beside old bills are a possible state, and the
      // reverse is not.
      EXPECT_FALSE(bills == afterBills && vendors == beforeVendors) << "operation " << k;
      // A stop before the backup may leave no folder to look at; any folder listed must hold both
      // old files complete.
      for (const std::string& folder : disk.ListFolder("backups")) {
        EXPECT_EQ(directory.ReadFile("backups/" + folder + "/PAY.DAT"), beforeBills) << k;
        EXPECT_EQ(directory.ReadFile("backups/" + folder + "/VEND.DAT"), beforeVendors) << k;
      }
      // On a full disk the import fails but the program goes on, so the aside file of a data file
      // that is still old must be gone.
      if (how.kind == Interruption::kDiskFull && bills == beforeBills) {
        EXPECT_FALSE(directory.Exists("PAYIMP.DAT")) << "operation " << k;
        EXPECT_FALSE(directory.Exists("VENDIMP.DAT") && vendors == beforeVendors) << k;
      }
      // Each comparison adds 1 or 0, tallying how many stops left the old bills and how many the
      // new.
      old += bills == beforeBills;
      added += bills == afterBills;

      // What can be run again depends on how far the import came. With both files old, all of it
      // is repeated. With the vendors in, just the bills go, as the planner would refuse the
      // vendors' numbers as taken. With both in, the three bills are three duplicates and nothing
      // is written.
      if (vendors == beforeVendors) {
        Import(disk);
      } else if (bills == beforeBills) {
        std::vector<CsvFile> replaced;
        // A plan with problems would make WriteImport throw, so this also shows that the bills
        // find the vendors already added.
        WriteImport(disk, clock, PlanImport(disk, {BillsFile(kBills)}, false), replaced);
      } else {
        EXPECT_EQ(PlanImport(disk, {BillsFile(kBills)}, false).problems.size(), 3u) << k;
      }
      EXPECT_EQ(directory.ReadFile("PAY.DAT"), afterBills) << "again after operation " << k;
      EXPECT_EQ(directory.ReadFile("VEND.DAT"), afterVendors) << "again after operation " << k;
    }
    // Stops must have fallen on both sides of the replacement of PAY.DAT; otherwise one of the
    // outcomes went untested.
    EXPECT_GT(old, 0);
    EXPECT_GT(added, 0);
  }
}

}  // namespace
}  // namespace duebook
