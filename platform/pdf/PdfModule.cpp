/*
 * Loads the PDF printing module at run time and wraps its table of C functions in C++ types.
 * OpenPdfModule finds and opens the library once per path, and the PdfModule it returns starts
 * print jobs or writes reports. Strings and vectors cross the border as plain pointers and counts,
 * borrowed from the caller's objects for the call. Errors come back as a code and a text, which
 * Check turns into exceptions on this side.
 */
#include "platform/pdf/PdfModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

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

// Throws again what the module caught.
void Check(int failed, const DuebookPdfError& error) {
  // The error is read only after a failure, so callers may pass it uninitialized.
  if (failed == 0) return;
  // This code marks a failure that has no ErrorCode; any other value is cast back to one.
  if (error.code == kPdfModuleFault) throw std::runtime_error(error.text);
  throw PlatformError(static_cast<ErrorCode>(error.code), error.text);
}

// A print job of the module, as the printer's channel.
class ModuleJob : public OutputChannel {
 public:
  ModuleJob(const DuebookPdfEntries& entries, DuebookPdfJob* job) : entries_(entries), job_(job) {}
  // Releases the job whether or not Close was called or succeeded. The entries are held by
  // reference and must outlive the job.
  ~ModuleJob() override { entries_.release(job_); }
  ModuleJob(const ModuleJob&) = delete;
  ModuleJob& operator=(const ModuleJob&) = delete;

  void Write(std::string_view bytes) override {
    DuebookPdfError error;
    // Check takes error by reference, so it sees what the call has written there.
    Check(entries_.write(job_, bytes.data(), bytes.size(), &error), error);
  }
  void Close() override {
    DuebookPdfError error;
    Check(entries_.close(job_, &error), error);
  }

 private:
  const DuebookPdfEntries& entries_;
  DuebookPdfJob* job_;
};

// The pointers lead into strings, which must stay alive and unchanged while the result is used.
std::vector<const char*> Texts(const std::vector<std::string>& strings) {
  std::vector<const char*> texts;
  texts.reserve(strings.size());
  for (const std::string& text : strings) texts.push_back(text.c_str());
  return texts;
}

std::string FolderOfBinary() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return ".";
  // readlink adds no terminating zero; the length it returns cuts the buffer to the path.
  path.resize(static_cast<std::size_t>(length));
  // For example, "/opt/app/bin/tool" gives "/opt/app/bin".
  return path.substr(0, path.rfind('/'));
}

}  // namespace

std::unique_ptr<OutputChannel> PdfModule::OpenPrintJob(const std::string& directory,
                                                       PrintJobKind kind,
                                                       const PdfSettings& settings,
                                                       const std::string& openedAt) const {
  const std::vector<const char*> command = Texts(settings.command);
  const DuebookPdfSettings plain{settings.checkOffset.right, settings.checkOffset.down,
                                 command.data(), command.size()};
  DuebookPdfJob* job = nullptr;
  DuebookPdfError error;
  Check(entries_.openPrintJob(directory.c_str(), static_cast<int>(kind), &plain, openedAt.c_str(),
                              &job, &error),
        error);
  // From here the channel owns the job and releases it in its destructor.
  return std::make_unique<ModuleJob>(entries_, job);
}

void PdfModule::WriteReport(const std::string& path, const BarChart* chart,
                            const std::vector<std::string>& lines) const {
  std::vector<DuebookPdfBar> bars;
  DuebookPdfChart plainChart{};
  if (chart != nullptr) {
    for (const BarChart::Bar& bar : chart->bars) bars.push_back({bar.label.c_str(), bar.value});
    // Taken after the loop, since adding a bar may move the array that data() points to.
    plainChart = {chart->title.c_str(), chart->barsMeaning.c_str(), bars.data(),
                  bars.size(),          chart->lineMeaning.c_str(), chart->line.data(),
                  chart->line.size()};
  }
  const std::vector<const char*> texts = Texts(lines);
  // Each line's length goes beside its pointer, at the same index.
  std::vector<std::size_t> sizes;
  sizes.reserve(lines.size());
  for (const std::string& line : lines) sizes.push_back(line.size());
  DuebookPdfError error;
  Check(entries_.writeReport(path.c_str(), chart == nullptr ? nullptr : &plainChart, texts.data(),
                             sizes.data(), lines.size(), &error),
        error);
}

std::string PdfModuleOfBinary() {
  const std::string folder = FolderOfBinary();
  const std::string installed =
      (std::filesystem::path(folder) / DUEBOOK_PDF_MODULE_FOLDER_FROM_BINARY / DUEBOOK_PDF_MODULE_NAME)
          .lexically_normal();
  const std::string built = folder + "/" + DUEBOOK_PDF_MODULE_NAME;
  // The module beside the binary is chosen only when the installed one is missing. With neither
  // present the installed path is returned, so the error message names that one.
  if (::access(installed.c_str(), F_OK) != 0 && ::access(built.c_str(), F_OK) == 0) return built;
  return installed;
}

const PdfModule& OpenPdfModule(const std::string& path) {
  // The program's thread alone prints; a module once opened stays for the run.
  static std::map<std::string, PdfModule> opened;
  // The resolved path is the key, so an empty path and the same path spelled out share one entry.
  const std::string file = path.empty() ? PdfModuleOfBinary() : path;
  if (const auto found = opened.find(file); found != opened.end()) return found->second;
  // A failure throws before anything is stored, so a later call tries again.
  if (::access(file.c_str(), F_OK) != 0) Unavailable(file, "is not installed");
  // RTLD_NOW resolves the module's functions here, so a missing one fails the opening and not a
  // later print; RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
  void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) Unavailable(file, std::string("cannot be opened: ") + ::dlerror());
  using Entries = const DuebookPdfEntries* (*)();
  const auto entries = reinterpret_cast<Entries>(::dlsym(module, kPdfModuleEntriesName));
  if (entries == nullptr) {
    ::dlclose(module);
    Unavailable(file, "is not Duebook's PDF printing");
  }
  // A map's elements stay in place as others are added, so references returned earlier remain
  // valid.
  return opened.emplace(file, PdfModule(*entries())).first->second;
}

}  // namespace duebook
