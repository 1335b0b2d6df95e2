#pragma once

#include <string>

#include "datafiles/Money.h"
#include "histfile/HistFileProgram.h"
#include "toolkit/ReportRun.h"

namespace duebook {

// The vendor texts of the printed heading: from the vendor file on the first page, then from
// the last of the vendor's history records read, which carry the same texts.
struct HeadingVendor {
  std::string vendorName;
  std::string address2;
  std::string city;
  std::string state;
  std::string zip;
};

// One history summary while it runs: the vendor it is restricted to and the total so far.
struct SummaryRun : ReportRun {
  SummaryRun(HistFileProgram& historyProgram, const VendorScope* chosenVendor, PageCounter screen,
             PageCounter printed)
      : ReportRun{historyProgram.console, screen, printed},
        program(historyProgram),
        vendor(chosenVendor) {}

  HistFileProgram& program;
  const VendorScope* vendor;  // null: every vendor
  Cents total = 0;
  HeadingVendor headingVendor{};
};

// The screen heading: title with the page number, column heads on row 5, the rule on row 6.
void ShowSummaryScreenHeading(SummaryRun& run);
// The first printed page's screen and printer set-up, then its heading.
void StartPrintedSummary(SummaryRun& run);
// The heading of every printed page, with the vendor's four lines in a vendor's history.
void PrintSummaryHeading(SummaryRun& run);

}  // namespace duebook
