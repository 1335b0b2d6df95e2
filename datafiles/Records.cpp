/*
 * Turns fixed-width record bytes into structs of field texts and back, driven by one constexpr
 * table per record type. Unpack cuts the bytes at the offsets of the table, while Pack appends the
 * fields in table order without looking at the offsets. The two agree because a static_assert
 * after each table checks that its fields lie end to end and fill the record. A member that is
 * missing from its table is neither read nor written.
 */
#include "datafiles/Records.h"

#include <array>
#include <stdexcept>

#include "datafiles/TextFields.h"
#include "datafiles/VendorNumber.h"

namespace duebook {
namespace {

template <typename Record, std::size_t N>
using Layout = std::array<RecordField<Record>, N>;

// Whether the fields lie one after the other in order and fill the record exactly, which lets
// Pack build a record by appending its fields.
template <typename Record, std::size_t N>
constexpr bool FillsRecord(const Layout<Record, N>& fields) {
  // next is where the coming field must start. The vendor table steps through 0, 5, 35 and so on
  // to 150, whose 30 bytes end at 180, the record's length. A gap, an overlap or a wrong total
  // gives false and stops the build at the static_assert.
  std::size_t next = 0;
  for (const RecordField<Record>& field : fields) {
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == Record::kLength;
}

// A shorter buffer reads as if zero bytes followed, as a record read beyond the end of its
// file does; a record file opened with a shorter length thus fills only the leading fields.
template <typename Record, std::size_t N>
Record UnpackFields(std::string_view bytes, const Layout<Record, N>& fields) {
  // Bytes beyond the record's length are dropped first; the resize then makes sure that each
  // substr below gets its full width. A ConfigRecord given 106 bytes grows to 118, so its reserved
  // field becomes 12 zero bytes.
  std::string whole(bytes.substr(0, Record::kLength));
  whole.resize(Record::kLength, '\0');
  Record record;
  for (const RecordField<Record>& field : fields) {
    record.*field.text = whole.substr(field.offset, field.width);
  }
  return record;
}

template <typename Record, std::size_t N>
std::string PackFields(const Record& record, const Layout<Record, N>& fields) {
  std::string bytes;
  bytes.reserve(Record::kLength);
  for (const RecordField<Record>& field : fields) {
    // Each field has to add exactly its width, or the fields after it would shift: the name "ACME"
    // takes 30 bytes, 26 of them blanks.
    bytes += FitField(record.*field.text, field.width);
  }
  return bytes;
}

using P = PayableRecord;
constexpr FieldContent kMoney = FieldContent::kMoney;
// The order of the entries matters as much as the offsets, since PackFields follows it.
// FillsRecord sees only offsets and widths, so exchanging two members of equal width, such as
// address1 and address2, would still compile.
constexpr Layout<P, 20> kPayableLayout{{
    {"vendorNumber", &P::vendorNumber, 0, 5},
    {"dueDate", &P::dueDate, 5, 8},
    {"invoiceNumber", &P::invoiceNumber, 13, 25},
    {"vendorName", &P::vendorName, 38, 30},
    {"address1", &P::address1, 68, 30},
    {"address2", &P::address2, 98, 30},
    {"city", &P::city, 128, 22},
    {"state", &P::state, 150, 2},
    {"zip", &P::zip, 152, 10},
    {"amountDue", &P::amountDue, 162, 12, kMoney},
    {"accountNumber", &P::accountNumber, 174, 30},
    {"paymentAmount", &P::paymentAmount, 204, 12, kMoney},
    {"datePaid", &P::datePaid, 216, 10},
    {"remittance1", &P::remittance1, 226, 50},
    {"remittance2", &P::remittance2, 276, 50},
    {"remittance3", &P::remittance3, 326, 50},
    {"remittance4", &P::remittance4, 376, 50},
    {"reserved", &P::reserved, 426, P::kReservedLength, FieldContent::kReserved},
    {"payCode", &P::payCode, 446, 1},
    {"checkNumber", &P::checkNumber, 447, 6},
}};
static_assert(FillsRecord(kPayableLayout));

using V = VendorRecord;
// IsDeletedRecord finds the vendor name by its index, so vendorName must stay at place 1 of this
// table.
constexpr Layout<V, 9> kVendorLayout{{
    {"vendorNumber", &V::vendorNumber, 0, 5},
    {"vendorName", &V::vendorName, 5, 30},
    {"address1", &V::address1, 35, 30},
    {"address2", &V::address2, 65, 30},
    {"city", &V::city, 95, 22},
    {"state", &V::state, 117, 2},
    {"zip", &V::zip, 119, 10},
    {"telephone", &V::telephone, 129, 21},
    {"accountNumber", &V::accountNumber, 150, 30},
}};
static_assert(FillsRecord(kVendorLayout));
// What a vendor's name starts with once the vendor is marked deleted.
constexpr std::string_view kDeletedMark = "DELETED";

using C = ConfigRecord;
// The reserved bytes must stay last: ReadConfiguration supplies blanks for the 106 bytes before
// them and leaves these 12 to the zero fill of Unpack.
constexpr Layout<C, 7> kConfigLayout{{
    {"colourSetting", &C::colourSetting, 0, 3},
    {"soundSetting", &C::soundSetting, 3, 3},
    {"addressLine1", &C::addressLine1, 6, 25},
    {"addressLine2", &C::addressLine2, 31, 25},
    {"addressLine3", &C::addressLine3, 56, 25},
    {"telephoneNumber", &C::telephoneNumber, 81, 25},
    {"reserved", &C::reserved, 106, C::kReservedLength, FieldContent::kReserved},
}};
static_assert(FillsRecord(kConfigLayout));

using O = OptionRecord;
// The fourth byte has an entry of its own so that the widths add up to 4 and a rewrite carries the
// byte along.
constexpr Layout<O, 2> kOptionLayout{{
    {"printSetting", &O::printSetting, 0, 3},
    {"unused", &O::unused, 3, 1, FieldContent::kReserved},
}};
static_assert(FillsRecord(kOptionLayout));

using L = CheckLogRecord;
constexpr Layout<L, 9> kCheckLogLayout{{
    {"checkNumber", &L::checkNumber, 0, 6},
    {"date", &L::date, 6, 10},
    {"payee", &L::payee, 16, 30},
    {"amount", &L::amount, 46, 12, kMoney},
    {"vendorNumber", &L::vendorNumber, 58, 5},
    {"invoiceNumber", &L::invoiceNumber, 63, 25},
    {"recordNumber", &L::recordNumber, 88, 10},
    {"event", &L::event, 98, 8},
    {"reason", &L::reason, 106, 40},
}};
static_assert(FillsRecord(kCheckLogLayout));

}  // namespace

PayableRecord PayableRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kPayableLayout);
}
std::string PayableRecord::Pack() const {
  return PackFields(*this, kPayableLayout);
}
// The span points into a table with static storage, so it stays valid after the call.
std::span<const RecordField<PayableRecord>> PayableRecord::Fields() {
  return kPayableLayout;
}

VendorRecord VendorRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kVendorLayout);
}
std::string VendorRecord::Pack() const {
  return PackFields(*this, kVendorLayout);
}
std::span<const RecordField<VendorRecord>> VendorRecord::Fields() {
  return kVendorLayout;
}

// Pointers to members compare by the member they name, so no vendor is needed here. A null pointer
// equals no entry of the table and falls through to the throw.
std::size_t VendorRecord::WidthOf(std::string VendorRecord::*field) {
  for (const RecordField<VendorRecord>& one : kVendorLayout) {
    if (one.text == field) return one.width;
  }
  throw std::invalid_argument("not a vendor field");
}

bool VendorRecord::IsDeleted() const {
  return vendorName.starts_with(kDeletedMark);
}

// Looks at the name in place, without building the nine field strings. The size is tested first
// because substr throws for a start beyond the end; a buffer of exactly 5 bytes passes and gives
// an empty name, which is not marked.
bool VendorRecord::IsDeletedRecord(std::string_view bytes) {
  const RecordField<VendorRecord>& name = kVendorLayout[1];
  return bytes.size() >= name.offset && bytes.substr(name.offset).starts_with(kDeletedMark);
}

double VendorRecord::LookupNumber() const {
  return LookupNumberOf(vendorNumber);
}

ConfigRecord ConfigRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kConfigLayout);
}
std::string ConfigRecord::Pack() const {
  return PackFields(*this, kConfigLayout);
}

ConfigRecord ReadConfiguration(ConfigFile& file) {
  // Record 1 of an empty file would read as zero bytes, not blanks, so that case is built by hand:
  // 118 - 12 = 106 blanks, to which Unpack adds the 12 zero bytes.
  if (file.Count() >= 1) return file.Read(1);
  return ConfigRecord::Unpack(
      std::string(ConfigRecord::kLength - ConfigRecord::kReservedLength, ' '));
}

OptionRecord OptionRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kOptionLayout);
}
std::string OptionRecord::Pack() const {
  return PackFields(*this, kOptionLayout);
}

CheckLogRecord CheckLogRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kCheckLogLayout);
}
std::string CheckLogRecord::Pack() const {
  return PackFields(*this, kCheckLogLayout);
}
std::span<const RecordField<CheckLogRecord>> CheckLogRecord::Fields() {
  return kCheckLogLayout;
}

}  // namespace duebook
