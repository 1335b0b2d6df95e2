#include "datafiles/RecordCsv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Money.h"
#include "datafiles/Records.h"
#include "datafiles/TextFields.h"
#include "platform/Cp437.h"

namespace duebook {
namespace {

// The records read, and the rows written, this many bytes at a time or so: a call of the
// streams for each record or row would cost more than turning the record into its row.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// The room a table's buffers leave past their end, so that a value is searched and copied in
// steps of fixed length, moves rather than calls, which may run past its end.
constexpr std::size_t kSpareBytes = 16;

// The UTF-8 of each code page 437 byte, at most three bytes long, looked up once per job.
struct Utf8Glyph {
  char bytes[4];
  std::size_t length;
};

const std::array<Utf8Glyph, 256>& Utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> glyphs = [] {
    std::array<Utf8Glyph, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
      std::string utf8;
      AppendUtf8(utf8, Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
      utf8.copy(table[byte].bytes, sizeof table[byte].bytes);
      table[byte].length = utf8.size();
    }
    return table;
  }();
  return glyphs;
}

// The most bytes a text field of width stored bytes can take in a row: three for each byte,
// and the quotes around it.
constexpr std::size_t TextValueBytesAtMost(std::size_t width) {
  return 3 * width + 2;
}

// What a text holds that its CSV value must take care of.
struct TextBytes {
  bool beyondAscii = false;  // a byte outside printable ASCII
  bool commaOrQuote = false;
};

// Eight bytes a step, since most values hold neither: in each word, whether a byte is below
// 0x20 or above 0x7E, and whether one equals ',' or '"' (a zero byte of the word xor theirs).
// The last step reads up to seven bytes past the text, in the buffers' spare room, and takes
// them as letters.
TextBytes FindTextBytes(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  constexpr std::uint64_t kLetters = kOnes * 'A';
  const auto anyZero = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
  std::uint64_t beyond = 0;
  std::uint64_t special = 0;
  for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    if (const std::size_t left = text.size() - at; left < sizeof word) {
      const std::size_t pastBits = 8 * (sizeof word - left);
      const std::uint64_t inText =
          std::endian::native == std::endian::little ? ~0ull >> pastBits : ~0ull << pastBits;
      word = (word & inText) | (kLetters & ~inText);
    }
    beyond |= ((word - kOnes * 0x20) & ~word) | (word + kOnes * (0x7F - 0x7E)) | word;
    special |= anyZero(word ^ (kOnes * ',')) | anyZero(word ^ (kOnes * '"'));
  }
  return {(beyond & kHighBits) != 0, special != 0};
}

// text copied to out, a step of kSpareBytes at a time.
char* CopyInSteps(char* out, std::string_view text) {
  for (std::size_t at = 0; at < text.size(); at += kSpareBytes) {
    std::memcpy(out + at, text.data() + at, kSpareBytes);
  }
  return out + text.size();
}

// A text field's value laid out at out, returning where it ends: the UTF-8 of its bytes
// without the padding at its end, quoted, its quotes doubled, when it holds a comma or a quote
// or starts with a blank (a zero byte shows as one). A byte outside printable ASCII is the
// only one that needs more than itself, and ',' and '"' are the glyphs of their ASCII bytes
// alone.
char* WriteTextValue(char* out, std::string_view stored) {
  const std::string_view text = WithoutPadding(stored);
  const TextBytes found = FindTextBytes(text);
  const bool quoted =
      found.commaOrQuote || (!text.empty() && (text.front() == ' ' || text.front() == '\0'));
  if (!found.beyondAscii && !quoted) return CopyInSteps(out, text);
  const std::array<Utf8Glyph, 256>& glyphs = Utf8Glyphs();
  if (quoted) *out++ = '"';
  for (const char c : text) {
    if (c == '"') *out++ = '"';
    // All four bytes go, one move; those past the glyph are spare room, or the next glyph's.
    const Utf8Glyph& glyph = glyphs[static_cast<unsigned char>(c)];
    std::memcpy(out, glyph.bytes, sizeof glyph.bytes);
    out += glyph.length;
  }
  if (quoted) *out++ = '"';
  return out;
}

// One column for each field but the reserved bytes, headed by its name.
template <typename Record>
void WriteTable(std::istream& records, std::ostream& csv) {
  const std::vector<RecordField<Record>> columns = CsvColumns<Record>();
  std::string header;
  // Room for the longest row: each value at its longest, its comma, and the row's end.
  std::size_t rowBytes = 2;
  for (const RecordField<Record>& column : columns) {
    if (!header.empty()) header += ',';
    header += column.name;
    rowBytes += 1 + (column.content == FieldContent::kMoney
                         ? PlainAmountText(std::numeric_limits<Cents>::min()).size()
                         : TextValueBytesAtMost(column.width));
  }
  header += "\r\n";
  csv.write(header.data(), static_cast<std::streamsize>(header.size()));

  std::string rows(kBlockBytes + rowBytes + kSpareBytes, '\0');
  char* out = rows.data();
  const auto writeRows = [&] {
    csv.write(rows.data(), out - rows.data());
    out = rows.data();
  };
  const std::size_t blockBytes =
      std::max<std::size_t>(1, kBlockBytes / Record::kLength) * Record::kLength;
  std::string block(blockBytes + kSpareBytes, '\0');
  do {
    records.read(block.data(), static_cast<std::streamsize>(blockBytes));
    const std::size_t whole = static_cast<std::size_t>(records.gcount()) / Record::kLength;
    for (std::size_t r = 0; r < whole; ++r) {
      const std::string_view record(block.data() + r * Record::kLength, Record::kLength);
      for (std::size_t n = 0; n < columns.size(); ++n) {
        if (n > 0) *out++ = ',';
        const std::string_view stored = record.substr(columns[n].offset, columns[n].width);
        if (columns[n].content == FieldContent::kMoney) {
          const std::string amount = PlainAmountText(CentsValue(stored));
          out = std::copy(amount.begin(), amount.end(), out);
        } else {
          out = WriteTextValue(out, stored);
        }
      }
      *out++ = '\r';
      *out++ = '\n';
      if (out - rows.data() >= static_cast<std::ptrdiff_t>(kBlockBytes)) writeRows();
    }
  } while (records);
  writeRows();
}

}  // namespace

const char* DataFileName(CsvFile file) {
  switch (file) {
    case CsvFile::kBills:
      return PayableRecord::kFileName;
    case CsvFile::kVendors:
      return VendorRecord::kFileName;
    case CsvFile::kHistory:
      break;
  }
  return HistoryRecord::kFileName;
}

void WriteRecordsAsCsv(CsvFile file, std::istream& records, std::ostream& csv) {
  if (file == CsvFile::kVendors) {
    WriteTable<VendorRecord>(records, csv);
  } else {
    WriteTable<PayableRecord>(records, csv);
  }
}

}  // namespace duebook
