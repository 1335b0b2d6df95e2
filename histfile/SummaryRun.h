#pragma once

#include <memory>
#include <optional>
#include <string>

#include "datafiles/Money.h"
#include "histfile/HistFileProgram.h"
#include "platform/OutputDevices.h"
#include "toolkit/PrintedOutput.h"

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

// One history summary while it runs: where it goes, the vendor it is restricted to, and how
// far the pages have come.
struct SummaryRun {
  HistFileProgram& program;
  const VendorScope* vendor;  // null: every vendor
  int page = 1;
  int lines = 0;  // the line counter of the page
  Cents total = 0;
  HeadingVendor headingVendor{};
  std::unique_ptr<OutputChannel> channel{};  // null when listing
  std::optional<PrintedOutput> paper{};

  bool Printing() const { return paper.has_value(); }
};

// The screen heading: title with the page number, column heads on row 5, the rule on row 6.
void ShowSummaryScreenHeading(SummaryRun& run);
// The first printed page's screen and printer set-up, then its heading.
void StartPrintedSummary(SummaryRun& run);
// The heading of every printed page, with the vendor's four lines in a vendor's history.
void PrintSummaryHeading(SummaryRun& run);

}  // namespace duebook
