/*
 * Checks the bytes sent to the printer for a vendor listing: set-up codes, page header, column
 * positions, page breaks and the end of the job. The tests fill a ListingBench, choose printing
 * through RunMenus and then take the whole job as one string from printerJobs. PageHeader builds
 * the expected header, and LinesOf splits a job for checks by line. The header has six lines and
 * the dot-matrix set-up adds no line end, so in such a job the first record is at index 6.
 */
#include "toolkit/VendorPrintedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/ListingBench.h"

namespace duebook {
namespace {

constexpr const char* kCrLf = "\r\n";

// The printed lines of a job, without their line ends.
std::vector<std::string> LinesOf(const std::string& job) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = job.find(kCrLf, from)) != std::string::npos; from = end + 2) {
    lines.push_back(job.substr(from, end - from));
  }
  // What follows the last line end is added even when empty, so "a\r\nb\r\n" gives three entries,
  // the last one blank. Expected line counts must allow for it.
  lines.push_back(job.substr(from));
  return lines;
}

// The page header as printed, for the unsorted sequence on 03-15-1990 at 14:05:09.
std::string PageHeader(int page, std::size_t ruleLength) {
  // The rule is the one part of the header that differs between programs: 127 characters for the
  // vendor file program and 120 for the history program.
  const std::string rule(ruleLength, '=');
  // Date and time are fixed text, so the comparison depends on the bench's clock standing at that
  // moment.
  return "VENDOR FILE LISTING <<UNSORTED>> SEQUENCE * AS OF 03-15-1990 * 14:05:09" +
         std::string(28, ' ') + "PAGE  " + std::to_string(page) + " " + kCrLf + kCrLf + kCrLf +
         rule + kCrLf +
         Placed({{1, "FILE#"},
                 {7, "VENDOR#"},
                 {15, "ACCOUNT NO."},
                 {43, "VENDOR NAME"},
                 {70, "ADDRESS"},
                 {97, "CITY"},
                 {114, "STATE"},
                 {120, "ZIP"}}) +
         kCrLf + rule + kCrLf;
}

TEST(VendorListingPrintTest, TheListingIsPrintedByteForByte) {
  struct Case {
    const char* name;
    ListingProgram version;
    const char* keys;
    std::string setUp, endOfJob;
    std::size_t ruleLength;
  };
  // The digit after P chooses the printer: 1 for laser, 2 for dot-matrix. The laser set-up ends
  // its line before the header, while the dot-matrix codes run straight into the header's first
  // line.
  const Case cases[] = {
      {"vendfile laser", ListingProgram::kVendfile, "1P1\r\r3", "\033(s17H\r\n", "\f\033E", 127},
      {"vendfile dot-matrix", ListingProgram::kVendfile, "1P2\r\r3", "\033\017", "\f\r\n\033@\r\n",
       127},
      // Never asked: the history program always prints for a dot-matrix printer.
      {"histfile", ListingProgram::kHistfile, "1P\r\r", "\033\017", "\f\r\n\033@\r\n", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListingBench bench;
    // Values longer than their print columns, to show the cut: account number, name and address
    // stop at 25 characters and the city at 15, giving "Saint Petersbur".
    VendorRecord full = NamedVendor("V0012", "Northwind Traders Incorporated");
    full.accountNumber = "ACCT-0000-1111-2222-33334444-5";
    full.address1 = "1200 Harbour View Boulevard W";
    full.city = "Saint Petersburg Beach";
    full.state = "FL";
    full.zip = "33706-1234";
    bench.Add(full);
    // The opposite case: short and empty values must be padded with blanks to the same widths, and
    // the lower-case v7 is printed as stored.
    VendorRecord brief = NamedVendor("v7", "Ace");
    brief.city = "Ames";
    bench.Add(brief);

    bench.RunMenus(c.version, c.keys);
    EXPECT_EQ(bench.machine.keyboard.Remaining(), 0u);
    ASSERT_EQ(bench.machine.devices.printerJobs.size(), 1u);
    EXPECT_EQ(bench.machine.devices.closedJobs, 1);
    // The zip code is printed from column 117, three columns left of its heading at 120, so data
    // positions cannot be taken from the header.
    const std::string expected = c.setUp + PageHeader(1, c.ruleLength) +
                                 Placed({{1, " 1 "},
                                         {7, "V0012"},
                                         {15, "ACCT-0000-1111-2222-33334"},
                                         {43, "Northwind Traders Incorpo"},
                                         {70, "1200 Harbour View Bouleva"},
                                         {97, "Saint Petersbur"},
                                         {114, "FL"},
                                         {117, "33706-1234"}}) +
                                 kCrLf +
                                 Placed({{1, " 2 "},
                                         {7, "v7   "},
                                         {15, std::string(25, ' ')},
                                         {43, "Ace" + std::string(22, ' ')},
                                         {70, std::string(25, ' ')},
                                         {97, "Ames" + std::string(11, ' ')},
                                         {114, "  "},
                                         {117, std::string(10, ' ')}}) +
                                 kCrLf + c.endOfJob;
    EXPECT_EQ(bench.machine.devices.printerJobs[0], expected);
  }
}

TEST(VendorListingPrintTest, APrintedPageHoldsFiftyFiveRecords) {
  ListingBench bench;
  // One record more than a page holds, which forces a second page with a single record on it.
  bench.AddNumbered(56);
  bench.RunMenus(ListingProgram::kHistfile, "1P\r\r");
  ASSERT_EQ(bench.machine.devices.printerJobs.size(), 1u);
  const std::string& job = bench.machine.devices.printerJobs[0];

  // Begins with the line end of the last record on the page. Cutting the job at firstBreak
  // therefore leaves no empty entry after record 55, and the first page has exactly 61 lines.
  const std::string pageBreak = std::string(kCrLf) + "\f" + kCrLf;
  const std::size_t firstBreak = job.find(pageBreak);
  ASSERT_NE(firstBreak, std::string::npos);
  const std::vector<std::string> first = LinesOf(job.substr(0, firstBreak));
  ASSERT_EQ(first.size(), 6u + 55u);
  // The file number takes columns 1 to 6 and the vendor number 7 to 11, so 11 characters cover
  // both.
  EXPECT_EQ(first[6].substr(0, 11), " 1    V0001");
  EXPECT_EQ(first.back().substr(0, 11), " 55   V0055");

  const std::string rest = job.substr(firstBreak + pageBreak.size());
  EXPECT_EQ(rest.substr(0, PageHeader(2, 120).size()), PageHeader(2, 120));
  const std::vector<std::string> second = LinesOf(rest);
  // Header, one record, the form feed and the reset, and nothing after the last line end.
  ASSERT_EQ(second.size(), 6u + 1u + 2u + 1u);
  EXPECT_EQ(second[6].substr(0, 11), " 56   V0056");
  EXPECT_EQ(second[7], "\f");
}

TEST(VendorListingPrintTest, TheAddressColumnSkipsAFirstLineThatNamesTheAccounts) {
  struct Case {
    const char* address1;
    const char* address2;
    const char* printed;
  };
  // The second address line is printed when the first begins with "account" in any mix of case.
  // The word further along, as in "12 Account Road", or the short form "Acct" does not count. The
  // last case shows that the second line is cut to 25 characters too.
  const Case cases[] = {
      {"Accounts Receivable Department", "PO Box 12", "PO Box 12"},
      {"account services", "9 Elm St", "9 Elm St"},
      {"ACCOUNT", "Suite 4", "Suite 4"},
      {"12 Account Road", "Floor 2", "12 Account Road"},
      {"Acct Dept", "Box 7", "Acct Dept"},
      {"Accounts", "A second line thirty long!!!!!", "A second line thirty long"},
  };
  // One bench takes all the cases, so they print on one page in file order and case i is record
  // line i.
  ListingBench bench;
  for (const Case& c : cases) {
    VendorRecord vendor = NamedVendor("V0001", "Acme");
    vendor.address1 = c.address1;
    vendor.address2 = c.address2;
    bench.Add(vendor);
  }
  bench.RunMenus(ListingProgram::kVendfile, "1P2\r\r3");
  ASSERT_EQ(bench.machine.devices.printerJobs.size(), 1u);
  const std::vector<std::string> lines = LinesOf(bench.machine.devices.printerJobs[0]);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].address1);
    std::string printed = cases[i].printed;
    // Cuts or pads the expected text to the column's 25 characters, whichever it needs.
    printed.resize(25, ' ');
    // Index 69 is print column 70, where the address starts, and the 6 skips the header lines. The
    // script picks dot-matrix, because the laser set-up would shift the records down by one line.
    EXPECT_EQ(lines.at(6 + i).substr(69, 25), printed);
  }
}

}  // namespace
}  // namespace duebook
