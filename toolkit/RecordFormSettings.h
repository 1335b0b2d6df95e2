#pragma once

#include <string_view>

#include "toolkit/Cues.h"

namespace duebook {

// How the user types into the fields after the key field: key by key, a field ending by itself
// when it is full, or as a line ended by Enter. The key field is always typed as a line.
enum class EntryStyle { kKeystroke, kLine };

// The passes of the form: entry ("add"), display ("sel"), and the modify pass asked for after
// either. Only a display pass takes no input.
enum class FormPass { kAdd, kSel, kModify };

// What one program's record form looks like and does; everything else is the same form.
struct RecordFormSettings {
  EntryStyle style = EntryStyle::kLine;
  std::string_view title{};  // centred on row 3 when not empty
  bool showsNoChangesHint = false;
  FormPass firstPass = FormPass::kSel;
  // Written with the record number at (1, 2) by every key field step that takes input.
  std::string_view keyFieldNote{};
  // Written with the record number at (24, 3) when the form is drawn for a display pass.
  std::string_view displayPassNote{};
  // A refused key field redraws the whole form before it is asked again.
  bool redrawsWhenKeyRefused = false;
  // A field asked again after "ENTRY  TOO LONG!" shows "<- ENTER " although it holds a value.
  bool enterStatusAfterTooLong = false;
  Cue backUpTone = Cue::kHighBeep;
  std::string_view backUpHint = "Enter '^' TO Back Up";
  std::string_view tooLongMessage = "ENTRY  TOO LONG!";
  // The too-long message centred on a cleared message line instead of at (24, 50) after
  // clearing the line's right part.
  bool tooLongCentred = false;
  std::string_view tooLongHint = "Enter '^' TO back up";
};

}  // namespace duebook
