#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformError.h"
#include "platform/headless/Failures.h"
#include "platform/headless/NoNewThreads.h"
#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

// From now on every read of a folder's entries in this process fails with EIO, as on a disk
// that has gone bad; false when the system refuses such a filter. For a child process only:
// it cannot be undone.
bool FailEveryFolderRead() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getdents64, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class PosixFileSystemTest : public ::testing::Test {
 protected:
  std::string ReadAt(RandomAccessFile& file, std::uint64_t offset, std::size_t size) {
    std::string buffer(size, '\xEE');
    buffer.resize(file.ReadAt(offset, buffer.data(), size));
    return buffer;
  }

  // The names in the directory, sorted.
  std::vector<std::string> Listing() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  static long OpenDescriptors() {
    const std::filesystem::directory_iterator listing("/proc/self/fd");
    return std::distance(begin(listing), end(listing));
  }

  TempDir directory;
  PosixFileSystem files{directory.Path()};
};

TEST_F(PosixFileSystemTest, OpenCreatesAnEmptyFileAndKeepsAnExistingOne) {
  EXPECT_FALSE(files.Exists("PAY.DAT"));
  EXPECT_EQ(files.Open("PAY.DAT")->Length(), 0u);
  EXPECT_TRUE(files.Exists("PAY.DAT"));
  EXPECT_TRUE(directory.Exists("PAY.DAT"));

  directory.WriteFile("VEND.DAT", "vendor");
  auto vendors = files.Open("VEND.DAT");
  EXPECT_EQ(vendors->Length(), 6u);
  EXPECT_EQ(ReadAt(*vendors, 0, 6), "vendor");
}

TEST_F(PosixFileSystemTest, ReadAtIsShortOnlyAtTheEnd) {
  directory.WriteFile("F.DAT", "hello");
  auto file = files.Open("F.DAT");
  struct Case {
    std::uint64_t offset;
    std::size_t size;
    std::string expected;
  };
  const Case cases[] = {{0, 5, "hello"}, {1, 3, "ell"}, {0, 10, "hello"},
                        {3, 10, "lo"},   {5, 4, ""},    {100, 4, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAt(*file, c.offset, c.size), c.expected) << c.offset << "+" << c.size;
  }
}

TEST_F(PosixFileSystemTest, AViewHoldsTheFirstBytesAskedForAndOutlivesItsFile) {
  directory.WriteFile("F.DAT", "hello world");
  auto file = files.Open("F.DAT");
  const std::unique_ptr<FileView> whole = file->View(11);
  const std::unique_ptr<FileView> start = file->View(5);
  const std::unique_ptr<FileView> empty = file->View(0);
  file.reset();
  EXPECT_EQ(whole->Bytes(), "hello world");
  EXPECT_EQ(start->Bytes(), "hello");
  EXPECT_EQ(empty->Bytes(), "");
}

TEST_F(PosixFileSystemTest, AViewTakesNoDescriptorAndGivesBackItsMapping) {
  directory.WriteFile("F.DAT", std::string(1 << 16, 'x'));
  const long before = OpenDescriptors();
  {
    auto file = files.Open("F.DAT");
    const std::unique_ptr<FileView> view = file->View(1 << 16);
    file.reset();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(view->Bytes().find_first_not_of('x'), std::string_view::npos);
  }
  // Mapped again and again, as every sorted listing maps its file: an unmapped view leaves
  // nothing behind that would run the process out of address space.
  for (int i = 0; i < 2000; ++i) files.Open("F.DAT")->View(1 << 16);
}

TEST_F(PosixFileSystemTest, WriteAtOverwritesAndGrows) {
  directory.WriteFile("F.DAT", "hello");
  auto file = files.Open("F.DAT");
  file->WriteAt(1, "EL");
  file->WriteAt(8, "xy");
  file->Sync();
  EXPECT_EQ(file->Length(), 10u);
  EXPECT_EQ(directory.ReadFile("F.DAT"), std::string("hELlo\0\0\0xy", 10));
}

TEST_F(PosixFileSystemTest, TruncateCutsButNeverGrows) {
  directory.WriteFile("F.DAT", "abcdef");
  auto file = files.Open("F.DAT");
  file->Truncate(10);
  EXPECT_EQ(file->Length(), 6u);
  file->Truncate(2);
  EXPECT_EQ(directory.ReadFile("F.DAT"), "ab");
  file->Truncate(0);
  EXPECT_EQ(file->Length(), 0u);
}

TEST_F(PosixFileSystemTest, AWriteProtectedFileOpensForReadingAndRefusesWrites) {
  if (::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  directory.WriteFile("CONFIG.DAT", "config");
  ::chmod(directory.PathOf("CONFIG.DAT").c_str(), 0444);
  auto file = files.Open("CONFIG.DAT");
  EXPECT_EQ(ReadAt(*file, 0, 6), "config");
  EXPECT_EQ(FailureOf([&] { file->WriteAt(0, "x"); }), ErrorCode::PermissionDenied);
  EXPECT_EQ(FailureOf([&] { file->Truncate(1); }), ErrorCode::PermissionDenied);
  EXPECT_EQ(directory.ReadFile("CONFIG.DAT"), "config");
}

TEST_F(PosixFileSystemTest, RenameReplacesTheTarget) {
  directory.WriteFile("PAY.DAT", "new");
  directory.WriteFile("PAY1.DAT", "old");
  files.Rename("PAY.DAT", "PAY1.DAT");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"PAY1.DAT"}));
  EXPECT_EQ(directory.ReadFile("PAY1.DAT"), "new");
  EXPECT_EQ(FailureOf([&] { files.Rename("PAY.DAT", "PAY2.DAT"); }), ErrorCode::FileNotFound);
}

// The file a rename replaces is let go of by a thread of its own: no descriptor of it stays
// open, however many files are replaced.
TEST_F(PosixFileSystemTest, ARenameLetsGoOfTheFileItReplaces) {
  const long before = OpenDescriptors();
  for (int n = 0; n < 50; ++n) {
    directory.WriteFile("PAY1.DAT", std::string(4096, 'n'));
    files.Rename("PAY1.DAT", "PAY.DAT");
  }
  for (int tries = 0; OpenDescriptors() != before; ++tries) {
    ASSERT_LT(tries, 500) << OpenDescriptors() - before << " descriptors still open";
    ::usleep(10'000);
  }
  EXPECT_EQ(Listing(), (std::vector<std::string>{"PAY.DAT"}));
}

// With no thread to be had the rename still goes to its end (the replaced file let go of here,
// the directory synced), and the signals stay as they were.
TEST_F(PosixFileSystemTest, ARenameWithoutAThreadToSpareStillCompletes) {
  directory.WriteFile("PAY.DAT", "old");
  directory.WriteFile("PAY1.DAT", "new");
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &before);
  const long descriptors = OpenDescriptors();
  {
    NoNewThreads noThreads;
    EXPECT_NO_THROW(files.Rename("PAY1.DAT", "PAY.DAT"));
  }
  EXPECT_EQ(Listing(), (std::vector<std::string>{"PAY.DAT"}));
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), "new");
  EXPECT_EQ(OpenDescriptors(), descriptors);
  sigset_t after;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &after);
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
    EXPECT_EQ(sigismember(&after, signalNumber), sigismember(&before, signalNumber))
        << "signal " << signalNumber;
  }
}

TEST_F(PosixFileSystemTest, RemoveDeletesAndReportsAMissingFile) {
  directory.WriteFile("VEND1.DAT", "x");
  files.Remove("VEND1.DAT");
  EXPECT_FALSE(files.Exists("VEND1.DAT"));
  EXPECT_EQ(FailureOf([&] { files.Remove("VEND1.DAT"); }), ErrorCode::FileNotFound);
}

TEST_F(PosixFileSystemTest, CopyReplacesTheTargetByteForByte) {
  std::string templateBytes;  // every byte value, and more than one read buffer of them
  for (int i = 0; i < 300000; ++i) templateBytes += static_cast<char>((i * 7) & 0xFF);
  directory.WriteFile("vend.dtb", templateBytes);
  directory.WriteFile("VEND.DAT", std::string(400000, 'v'));  // longer than the template
  files.Copy("vend.dtb", "VEND.DAT");
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), templateBytes);
  EXPECT_EQ(directory.ReadFile("vend.dtb"), templateBytes);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"VEND.DAT", "vend.dtb"}));

  directory.WriteFile("empty.dtb", "");
  files.Copy("empty.dtb", "VEND.DAT");
  EXPECT_EQ(directory.ReadFile("VEND.DAT"), "");
}

TEST_F(PosixFileSystemTest, CopyOfAMissingSourceLeavesTheTargetAlone) {
  directory.WriteFile("PAY.DAT", "bills");
  EXPECT_EQ(FailureOf([&] { files.Copy("pay.dtb", "PAY.DAT"); }), ErrorCode::FileNotFound);
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), "bills");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"PAY.DAT"}));
}

TEST_F(PosixFileSystemTest, AFailingCopyLeavesNoTemporaryFileBehind) {
  directory.WriteFile("pay.dtb", "template");
  std::filesystem::create_directory(directory.PathOf("PAY.DAT"));  // cannot be replaced
  EXPECT_THROW(files.Copy("pay.dtb", "PAY.DAT"), PlatformError);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"PAY.DAT", "pay.dtb"}));
  EXPECT_TRUE(std::filesystem::is_directory(directory.PathOf("PAY.DAT")));
}

// A second name of a file's data: the same bytes without a copy, so that a write through one
// name shows through the other, until a rename puts a new file under one of them; a copy of
// the file over itself gives it data of its own again.
TEST_F(PosixFileSystemTest, LinkOrCopyGivesTheDataASecondName) {
  directory.WriteFile("PAY.DAT", "bills");
  EXPECT_FALSE(files.SharesData("PAY.DAT"));
  files.CreateFolder("backups");
  files.LinkOrCopy("PAY.DAT", "backups/PAY.DAT");
  EXPECT_EQ(directory.ReadFile("backups/PAY.DAT"), "bills");
  EXPECT_TRUE(files.SharesData("PAY.DAT"));
  EXPECT_TRUE(files.SharesData("backups/PAY.DAT"));
  files.Open("PAY.DAT")->WriteAt(0, "B");
  EXPECT_EQ(directory.ReadFile("backups/PAY.DAT"), "Bills");

  files.Copy("PAY.DAT", "PAY.DAT");
  EXPECT_FALSE(files.SharesData("PAY.DAT"));
  files.Open("PAY.DAT")->WriteAt(0, "b");
  EXPECT_EQ(directory.ReadFile("PAY.DAT"), "bills");
  EXPECT_EQ(directory.ReadFile("backups/PAY.DAT"), "Bills");

  // A file replaced while its data has another name is let go of at once: no space comes back.
  directory.WriteFile("PAY1.DAT", "new bills");
  files.LinkOrCopy("PAY.DAT", "PAY2.DAT");
  const long descriptors = OpenDescriptors();
  files.Rename("PAY1.DAT", "PAY.DAT");
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_EQ(directory.ReadFile("PAY2.DAT"), "bills");
  EXPECT_FALSE(files.SharesData("PAY2.DAT"));

  EXPECT_EQ(FailureOf([&] { files.LinkOrCopy("VEND.DAT", "backups/VEND.DAT"); }),
            ErrorCode::FileNotFound);
  EXPECT_EQ(FailureOf([&] { files.SharesData("VEND.DAT"); }), ErrorCode::FileNotFound);
}

// A folder of the data directory: created once, its files named through it, listed and removed
// with what it holds.
TEST_F(PosixFileSystemTest, FoldersHoldFilesNamedThroughThem) {
  EXPECT_EQ(files.ListFolder("backups"), std::vector<std::string>{}) << "a missing folder";
  files.CreateFolder("backups");
  files.CreateFolder("backups");  // already there
  files.CreateFolder("backups/one");
  directory.WriteFile("VEND.DAT", "vendors");
  files.Copy("VEND.DAT", "backups/one/VEND.DAT");
  EXPECT_EQ(directory.ReadFile("backups/one/VEND.DAT"), "vendors");
  EXPECT_EQ(files.ListFolder("backups/one"), std::vector<std::string>{"VEND.DAT"});
  EXPECT_EQ(files.ListFolder("backups"), std::vector<std::string>{"one"});

  files.RemoveFolder("backups/one");
  EXPECT_EQ(files.ListFolder("backups"), std::vector<std::string>{});
  EXPECT_EQ(FailureOf([&] { files.RemoveFolder("backups/one"); }), ErrorCode::FileNotFound);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"VEND.DAT", "backups"}));
}

// Deferred or not, the changes are made alike; SyncFolder takes the directory ("") or one of
// its folders, and fails on a folder that is not there.
TEST_F(PosixFileSystemTest, FolderSyncsCanBeDeferredAndMadeOnce) {
  {
    const FolderSyncsDeferred deferred(files);
    files.CreateFolder("backups");
    directory.WriteFile("VEND.DAT", "vendors");
    files.Copy("VEND.DAT", "backups/VEND.DAT");
    files.Remove("VEND.DAT");
    files.SyncFolder("backups");
    files.SyncFolder("");
  }
  EXPECT_EQ(directory.ReadFile("backups/VEND.DAT"), "vendors");
  EXPECT_EQ(Listing(), std::vector<std::string>{"backups"});
  EXPECT_EQ(FailureOf([&] { files.SyncFolder("missing"); }), ErrorCode::FileNotFound);
  EXPECT_FALSE(files.DeferFolderSyncs(false)) << "the deferral ends with its scope";
}

// A folder whose entries cannot be read fails with the error instead of listing as if it held
// nothing.
TEST_F(PosixFileSystemTest, AFolderThatCannotBeReadFailsInsteadOfListingAsEmpty) {
  files.CreateFolder("backups");
  directory.WriteFile("backups/VEND.DAT", "vendors");
  enum Outcome { kFailed = 10, kListedAsEmpty, kOtherwise, kNoFilter };
  const pid_t child = ::fork();
  if (child == 0) {
    if (!FailEveryFolderRead()) ::_exit(kNoFilter);
    std::optional<ErrorCode> failure;
    try {
      failure = FailureOf([&] { files.ListFolder("backups"); });
    } catch (...) {
      ::_exit(kOtherwise);
    }
    ::_exit(failure == ErrorCode::DeviceIoError ? kFailed : failure ? kOtherwise : kListedAsEmpty);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  if (WEXITSTATUS(status) == kNoFilter) GTEST_SKIP() << "this system refuses a seccomp filter";
  EXPECT_EQ(WEXITSTATUS(status), kFailed);
}

}  // namespace
}  // namespace duebook
