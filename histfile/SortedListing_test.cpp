/*
 * Runs the program on typed keys and checks the sorted listing on screen and on paper. The first
 * test takes several small histories through the three orders, each in a session of its own; the
 * others look at columns, wide amounts, page breaks and the refusal of an empty file. The printed
 * tests put the expected text together from PrintedHeader and PrintedLine. The clock stands at
 * 03-15-1990, 14:05:09 throughout, so titles can be compared whole.
 */
#include <optional>
#include <string>
#include <vector>

#include "histfile/HistFileTestSupport.h"

namespace duebook {
namespace {

// The list/print item, list on screen, sorted, the sort menu's item; the key at the end of
// the list and the menu left.
std::string ListSortedKeys(const std::string& sortItem, const std::string& pageKeys = "") {
  // 1 lists on screen, S asks for the sort menu and sortItem answers it. Page keys come next, and
  // the blank answers the prompt at the end of the data.
  return std::string(kListPrintItem) + "1S" + sortItem + pageKeys + " " + kLeaveProgram;
}

// The check numbers listed from row 7 down to the first empty row.
std::vector<std::string> ListedChecks(const ScreenModel& screen) {
  std::vector<std::string> checks;
  // Rows 7 to 23 are the 17 record rows of a full page.
  for (int row = 7; row <= 23; ++row) {
    const std::string check = Trimmed(TextAt(screen, row, 48, 6));
    if (check.empty()) break;
    // The stored check numbers begin with a blank, which is dropped here so that the expected
    // orders can be written as plain numbers. The text is known not to be empty at this point.
    checks.push_back(check.substr(1));
  }
  return checks;
}

TEST(HistorySortTest, EachOrderListsTheChecksByItsKeyAndEqualKeysInFileOrder) {
  // Each case gives its checks in file order and the check numbers in the order they should be
  // listed.
  struct Case {
    const char* name;
    std::string sortItem;
    std::vector<HistoryRecord> checks;
    std::vector<std::string> order;
    std::string title;
  };
  // The check numbers are chosen to go against the first part of the key where they can. In the
  // first case 1002 stays before 1000 because vendor and date are equal and the check number is no
  // part of that key.
  const Case cases[] = {
      {"vendor, then date across a year end; one vendor's checks of one date in file order",
       "1",
       {PaidCheck("V0012", "01-05-1990", " 1003"), PaidCheck("V0007", "03-15-1990", " 1001"),
        PaidCheck("V0012", "12-20-1989", " 1002"), PaidCheck("V0012", "12-20-1989", " 1000")},
       {"1001", "1002", "1000", "1003"},
       "VENDOR#/DATE"},
      {"date by year, month and day, of either form, then check number",
       "2",
       {PaidCheck("V0001", "01-05-1990", " 1004"), PaidCheck("V0002", "12-20-1989", " 1003"),
        PaidCheck("V0003", "12/31/89", " 1002"), PaidCheck("V0004", "01-05-1990", " 1001"),
        PaidCheck("V0005", "01/02/00", " 1005")},
       {"1003", "1002", "1001", "1004", "1005"},
       "DATE/CHECK#"},
      {"a date paid of no known form after the dates, in text order",
       "2",
       {PaidCheck("V0001", "PAID", " 1001"), PaidCheck("V0002", "12-20-1989", " 1002"),
        PaidCheck("V0003", "", " 1003")},
       {"1002", "1003", "1001"},
       "DATE/CHECK#"},
      {"vendor name, then check number",
       "3",
       {PaidCheck("V0001", "01-05-1990", " 1002", "1.00", "ZINC"),
        PaidCheck("V0002", "01-05-1990", " 1003", "1.00", "ACME"),
        PaidCheck("V0003", "01-05-1990", " 1001", "1.00", "ZINC")},
       {"1003", "1001", "1002"},
       "VENDOR/CHECK#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case, so no history or typed key is left over from the one before.
    ProgramSession session("histfile", RunHistFile);
    session.WriteConfig();
    session.Write(c.checks);
    session.Type(ListSortedKeys(c.sortItem));
    ASSERT_TRUE(session.Run());
    const std::optional<ScreenModel> end =
        session.WaitShowing("End of Data...Press any key to continue");
    ASSERT_TRUE(end.has_value());
    // Centred, each title starts at the frame's first inside column: that of the name order
    // fills the inside.
    const std::string title =
        "HISTORY FILE LISTING <<" + c.title + ">> SEQUENCE * AS OF 03-15-1990 * 14:05:09";
    // With VENDOR/CHECK# the title has 77 characters, which fill columns 2 to 78 exactly. The two
    // checks after this one show that the double frame lines at 1 and 79 were not overwritten.
    EXPECT_EQ(TextAt(*end, 3, 2, static_cast<int>(title.size())), title);
    EXPECT_EQ(TextAt(*end, 3, 1, 1), "\u2551");
    EXPECT_EQ(TextAt(*end, 3, 79, 1), "\u2551");
    EXPECT_EQ(ListedChecks(*end), c.order);
  }
}

TEST_F(HistFileTest, TheSortScreensAndTheListedColumns) {
  WriteHistory({PaidCheck("V0012", "03-15-1990", " 1001", "1234.5")});
  Type(ListSortedKeys("2"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> menu = WaitShowing("Sort by Date, Check#");
  ASSERT_TRUE(menu.has_value());
  EXPECT_TRUE(ShowsCentred(*menu, 3, "DATAFILE SORT"));
  EXPECT_TRUE(Shows(*menu, "Sort Alpha by Vendor Name, Check#"));
  // The sorting title is on screen only during the sort, so it is read from the pause at its end,
  // not from the listing.
  const std::optional<ScreenModel> done = PauseShowing("Done...");
  ASSERT_TRUE(done.has_value());
  EXPECT_TRUE(ShowsCentred(*done, 3, "DATE, CHECK#"));
  EXPECT_EQ(TextAt(*done, 12, 12, 20), "Reading record#:  1 ");

  const std::optional<ScreenModel> end = WaitShowing("End of Data");
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(RowText(*end, 5), Trimmed(Placed({{2, "VENDOR#"},
                                              {11, "VENDOR NAME/PAYEE"},
                                              {47, "CHECK#"},
                                              {60, "DATE"},
                                              {71, "AMOUNT"}})));
  // The rule covers columns 3 to 77 and leaves 78 blank before the frame.
  EXPECT_EQ(TextAt(*end, 6, 3, 76), std::string(75, '=') + " ");
  EXPECT_EQ(RowText(*end, 7), Trimmed(Placed({{2, "V0012"},
                                              {11, "ACME SUPPLY CO"},
                                              {47, " 1001"},
                                              {57, "03-15-1990"},
                                              {69, "$1234.50"}})));
}

TEST_F(HistFileTest, AnAmountTooWideForItsColumnKeepsToItInsideTheFrame) {
  WriteHistory({PaidCheck("V0012", "03-15-1990", " 1001", "12345"),
                PaidCheck("V0012", "03-15-1990", " 1002", "9999999999")});
  Type(ListSortedKeys("2"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = WaitShowing("End of Data");
  ASSERT_TRUE(end.has_value());
  // Nine cells to the frame: the whole dollars where they fit, else only overflow marks; the
  // date stays in its column.
  EXPECT_EQ(TextAt(*end, 7, 58, 21), "03-15-1990  %12345   ");
  // Even the whole dollars of 9999999999 need more than nine cells, so they are filled with
  // percent signs.
  EXPECT_EQ(TextAt(*end, 8, 47, 32), "  1002     03-15-1990  %%%%%%%%%");
  for (int row : {7, 8}) EXPECT_EQ(TextAt(*end, row, 79, 1), TextAt(*end, 6, 79, 1));
}

TEST_F(HistFileTest, PagesOf17RecordsOnScreenAndQuitAtTheFirstBreak) {
  WriteHistory(NumberedChecks(20));
  Type(ListSortedKeys("2", "Q"));
  ASSERT_TRUE(Run());

  // The break comes after 17 of the 20 records, with check 1017 last.
  const std::optional<ScreenModel> pageEnd = WaitShowing("Press <C> to Continue or 'Q' to Quit");
  ASSERT_TRUE(pageEnd.has_value());
  EXPECT_EQ(ListedChecks(*pageEnd).size(), 17u);
  EXPECT_EQ(ListedChecks(*pageEnd).back(), "1017");
  const std::optional<ScreenModel> end = WaitShowing("End of Data...Press any key to continue");
  ASSERT_TRUE(end.has_value());
  EXPECT_TRUE(ShowsCentred(*end, 24, "End of Data...Press any key to continue"));
  // Quitting goes straight to the end prompt with the first page still in place, so the count is
  // unchanged.
  EXPECT_EQ(ListedChecks(*end).size(), 17u);
}

TEST_F(HistFileTest, CGoesOnToTheNextPageUnderItsHeader) {
  WriteHistory(NumberedChecks(20));
  // The x is not among the keys asked for and is passed over; the C after it turns the page.
  Type(ListSortedKeys("2", "xC"));
  ASSERT_TRUE(Run());

  const std::optional<ScreenModel> end = WaitShowing("End of Data");
  ASSERT_TRUE(end.has_value());
  // The old page is gone: just the three records after the seventeenth are left on screen.
  EXPECT_EQ(ListedChecks(*end), (std::vector<std::string>{"1018", "1019", "1020"}));
  EXPECT_TRUE(Shows(*end, "HISTORY FILE LISTING <<DATE/CHECK#>> SEQUENCE"));
  EXPECT_EQ(TextAt(*end, 5, 3, 7), "VENDOR#");
}

TEST_F(HistFileTest, AnEmptyHistoryIsRefusedBeforeAnyQuestion) {
  WriteConfig("NO ", "YES");
  // The refusal waits for no key, so the next one typed already leaves the program.
  Type(std::string(kListPrintItem) + kLeaveProgram);
  ASSERT_TRUE(Run());

  const std::string message = "No data in file....";
  const std::vector<std::string> events = EventsFromWhenShown(24, CentredColumn(message), message);
  ASSERT_GE(events.size(), 3u);
  // The pause is the last event of the refusal, after the message and the error tone.
  EXPECT_EQ(events.back(), "pause 1000");
  // The first question was never put, so the count is checked before it.
  EXPECT_FALSE(WaitShowing("Select: 1=List").has_value());
  EXPECT_EQ(HandOvers(), (std::vector<std::string>{"mainmenu"}));
}

// The printed listing, byte for byte.

std::string PrintedHeader(const std::string& sequenceName, int page) {
  // The title line ends with the page number, and two empty lines separate it from the first rule.
  return "HISTORY FILE LISTING <<" + sequenceName +
         ">> SEQUENCE * AS OF 03-15-1990 * 14:05:09                            PAGE  " +
         std::to_string(page) + " " + kLineEnd + kLineEnd + kLineEnd + kRule + kLineEnd +
         Placed({{3, "VENDOR#"},
                 {12, "VENDOR/PAYEE NAME"},
                 {48, "CHECK#"},
                 {58, "DATE"},
                 {70, "AMOUNT"}}) +
         kLineEnd + kRule + kLineEnd;
}

std::string PrintedLine(const HistoryRecord& check, const std::string& amount) {
  // The fields are padded to full width at the columns SortedListingLine::Of uses; the amount
  // comes last and is given as it should appear.
  return Placed({{3, FitField(check.vendorNumber, 5)},
                 {12, FitField(check.vendorName, 30)},
                 {48, FitField(check.checkNumber, 6)},
                 {58, FitField(check.datePaid, 10)},
                 {70, amount}}) +
         kLineEnd;
}

TEST_F(HistFileTest, A56RecordListingPrints55OnPageOneAndOneOnPageTwo) {
  const std::vector<HistoryRecord> checks = NumberedChecks(56);
  WriteHistory(checks);
  // 2 prints, S sorts and 3 orders by vendor name. Of the two blanks, one answers the printer
  // prompt and the other the end of the data.
  Type(std::string(kListPrintItem) + "2S3" + "  " + kLeaveProgram);
  ASSERT_TRUE(Run());

  std::string expected = "\x1b\x0f" + PrintedHeader("VENDOR/CHECK#", 1);
  // By name: PAYEE 1, PAYEE 10 to PAYEE 19, PAYEE 2, PAYEE 20 ... as text.
  std::vector<std::size_t> order(checks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The expected order is worked out here apart from the program's own keys, by comparing the
  // names as text.
  std::stable_sort(order.begin(), order.end(), [&checks](std::size_t a, std::size_t b) {
    return checks[a].vendorName < checks[b].vendorName;
  });
  for (std::size_t p = 0; p < order.size(); ++p) {
    // Index 55 is the 56th line, so page 2 holds a single record.
    if (p == 55) expected += "\f" + kLineEnd + PrintedHeader("VENDOR/CHECK#", 2);
    expected += PrintedLine(checks[order[p]], "   $1.00");
  }
  // The last page is ended with a form feed too, ahead of the closing code.
  expected += "\f" + kLineEnd + "\x1b@" + kLineEnd;
  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  EXPECT_EQ(machine.devices.printerJobs[0], expected);
  EXPECT_EQ(machine.devices.closedJobs, 1);

  const std::optional<ScreenModel> ready = WaitShowing("Prepare printer");
  ASSERT_TRUE(ready.has_value());
  EXPECT_TRUE(ShowsCentred(*ready, 24, "Prepare printer; press <RETURN> when ready:"));
  EXPECT_TRUE(ShowsCentred(*ready, 3, "PRINT HISTORY FILE DATA"));
  const std::optional<ScreenModel> end = WaitShowingAt(24, 3, "End of Data...Press RETURN");
  ASSERT_TRUE(end.has_value());
  // The progress line gives the record's number in the file, not its place in the listing: PAYEE 9
  // sorts last of the 56.
  EXPECT_EQ(TextAt(*end, 12, 12, 21), "Printing record#:  9 ");
}

TEST_F(HistFileTest, APrintedAmountTooWideForItsColumnPushesNothingOver) {
  const HistoryRecord check = PaidCheck("V0012", "03-15-1990", " 1001", "12345");
  WriteHistory({check});
  Type(std::string(kListPrintItem) + "2S1" + "  " + kLeaveProgram);
  ASSERT_TRUE(Run());

  ASSERT_EQ(machine.devices.printerJobs.size(), 1u);
  // On paper there is no right edge to keep to, so the ten characters are printed whole. The
  // amount is the last column, and nothing stands after it to be moved.
  EXPECT_NE(machine.devices.printerJobs[0].find(PrintedLine(check, "%$12345.00")),
            std::string::npos);
}

}  // namespace
}  // namespace duebook
