#include "toolkit/RecordForm.h"

#include <algorithm>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

constexpr int kFirstRow = 4;
constexpr int kLastRow = 22;
constexpr int kMarkerColumn = 2;
constexpr int kLabelColumn = 3;
constexpr int kStatusColumn = 17;
constexpr int kOpeningColumn = 27;
constexpr int kValueColumn = 28;
constexpr int kHintColumn = 50;

constexpr std::string_view kExists = "<-EXISTS";
constexpr std::string_view kEnter = "<- ENTER ";
constexpr std::string_view kReEnter = "Re-enter the data....";

int RowOf(std::size_t index) {
  return kFirstRow + static_cast<int>(index);
}

std::size_t WidthOf(const FormField& field) {
  return static_cast<std::size_t>(field.width);
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The three right-hand stretches that messages are cleared from.
void ClearMessageLineRight(Console& console) {
  BlankAt(console, kMessageLine, 41, 38);
}
void ClearRow23Right(Console& console) {
  BlankAt(console, 23, 52, 24);
}
void ClearRow3Right(Console& console) {
  BlankAt(console, 3, 52, 24);
}

std::string ValueOf(const std::vector<FormField>& fields, const FieldSource& source) {
  return fields.at(source.field).value.substr(0, source.length);
}

}  // namespace

RecordForm::RecordForm(Console& console, const RecordFormSettings& settings,
                       std::vector<FormField>& fields, int recordNumber)
    : console_(console),
      settings_(settings),
      fields_(fields),
      recordNumber_(recordNumber),
      pass_(settings.firstPass) {}

FormResult RecordForm::Run() {
  DrawForm();
  for (;;) {
    if (std::optional<FormOutcome> left = RunPass()) return {*left, !modifyFlag_.empty()};
    switch (Confirm()) {
      case ConfirmOutcome::kAccept:
        return {FormOutcome::kAccept, !modifyFlag_.empty()};
      case ConfirmOutcome::kModifyDeclined:
        return {FormOutcome::kModifyDeclined, !modifyFlag_.empty()};
      case ConfirmOutcome::kModify:
        break;
    }
  }
}

std::optional<FormOutcome> RecordForm::RunPass() {
  std::size_t index = 0;
  while (index < fields_.size()) {
    if (index == 0) {
      KeyFieldOutcome outcome = AskKeyField();
      if (outcome == KeyFieldOutcome::kBackOut) return FormOutcome::kBackOut;
      if (outcome == KeyFieldOutcome::kExit) return FormOutcome::kExit;
      index = 1;
    } else if (AskField(index) == FieldOutcome::kBackUp) {
      --index;
    } else {
      ++index;
    }
  }
  return std::nullopt;
}

void RecordForm::DrawForm() {
  ClearScreen(console_);
  for (std::size_t index = 0; index < fields_.size(); ++index) {
    WriteAt(console_, RowOf(index), kLabelColumn, fields_[index].label);
  }
  DrawHints();
  DrawStandardFrame(console_, false);
  if (!settings_.title.empty()) CentreText(console_, 3, settings_.title);
  if (!TakesInput()) WriteNote(kMessageLine, 3, settings_.displayPassNote);
}

void RecordForm::DrawHints() {
  WriteAt(console_, kMessageLine, 3, "Keep input within > < markers");
  if (settings_.showsNoChangesHint) {
    WriteAt(console_, kMessageLine, 52, "Press RETURN IF NO CHANGES");
  }
}

void RecordForm::WriteMarker(int row) {
  WriteAt(console_, row, kMarkerColumn, modifyFlag_.empty() ? ">" : "*");
}

void RecordForm::WriteNote(int row, int column, std::string_view note) {
  if (!note.empty())
    WriteAt(console_, row, column, std::string(note) + FormatNumber(recordNumber_));
}

std::string RecordForm::Shown(const FormField& field) const {
  if (field.kind == FieldKind::kMoney) {
    return FormatAmount(CentsValue(field.value), AmountFormat::kFixedDollar);
  }
  return field.value;
}

Key RecordForm::WaitFirstKey() {
  // Backspace never starts a value; in a typed line neither does a key the line editor
  // ignores, so a line holds only what the line editor takes.
  for (;;) {
    Key key = console_.keyboard().WaitKey();
    if (key == keys::Enter) return key;
    if (key == keys::Backspace) continue;
    if (Keystroke() || IsLineCharacter(key)) return key;
  }
}

KeyFieldOutcome RecordForm::AskKeyField() {
  FormField& field = fields_.front();
  const int row = kFirstRow;
  const std::size_t width = WidthOf(field);
  for (;;) {
    if (TakesInput()) WriteNote(1, 2, settings_.keyFieldNote);
    WriteMarker(row);
    if (!field.value.empty()) WriteAt(console_, row, kValueColumn, field.value);
    bool entering = field.value.empty() || (Keystroke() && TakesInput());
    WriteAt(console_, row, kStatusColumn, entering ? kEnter : kExists);

    // Enter on an empty field leaves this loop with nothing stored, to be refused below.
    bool stored = false;
    while (!stored) {
      ClearMessageLineRight(console_);
      WriteAt(console_, row, kValueColumn + field.width, "< ");
      WriteAt(console_, row, kOpeningColumn, ">");
      if (!TakesInput()) return KeyFieldOutcome::kKept;
      WriteAt(console_, kMessageLine, kHintColumn, "Enter '^' To Back Up");

      Key key = WaitFirstKey();
      if (key == "^") return KeyFieldOutcome::kBackOut;
      if (key == keys::Enter) {
        if (field.value.empty()) break;
        WriteAt(console_, row, kValueColumn, field.value);
        return KeyFieldOutcome::kKept;
      }
      BlankAt(console_, row, kValueColumn, field.width);
      WriteAt(console_, row, kValueColumn, key);
      std::string typed = key + ReadLine(console_);
      if (UpperCase(typed) == "EXIT") return KeyFieldOutcome::kExit;
      if (typed.size() > width) {
        ShowTooLong(row, typed.size());
        continue;
      }
      field.value = typed;
      stored = true;
    }
    if (field.value.size() >= 2) return KeyFieldOutcome::kChanged;
    RefuseKeyField();
  }
}

void RecordForm::RefuseKeyField() {
  ClearMessageLineRight(console_);
  WriteAt(console_, kMessageLine, 40, "Vendor Number MUST be supplied!");
  PlayCue(console_, Cue::kErrorTone);
  ShortPause(console_);
  if (settings_.redrawsWhenKeyRefused) DrawForm();
}

FieldOutcome RecordForm::AskField(std::size_t index) {
  FormField& field = fields_.at(index);
  const int row = RowOf(index);
  const bool money = field.kind == FieldKind::kMoney;
  const int entryColumn = money ? kValueColumn + 1 : kValueColumn;
  const int entryCells = money ? field.width - 1 : field.width;
  const std::size_t width = WidthOf(field);

  if (TakesInput() && field.offeredFrom) field.value = ValueOf(fields_, *field.offeredFrom);
  WriteMarker(row);
  FieldOutcome outcome = FieldOutcome::kKept;
  bool afterTooLong = false;
  for (;;) {
    const bool holds = !field.value.empty() || !TakesInput();
    if (holds) WriteAt(console_, row, kValueColumn, Shown(field));
    if (!TakesInput()) {
      WriteAt(console_, row, kStatusColumn, kExists);
      return FieldOutcome::kKept;
    }
    const bool entering =
        !holds || (Keystroke() && !money) || (afterTooLong && settings_.enterStatusAfterTooLong);
    WriteAt(console_, row, kStatusColumn, entering ? kEnter : kExists);
    WriteAt(console_, row, kValueColumn + field.width, "< ");
    if (field.width == 8) WriteAt(console_, row, 40, "Enter date in this format: MM/DD/YY");
    WriteAt(console_, row, kOpeningColumn, money ? ">$" : ">");

    Key key = WaitFirstKey();
    if (Keystroke()) ClearRow23Right(console_);
    if (key == "^") {
      BackUp(row);
      return FieldOutcome::kBackUp;
    }
    if (key == keys::Enter) {
      WriteAt(console_, row, kValueColumn, Shown(field));
      break;
    }
    BlankAt(console_, row, entryColumn, entryCells);
    WriteAt(console_, row, entryColumn, key);
    if (Keystroke()) {
      field.value = TypeKeystrokes(row, entryColumn, key, width);
      outcome = FieldOutcome::kChanged;
      break;
    }
    std::string typed = key + ReadLine(console_);
    if (typed.size() <= width) {
      field.value = typed;
      outcome = FieldOutcome::kChanged;
      break;
    }
    ShowTooLong(row, typed.size());
    afterTooLong = true;
  }
  if (field.blankTakesFrom && IsBlank(field.value)) {
    field.value = ValueOf(fields_, *field.blankTakesFrom);
    WriteAt(console_, row, kValueColumn, field.value);
  }
  return outcome;
}

std::string RecordForm::TypeKeystrokes(int row, int column, const Key& first, std::size_t width) {
  // Each byte of a key takes one cell, an extended key's zero byte and scan code included.
  std::string typed = first;
  column += static_cast<int>(first.size());
  while (typed.size() < width) {
    Key key = console_.keyboard().WaitKey();
    if (key == keys::Enter) break;
    if (key == keys::Backspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      --column;
      BlankAt(console_, row, column, 1);
      continue;
    }
    WriteAt(console_, row, column, key);
    column += static_cast<int>(key.size());
    typed += key;
  }
  return typed;
}

void RecordForm::ClearTooLongArea() {
  if (settings_.tooLongCentred) {
    ClearMessageLine(console_);
  } else {
    ClearMessageLineRight(console_);
  }
}

void RecordForm::ShowTooLong(int row, std::size_t typedLength) {
  ClearTooLongArea();
  PlayCue(console_, Cue::kErrorTone);
  if (settings_.tooLongCentred) {
    CentreText(console_, kMessageLine, settings_.tooLongMessage);
  } else {
    WriteAt(console_, kMessageLine, kHintColumn, settings_.tooLongMessage);
  }
  ShortPause(console_);
  // The typed text and two cells more, but never past the row's end.
  const int cells = static_cast<int>(
      std::min<std::size_t>(typedLength + 2, ScreenModel::kColumns - kValueColumn + 1));
  BlankAt(console_, row, kValueColumn, cells);
  ClearTooLongArea();
  WriteAt(console_, kMessageLine, kHintColumn, settings_.tooLongHint);
}

void RecordForm::BackUp(int row) {
  BlankAt(console_, row, kMarkerColumn, 1);
  BlankAt(console_, row, 16, 63);
  if (Keystroke()) {
    ClearRow3Right(console_);
    WriteAt(console_, 23, 52, kReEnter);
  } else {
    ClearMessageLineRight(console_);
    WriteAt(console_, kMessageLine, kHintColumn, kReEnter);
  }
  PlayCue(console_, settings_.backUpTone);
  BlankAt(console_, row - 1, kValueColumn, 51);
  if (!Keystroke()) ShortPause(console_);
  ClearMessageLineRight(console_);
  WriteAt(console_, kMessageLine, kHintColumn, settings_.backUpHint);
}

ConfirmOutcome RecordForm::Confirm() {
  ClearMessageLine(console_);
  if (TakesInput()) {
    PlayCue(console_, Cue::kHighBeep);
    WriteAt(console_, kMessageLine, kHintColumn, "Above Data OK (y/n)? ->");
    if (WaitYesNo(console_) == "Y") return ConfirmOutcome::kAccept;
  }
  ClearMessageLineRight(console_);
  ClearRow3Right(console_);
  PlayCue(console_, Cue::kHighBeep);
  WriteAt(console_, kMessageLine, kHintColumn, "Modify This Record? (y/n)->");
  const bool modify = ConfirmSingleKey(console_);
  pass_ = kModifyPass;
  if (!modify) return ConfirmOutcome::kModifyDeclined;
  modifyFlag_ = "mod";
  BeginModifyPass();
  return ConfirmOutcome::kModify;
}

void RecordForm::BeginModifyPass() {
  for (int row = kFirstRow; row <= kLastRow; ++row) BlankAt(console_, row, kMarkerColumn, 1);
  DrawHints();
  DrawStandardFrame(console_, false);
}

}  // namespace duebook
