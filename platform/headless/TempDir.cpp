/*
 * Gives tests a directory of their own, whose path every helper puts before the name it is given.
 */
#include "platform/headless/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace duebook {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "duebook-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the real
  // name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failures there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open shows here too, as it leaves the stream in a failed state.
  if (!out) throw std::runtime_error("cannot write " + PathOf(name));
}

std::string TempDir::ReadFile(const std::string& name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + PathOf(name));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempDir::Exists(const std::string& name) const {
  return std::filesystem::exists(PathOf(name));
}

}  // namespace duebook
