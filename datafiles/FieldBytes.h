#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "datafiles/Records.h"

namespace duebook {

// The fields of a record read and set in its bytes, each found in the layout once: a pass that
// looks at or codes a few fields of every record does so without unpacking and packing it.

template <typename Record, std::string Record::*member>
const RecordField<Record>& FieldInLayout() {
  static const RecordField<Record> field = FieldOf(member);
  return field;
}

// The field's bytes in record, as Unpack gives them.
template <typename Record, std::string Record::*member>
std::string_view FieldBytes(std::string_view record) {
  return BytesOf(record, FieldInLayout<Record, member>());
}

// Sets the field in record (of the record length) to text as Pack stores it: padded with
// blanks, or cut at the field's width.
template <typename Record, std::string Record::*member>
void SetFieldBytes(std::span<char> record, std::string_view text) {
  const RecordField<Record>& field = FieldInLayout<Record, member>();
  text = text.substr(0, field.width);
  char* const at = record.data() + field.offset;
  std::copy(text.begin(), text.end(), at);
  std::fill(at + text.size(), at + field.width, ' ');
}

}  // namespace duebook
