#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/posix/PrintDevice.h"

namespace duebook {

// A spool file that print jobs are appended to. What was printed before a failure of the
// program stays there, as it would on paper.
class SpoolFile final : public PrintDevice {
 public:
  // Opens path for appending, creating it when needed; PlatformError when it cannot.
  explicit SpoolFile(std::string path);
  // Closes the file if Close did not.
  ~SpoolFile() override;
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  void WriteWhole(std::string_view bytes) override;
  // Syncs and closes the file.
  void Close() override;

 private:
  std::string path_;
  int fd_;
  // Bytes written since the disk was last asked to start writing the file back.
  std::size_t notWrittenBack_ = 0;
};

}  // namespace duebook
