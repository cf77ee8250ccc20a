// The run lock: every host running on a sandbox holds it shared; only a host that starts while
// none other holds it is alone there and removes what others' saves and installs left.
#include "host/run_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "running_host.h"

namespace {

namespace fs = std::filesystem;
using test_support::RunningHost;

class RunLockTest : public ::testing::Test {
 protected:
  RunLockTest() { fs::create_directories(folder); }
  ~RunLockTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Takes the run lock as a starting host does; true when it was alone.
  bool Start(std::optional<host::RunLock>& lock) {
    bool alone = false;
    lock.emplace(lockFile, [&] { alone = true; });
    EXPECT_TRUE(lock->Held());
    return alone;
  }

  const fs::path folder =
      fs::temp_directory_path() / ("scribbet-run-lock-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path lockFile = folder / "settings.json.lock";
};

// Each lock opens the file of its own, so that flock treats them as it treats two processes'.
TEST_F(RunLockTest, AHostStartingAfterTheFirstEndedIsNotAloneWhileTheSecondRuns) {
  std::optional<host::RunLock> first, second, third, fourth;
  EXPECT_TRUE(Start(first));
  EXPECT_FALSE(Start(second));
  first.reset();
  EXPECT_FALSE(Start(third));
  second.reset();
  third.reset();
  EXPECT_TRUE(Start(fourth));
}

// A host alone holds the lock exclusively only while it cleans up; a host starting meanwhile
// waits for it to share the lock, and is not alone.
TEST_F(RunLockTest, AStartWaitsForAHostCleaningUpAndIsNotAlone) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t cleaner = ::fork();
  if (cleaner == 0) {
    ::close(ready[0]);
    bool cleanedUp = false;
    const host::RunLock lock(lockFile, [&] {
      if (::write(ready[1], "x", 1) != 1) ::_exit(2);
      ::usleep(300'000);
      cleanedUp = true;
    });
    ::usleep(300'000);  // running, holding the lock shared
    ::_exit(cleanedUp && lock.Held() ? 0 : 1);
  }
  ::close(ready[1]);
  char cleaning = 0;
  ASSERT_EQ(::read(ready[0], &cleaning, 1), 1);
  ::close(ready[0]);
  std::optional<host::RunLock> starting;
  EXPECT_FALSE(Start(starting));
  int status = 0;
  ::waitpid(cleaner, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Another program that keeps the lock file to itself is no host that shares it: the start stops
// naming the file instead of running outside the protocol.
TEST_F(RunLockTest, AProgramKeepingTheLockFileStopsTheStartNamingIt) {
  std::ofstream(lockFile).close();
  const int kept = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(kept, LOCK_EX | LOCK_NB), 0);
  bool alone = false;
  try {
    host::RunLock lock(
        lockFile, [&] { alone = true; }, std::chrono::milliseconds(50));
    ADD_FAILURE() << "the start went on";
  } catch (const std::runtime_error& refused) {
    EXPECT_EQ(std::string(refused.what()),
              "the lock file " + lockFile.string() + " is kept locked by another program");
  }
  EXPECT_FALSE(alone);
  ::close(kept);
}

// Hosts on one sandbox, each with its own mailbox: A runs, B starts, A ends, C starts and ends
// while B runs. C is not alone: what B may be writing (an install's temporary beside a shipped
// file, a settings save's) stays. Once B has ended too, the next start is alone and removes
// them, saying so.
TEST(HostRunLock, AHostStartedAfterTheFirstEndedRemovesNothingOfTheSecondsWhileItRuns) {
  const fs::path sandbox =
      fs::temp_directory_path() / ("scribbet-run-lock-hosts-" + std::to_string(::getpid()));
  const fs::path addinFolder = sandbox / "C" / "Program Files" / "Scribbet";
  const std::vector<fs::path> inFlight = {addinFolder / "Scribbet_manual.chm.tmp-a1B2c3",
                                          sandbox / "settings.json.tmp-XyZ789"};
  auto startHost = [&](const char* mailbox) {
    return std::make_unique<RunningHost>(std::vector<std::string>{
        "--sandbox", sandbox.string(), "--mailbox", (sandbox / mailbox).string()});
  };
  auto endHost = [](RunningHost& host) {
    host.Write("close\n");
    host.CloseInput();
    return host.Wait();
  };

  auto a = startHost("a.json");
  ASSERT_TRUE(a->ReadUntil("window: shown")) << a->Printed();
  auto b = startHost("b.json");
  ASSERT_TRUE(b->ReadUntil("window: shown")) << b->Printed();
  EXPECT_EQ(endHost(*a), 0) << a->Printed();
  for (const fs::path& file : inFlight) std::ofstream(file) << "being written";

  auto c = startHost("c.json");
  EXPECT_EQ(endHost(*c), 0) << c->Printed();
  EXPECT_EQ(c->Printed().find("removed"), std::string::npos) << c->Printed();
  for (const fs::path& file : inFlight) EXPECT_TRUE(fs::exists(file)) << file;

  EXPECT_EQ(endHost(*b), 0) << b->Printed();
  auto d = startHost("d.json");
  EXPECT_EQ(endHost(*d), 0) << d->Printed();
  for (const fs::path& file : inFlight) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_NE(
      d->Printed().find("removed C:\\Program Files\\Scribbet\\Scribbet_manual.chm.tmp-a1B2c3, "
                        "left by an install that did not finish"),
      std::string::npos)
      << d->Printed();
  EXPECT_NE(
      d->Printed().find("removed " + inFlight[1].string() + ", left by a save that did not finish"),
      std::string::npos)
      << d->Printed();
  fs::remove_all(sandbox);
}

}  // namespace
