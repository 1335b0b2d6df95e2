#include "datafiles/Records.h"

#include <array>
#include <stdexcept>

#include "datafiles/TextFields.h"

namespace duebook {
namespace {

// One fixed-width text field of a record layout.
template <typename Record>
struct Field {
  std::string Record::*text;
  std::size_t offset;
  std::size_t width;
};

template <typename Record, std::size_t N>
using Layout = std::array<Field<Record>, N>;

// Whether the fields lie one after the other in order and fill the record exactly, which lets
// Pack build a record by appending its fields.
template <typename Record, std::size_t N>
constexpr bool FillsRecord(const Layout<Record, N>& fields) {
  std::size_t next = 0;
  for (const Field<Record>& field : fields) {
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == Record::kLength;
}

// A shorter buffer reads as if zero bytes followed, as a record read beyond the end of its
// file does; a record file opened with a shorter length thus fills only the leading fields.
template <typename Record, std::size_t N>
Record UnpackFields(std::string_view bytes, const Layout<Record, N>& fields) {
  std::string whole(bytes.substr(0, Record::kLength));
  whole.resize(Record::kLength, '\0');
  Record record;
  for (const Field<Record>& field : fields) {
    record.*field.text = whole.substr(field.offset, field.width);
  }
  return record;
}

template <typename Record, std::size_t N>
std::string PackFields(const Record& record, const Layout<Record, N>& fields) {
  std::string bytes;
  bytes.reserve(Record::kLength);
  for (const Field<Record>& field : fields) bytes += FitField(record.*field.text, field.width);
  return bytes;
}

using P = PayableRecord;
constexpr Layout<P, 20> kPayableLayout{{
    {&P::vendorNumber, 0, 5},     {&P::dueDate, 5, 8},
    {&P::invoiceNumber, 13, 25},  {&P::vendorName, 38, 30},
    {&P::address1, 68, 30},       {&P::address2, 98, 30},
    {&P::city, 128, 22},          {&P::state, 150, 2},
    {&P::zip, 152, 10},           {&P::amountDue, 162, 12},
    {&P::accountNumber, 174, 30}, {&P::paymentAmount, 204, 12},
    {&P::datePaid, 216, 10},      {&P::remittance1, 226, 50},
    {&P::remittance2, 276, 50},   {&P::remittance3, 326, 50},
    {&P::remittance4, 376, 50},   {&P::reserved, 426, P::kReservedLength},
    {&P::payCode, 446, 1},        {&P::checkNumber, 447, 6},
}};
static_assert(FillsRecord(kPayableLayout));

using V = VendorRecord;
constexpr Layout<V, 9> kVendorLayout{{
    {&V::vendorNumber, 0, 5},
    {&V::vendorName, 5, 30},
    {&V::address1, 35, 30},
    {&V::address2, 65, 30},
    {&V::city, 95, 22},
    {&V::state, 117, 2},
    {&V::zip, 119, 10},
    {&V::telephone, 129, 21},
    {&V::accountNumber, 150, 30},
}};
static_assert(FillsRecord(kVendorLayout));

using C = ConfigRecord;
constexpr Layout<C, 7> kConfigLayout{{
    {&C::colourSetting, 0, 3},
    {&C::soundSetting, 3, 3},
    {&C::addressLine1, 6, 25},
    {&C::addressLine2, 31, 25},
    {&C::addressLine3, 56, 25},
    {&C::telephoneNumber, 81, 25},
    {&C::reserved, 106, C::kReservedLength},
}};
static_assert(FillsRecord(kConfigLayout));

using O = OptionRecord;
constexpr Layout<O, 2> kOptionLayout{{
    {&O::printSetting, 0, 3},
    {&O::unused, 3, 1},
}};
static_assert(FillsRecord(kOptionLayout));

}  // namespace

PayableRecord PayableRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kPayableLayout);
}
std::string PayableRecord::Pack() const {
  return PackFields(*this, kPayableLayout);
}

VendorRecord VendorRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kVendorLayout);
}
std::string VendorRecord::Pack() const {
  return PackFields(*this, kVendorLayout);
}

std::size_t VendorRecord::WidthOf(std::string VendorRecord::*field) {
  for (const Field<VendorRecord>& one : kVendorLayout) {
    if (one.text == field) return one.width;
  }
  throw std::invalid_argument("not a vendor field");
}

bool VendorRecord::IsDeleted() const {
  return vendorName.starts_with("DELETED");
}

double VendorRecord::LookupNumber() const {
  return vendorNumber.empty() ? 0.0 : NumericValue(std::string_view(vendorNumber).substr(1));
}

ConfigRecord ConfigRecord::Unpack(std::string_view bytes) {
  return UnpackFields(bytes, kConfigLayout);
}
std::string ConfigRecord::Pack() const {
  return PackFields(*this, kConfigLayout);
}

ConfigRecord ReadConfiguration(ConfigFile& file) {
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

}  // namespace duebook
