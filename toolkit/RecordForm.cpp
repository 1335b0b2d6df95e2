#include "toolkit/RecordForm.h"

#include <algorithm>
#include <utility>

#include "datafiles/Money.h"
#include "datafiles/NumberFormat.h"
#include "datafiles/TextFields.h"
#include "toolkit/Console.h"
#include "toolkit/Cues.h"
#include "toolkit/Prompts.h"
#include "toolkit/ScreenText.h"

namespace duebook {
namespace {

// Rows of the form. The standard frame takes rows 1 and 25 and columns 1 and 79.
// The key field's note is written over the frame's top line.
constexpr int kNoteRow = 1;
constexpr int kNoteColumn = 2;
constexpr int kTitleRow = 3;
constexpr int kFirstRow = 4;  // the key field; every further field one row lower
constexpr int kKeyFieldRow = kFirstRow;
constexpr int kLastRow = 22;
constexpr int kReEnterRow = 23;  // where the keystroke style asks to re-enter after a back-up

// Columns of a field's row.
constexpr int kMarkerColumn = 2;
constexpr int kLabelColumn = 3;
constexpr int kBackedOutColumn = 16;  // a field backed out of is blanked from here to the frame
constexpr int kStatusColumn = 17;
constexpr int kOpeningColumn = 27;
constexpr int kValueColumn = 28;
constexpr int kDateHintColumn = 40;
constexpr int kLastInsideColumn = 78;

// Columns of the message line.
constexpr int kMessageTextColumn = 3;  // the markers hint and the display pass's note
constexpr int kRefusedKeyColumn = 40;
constexpr int kMessageRightColumn = 41;  // messages and hints are cleared from here on
constexpr int kHintColumn = 50;
// The no-changes hint; on the title row and the re-enter row a notice area of its own.
constexpr int kNoticeColumn = 52;
constexpr int kNoticeCells = 24;

constexpr int kDateWidth = 8;  // every field of this entry width is taken for a date
constexpr std::size_t kShortestKey = 2;
constexpr std::string_view kBackUpKey = "^";
constexpr std::string_view kExitWord = "EXIT";

constexpr std::string_view kExists = "<-EXISTS";
constexpr std::string_view kEnter = "<- ENTER ";
constexpr std::string_view kReEnter = "Re-enter the data....";
constexpr std::string_view kKeyBackUpHint = "Enter '^' To Back Up";
constexpr std::string_view kKeyRefused = "Vendor Number MUST be supplied!";
constexpr std::string_view kDateHint = "Enter date in this format: MM/DD/YY";

int RowOf(std::size_t index) {
  return kFirstRow + static_cast<int>(index);
}

std::size_t WidthOf(const FormField& field) {
  return static_cast<std::size_t>(field.width);
}

bool IsMoney(const FormField& field) {
  return field.kind == FieldKind::kMoney;
}

bool IsDate(const FormField& field) {
  return field.width == kDateWidth;
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

bool IsExit(const std::string& typed) {
  return UpperCase(typed) == kExitWord;
}

void BlankToFrame(Console& console, int row, int column) {
  BlankAt(console, row, column, kLastInsideColumn - column + 1);
}

void ClearMessageLineRight(Console& console) {
  BlankToFrame(console, kMessageLine, kMessageRightColumn);
}

void ClearNotice(Console& console, int row) {
  BlankAt(console, row, kNoticeColumn, kNoticeCells);
}

void WriteStatus(Console& console, int row, std::string_view status) {
  WriteAt(console, row, kStatusColumn, status);
}

// "< " right after the field's entry width.
void WriteClosing(Console& console, int row, const FormField& field) {
  WriteAt(console, row, kValueColumn + field.width, "< ");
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
    if (std::optional<FormOutcome> left = RunPass()) return {*left, modifyFlag_};
    switch (Confirm()) {
      case ConfirmOutcome::kAccept:
        return {FormOutcome::kAccept, modifyFlag_};
      case ConfirmOutcome::kModifyDeclined:
        return {FormOutcome::kModifyDeclined, modifyFlag_};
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
  if (!settings_.title.empty()) CentreText(console_, kTitleRow, settings_.title);
  if (!TakesInput()) WriteNote(kMessageLine, kMessageTextColumn, settings_.displayPassNote);
}

void RecordForm::DrawHints() {
  WriteAt(console_, kMessageLine, kMessageTextColumn, "Keep input within > < markers");
  if (settings_.showsNoChangesHint) {
    WriteAt(console_, kMessageLine, kNoticeColumn, "Press RETURN IF NO CHANGES");
  }
}

void RecordForm::WriteMarker(int row) {
  WriteAt(console_, row, kMarkerColumn, modifyFlag_ ? "*" : ">");
}

void RecordForm::WriteNote(int row, int column, std::string_view note) {
  if (!note.empty())
    WriteAt(console_, row, column, std::string(note) + FormatNumber(recordNumber_));
}

std::string RecordForm::Shown(const FormField& field) const {
  if (IsMoney(field)) return FormatAmount(CentsValue(field.value), AmountFormat::kFixedDollar);
  return field.value;
}

KeyFieldOutcome RecordForm::AskKeyField() {
  if (!TakesInput()) {
    ShowKeyField();
    return KeyFieldOutcome::kKept;
  }
  for (;;) {
    DrawKeyFieldPrompt();
    const Answer answer = ReadKeyAnswerUntilItFits();
    if (std::optional<KeyFieldOutcome> outcome = TakeKeyAnswer(answer)) return *outcome;
    RefuseKeyField();
  }
}

void RecordForm::ShowKeyField() {
  DrawKeyFieldPrompt();
  DrawKeyFieldMarkers();
}

// Drawn again only after a refusal; a too-long line redraws just the markers.
void RecordForm::DrawKeyFieldPrompt() {
  const FormField& field = fields_.front();
  if (TakesInput()) WriteNote(kNoteRow, kNoteColumn, settings_.keyFieldNote);
  WriteMarker(kKeyFieldRow);
  if (!field.value.empty()) WriteAt(console_, kKeyFieldRow, kValueColumn, field.value);
  WriteStatus(console_, kKeyFieldRow, KeyFieldStatus());
}

void RecordForm::DrawKeyFieldMarkers() {
  ClearMessageLineRight(console_);
  WriteClosing(console_, kKeyFieldRow, fields_.front());
  WriteAt(console_, kKeyFieldRow, kOpeningColumn, ">");
}

// The keystroke style asks for its key field as one to be entered even when it holds a value.
std::string_view RecordForm::KeyFieldStatus() const {
  const bool entering = fields_.front().value.empty() || (Keystroke() && TakesInput());
  return entering ? kEnter : kExists;
}

RecordForm::Answer RecordForm::ReadKeyAnswerUntilItFits() {
  Answer answer = ReadKeyAnswer();
  while (answer.kind == AnswerKind::kTooLong) {
    ShowTooLong(kKeyFieldRow, answer.text.size());
    answer = ReadKeyAnswer();
  }
  return answer;
}

// The key field is typed as a line in either style. EXIT counts even when it is too long.
RecordForm::Answer RecordForm::ReadKeyAnswer() {
  DrawKeyFieldMarkers();
  WriteAt(console_, kMessageLine, kHintColumn, kKeyBackUpHint);
  Answer answer = ReadLineAnswer(TextEntryArea(kKeyFieldRow, fields_.front()));
  if (IsExit(answer.text)) answer.kind = AnswerKind::kExit;
  return answer;
}

// Nothing when the key field is refused: Enter on an empty field, or a key typed shorter than
// two characters. A value already held is kept by Enter whatever its length.
std::optional<KeyFieldOutcome> RecordForm::TakeKeyAnswer(const Answer& answer) {
  FormField& field = fields_.front();
  if (answer.kind == AnswerKind::kBackUp) return KeyFieldOutcome::kBackOut;
  if (answer.kind == AnswerKind::kExit) return KeyFieldOutcome::kExit;
  if (answer.kind == AnswerKind::kKept) {
    if (field.value.empty()) return std::nullopt;
    WriteAt(console_, kKeyFieldRow, kValueColumn, field.value);
    return KeyFieldOutcome::kKept;
  }
  field.value = answer.text;
  if (field.value.size() < kShortestKey) return std::nullopt;
  return KeyFieldOutcome::kChanged;
}

void RecordForm::RefuseKeyField() {
  ClearMessageLineRight(console_);
  WriteAt(console_, kMessageLine, kRefusedKeyColumn, kKeyRefused);
  PlayCue(console_, Cue::kErrorTone);
  ShortPause(console_);
  if (settings_.redrawsWhenKeyRefused) DrawForm();
}

FieldOutcome RecordForm::AskField(std::size_t index) {
  if (!TakesInput()) {
    ShowField(index);
    return FieldOutcome::kKept;
  }
  FormField& field = fields_.at(index);
  if (field.offeredFrom && !(field.offeredWhileBlank && !IsBlank(field.value))) {
    field.value = ValueOf(fields_, *field.offeredFrom);
  }
  WriteMarker(RowOf(index));
  const Answer answer = ReadFieldAnswerUntilItFits(index);
  if (answer.kind == AnswerKind::kBackUp) {
    BackUp(RowOf(index));
    return FieldOutcome::kBackUp;
  }
  const FieldOutcome outcome = TakeFieldAnswer(index, answer);
  FillBlankFromSource(index);
  return outcome;
}

// A display pass shows the value without the entry markers.
void RecordForm::ShowField(std::size_t index) {
  const int row = RowOf(index);
  WriteMarker(row);
  WriteAt(console_, row, kValueColumn, Shown(fields_.at(index)));
  WriteStatus(console_, row, kExists);
}

void RecordForm::DrawFieldPrompt(std::size_t index, Asking asking) {
  const FormField& field = fields_.at(index);
  const int row = RowOf(index);
  if (!field.value.empty()) WriteAt(console_, row, kValueColumn, Shown(field));
  WriteStatus(console_, row, FieldStatus(field, asking));
  WriteClosing(console_, row, field);
  if (IsDate(field)) WriteAt(console_, row, kDateHintColumn, kDateHint);
  WriteAt(console_, row, kOpeningColumn, IsMoney(field) ? ">$" : ">");
}

// The keystroke style asks for every text field as one to be entered.
std::string_view RecordForm::FieldStatus(const FormField& field, Asking asking) const {
  const bool entering = field.value.empty() || (Keystroke() && !IsMoney(field)) ||
                        (asking == Asking::kAfterTooLong && settings_.enterStatusAfterTooLong);
  return entering ? kEnter : kExists;
}

// A line too long, or a money field's text that is not an amount, is told and the whole
// prompt drawn again over the old value.
RecordForm::Answer RecordForm::ReadFieldAnswerUntilItFits(std::size_t index) {
  DrawFieldPrompt(index, Asking::kFirstTime);
  for (;;) {
    Answer answer = ReadFieldAnswer(index);
    if (answer.kind == AnswerKind::kTooLong) {
      ShowTooLong(RowOf(index), answer.text.size());
      DrawFieldPrompt(index, Asking::kAfterTooLong);
    } else if (answer.kind == AnswerKind::kTyped && IsMoney(fields_.at(index)) &&
               !IsPlainAmount(answer.text)) {
      RefuseAmount(index, answer.text);
      DrawFieldPrompt(index, Asking::kFirstTime);
    } else {
      return answer;
    }
  }
}

// The message line stands again as it was once the refusal has been read.
void RecordForm::RefuseAmount(std::size_t index, const std::string& typed) {
  const EntryArea area = EntryAreaOf(index);
  BlankAt(console_, area.row, area.column, std::max(area.cells, static_cast<int>(typed.size())));
  const std::string messageLine = console_.screen().RowBytes(kMessageLine);
  ShowNotAnAmount(console_, typed);
  WriteAt(console_, kMessageLine, kMarkerColumn,
          std::string_view(messageLine).substr(kMarkerColumn - 1, kLastInsideColumn - 1));
}

RecordForm::Answer RecordForm::ReadFieldAnswer(std::size_t index) {
  const EntryArea area = EntryAreaOf(index);
  return Keystroke() ? ReadKeystrokeAnswer(area) : ReadLineAnswer(area);
}

FieldOutcome RecordForm::TakeFieldAnswer(std::size_t index, const Answer& answer) {
  FormField& field = fields_.at(index);
  if (answer.kind == AnswerKind::kKept) {
    WriteAt(console_, RowOf(index), kValueColumn, Shown(field));
    return FieldOutcome::kKept;
  }
  field.value = answer.text;
  return FieldOutcome::kChanged;
}

void RecordForm::FillBlankFromSource(std::size_t index) {
  FormField& field = fields_.at(index);
  if (!field.blankTakesFrom || !IsBlank(field.value)) return;
  field.value = ValueOf(fields_, *field.blankTakesFrom);
  WriteAt(console_, RowOf(index), kValueColumn, field.value);
}

// A money field is typed after the "$" that opens it, in one cell less than its width.
RecordForm::EntryArea RecordForm::EntryAreaOf(std::size_t index) const {
  const FormField& field = fields_.at(index);
  const int row = RowOf(index);
  if (IsMoney(field)) return {row, kValueColumn + 1, field.width - 1, WidthOf(field)};
  return TextEntryArea(row, field);
}

RecordForm::EntryArea RecordForm::TextEntryArea(int row, const FormField& field) {
  return {row, kValueColumn, field.width, WidthOf(field)};
}

Key RecordForm::WaitFirstKey() {
  // Backspace and the extended keys never start a value, nor does a control key, which is
  // refused with the error tone: a field holds only what the line editor takes.
  for (;;) {
    Key key = console_.keyboard().WaitKey();
    if (key == keys::Enter) return key;
    if (key == keys::Backspace || keys::IsExtended(key)) continue;
    if (IsLineCharacter(key)) return key;
    PlayCue(console_, Cue::kErrorTone);
  }
}

// Typed key by key, a field ends by itself when it is full. Its first key takes away the
// re-enter notice a back-up left.
RecordForm::Answer RecordForm::ReadKeystrokeAnswer(const EntryArea& area) {
  const Key first = WaitFirstKey();
  ClearNotice(console_, kReEnterRow);
  if (first == kBackUpKey) return {AnswerKind::kBackUp};
  if (first == keys::Enter) return {AnswerKind::kKept};
  StartEntry(area, first);
  return {AnswerKind::kTyped, TypeKeystrokes(area, first)};
}

// Typed as a line ended by Enter; a line longer than the field is not taken.
RecordForm::Answer RecordForm::ReadLineAnswer(const EntryArea& area) {
  const Key first = WaitFirstKey();
  if (first == kBackUpKey) return {AnswerKind::kBackUp};
  if (first == keys::Enter) return {AnswerKind::kKept};
  StartEntry(area, first);
  std::string typed = first + ReadLine(console_);
  const AnswerKind kind = typed.size() > area.width ? AnswerKind::kTooLong : AnswerKind::kTyped;
  return {kind, std::move(typed)};
}

void RecordForm::StartEntry(const EntryArea& area, const Key& first) {
  BlankAt(console_, area.row, area.column, area.cells);
  WriteAt(console_, area.row, area.column, first);
}

std::string RecordForm::TypeKeystrokes(const EntryArea& area, const Key& first) {
  std::string typed = first;
  int column = area.column + static_cast<int>(first.size());
  while (typed.size() < area.width) {
    Key key = console_.keyboard().WaitKey();
    if (key == keys::Enter) break;
    if (keys::IsExtended(key)) continue;
    if (key == keys::Backspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      --column;
      BlankAt(console_, area.row, column, 1);
      continue;
    }
    if (IsControlKey(key)) {
      PlayCue(console_, Cue::kErrorTone);
      continue;
    }
    WriteAt(console_, area.row, column, key);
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

// The field left loses its marker, status and value; the value of the one before it is blanked
// too, to be drawn again when that field is asked.
void RecordForm::BackUp(int row) {
  BlankAt(console_, row, kMarkerColumn, 1);
  BlankToFrame(console_, row, kBackedOutColumn);
  WriteReEnter();
  PlayCue(console_, settings_.backUpTone);
  BlankToFrame(console_, row - 1, kValueColumn);
  if (!Keystroke()) ShortPause(console_);
  ClearMessageLineRight(console_);
  WriteAt(console_, kMessageLine, kHintColumn, settings_.backUpHint);
}

// The keystroke style leaves its notice on row 23 until the next field's first key; the line
// style shows it on the message line for its pause.
void RecordForm::WriteReEnter() {
  if (Keystroke()) {
    ClearNotice(console_, kTitleRow);
    WriteAt(console_, kReEnterRow, kNoticeColumn, kReEnter);
  } else {
    ClearMessageLineRight(console_);
    WriteAt(console_, kMessageLine, kHintColumn, kReEnter);
  }
}

ConfirmOutcome RecordForm::Confirm() {
  ClearMessageLine(console_);
  if (TakesInput()) {
    PlayCue(console_, Cue::kHighBeep);
    WriteAt(console_, kMessageLine, kHintColumn, "Above Data OK (y/n)? ->");
    if (WaitYesNo(console_) == "Y") return ConfirmOutcome::kAccept;
  }
  ClearMessageLineRight(console_);
  ClearNotice(console_, kTitleRow);
  PlayCue(console_, Cue::kHighBeep);
  WriteAt(console_, kMessageLine, kHintColumn, "Modify This Record? (y/n)->");
  const bool modify = ConfirmSingleKey(console_);
  pass_ = FormPass::kModify;
  if (!modify) return ConfirmOutcome::kModifyDeclined;
  modifyFlag_ = true;
  BeginModifyPass();
  return ConfirmOutcome::kModify;
}

void RecordForm::BeginModifyPass() {
  for (int row = kFirstRow; row <= kLastRow; ++row) BlankAt(console_, row, kMarkerColumn, 1);
  DrawHints();
  DrawStandardFrame(console_, false);
}

}  // namespace duebook
