#pragma once

#include <string>

#include "platform/OutputDevices.h"
#include "platform/posix/JobBuffer.h"

namespace duebook {

// A print job appended to a spool file in the pieces JobBuffer makes. What was printed before
// a failure of the program stays there, as it would on paper: a job given up without Close
// still writes what it held.
class SpoolFileJob : public OutputChannel {
 public:
  // Opens path for appending, creating it when needed; PlatformError when it cannot.
  explicit SpoolFileJob(std::string path);
  ~SpoolFileJob() override;
  SpoolFileJob(const SpoolFileJob&) = delete;
  SpoolFileJob& operator=(const SpoolFileJob&) = delete;

  void Write(std::string_view bytes) override;
  void WaitUntilSent() override;
  // Writes what is held, syncs and closes the file.
  void Close() override;

 private:
  void Send();
  void WriteWhole(std::string_view bytes);

  std::string path_;
  int fd_;
  // Bytes written since the disk was last asked to start writing the file back.
  std::size_t notWrittenBack_ = 0;
  JobBuffer buffer_;
};

}  // namespace duebook
