#pragma once

namespace duebook {

// The line counter of a listing's pages on one destination, the screen or the paper. It
// starts at the lines of the first page's head and counts every line after it; a full page
// is broken by the caller, and the count of each later page starts at linesAfterBreak, which
// need not be what the first page started with.
struct PageCounter {
  int length = 0;           // a page is full once the count reaches it
  int lines = 0;            // the count
  int linesAfterBreak = 0;  // the count at the start of every page after the first
  int linesOnPage = 0;      // the lines counted since the page began: where the next one goes
  int page = 1;             // the page number, from 1

  // Counts n more lines; true when the page is full.
  bool Count(int n = 1) {
    lines += n;
    linesOnPage += n;
    return lines >= length;
  }

  // Starts the next page.
  void NewPage() {
    ++page;
    lines = linesAfterBreak;
    linesOnPage = 0;
  }
};

}  // namespace duebook
