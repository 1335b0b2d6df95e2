#include "platform/posix/RealOutputDevices.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/Recorders.h"
#include "platform/headless/ScopedVariable.h"
#include "platform/headless/ScreenReading.h"
#include "platform/headless/TempDir.h"
#include "platform/posix/BufferedJob.h"

namespace duebook {
namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Whether this process has a child that has not been waited for.
bool HasChildren() {
  return !(::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

// A print job with every byte value and the printer codes, longer than a pipe holds.
std::string LongJob() {
  std::string bytes = "\x1B\x45\x1B(s17H";  // ESC E, ESC (s17H
  while (bytes.size() < 300000) {
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    bytes += "\r\n\f\x1B\x0F";
  }
  return bytes;
}

// Sends this process's standard output and error to a file for one scope.
class OutputCapture {
 public:
  explicit OutputCapture(const std::string& path) {
    std::fflush(stdout);
    std::fflush(stderr);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~OutputCapture() {
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOutput_, STDOUT_FILENO);
    ::dup2(savedError_, STDERR_FILENO);
    ::close(savedOutput_);
    ::close(savedError_);
  }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

 private:
  int savedOutput_ = ::dup(STDOUT_FILENO);
  int savedError_ = ::dup(STDERR_FILENO);
};

class RealOutputDevicesTest : public ::testing::Test {
 protected:
  RealOutputDevices Devices(const std::string& printerCommand) {
    return RealOutputDevices(directory.Path(), screen, clock, printerCommand);
  }

  // A printer command that stores each job in the named file of the test directory.
  std::string CatInto(const std::string& name) {
    return "cat > " + ShellQuoted(directory.PathOf(name));
  }

  // Where a job goes: the printer command ("" for the spool file) and the file it ends up in.
  struct Destination {
    std::string command;
    const char* file;
  };
  // The spool file, and a printer command that stores each job in a file.
  std::vector<Destination> BothDestinations() {
    return {{"", "LPT1.PRN"}, {CatInto("cat.out"), "cat.out"}};
  }

  // The lowest descriptor number free: a descriptor a job leaks shows as a change of it.
  int LowestFreeDescriptor() {
    int fd = ::open(directory.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return fd;
  }

  TempDir directory;
  ScreenModel screen;
  FixedClock clock;
};

TEST_F(RealOutputDevicesTest, EachJobIsAppendedToTheSpoolFileAsItIsWritten) {
  directory.WriteFile("LPT1.PRN", "earlier\r\n");
  RealOutputDevices devices = Devices("");
  auto first = devices.OpenPrinter();
  first->Write("first\r\n");
  EXPECT_EQ(directory.ReadFile("LPT1.PRN"), "earlier\r\nfirst\r\n");
  first->Close();
  auto second = devices.OpenPrinter();
  second->Write("\x1B@second\f");
  second->Close();
  EXPECT_EQ(directory.ReadFile("LPT1.PRN"), "earlier\r\nfirst\r\n\x1B@second\f");
}

TEST_F(RealOutputDevicesTest, ASpoolFileThatCannotBeOpenedGivesTheMatchingNumber) {
  directory.WriteFile("plain", "not a directory");
  std::filesystem::create_directories(directory.PathOf("spooldir/LPT1.PRN"));
  struct Case {
    const char* what;
    std::string dataDirectory;
    ErrorCode expected;
  };
  const Case cases[] = {
      {"missing directory", directory.PathOf("missing"), ErrorCode::FileNotFound},
      {"directory that is a file", directory.PathOf("plain"), ErrorCode::PathNotFound},
      {"spool name taken by a directory", directory.PathOf("spooldir"),
       ErrorCode::PathFileAccessError},
  };
  for (const Case& c : cases) {
    RealOutputDevices devices(c.dataDirectory, screen, clock, "");
    EXPECT_EQ(FailureOf([&] { devices.OpenPrinter(); }), c.expected) << c.what;
  }
}

TEST_F(RealOutputDevicesTest, AFullDiskEndsTheJobWithDiskFull) {
  const std::filesystem::path fullDevice = "/dev/full";
  if (!std::filesystem::exists(fullDevice)) GTEST_SKIP() << "no full device";
  std::filesystem::create_symlink(fullDevice, directory.PathOf("LPT1.PRN"));
  RealOutputDevices devices = Devices("");
  auto job = devices.OpenPrinter();
  EXPECT_EQ(FailureOf([&] { job->Write("line\r\n"); }), ErrorCode::DiskFull);
}

TEST_F(RealOutputDevicesTest, APrinterCommandReceivesTheExactBytes) {
  RealOutputDevices devices = Devices(CatInto("job.out"));
  const std::string bytes = LongJob();
  auto job = devices.OpenPrinter();
  for (std::size_t at = 0; at < bytes.size(); at += 1000) job->Write(bytes.substr(at, 1000));
  job->Close();
  EXPECT_EQ(directory.ReadFile("job.out"), bytes);
  EXPECT_FALSE(directory.Exists("LPT1.PRN"));
  EXPECT_FALSE(HasChildren());
}

TEST_F(RealOutputDevicesTest, TheEnvironmentNamesThePrinterCommand) {
  const std::string command = CatInto("env.out");
  struct Case {
    const char* value;
    const char* destination;
  };
  const Case cases[] = {{command.c_str(), "env.out"}, {"", "LPT1.PRN"}, {nullptr, "LPT1.PRN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
    std::optional<RealOutputDevices> devices;
    {
      ScopedVariable printer("DUEBOOK_PRINTER", c.value);
      devices.emplace(directory.Path(), screen, clock);
    }
    auto job = devices->OpenPrinter();  // the variable is read once, at construction
    job->Write("page\f");
    job->Close();
    EXPECT_EQ(directory.ReadFile(c.destination), "page\f");
    std::filesystem::remove(directory.PathOf(c.destination));
  }
}

TEST_F(RealOutputDevicesTest, ACommandThatFailsEndsTheJobWithDeviceFault) {
  struct Case {
    std::string command;
    std::string bytes;
  };
  const Case cases[] = {
      {CatInto("sink") + "; exit 3", "job\f"},
      {"no-such-printer-command-anywhere", ""},  // sh answers 127
      {"kill -KILL $$", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    RealOutputDevices devices = Devices(c.command);
    auto job = devices.OpenPrinter();
    job->Write(c.bytes);
    EXPECT_EQ(FailureOf([&] { job->Close(); }), ErrorCode::DeviceFault);
    EXPECT_FALSE(HasChildren());
  }
}

TEST_F(RealOutputDevicesTest, ACommandThatStopsReadingFailsTheWriteWithoutKillingTheProgram) {
  struct sigaction current {};
  ::sigaction(SIGPIPE, nullptr, &current);
  ASSERT_EQ(current.sa_handler, SIG_DFL);  // an unguarded SIGPIPE would end this test
  RealOutputDevices devices = Devices("exit 0");
  {
    auto job = devices.OpenPrinter();
    EXPECT_EQ(FailureOf([&] { job->Write(std::string(1 << 20, 'x')); }), ErrorCode::DeviceIoError);
    sigset_t pending;
    sigset_t blocked;
    ::sigpending(&pending);
    ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    EXPECT_FALSE(sigismember(&blocked, SIGPIPE));
  }
  EXPECT_FALSE(HasChildren());
}

TEST_F(RealOutputDevicesTest, TheCommandHasDefaultSignalsWhateverTheProgramSetUp) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  ::sigaction(SIGPIPE, &ignore, &previous);
  sigset_t terminate;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  sigset_t previousMask;
  ::pthread_sigmask(SIG_BLOCK, &terminate, &previousMask);
  // Each command survives its own signal only if it inherited this process's handling.
  for (const char* command : {"kill -PIPE $$; exit 0", "kill -TERM $$; exit 0"}) {
    RealOutputDevices devices = Devices(command);
    auto job = devices.OpenPrinter();
    EXPECT_EQ(FailureOf([&] { job->Close(); }), ErrorCode::DeviceFault) << command;
  }
  ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  ::sigaction(SIGPIPE, &previous, nullptr);
}

TEST_F(RealOutputDevicesTest, TheCommandsOwnOutputStaysOffTheScreen) {
  RealOutputDevices devices = Devices("echo noise; echo noise >&2; " + CatInto("sink"));
  {
    OutputCapture capture(directory.PathOf("terminal"));
    auto job = devices.OpenPrinter();
    job->Write("x");
    job->Close();
  }
  EXPECT_EQ(directory.ReadFile("terminal"), "");
  EXPECT_EQ(directory.ReadFile("sink"), "x");
}

TEST_F(RealOutputDevicesTest, AJobGivenUpWithoutCloseStillDeliversAndCleansUp) {
  for (const Destination& c : BothDestinations()) {
    SCOPED_TRACE(c.file);
    int lowestFree = LowestFreeDescriptor();
    {
      RealOutputDevices devices = Devices(c.command);
      auto job = devices.OpenPrinter();
      job->Write("partial\r\n");
    }
    EXPECT_EQ(LowestFreeDescriptor(), lowestFree);
    EXPECT_FALSE(HasChildren());
    EXPECT_EQ(directory.ReadFile(c.file), "partial\r\n");
  }
}

// A job longer than the pieces it goes in, written a line at a time as a run of checks is.
TEST_F(RealOutputDevicesTest, ALongJobArrivesWholeAndInOrder) {
  std::string expected;
  for (const Destination& c : BothDestinations()) {
    SCOPED_TRACE(c.file);
    RealOutputDevices devices = Devices(c.command);
    auto job = devices.OpenPrinter();
    expected.clear();
    for (int line = 0; expected.size() < 3 * BufferedJob::kPieceBytes; ++line) {
      const std::string text =
          "line " + std::to_string(line) + std::string(line % 90, '.') + "\r\n";
      job->Write(text);
      expected += text;
    }
    job->Close();
    EXPECT_EQ(directory.ReadFile(c.file), expected);
  }
}

// A piece written while the program goes on printing fails at the device: the job ends with
// its number at the program's next write or at the close, and the program goes on living.
TEST_F(RealOutputDevicesTest, APieceThatFailsOnItsWayEndsTheJobWithItsNumber) {
  RealOutputDevices devices = Devices("head -c 10 > /dev/null");
  auto job = devices.OpenPrinter();
  job->Write("first\r\n");
  const std::string line(100, 'x');
  EXPECT_EQ(FailureOf([&] {
              for (int n = 0; n < 100'000; ++n) job->Write(line);
              job->Close();
            }),
            ErrorCode::DeviceIoError);
  sigset_t pending;
  ::sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

// The jobs that record something (checks, their register, a plain printout) have each page on
// its device as the write that ends it returns; a listing's, a report's or the manual's pages
// may still be held then, and all of them are there at the close.
TEST_F(RealOutputDevicesTest, OnlyTheListingsReportsAndManualHoldTheirPageEnds) {
  const std::string page = "page one\r\n\f";
  struct Case {
    PrintJobKind kind;
    bool pagesHeld;
  };
  const Case cases[] = {
      {PrintJobKind::kPrintout, false}, {PrintJobKind::kChecks, false},
      {PrintJobKind::kRegister, false}, {PrintJobKind::kReport, true},
      {PrintJobKind::kListing, true},   {PrintJobKind::kManual, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    std::filesystem::remove(directory.PathOf("LPT1.PRN"));
    RealOutputDevices devices = Devices("");
    auto job = devices.OpenPrintJob(c.kind);
    job->Write("\x1b@");
    job->Write(page);
    EXPECT_EQ(directory.ReadFile("LPT1.PRN"), c.pagesHeld ? "\x1b@" : "\x1b@" + page);
    job->Close();
    EXPECT_EQ(directory.ReadFile("LPT1.PRN"), "\x1b@" + page);
  }
}

// A listing's piece that fails at the printer command ends the job at a later write or at the
// close, with the number of the failure.
TEST_F(RealOutputDevicesTest, AListingsPieceThatFailsEndsTheJobWithItsNumber) {
  RealOutputDevices devices = Devices("head -c 10 > /dev/null");
  auto job = devices.OpenPrintJob(PrintJobKind::kListing);
  job->Write("first\r\n");
  const std::string page = std::string(5000, 'x') + "\r\n\f";
  EXPECT_EQ(FailureOf([&] {
              for (int n = 0; n < 1000; ++n) job->Write(page);
              job->Close();
            }),
            ErrorCode::DeviceIoError);
}

// A crash ends the process without closing the job or unwinding. What a job had sent by then
// is kept: every page that ended and every check the program asked to have sent, whole, and
// nothing of what came after them.
TEST_F(RealOutputDevicesTest, AJobCutShortByACrashKeepsWhatWasSentAtItsLastPageOrCheck) {
  const std::string setUp = "\x1b@\r\n";
  const std::string page = "page one\r\n\f";
  const std::string check = "check 500\r\n";
  // The command marks its end, which the test waits for: it outlives the crashed process.
  std::vector<Destination> destinations = BothDestinations();
  destinations[1].command += "; : > " + ShellQuoted(directory.PathOf("done"));
  for (const Destination& c : destinations) {
    SCOPED_TRACE(c.file);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RealOutputDevices devices = Devices(c.command);
      auto job = devices.OpenPrinter();
      job->Write(setUp);
      job->Write(check);
      job->WaitUntilSent();
      job->Write("held, ");
      job->Write(page);
      job->Write("half of page two");
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!c.command.empty()) {
      // The command outlives the crash and ends when its input does.
      for (int tries = 0; !std::filesystem::exists(directory.PathOf("done")); ++tries) {
        ASSERT_LT(tries, 1000) << "the printer command never ended";
        ::usleep(10'000);
      }
    }
    EXPECT_EQ(directory.ReadFile(c.file), setUp + check + "held, " + page);
  }
}

TEST_F(RealOutputDevicesTest, ACommandThatCannotBeStartedIsUnavailable) {
  // A first job runs and fails, so that whatever the process sets up once for a job and its
  // failure (the sanitizers' type checks among it) is in place before the descriptors run out.
  RealOutputDevices devices = Devices("exit 1");
  EXPECT_EQ(FailureOf([&] { devices.OpenPrinter()->Close(); }), ErrorCode::DeviceFault);
  // With every descriptor in use, not even the pipe to the command can be made.
  rlimit saved{};
  ::getrlimit(RLIMIT_NOFILE, &saved);
  rlimit low = saved;
  low.rlim_cur = static_cast<rlim_t>(LowestFreeDescriptor() + 4);
  ::setrlimit(RLIMIT_NOFILE, &low);
  std::vector<int> held;
  for (int fd; (fd = ::open(directory.Path().c_str(), O_RDONLY | O_CLOEXEC)) >= 0;) {
    held.push_back(fd);
  }
  std::optional<ErrorCode> failure = FailureOf([&] { devices.OpenPrinter(); });
  for (int fd : held) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(failure, ErrorCode::DeviceUnavailable);
  EXPECT_FALSE(HasChildren());
}

// Each PDF is named by the platform's clock, as the backups are, and by the kind of its job.
TEST_F(RealOutputDevicesTest, ThePdfDestinationTakesEveryJobInsteadOfSpoolOrCommand) {
  clock.date = "12-23-2026";
  clock.time = "15:12:04";
  RealOutputDevices devices(directory.Path(), screen, clock, CatInto("command.out"),
                            PdfSettings{.enabled = true, .checkOffset = {}, .command = {},
                                        .module = DUEBOOK_PDF_MODULE});
  for (auto open : {+[](OutputDevices& d) { return d.OpenPrinter(); },
                    +[](OutputDevices& d) { return d.OpenPrintJob(PrintJobKind::kChecks); }}) {
    auto job = open(devices);
    job->Write("page\f");
    job->Close();
  }
  std::vector<std::string> pdfs;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    pdfs.push_back(entry.path().filename().string());
  }
  std::sort(pdfs.begin(), pdfs.end());
  EXPECT_EQ(pdfs, (std::vector<std::string>{"2026-12-23_151204_checks.pdf",
                                            "2026-12-23_151204_printout.pdf"}));
}

// A PDF module that cannot be used leaves the printer unavailable as the job opens, as a print
// command that cannot be started does: the error names the module, and no file is made.
TEST_F(RealOutputDevicesTest, APdfModuleThatCannotBeOpenedLeavesThePrinterUnavailable) {
  Dl_info libc{};
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&::dlopen), &libc), 0);
  directory.WriteFile("text.so", "not a shared object\n");
  struct Case {
    const char* what;
    std::string module;
  };
  const Case cases[] = {
      {"missing", directory.PathOf("no-such.so")},
      {"not a shared object", directory.PathOf("text.so")},
      {"a shared object of another kind", libc.dli_fname},
  };
  for (const Case& c : cases) {
    RealOutputDevices devices(directory.Path(), screen, clock, "",
                              PdfSettings{.enabled = true, .checkOffset = {}, .command = {},
                                          .module = c.module});
    try {
      devices.OpenPrintJob(PrintJobKind::kChecks);
      ADD_FAILURE() << c.what << ": the job opened";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), ErrorCode::DeviceUnavailable) << c.what;
      EXPECT_NE(std::string(error.what()).find(c.module), std::string::npos) << error.what();
    }
  }
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"text.so"});
}

TEST_F(RealOutputDevicesTest, TheScreenDeviceWritesAtTheCursorOfTheScreen) {
  screen.Locate(5, 3);
  RealOutputDevices devices = Devices("");
  auto channel = devices.OpenScreen();
  channel->Write("AB\r\nC");
  channel->Close();
  EXPECT_EQ(TextAt(screen, 5, 3, 2), "AB");
  EXPECT_EQ(TextAt(screen, 6, 1, 1), "C");
  EXPECT_FALSE(directory.Exists("LPT1.PRN"));
}

}  // namespace
}  // namespace duebook
