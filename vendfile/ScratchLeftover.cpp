/*
 * Walks the vendors not marked deleted, in file order, beside the leftover's bytes, and answers
 * false at the first difference or when bytes remain after the last kept vendor.
 */
#include "vendfile/ScratchLeftover.h"

#include <cstdint>
#include <memory>
#include <string>

#include "datafiles/FileNames.h"
#include "datafiles/RecordFile.h"

namespace duebook {
bool ScratchFileMayBeRemade(FileSystem& files, VendorFile& vendors) {
  if (!files.Exists(filenames::kVendorsScratch)) return true;
  const std::unique_ptr<RandomAccessFile> scratch = files.Open(filenames::kVendorsScratch);
  const std::uint64_t length = LengthBeforeZeroTail(*scratch, scratch->Length());
  const long count = vendors.Count();
  std::uint64_t offset = 0;
  std::string leftover(VendorRecord::kLength, '\0');
  for (long n = 1; n <= count && offset < length; ++n) {
    const VendorRecord vendor = vendors.Read(n);
    if (vendor.IsDeleted()) continue;
    // The last record may be torn: only the part of it that is there is compared.
    const std::size_t read = scratch->ReadAt(offset, leftover.data(), leftover.size());
    if (vendor.Pack().compare(0, read, leftover, 0, read) != 0) return false;
    offset += read;
  }
  // An empty leftover passes as 0 >= 0; two kept vendors followed by one extra byte fail, since
  // offset stops at the end of the second.
  return offset >= length;
}

}  // namespace duebook
