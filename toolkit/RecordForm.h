#pragma once

#include <cstddef>
#include <optional>
#include <string>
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

  const std::string& pass() const { return pass_; }
  const std::string& modifyFlag() const { return modifyFlag_; }

 private:
  bool TakesInput() const { return pass_ != kDisplayPass; }
  bool Keystroke() const { return settings_.style == EntryStyle::kKeystroke; }
  void DrawHints();
  void WriteMarker(int row);
  void WriteNote(int row, int column, std::string_view note);
  std::string Shown(const FormField& field) const;
  Key WaitFirstKey();
  std::string TypeKeystrokes(int row, int column, const Key& first, std::size_t width);
  void ShowTooLong(int row, std::size_t typedLength);
  void ClearTooLongArea();
  void RefuseKeyField();
  void BackUp(int row);
  void BeginModifyPass();
  std::optional<FormOutcome> RunPass();

  Console& console_;
  const RecordFormSettings settings_;
  std::vector<FormField>& fields_;
  int recordNumber_;
  std::string pass_;
  std::string modifyFlag_;
};

}  // namespace duebook
