/*
 * Checks the lock between real processes: a forked child tries for it, answers over a pipe and
 * sleeps until killed. The parent waits for that answer, so a test can go on as soon as the holder
 * is built.
 */
#include "platform/posix/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/headless/TempDir.h"

namespace duebook {
namespace {

constexpr const char* kLockName = "TEST.LCK";

// Another process that takes the lock of a folder, says whether it got it on a pipe, then
// holds on until it is killed.
class LockHolder {
 public:
  explicit LockHolder(const std::string& directory) {
    int fds[2];
    if (::pipe(fds) != 0) ADD_FAILURE() << "pipe";
    pid_ = ::fork();
    if (pid_ == 0) {
      DataFolderLock lock(directory, kLockName);
      const char answer = lock.Held() ? 'y' : 'n';
      if (::write(fds[1], &answer, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    // Blocks until the child has tried the lock; with the parent's write end closed, a child that
    // dies early ends the read instead of hanging it.
    if (::read(fds[0], &answer_, 1) != 1) ADD_FAILURE() << "the holder said nothing";
    ::close(fds[0]);
  }
  ~LockHolder() { Kill(); }

  bool GotIt() const { return answer_ == 'y'; }
  void Kill() {
    // Also guards against a failed fork: kill with -1 would signal every process it may.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  char answer_ = '?';
};

TEST(DataFolderLockTest, OneProcessPerFolderAndAKilledHolderNeverBlocks) {
  TempDir folder;
  TempDir otherFolder;
  LockHolder holder(folder.Path());
  ASSERT_TRUE(holder.GotIt());

  EXPECT_FALSE(DataFolderLock(folder.Path(), kLockName).Held()) << "a second run got the lock";
  EXPECT_TRUE(DataFolderLock(otherFolder.Path(), kLockName).Held()) << "another folder is free";

  holder.Kill();
  EXPECT_TRUE(folder.Exists(kLockName)) << "the lock file stays behind";
  EXPECT_TRUE(DataFolderLock(folder.Path(), kLockName).Held()) << "the killed run still blocks";
}

TEST(DataFolderLockTest, HeldForTheObjectsLifeOnly) {
  TempDir folder;
  {
    DataFolderLock lock(folder.Path(), kLockName);
    ASSERT_TRUE(lock.Held());
    // The child inherits a copy of lock's descriptor, which keeps the lock alive too. Declared
    // after lock, second is killed and reaped first, so closing lock really frees it.
    LockHolder second(folder.Path());
    EXPECT_FALSE(second.GotIt());
  }
  LockHolder afterwards(folder.Path());
  EXPECT_TRUE(afterwards.GotIt()) << "the lock outlived its object";
}

}  // namespace
}  // namespace duebook
