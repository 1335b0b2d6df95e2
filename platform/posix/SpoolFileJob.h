#pragma once

#include <string>

#include "platform/OutputDevices.h"

namespace duebook {

// A print job appended to a spool file. Each Write goes straight to the file, so what was
// printed before a failure stays there, as it would on paper.
class SpoolFileJob : public OutputChannel {
 public:
  // Opens path for appending, creating it when needed; PlatformError when it cannot.
  explicit SpoolFileJob(std::string path);
  ~SpoolFileJob() override;
  SpoolFileJob(const SpoolFileJob&) = delete;
  SpoolFileJob& operator=(const SpoolFileJob&) = delete;

  void Write(std::string_view bytes) override;
  // Syncs and closes the file.
  void Close() override;

 private:
  std::string path_;
  int fd_;
};

}  // namespace duebook
