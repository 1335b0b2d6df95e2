#pragma once

#include <string>

#include "platform/posix/BufferedJob.h"

namespace duebook {

// A print job appended to a spool file in the pieces BufferedJob makes. What was printed before
// a failure of the program stays there, as it would on paper: a job given up without Close
// still writes what it held.
class SpoolFileJob : public BufferedJob {
 public:
  // Opens path for appending, creating it when needed; PlatformError when it cannot.
  explicit SpoolFileJob(std::string path);
  ~SpoolFileJob() override;
  SpoolFileJob(const SpoolFileJob&) = delete;
  SpoolFileJob& operator=(const SpoolFileJob&) = delete;

  // Writes what is held, syncs and closes the file.
  void Close() override;

 private:
  void WriteWhole(std::string_view bytes) override;

  std::string path_;
  int fd_;
  // Bytes written since the disk was last asked to start writing the file back.
  std::size_t notWrittenBack_ = 0;
};

}  // namespace duebook
