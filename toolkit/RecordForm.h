#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Keyboard.h"
#include "toolkit/RecordFormSettings.h"

namespace duebook {

class Console;

enum class FieldKind {
  kText,   // shown as typed; a field of entry width 8 is a date and shows the date hint
  kMoney,  // shown as "$##,###.##" with a "$" before the entry area
};

// Another field of the same table whose value a field takes: its first length characters.
struct FieldSource {
  std::size_t field = 0;
  std::size_t length = std::string::npos;
};

// One row of the form. The caller fills the table in screen order, the key field first, and
// copies the values to and from its record; the form changes only the values.
struct FormField {
  std::string label{};
  int width = 0;  // the most characters the user may type
  FieldKind kind = FieldKind::kText;
  std::string value{};  // empty while the field holds nothing
  // Every time the field is asked for input, it is offered this value as its existing one.
  std::optional<FieldSource> offeredFrom{};
  // The offer stands only while the field is blank: once a value is typed, Enter keeps it.
  bool offeredWhileBlank = false;
  // A field left blank by its step takes this value, which is shown in its place.
  std::optional<FieldSource> blankTakesFrom{};
};

enum class KeyFieldOutcome { kKept, kChanged, kBackOut, kExit };
enum class FieldOutcome { kKept, kChanged, kBackUp };
enum class ConfirmOutcome { kAccept, kModify, kModifyDeclined };

// How a whole session on the form ended: accepted, "Modify This Record?" declined, "^" typed
// into the key field, or EXIT typed into the key field.
enum class FormOutcome { kAccept, kModifyDeclined, kBackOut, kExit };

struct FormResult {
  FormOutcome outcome;
  bool modifyPassMade;  // what a caller needs to decide about a declined modify
};

// The full-screen form on which one record is entered, shown and modified, one field per row
// from row 4, each asked between the markers ">" and "<". It never reads or writes a file.
class RecordForm {
 public:
  // recordNumber goes into the settings' notes. The field table must outlive the form.
  RecordForm(Console& console, const RecordFormSettings& settings, std::vector<FormField>& fields,
             int recordNumber = 0);

  // A whole session: the drawn form, the first pass, the confirmation and every modify pass
  // asked for, with back-ups to the previous field.
  FormResult Run();

  // The steps Run is made of, for a caller that needs them one by one.

  // A cleared screen with the labels, the hints of row 24, the frame and the title.
  void DrawForm();
  // "^" as the first key backs out, EXIT in any case exits; a key field left shorter than two
  // characters is refused and asked again. A display pass only shows it (kKept).
  KeyFieldOutcome AskKeyField();
  // Any field after the key field. kBackUp follows "^", with the screen work of going back
  // done: the caller asks field index - 1 next. A display pass only shows it (kKept).
  FieldOutcome AskField(std::size_t index);
  // After the last field. kModify has set up a modify pass: the caller runs the fields again,
  // then confirms again.
  ConfirmOutcome Confirm();

  FormPass pass() const { return pass_; }
  // Set once a modify pass has begun; its rows are marked with "*" instead of ">".
  bool modifyFlag() const { return modifyFlag_; }

 private:
  // What one asking of a field came to: Enter on the value it holds, a typed text, "^", EXIT
  // (the key field only), or a line longer than the field (the line style only).
  enum class AnswerKind { kKept, kTyped, kBackUp, kExit, kTooLong };
  struct Answer {
    AnswerKind kind;
    std::string text{};  // what was typed, for kTyped and kTooLong
  };
  // The cells a field is typed into, and the most characters it takes.
  struct EntryArea {
    int row;
    int column;
    int cells;
    std::size_t width;
  };
  // A line-style field asked again after "ENTRY  TOO LONG!" may show another status.
  enum class Asking { kFirstTime, kAfterTooLong };

  bool TakesInput() const { return pass_ != FormPass::kSel; }
  bool Keystroke() const { return settings_.style == EntryStyle::kKeystroke; }
  void DrawHints();
  void WriteMarker(int row);
  void WriteNote(int row, int column, std::string_view note);
  std::string Shown(const FormField& field) const;

  void ShowKeyField();
  void DrawKeyFieldPrompt();
  void DrawKeyFieldMarkers();
  std::string_view KeyFieldStatus() const;
  Answer ReadKeyAnswerUntilItFits();
  Answer ReadKeyAnswer();
  std::optional<KeyFieldOutcome> TakeKeyAnswer(const Answer& answer);
  void RefuseKeyField();

  void ShowField(std::size_t index);
  void DrawFieldPrompt(std::size_t index, Asking asking);
  std::string_view FieldStatus(const FormField& field, Asking asking) const;
  Answer ReadFieldAnswerUntilItFits(std::size_t index);
  Answer ReadFieldAnswer(std::size_t index);
  void RefuseAmount(std::size_t index, const std::string& typed);
  FieldOutcome TakeFieldAnswer(std::size_t index, const Answer& answer);
  void FillBlankFromSource(std::size_t index);

  EntryArea EntryAreaOf(std::size_t index) const;
  static EntryArea TextEntryArea(int row, const FormField& field);
  Key WaitFirstKey();
  Answer ReadKeystrokeAnswer(const EntryArea& area);
  Answer ReadLineAnswer(const EntryArea& area);
  void StartEntry(const EntryArea& area, const Key& first);
  std::string TypeKeystrokes(const EntryArea& area, const Key& first);
  void ShowTooLong(int row, std::size_t typedLength);
  void ClearTooLongArea();

  void BackUp(int row);
  void WriteReEnter();
  void BeginModifyPass();
  std::optional<FormOutcome> RunPass();

  Console& console_;
  const RecordFormSettings settings_;
  std::vector<FormField>& fields_;
  int recordNumber_;
  FormPass pass_;
  bool modifyFlag_ = false;
};

}  // namespace duebook
