#include "toolkit/RecordNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace duebook {
namespace {

TEST(RecordNumberTest, TypedNumbersAgainstTheFile) {
  using enum RecordNumberCheck;
  constexpr RecordNumberRounding kAfter = RecordNumberRounding::kAfterCheck;
  constexpr RecordNumberRounding kBefore = RecordNumberRounding::kBeforeCheck;
  struct Case {
    std::string typed;
    long count;
    RecordNumberRounding rounding;
    RecordNumberCheck check;
    long number;
  };
  const std::string huge(400, '9');
  const Case cases[] = {
      {"3", 5, kAfter, kInFile, 3},
      {"1", 1, kAfter, kInFile, 1},
      {"5", 5, kBefore, kInFile, 5},
      {"6", 5, kAfter, kPastLast, 0},
      {"0", 5, kAfter, kBelowFirst, 0},
      {"", 5, kBefore, kBelowFirst, 0},
      {"x", 5, kAfter, kBelowFirst, 0},
      {"-3", 5, kBefore, kBelowFirst, 0},
      // Rounded after the check: a fraction outside 1..count is refused.
      {"0.6", 5, kAfter, kBelowFirst, 0},
      {"5.4", 5, kAfter, kPastLast, 0},
      {"2.6", 5, kAfter, kInFile, 3},
      {"3.5", 5, kAfter, kInFile, 4},
      // Rounded before it, halves to the even one.
      {"0.6", 5, kBefore, kInFile, 1},
      {"0.4", 5, kBefore, kBelowFirst, 0},
      {"5.4", 5, kBefore, kInFile, 5},
      {"5.5", 5, kBefore, kPastLast, 0},
      {"2.5", 5, kBefore, kInFile, 2},
      {" 2.6", 5, kBefore, kInFile, 3},
      // Past the last is tested first: with an empty file only what reads as 0 or less is
      // below the first.
      {"0.5", 0, kAfter, kPastLast, 0},
      {"1", 0, kAfter, kPastLast, 0},
      {"", 0, kAfter, kBelowFirst, 0},
      // No text turns into a number beyond a record number.
      {huge, 5, kAfter, kPastLast, 0},
      {huge, 5, kBefore, kPastLast, 0},
      {"-" + huge, 5, kBefore, kBelowFirst, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.typed.substr(0, 10) + "\" of " + std::to_string(c.count) +
                 (c.rounding == kAfter ? " checked, then rounded" : " rounded, then checked"));
    const CheckedRecordNumber checked = CheckRecordNumber(c.typed, c.count, c.rounding);
    EXPECT_EQ(checked.check, c.check);
    EXPECT_EQ(checked.number, c.number);
  }
}

}  // namespace
}  // namespace duebook
