/*
 * Checks which queued keys each reading call of a scripted keyboard may see. Keys from Type reach
 * WaitKey but neither ReadKeyDuringRun nor ReadKeyNoWait, while those from TypeAhead also reach
 * ReadKeyNoWait. An end request and an exhausted script come out as exceptions. The fixture is
 * built anew for each test, so no key carries over.
 */
#include "platform/headless/ScriptedKeyboard.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

namespace duebook {
namespace {

class ScriptedKeyboardTest : public ::testing::Test {
 protected:
  ScreenModel screen;
  // Declared after screen because its initializer uses it: members are built in the order of
  // declaration.
  ScriptedKeyboard keyboard{screen};
};

TEST_F(ScriptedKeyboardTest, WaitKeyTakesTheKeysInOrder) {
  keyboard.Type("ab\r");
  keyboard.Press(keys::Up);
  keyboard.TypeAhead(keys::Function(10));
  // Three keys from Type, one from Press and one from TypeAhead.
  EXPECT_EQ(keyboard.Remaining(), 5u);
  for (const Key& expected : {Key("a"), Key("b"), keys::Enter, keys::Up, keys::Function(10)}) {
    EXPECT_EQ(keyboard.WaitKey(), expected);
  }
  EXPECT_EQ(keyboard.Remaining(), 0u);
}

TEST_F(ScriptedKeyboardTest, AKeyTypedDuringARunComesBeforeTheScriptedOnes) {
  keyboard.Type("6");
  // The waiting "6" is neither returned nor used up here.
  EXPECT_EQ(keyboard.ReadKeyDuringRun(), "");
  keyboard.TypeNow(keys::Escape);
  EXPECT_EQ(keyboard.ReadKeyDuringRun(), keys::Escape);
  EXPECT_EQ(keyboard.WaitKey(), "6");
}

TEST_F(ScriptedKeyboardTest, AnEndRequestEndsEveryKindOfRead) {
  keyboard.Type("a");
  keyboard.TypeAhead("b");
  keyboard.RequestEnd(SIGTERM);
  // Both kinds of keys are still queued, so the request must go before them.
  EXPECT_THROW(keyboard.ReadKeyDuringRun(), SystemEndRequested);
  EXPECT_THROW(keyboard.ReadKeyNoWait(), SystemEndRequested);
  EXPECT_THROW(keyboard.WaitKey(), SystemEndRequested);
}

TEST_F(ScriptedKeyboardTest, ReadKeyNoWaitSeesOnlyTypedAheadKeys) {
  EXPECT_EQ(keyboard.ReadKeyNoWait(), "");
  keyboard.TypeAhead("x");
  keyboard.TypeAhead(keys::Escape);
  keyboard.Type("y");
  // Flushing the keyboard discards what was pending and leaves what the user types later.
  EXPECT_EQ(keyboard.ReadKeyNoWait(), "x");
  EXPECT_EQ(keyboard.ReadKeyNoWait(), keys::Escape);
  EXPECT_EQ(keyboard.ReadKeyNoWait(), "");
  EXPECT_EQ(keyboard.Remaining(), 1u);
  EXPECT_EQ(keyboard.WaitKey(), "y");
}

TEST_F(ScriptedKeyboardTest, AnExhaustedScriptFailsWithTheScreenInTheMessage) {
  screen.Locate(12, 30);
  screen.Write("Press any key");
  keyboard.Type("k");
  // Uses up the only key, so that the next call finds the script empty.
  keyboard.WaitKey();
  try {
    keyboard.WaitKey();
    ADD_FAILURE() << "a key came from nowhere";
  } catch (const ScriptExhausted& error) {
    EXPECT_NE(std::string(error.what()).find("Press any key"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace duebook
