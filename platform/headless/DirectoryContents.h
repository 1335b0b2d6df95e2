#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/headless/HeadlessPlatform.h"

namespace duebook {

// Every file of a machine's data directory with its bytes: what "the files are exactly as they
// were" compares. Its folders (backups/) are not among them: the backups are judged apart.
using DirectoryContents = std::map<std::string, std::string>;

inline DirectoryContents FilesOf(const HeadlessPlatform& machine) {
  DirectoryContents contents;
  for (const auto& entry : std::filesystem::directory_iterator(machine.directory.Path())) {
    if (entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    contents[name] = machine.directory.ReadFile(name);
  }
  return contents;
}

inline void PutFiles(const HeadlessPlatform& machine, const DirectoryContents& contents) {
  for (const auto& [name, bytes] : contents) machine.directory.WriteFile(name, bytes);
}

// The names and lengths, for a failure message.
inline std::string Describe(const DirectoryContents& contents) {
  std::string text;
  for (const auto& [name, bytes] : contents) {
    text += name + ":" + std::to_string(bytes.size()) + " ";
  }
  return text;
}

}  // namespace duebook
