#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "datafiles/Money.h"
#include "datafiles/RecordView.h"
#include "datafiles/Records.h"
#include "platform/Clock.h"

namespace duebook {

// What the sorted listing shows alike on screen and on paper.

// "HISTORY FILE LISTING <<" + the sequence name + ">> SEQUENCE * AS OF " with today's date and
// time.
std::string SortedListingTitle(Clock& clock, const std::string& sequenceName);

// A record's line from column 1, laid out from its bytes: vendor number, name, check number,
// date paid and the amount in "$$###.##". On paper (kUnboundedLine) an amount too wide for its
// 8 columns is shown whole; on screen it takes no more than the columns up to lastColumn
// (FormatAmountIn). The line and its amount are laid out in room kept from one record to the
// next, and each line stands until the next.
class SortedListingLine {
 public:
  std::string_view Of(std::string_view record, std::size_t lastColumn);
  // Asks for the bytes of record n that Of lays out, a few lines ahead of its own.
  static void Prefetch(const RecordView& records, long n);

 private:
  std::string line_;
  AmountText amount_;
};

}  // namespace duebook
