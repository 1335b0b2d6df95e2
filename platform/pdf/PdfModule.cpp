#include "platform/pdf/PdfModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/PlatformError.h"

// GCC and Clang say in their own ways that AddressSanitizer is on.
#if defined(__SANITIZE_ADDRESS__)
#define DUEBOOK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DUEBOOK_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(DUEBOOK_ADDRESS_SANITIZER)
// fontconfig, which the PDF drawing loads, loses a few bytes of its configuration as it first
// reads it (frames of its own only); the leak check of a sanitized build would otherwise fail
// every program that prints a PDF. The check reads this from the program, not from a module.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace duebook {
namespace {

[[noreturn]] void Unavailable(const std::string& path, const std::string& why) {
  throw PlatformError(ErrorCode::DeviceUnavailable,
                      "the PDF printing module " + path + " " + why);
}

std::string FolderOfBinary() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return ".";
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string PdfModuleOfBinary() {
  const std::string folder = FolderOfBinary();
  const std::string installed =
      (std::filesystem::path(folder) / DUEBOOK_PDF_MODULE_FOLDER_FROM_BINARY / DUEBOOK_PDF_MODULE_NAME)
          .lexically_normal();
  const std::string built = folder + "/" + DUEBOOK_PDF_MODULE_NAME;
  if (::access(installed.c_str(), F_OK) != 0 && ::access(built.c_str(), F_OK) == 0) return built;
  return installed;
}

const PdfModuleEntries& OpenPdfModule(const std::string& path) {
  // The program's thread alone prints; a module once opened stays for the run.
  static std::map<std::string, const PdfModuleEntries*> opened;
  const std::string file = path.empty() ? PdfModuleOfBinary() : path;
  if (const auto found = opened.find(file); found != opened.end()) return *found->second;
  if (::access(file.c_str(), F_OK) != 0) Unavailable(file, "is not installed");
  void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) Unavailable(file, std::string("cannot be opened: ") + ::dlerror());
  using Entries = const PdfModuleEntries* (*)();
  const auto entries = reinterpret_cast<Entries>(::dlsym(module, kPdfModuleEntriesName));
  if (entries == nullptr) {
    ::dlclose(module);
    Unavailable(file, "is not Duebook's PDF printing");
  }
  return *opened.emplace(file, entries()).first->second;
}

}  // namespace duebook
