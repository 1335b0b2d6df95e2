/*
 * Tests the form itself with a small table of four fields, in the styles of payadd, payedit and
 * histfile. A session feeds scripted keys to the form and keeps a copy of the screen at each wait
 * for a key and at each pause, so tests can look at moments that are gone when the call returns.
 * Some tests ask one field directly; others run all passes, and where the keys run out on purpose,
 * ScriptExhausted stops the form at the wait to be examined. Waits are counted one per key read,
 * so changing a key script shifts the indexes used below it.
 */
#include "toolkit/RecordForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "histfile/HistFilePresets.h"
#include "payadd/PayAddPresets.h"
#include "payedit/PayEditPresets.h"
#include "toolkit/testing/FormSession.h"

namespace duebook {
namespace {

// A key field and three fields, one of each sort that behaves differently: text, money and a
// one-character code.
std::vector<FormField> SmallTable() {
  // Field i is drawn on screen row 4 + i, and the tests use rows 4 to 7 as plain numbers. Adding a
  // field or changing the order moves them. Pay Code has no value, so it also serves as the empty
  // field.
  return {
      {.label = "Vendor Number", .width = 5, .value = "V0012"},
      {.label = "Invoice Number", .width = 25, .value = "INV-1"},
      {.label = "Amount Due", .width = 10, .kind = FieldKind::kMoney, .value = "12.5"},
      {.label = "Pay Code", .width = 1},
  };
}

// The settings are taken by value, so the program's own preset keeps its first pass.
RecordFormSettings StartingIn(RecordFormSettings settings, FormPass pass) {
  settings.firstPass = pass;
  return settings;
}

// The line style asks for input in payedit's and histfile's modify passes; starting them in
// an input pass lets a test ask one field directly.
const RecordFormSettings kPayeditInput = StartingIn(kPayeditForm, FormPass::kAdd);
const RecordFormSettings kHistfileInput = StartingIn(kHistfileForm, FormPass::kAdd);

// The name goes to the session as the program and labels failures; the settings are pointed to and
// must outlive the caller.
struct FormCaller {
  const char* name;
  const RecordFormSettings* settings;
};
const FormCaller kPayadd{"payadd", &kPayaddForm};
const FormCaller kPayedit{"payedit", &kPayeditForm};
const FormCaller kHistfile{"histfile", &kHistfileForm};
const FormCaller kPayeditInputPass{"payedit", &kPayeditInput};
const FormCaller kHistfileInputPass{"histfile", &kHistfileInput};

// One program's form over a field table.
struct Session : FormSession {
  // 7 is the record number that the notes show, as in "Adding Record#  7". Sound is off unless a
  // test asks for it, which keeps tones out of the recorded events.
  explicit Session(const FormCaller& program, std::vector<FormField> table = SmallTable(),
                   bool sound = false)
      : FormSession(program.name, *program.settings, std::move(table), 7, sound) {}
};

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

TEST(RecordFormDrawing, LabelsHintsFrameAndTitle) {
  struct Case {
    FormCaller program;
    std::string title;
    std::string noChangesHint;
  };
  // The two programs are opposites here: payadd has the title and no hint about changes, payedit
  // the hint and no title. Blanks are compared so that a stray text would fail.
  for (const Case& c : {Case{kPayadd, "DATA ENTRY/EDIT SCREEN", Blanks(26)},
                        Case{kPayedit, Blanks(22), "Press RETURN IF NO CHANGES"}}) {
    SCOPED_TRACE(c.program.name);
    Session session(c.program);
    session.form.DrawForm();
    EXPECT_EQ(session.Text(3, 29, 22), c.title);
    // Column 1 is the frame, column 2 the place of the row's marker, and the label starts in
    // column 3.
    EXPECT_EQ(session.Text(4, 1, 16), "║ Vendor Number ");
    EXPECT_EQ(session.Text(7, 3, 8), "Pay Code");
    EXPECT_EQ(session.Text(24, 3, 29), "Keep input within > < markers");
    EXPECT_EQ(session.Text(24, 52, 26), c.noChangesHint);
    // The whole-screen frame, without its divider lines.
    EXPECT_EQ(session.Text(23, 1, 2), "║ ");
    EXPECT_EQ(session.Text(25, 79, 1), "╝");
  }
}

TEST(RecordFormField, EnterKeepsTheValue) {
  struct Case {
    FormCaller program;
    std::size_t index;
    std::string status;  // the keystroke style shows a text field as one to be entered
    std::string shown;
  };
  for (const Case& c :
       {Case{kPayadd, 1, "<- ENTER ", "INV-1"}, Case{kPayadd, 2, "<-EXISTS", "$    12.50"},
        Case{kPayeditInputPass, 1, "<-EXISTS", "INV-1"},
        Case{kPayeditInputPass, 2, "<-EXISTS", "$    12.50"}}) {
    SCOPED_TRACE(std::string(c.program.name) + " field " + std::to_string(c.index));
    Session session(c.program);
    // Taken before the keys are read, because AskField may change the field in place.
    const std::string before = session.fields[c.index].value;
    const int row = 4 + static_cast<int>(c.index);
    const int width = session.fields[c.index].width;
    session.Keys("\r");
    EXPECT_EQ(session.form.AskField(c.index), FieldOutcome::kKept);
    EXPECT_EQ(session.fields[c.index].value, before);

    // The markers and the status are checked as they stood while the form waited, before Enter was
    // read.
    const ScreenModel& asked = session.Waits().at(0);
    EXPECT_EQ(TextAt(asked, row, 2, 1), ">");
    EXPECT_EQ(TextAt(asked, row, 17, static_cast<int>(c.status.size())), c.status);
    EXPECT_EQ(TextAt(asked, row, 27, 1), ">");
    // The closing marker stands right behind the entry area, which starts at column 28: column 53
    // for the invoice number's width of 25, column 38 for the amount's 10.
    EXPECT_EQ(TextAt(asked, row, 28 + width, 2), "< ");
    EXPECT_EQ(session.Text(row, 28, static_cast<int>(c.shown.size())), c.shown);
  }
}

TEST(RecordFormField, TypingANewValue) {
  struct Case {
    const char* name;
    FormCaller program;
    std::size_t index;
    std::string keys;
    std::string value;
    int column;  // where the screen shows what was typed
    std::string shown;
    std::size_t keysLeft;  // keys not read: a full field ends without Enter
  };
  // An emptied field still counts as changed: "A" and two backspaces leave "", whereas Enter as
  // the first key would have kept "INV-1". The "X" after a full field must stay in the keyboard,
  // where the next field would read it. "eXit" is plain text here, since the word has its meaning
  // in the key field.
  const std::vector<Case> cases = {
      {"pay code full at one key", kPayadd, 3, "pX", "p", 28, "p", 1},
      {"ten digits fill the amount", kPayadd, 2, "1234567890X", "1234567890", 29, "1234567890", 1},
      {"backspace", kPayadd, 1, "AB\bC\r", "AC", 28, "AC  ", 0},
      {"backspace first does nothing", kPayadd, 1, "\bX\r", "X", 28, "X ", 0},
      {"backspace over all typed", kPayadd, 1, "A\b\b\r", "", 28, "  ", 0},
      {"exit in an ordinary field", kPayadd, 1, "eXit\r", "eXit", 28, "eXit", 0},
      {"line style amount", kPayeditInputPass, 2, "12.5\r", "12.5", 27, ">$12.5 ", 0},
      {"line keeps blanks and commas", kPayeditInputPass, 1, " a b,c\r", " a b,c", 28, " a b,c ",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(c.program);
    session.Keys(c.keys);
    EXPECT_EQ(session.form.AskField(c.index), FieldOutcome::kChanged);
    EXPECT_EQ(session.fields[c.index].value, c.value);
    // The amount's digits start at column 29 because the dollar sign takes column 28. The
    // line-style case starts at 27 to include the opening marker too.
    EXPECT_EQ(
        session.Text(4 + static_cast<int>(c.index), c.column, static_cast<int>(c.shown.size())),
        c.shown);
    EXPECT_EQ(session.machine.keyboard.Remaining(), c.keysLeft);
  }
}

TEST(RecordFormField, ExtendedKeysAreNotFieldText) {
  for (const FormCaller& program : {kPayadd, kPayeditInputPass}) {
    SCOPED_TRACE(program.name);
    // An arrow as the first key starts nothing: Enter still keeps the value.
    Session first(program);
    first.machine.keyboard.Press(keys::Up);
    first.Keys("\r");
    EXPECT_EQ(first.form.AskField(1), FieldOutcome::kKept);
    EXPECT_EQ(first.fields[1].value, "INV-1");
    EXPECT_EQ(first.Text(5, 28, 6), "INV-1 ");
  }
  // Within a keystroke field, arrows and function keys store and show nothing.
  Session keystroke(kPayadd);
  // The keys are queued in the order they are to be read: "A", four extended keys, then "B" and
  // Enter.
  keystroke.Keys("A");
  for (const Key& key : {keys::Right, keys::Function(1), keys::Delete, keys::Function(12)}) {
    keystroke.machine.keyboard.Press(key);
  }
  keystroke.Keys("B\r");
  EXPECT_EQ(keystroke.form.AskField(1), FieldOutcome::kChanged);
  EXPECT_EQ(keystroke.fields[1].value, "AB");
  EXPECT_EQ(keystroke.Text(5, 28, 3), "AB ");
  // Nothing left proves that the extended keys were read and dropped, and that none of them ended
  // the field early.
  EXPECT_EQ(keystroke.machine.keyboard.Remaining(), 0u);
}

TEST(RecordFormField, DateHintOnEveryFieldOfWidthEight) {
  // The labels are chosen against expectation: the hint goes to "Zip" for its width of 8 and not
  // to "Due Date" at width 10, so the width decides and not the name.
  std::vector<FormField> table = {{.label = "Vendor Number", .width = 5, .value = "V0012"},
                                  {.label = "Zip", .width = 8},
                                  {.label = "Due Date", .width = 10}};
  Session session(kPayeditInputPass, table);
  session.Keys("\r\r");
  session.form.AskField(1);
  session.form.AskField(2);
  // The closing marker is at column 36, which is 28 + 8, and the hint follows at column 40.
  EXPECT_EQ(TextAt(session.Waits().at(0), 5, 36, 39),
            "< " + Blanks(2) + "Enter date in this format: MM/DD/YY");
  EXPECT_EQ(TextAt(session.Waits().at(1), 6, 40, 35), Blanks(35));
}

TEST(RecordFormField, LineTooLongKeepsTheOldValue) {
  struct Case {
    FormCaller program;
    int messageColumn;
    std::string message;
    std::string keepHint;  // row 24 from column 3 while the message shows
    std::string hint;
    std::string status;  // when the field is asked again
  };
  for (const Case& c : {Case{kPayeditInputPass, 50, "ENTRY  TOO LONG!", "Keep input",
                             "Enter '^' TO back up", "<- ENTER "},
                        Case{kHistfileInputPass, 32, "ENTRY TOO LONG!", Blanks(10),
                             "Enter '^' to back up", "<-EXISTS "}}) {
    SCOPED_TRACE(c.program.name);
    Session session(c.program);
    session.form.DrawForm();
    // 26 characters are one too many for the width of 25. The first Enter ends that line, and the
    // second keeps the old value when the field is asked again.
    session.Keys(std::string(26, 'x') + "\r\r");
    EXPECT_EQ(session.form.AskField(1), FieldOutcome::kKept);
    EXPECT_EQ(session.fields[1].value, "INV-1");

    // The message is visible only during the pause, so it is checked on the screen copied there.
    ASSERT_EQ(session.atPauses.size(), 1u);
    const ScreenModel& told = session.atPauses[0];
    EXPECT_EQ(TextAt(told, 24, c.messageColumn, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(TextAt(told, 24, 3, 10), c.keepHint);

    // The first key, 25 more and Enter, then the field asked again.
    ASSERT_EQ(session.Waits().size(), 28u);
    const ScreenModel& again = session.Waits().back();
    EXPECT_EQ(TextAt(again, 24, 50, 20), c.hint);
    EXPECT_EQ(TextAt(again, 24, 32, 18), Blanks(18));  // nothing of the message is left
    EXPECT_EQ(TextAt(again, 5, 17, 9), c.status);
    // The typed text and two cells more are blanked; the old value and the markers return.
    EXPECT_EQ(TextAt(again, 5, 27, 30), ">INV-1" + Blanks(20) + "<   ");
  }
}

TEST(RecordFormField, BlankingALineLongerThanTheRowStopsAtItsEnd) {
  Session session(kPayeditInputPass);
  session.form.DrawForm();
  // 60 characters from column 28 would reach column 87, past the 80 of the row, so blanking by
  // length alone would run into the next row.
  session.Keys(std::string(60, 'x') + "\r\r");
  session.form.AskField(1);
  EXPECT_EQ(session.Text(5, 28, 53), "INV-1" + Blanks(20) + "< " + Blanks(26));
  // The start of row 6 shows whether the blanking went on past the end of row 5.
  EXPECT_EQ(session.Text(6, 1, 12), "║ Amount Due");
}

TEST(RecordFormKeyField, TooLongAsksAgainWithTheEntryAreaBlank) {
  Session session(kPayeditInputPass);
  // Six characters in a field of five. Unlike an ordinary field, the key field does not return
  // after the message but asks until an entry is accepted, so one call reads both lines.
  session.Keys("V00123\rV0013\r");
  EXPECT_EQ(session.form.AskKeyField(), KeyFieldOutcome::kChanged);
  EXPECT_EQ(session.fields[0].value, "V0013");
  EXPECT_EQ(TextAt(session.atPauses.at(0), 24, 50, 16), "ENTRY  TOO LONG!");
  const ScreenModel& again = session.Waits().at(7);  // after V, 00123 and Enter
  // The old value "V0012" is not put back: the five cells between the markers are blank.
  EXPECT_EQ(TextAt(again, 4, 27, 9), ">     <  ");
  EXPECT_EQ(TextAt(again, 24, 50, 20), "Enter '^' To Back Up");
}

TEST(RecordFormKeyField, ShorterThanTwoCharactersIsRefused) {
  struct Case {
    std::string start;
    std::string firstAnswer;
  };
  // One character is refused even with an old value to fall back on, and a plain Enter is refused
  // when there is no old value to keep.
  for (const Case& c : {Case{"V0012", "V\r"}, Case{"", "\r"}}) {
    SCOPED_TRACE(c.firstAnswer);
    std::vector<FormField> table = SmallTable();
    table[0].value = c.start;
    Session session(kPayeditInputPass, table, true);
    session.Keys(c.firstAnswer + "V0099\r");
    EXPECT_EQ(session.form.AskKeyField(), KeyFieldOutcome::kChanged);
    EXPECT_EQ(session.fields[0].value, "V0099");
    EXPECT_EQ(TextAt(session.atPauses.at(0), 24, 40, 31), "Vendor Number MUST be supplied!");
    // With sound on, one refusal gives two tones and two pauses. The accepted "V0099" adds no
    // event.
    EXPECT_EQ(session.machine.events.Events(),
              (std::vector<std::string>{"tone 200 5", "tone 100 5", "pause 1000", "pause 1000"}));
  }
}

TEST(RecordFormKeyField, ExitInAnyCaseLeavesTheFormUnchanged) {
  for (const char* typed : {"EXIT\r", "exit\r", "eXiT\r"}) {
    SCOPED_TRACE(typed);
    Session session(kPayadd);
    // The word is typed into the key field like a value, yet the field must still hold "V0012"
    // afterwards, so it is compared before anything is stored.
    session.Keys(typed);
    FormResult result = session.form.Run();
    EXPECT_EQ(result.outcome, FormOutcome::kExit);
    EXPECT_FALSE(result.modifyPassMade);
    EXPECT_EQ(session.fields[0].value, "V0012");
  }
}

TEST(RecordFormKeyField, CaretAsFirstKeyBacksOut) {
  Session session(kPayadd);
  // No Enter follows: in this style "^" acts as soon as it is read as the first key.
  session.Keys("^");
  EXPECT_EQ(session.form.Run().outcome, FormOutcome::kBackOut);
  EXPECT_EQ(session.fields[0].value, "V0012");
}

TEST(RecordFormKeyField, OnlyTheEntryFormRedrawsWhenTheKeyIsRefused) {
  // A modify pass whose key field is refused: the other rows still show the first pass.
  struct Case {
    FormCaller program;
    std::string firstPass;
    std::string invoiceRow;
  };
  // In payadd, three Enters and "P" fill the entry pass, "N" rejects it and "Y" starts the modify
  // pass. In payedit, "Y" alone leads there from the display pass. The one-character key "V" is
  // then refused in both.
  for (const Case& c : {Case{kPayadd,
                             "\r\r\rP"
                             "N"
                             "Y",
                             Blanks(5)},
                        Case{kPayedit, "Y", "INV-1"}}) {
    SCOPED_TRACE(c.program.name);
    Session session(c.program);
    session.Keys(c.firstPass + "V\r");
    // The keys end where the key field is asked again, so the last wait shows the screen right
    // after the refusal.
    EXPECT_THROW(session.form.Run(), ScriptExhausted);
    const ScreenModel& again = session.Waits().back();
    // payadd has redrawn the form, leaving the label without its value; payedit still shows the
    // invoice number of the display pass.
    EXPECT_EQ(TextAt(again, 5, 28, 5), c.invoiceRow);
    EXPECT_EQ(TextAt(again, 5, 3, 14), "Invoice Number");
    EXPECT_EQ(TextAt(again, 4, 2, 1), "*");
  }
}

TEST(RecordFormBackUp, ScreenWorkAndToneOfEachProgram) {
  struct Case {
    FormCaller program;
    std::vector<std::string> events;
    std::string reEnterOnRow23;  // at the back-up; the next field's first key clears it
    std::string hint;
  };
  const std::vector<Case> cases = {
      {kPayadd, {"tone 800 5"}, "Re-enter the data....", "Enter '^' TO Back Up"},
      {kPayeditInputPass, {"tone 200 5", "pause 1000"}, Blanks(21), "Enter '^' TO Back Up"},
      {kHistfileInputPass, {"tone 200 10", "pause 1000"}, Blanks(21), "Enter '^' to Back Up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.name);
    Session session(c.program, SmallTable(), true);
    // Two Enters keep fields 1 and 2, and "^" is the first key of field 3.
    session.Keys("\r\r^");
    session.form.AskField(1);
    session.form.AskField(2);
    // AskField only reports the back-up; going to the previous field is up to the caller, so the
    // test asks field 2 itself further down.
    EXPECT_EQ(session.form.AskField(3), FieldOutcome::kBackUp);
    EXPECT_EQ(session.machine.events.Events(), c.events);
    // The row being left loses its marker, status and value, and the row before it loses its
    // value, which is drawn again when that field is asked.
    EXPECT_EQ(session.Text(7, 2, 1), " ");
    EXPECT_EQ(session.Text(7, 16, 63), Blanks(63));
    EXPECT_EQ(session.Text(6, 28, 51), Blanks(51));
    EXPECT_EQ(session.Text(23, 52, 21), c.reEnterOnRow23);
    EXPECT_EQ(session.Text(24, 50, 20), c.hint);
    // payadd makes no pause and leaves its message on row 23 instead, so it has no screen to check
    // here.
    if (!session.atPauses.empty()) {
      EXPECT_EQ(TextAt(session.atPauses[0], 24, 50, 21), "Re-enter the data....");
    }

    // The previous field is asked again.
    session.Keys("\r");
    EXPECT_EQ(session.form.AskField(2), FieldOutcome::kKept);
    EXPECT_EQ(session.Text(6, 2, 1), ">");
    EXPECT_EQ(session.Text(6, 28, 10), "$    12.50");
    EXPECT_EQ(session.Text(23, 52, 21), Blanks(21));
  }
}

TEST(RecordFormBackUp, CaretOnTheSecondFieldAsksTheKeyFieldAgain) {
  struct Case {
    FormCaller program;
    std::string keysToSecondField;
    std::string marker;
  };
  for (const Case& c : {Case{kPayadd, "\r", ">"}, Case{kPayedit, "Y\r", "*"}}) {
    SCOPED_TRACE(c.program.name);
    Session session(c.program);
    // After "^" the new key is typed, three Enters keep the other fields, and "Y" accepts. The
    // back-up from the second field must lead to the key field and not out of the form.
    session.Keys(c.keysToSecondField + "^" + "V0099\r" + "\r\r\r" + "Y");
    FormResult result = session.form.Run();
    EXPECT_EQ(result.outcome, FormOutcome::kAccept);
    EXPECT_EQ(session.fields[0].value, "V0099");
    EXPECT_EQ(session.machine.keyboard.Remaining(), 0u);

    // The key field's wait right after the back-up.
    const ScreenModel& keyAgain = session.Waits().at(c.keysToSecondField.size() + 1);
    EXPECT_EQ(TextAt(keyAgain, 4, 2, 1), c.marker);
    EXPECT_EQ(TextAt(keyAgain, 5, 2, 1), " ");
    EXPECT_EQ(TextAt(keyAgain, 5, 16, 63), Blanks(63));
    EXPECT_EQ(TextAt(keyAgain, 24, 50, 20), "Enter '^' To Back Up");
    if (!session.atPauses.empty()) {  // the line style pauses with the key value blanked
      EXPECT_EQ(TextAt(session.atPauses[0], 4, 28, 51), Blanks(51));
    }
  }
}

TEST(RecordFormPasses, DisplayPassShowsEveryFieldWithoutInput) {
  Session session(kPayedit);
  session.Keys("n");
  FormResult result = session.form.Run();
  EXPECT_EQ(result.outcome, FormOutcome::kModifyDeclined);
  EXPECT_FALSE(result.modifyPassMade);
  // The single wait is the modify question, which proves that showing the four fields read no key.
  ASSERT_EQ(session.Waits().size(), 1u);
  const ScreenModel& shown = session.Waits()[0];
  // The key row alone has markers around its value. The status starts at column 17 and the value
  // at column 28, and even the empty Pay Code is shown as existing.
  EXPECT_EQ(TextAt(shown, 4, 2, 33), ">Vendor Number <-EXISTS  >V0012< ");
  EXPECT_EQ(TextAt(shown, 5, 2, 35), ">Invoice Number<-EXISTS   INV-1" + Blanks(4));
  EXPECT_EQ(TextAt(shown, 6, 2, 36), ">Amount Due    <-EXISTS   $    12.50");
  EXPECT_EQ(TextAt(shown, 7, 2, 26), ">Pay Code      <-EXISTS   ");
  EXPECT_EQ(TextAt(shown, 24, 50, 27), "Modify This Record? (y/n)->");
}

TEST(RecordFormPasses, NotesWithTheRecordNumber) {
  Session payadd(kPayadd);
  payadd.Keys(
      "\r\r\rP"
      "N"
      "Y");
  // The keys end at the key field of the modify pass, so the first and last waits show the note in
  // both passes.
  EXPECT_THROW(payadd.form.Run(), ScriptExhausted);
  EXPECT_EQ(TextAt(payadd.Waits().front(), 1, 2, 18), "Adding Record#  7 ");
  EXPECT_EQ(TextAt(payadd.Waits().back(), 1, 2, 18), "Adding Record#  7 ");  // modify pass

  Session histfile(kHistfile);
  histfile.form.DrawForm();
  EXPECT_EQ(histfile.Text(24, 3, 22), "Displaying Record#  7 ");
  histfile.Keys("n");
  histfile.form.Run();
  // histfile puts its note on row 24, so the top border of the frame must be unbroken where payadd
  // writes its own.
  EXPECT_EQ(TextAt(histfile.Waits().front(), 1, 2, 18), "══════════════════");
}

TEST(RecordFormPasses, ModifyPassMarksRowsWithAStar) {
  Session session(kPayedit);
  session.Keys("Y\r");
  // "Y" and one Enter bring the form to the second field, where the keys run out. Wait 0 is the
  // question, wait 1 the key field and wait 2 the invoice number.
  EXPECT_THROW(session.form.Run(), ScriptExhausted);
  EXPECT_TRUE(session.form.modifyFlag());
  EXPECT_EQ(session.form.pass(), FormPass::kModify);
  const ScreenModel& keyStep = session.Waits().at(1);
  EXPECT_EQ(TextAt(keyStep, 4, 2, 1), "*");
  EXPECT_EQ(TextAt(keyStep, 5, 2, 1), " ");  // the display pass's marker is gone
  EXPECT_EQ(TextAt(keyStep, 24, 3, 29), "Keep input within > < markers");
  EXPECT_EQ(TextAt(session.Waits().at(2), 5, 2, 1), "*");
}

TEST(RecordFormPasses, ConfirmationAnswers) {
  const std::string entry = "\r\r\rP";    // payadd: the pay code ends by itself
  const std::string modify = "\r\r\r\r";  // a line-style pass over the four fields
  const std::string above = "Above Data OK (y/n)? ->";
  const std::string again = "Modify This Record? (y/n)->";
  struct Case {
    const char* name;
    FormCaller program;
    std::string keys;
    FormOutcome outcome;
    bool modifyPassMade;
    std::vector<std::string> questions;
  };
  // "q" is no answer to the first question, which is asked again, but any key such as "x" other
  // than y declines the modify question. Declining after a modify pass still reports
  // modifyPassMade, so the outcome alone does not tell whether fields may have changed.
  const std::vector<Case> cases = {
      {"entry accepted", kPayadd, entry + "qY", FormOutcome::kAccept, false, {above, above}},
      {"entry, then a modify pass",
       kPayadd,
       entry + "NY" + "\r\r\r\r" + "Y",
       FormOutcome::kAccept,
       true,
       {above, again, above}},
      {"entry, modify declined",
       kPayadd,
       entry + "Nx",
       FormOutcome::kModifyDeclined,
       false,
       {above, again}},
      {"display, modify declined", kPayedit, "n", FormOutcome::kModifyDeclined, false, {again}},
      {"modified, then declined",
       kPayedit,
       "Y" + modify + "nN",
       FormOutcome::kModifyDeclined,
       true,
       {again, above, again}},
      {"modified twice, accepted",
       kPayedit,
       "Y" + modify + "NY" + modify + "y",
       FormOutcome::kAccept,
       true,
       {again, above, again, above}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(c.program);
    session.Keys(c.keys);
    FormResult result = session.form.Run();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.modifyPassMade, c.modifyPassMade);
    // Leftover keys would mean that the form ended before the script did, with the outcome right
    // by chance.
    EXPECT_EQ(session.machine.keyboard.Remaining(), 0u);
    std::vector<std::string> questions;
    for (const ScreenModel& wait : session.Waits()) {
      // 27 cells hold the longer question. The shorter one is followed by other cells, so
      // questions are told apart by their first word and stored as the full constants.
      std::string asked = TextAt(wait, 24, 50, 27);
      if (asked.starts_with("Above") || asked.starts_with("Modify")) {
        questions.push_back(asked.starts_with("Above") ? above : again);
      }
    }
    EXPECT_EQ(questions, c.questions);
  }
}

TEST(RecordFormCues, SoundOnlyWithTheSoundSetting) {
  // A modify pass with a too-long entry, a back-up and both questions.
  const std::string keys =
      "Y"
      "\r" +
      std::string(26, 'x') + "\r\r" + "\r^" + "\r\r" + "Y";
  struct Case {
    bool sound;
    std::vector<std::string> events;
  };
  // In order: a tone for the modify question, two tones and two pauses for the long entry, a tone
  // and a pause for the back-up, and a tone for the last question. One pause of the long entry
  // belongs to its sound, so the silent run has two pauses and not three.
  const std::vector<Case> cases = {
      {true,
       {"tone 200 5", "tone 200 5", "tone 100 5", "pause 1000", "pause 1000", "tone 200 5",
        "pause 1000", "tone 200 5"}},
      {false, {"pause 1000", "pause 1000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    Session session(kPayedit, SmallTable(), c.sound);
    session.Keys(keys);
    EXPECT_EQ(session.form.Run().outcome, FormOutcome::kAccept);
    EXPECT_EQ(session.machine.events.Events(), c.events);
  }
}

}  // namespace
}  // namespace duebook
