#pragma once

#include <string>
#include <vector>

#include "datafiles/RecordView.h"
#include "datafiles/Records.h"
#include "histfile/HistFilePresets.h"
#include "platform/Platform.h"
#include "toolkit/TaskProgram.h"
#include "toolkit/VendorLookupState.h"

namespace duebook {

// The history file program: the paid checks of CHECKHST.DAT listed or printed in three sorted
// orders or in file order with a running total, one vendor's payment history, and one paid
// check corrected in place.
void RunHistFile(Platform& platform);

// Everything the history program holds while it runs. A return to its menu keeps it.
struct HistFileProgram : TaskProgram {
  explicit HistFileProgram(Platform& platform)
      : TaskProgram(platform, Program::kHistFile,
                    {.vendors = true, .history = true, .config = true}) {}

  VendorLookupState lookup{kHistfileLookup};
};

// Where a listing goes.
enum class ListingOutput { kScreen, kPaper };

// The three sorted orders, in the order of the sort menu.
enum class HistorySort { kVendorDate, kDateCheck, kNameCheck };

// The vendor a payment history is restricted to, as the user named and confirmed it.
struct VendorScope {
  double targetNumber = 0;     // the typed code's number from its second character on
  std::string vendorCodeText;  // the typed code's last four characters, for the heading
  VendorRecord vendor{};       // its name and address for the first printed page
};

// The program's functions; each returns to the program's menu when it is done.

// The list/print entry: the empty-file check, list or print, sorted or unsorted. With a vendor
// the unsorted report is that vendor's payment history; the sorted ones always cover the file.
void ListPrintHistory(HistFileProgram& program, const VendorScope* vendor);
// Asks for a vendor code ("?" lists the vendors), looks the vendor up and, once the user has
// confirmed it, goes on to the list/print entry for that vendor.
void SelectVendor(HistFileProgram& program);
// What a sort leaves for its listing: the sequence name shown in the titles, the history as the
// sort read it (the listing reads the same view, which is not made twice), and the record
// numbers in sorted order (none when the sort was stopped, so the listing ends at once).
struct SortedHistory {
  std::string sequenceName;
  RecordView records;
  std::vector<long> recordNumbers;
};
// The sort menu, then every record of the file in the order chosen.
SortedHistory SortHistory(HistFileProgram& program);
// The sorted records on screen pages of 17 or on printed pages of 55.
void ListSortedOnScreen(HistFileProgram& program, const SortedHistory& sorted);
void PrintSorted(HistFileProgram& program, const SortedHistory& sorted);
// The history summary in file order from a record the user names, with its total: of every
// vendor, or of one vendor's checks with their remittance lines on paper.
void HistorySummary(HistFileProgram& program, ListingOutput output, const VendorScope* vendor);
// The edit menu, and one history record chosen by number corrected on the record form.
void EditHistory(HistFileProgram& program);

}  // namespace duebook
