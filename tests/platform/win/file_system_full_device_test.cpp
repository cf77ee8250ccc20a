// Writes on a full device: each raises Visual Basic's error, leaves the file as it was and is
// not recorded as done.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "error_number.h"
#include "full_device.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

using test_support::ErrorNumberOf;

struct Write {
  const char* what;
  std::function<void(win::FileSystem&)> call;
  const char* file;    // the file it writes
  const char* before;  // its bytes before, nullptr when it is not there
};

const std::string kPrivateCache = "C:\\Full\\Private.xml";
const std::string kLog = "C:\\Full\\TemplatesLogFile.csv";
const std::string kSource = "C:\\source.bin";
const std::string kLogLine(147, 'l');

// The attachment is the fault's own, 7 bytes, where a full device refuses any new block; under
// a file-size limit it must be larger than the limit.
std::vector<Write> Writes(std::size_t attachmentBytes = 7) {
  const std::string attachment(attachmentBytes, 'r');
  return {
      {"append a log line", [](win::FileSystem& f) { f.Append(kLog, kLogLine); }, "log", ""},
      {"write a cache whole",
       [](win::FileSystem& f) { f.WriteAll(kPrivateCache, std::string(8192, 'c')); }, "Private.xml",
       "old cache"},
      {"write a new attachment",
       [attachment](win::FileSystem& f) { f.WriteAll("C:\\Full\\report.txt", attachment); },
       "report.txt", nullptr},
      {"put past the end", [](win::FileSystem& f) { f.WriteBinaryAt(kPrivateCache, 6000, "x"); },
       "Private.xml", "old cache"},
      {"copy to a new file", [](win::FileSystem& f) { f.FileCopy(kSource, "C:\\Full\\copy.bin"); },
       "copy.bin", nullptr},
      {"copy over a file", [](win::FileSystem& f) { f.FileCopy(kSource, kPrivateCache); },
       "Private.xml", "old cache"},
  };
}

// What a write did: its error, whether its file kept its bytes, and whether the transcript
// said it landed.
std::string Outcome(win::FileSystem& files, const Write& write, const std::string& logBefore) {
  const std::size_t start = transcript::Current().Entries().size();
  const long error = ErrorNumberOf([&] { write.call(files); });
  const std::string path =
      std::string(write.file) == "log" ? kLog : "C:\\Full\\" + std::string(write.file);
  const char* expected = std::string(write.file) == "log" ? logBefore.c_str() : write.before;
  // Read past the stand-in, whose injected faults may refuse reads too.
  std::ifstream in(files.HostPath(path), std::ios::binary);
  const std::string now{std::istreambuf_iterator<char>(in), {}};
  const bool kept =
      expected == nullptr ? !files.FileExists(path) : files.FileExists(path) && now == expected;
  const std::string said = transcript::Current().Text(start);
  return std::string(write.what) + ": error " + std::to_string(error) +
         (kept ? ", kept" : ", changed") + (said.empty() ? "" : ", said " + said);
}

std::string Expected(long error) {
  std::string text;
  for (const Write& write : Writes()) {
    text += std::string(write.what) + ": error " + std::to_string(error) + ", kept\n";
  }
  return text;
}

class FullDeviceWrites : public ::testing::Test {
 protected:
  FullDeviceWrites() {
    files.MkDir("C:\\Full");
    files.WriteAll(kSource, std::string(8192, 's'));
  }
  // The files the writes meet, made before the device fills.
  void PlaceFiles(std::size_t logBytes) {
    logBefore = std::string(logBytes - 2, 'x') + "\r\n";
    files.WriteAll(kLog, logBefore);
    files.WriteAll(kPrivateCache, "old cache");
  }
  std::string Outcomes(std::size_t attachmentBytes = 7) {
    std::string text;
    for (const Write& write : Writes(attachmentBytes))
      text += Outcome(files, write, logBefore) + "\n";
    return text;
  }

  win::ScopedMachine machine;
  win::FileSystem& files = machine->Files();
  std::string logBefore;
};

// A memory file system of 64 KB, full: the log ends on a page's end, so that its next line
// needs room the device has not got.
TEST_F(FullDeviceWrites, OnAFullDeviceEveryWriteRaises61AndLeavesTheFileAsItWas) {
  const test_support::FullDevice device(files.HostPath("C:\\Full"));
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  PlaceFiles(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));
  device.Fill();
  EXPECT_EQ(Outcomes(), Expected(vb::kDiskFull));
  // No temporary file stays behind.
  EXPECT_EQ(files.Dir("C:\\Full\\*"),
            (std::vector<std::string>{".filler", "Private.xml", "TemplatesLogFile.csv"}));
}

// The same everywhere, mount or not: files may not grow past 4096 bytes in a child process, so
// the log's next line fits only in part, and a whole write not at all.
TEST_F(FullDeviceWrites, PastAFileSizeLimitEveryWriteRaises61AndNoPartOfALineStays) {
  PlaceFiles(4000);
  const std::string outcomes =
      test_support::InChildWithFileSizeLimit(4096, [&] { return Outcomes(5000); });
  EXPECT_EQ(outcomes, Expected(vb::kDiskFull));
  EXPECT_EQ(files.Dir("C:\\Full\\*"),
            (std::vector<std::string>{"Private.xml", "TemplatesLogFile.csv"}));
}

// A process of its own that appends a line to the log each time it is told to, and answers with
// the error number the append raised; its files may not grow past `limit` bytes (0: no limit).
class Appender {
 public:
  Appender(const std::filesystem::path& sandbox, const std::string& line, rlim_t limit) {
    if (::pipe(go_) != 0 || ::pipe(done_) != 0) return;
    child_ = ::fork();
    if (child_ != 0) {
      ::close(go_[0]);
      ::close(done_[1]);
      return;
    }
    ::close(go_[1]);
    ::close(done_[0]);
    if (limit != 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(1);
    }
    win::FileSystem files(sandbox);
    for (char told = 0; ::read(go_[0], &told, 1) == 1;) {
      const long error = ErrorNumberOf([&] { files.Append(kLog, line); });
      if (::write(done_[1], &error, sizeof error) != sizeof error) break;
    }
    ::_exit(0);
  }
  ~Appender() {
    ::close(go_[1]);
    ::close(done_[0]);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
  }
  Appender(const Appender&) = delete;
  Appender& operator=(const Appender&) = delete;

  void Go() const {
    const char told = 'g';
    EXPECT_EQ(::write(go_[1], &told, 1), 1);
  }
  // The error number of the append it was told to make; -1 when it did not answer.
  long Done() const {
    long error = -1;
    return ::read(done_[0], &error, sizeof error) == sizeof error ? error : -1;
  }

 private:
  int go_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  pid_t child_ = -1;
};

// Two processes append to one log at the same moment, again and again, the log missing before
// each round: one appends a line longer than its files may grow, which fails, the other a short
// line, which lands. Whichever comes first, and however their writes meet, the failed append
// takes back only its own bytes and the other's line is kept whole: not removed with a log the
// failed one made, and not left behind a part of the failed line.
TEST_F(FullDeviceWrites, AFailedAppendTakesBackOnlyItsOwnBytesWhileAnotherProcessAppends) {
  const std::filesystem::path log = files.HostPath(kLog);
  const std::string shortLine = "landed\r\n";
  const Appender failing(machine->Sandbox(), std::string(5000, 'f'), 4096);
  const Appender landing(machine->Sandbox(), shortLine, 0);
  for (int round = 0; round < 2000; ++round) {
    std::filesystem::remove(log);
    failing.Go();
    landing.Go();
    ASSERT_EQ(failing.Done(), vb::kDiskFull) << "round " << round;
    ASSERT_EQ(landing.Done(), 0) << "round " << round;
    std::ifstream in(log, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(now, shortLine) << "round " << round << ": " << now.size() << " bytes";
  }
}

TEST_F(FullDeviceWrites, InjectedDeviceFaultsRaiseTheirNumbers) {
  PlaceFiles(100);
  files.InjectFailure("C:\\Full", win::FileFault::DiskFull);
  EXPECT_EQ(Outcomes(), Expected(vb::kDiskFull));
  // What needs no room still works.
  EXPECT_EQ(files.ReadAllBytes(kPrivateCache), "old cache");
  files.Name(kPrivateCache, "C:\\Full\\Renamed.xml");
  files.Kill("C:\\Full\\Renamed.xml");
  EXPECT_EQ(ErrorNumberOf([&] { files.MkDir("C:\\Full\\New"); }), vb::kDiskFull);

  files.ClearFailures();
  PlaceFiles(100);
  files.InjectFailure("C:\\Full\\*", win::FileFault::DeviceError);
  EXPECT_EQ(Outcomes(), Expected(vb::kDeviceIOError));
  EXPECT_EQ(ErrorNumberOf([&] { files.ReadAllBytes(kLog); }), vb::kDeviceIOError);
}

}  // namespace
