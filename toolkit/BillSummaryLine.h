#pragma once

#include "datafiles/Records.h"

namespace duebook {

class Console;

// Where the parts of a bill's one-line summary stand. The listing and the select screen show
// the same parts at slightly different columns.
struct BillColumns {
  int number;         // "NO": the record number
  int vendorNumber;   // "VEND#"
  int vendorName;     // "VENDOR NAME"
  int accountNumber;  // "ACCOUNT NUMBER": its first 18 characters
  int amountDue;      // "AMOUNT DUE" as "$##,###.##"
  int codeHeading;    // "CODE" stands one column left of the code itself
  int code;
};

// The headings on row and a line of 77 "=" from column 2 on the row below.
void WriteBillHeadings(Console& console, int row, const BillColumns& columns);

// The summary of bill, record number recordNumber, on row.
void WriteBillLine(Console& console, int row, const BillColumns& columns, long recordNumber,
                   const PayableRecord& bill);

}  // namespace duebook
