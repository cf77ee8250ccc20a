// The files the host itself makes in the sandbox: the add-in's shipped files and the lock files
// never lead out of it through a link, and a full device is told, not passed over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "file_marks.h"
#include "full_device.h"
#include "host/mailbox/mailbox_file.h"
#include "host_program_copy.h"
#include "host_program_support.h"

namespace {

namespace fs = std::filesystem;

using Result = test_support::ChildRun;
using test_support::HostCommandLine;
using test_support::ReadFile;

// A folder of its own with the sandbox and, beside it, a folder "outside" holding a file the
// host must never touch.
class HostSandboxFiles : public ::testing::Test {
 protected:
  HostSandboxFiles() {
    fs::create_directories(addinFolder);
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "the person's own file";
    std::ofstream(script) << "close\nprint folder\n";
    std::ofstream(base / "first.txt") << "close\n";
  }
  ~HostSandboxFiles() override {
    std::error_code ignored;
    fs::remove_all(base, ignored);
  }

  Result RunHost() { return test_support::RunHostIn(sandbox, script.string()); }

  // The host's run with its standard output going to `output`, under a file-size limit (the
  // file-size signal as the system sets it: the host must ignore it itself); what it printed
  // on its error output.
  Result RunHostWithOutput(int output, rlim_t limit) {
    return test_support::RunInChild([&](int errors) {
      ::dup2(output, STDOUT_FILENO);
      ::dup2(errors, STDERR_FILENO);
      ::close(errors);
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit size{limit, limit};
      if (limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(126);
      ::execlp("timeout", "timeout", "60", SCRIBBET_HOST_PROGRAM, "--sandbox", sandbox.c_str(),
               script.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    });
  }

  const fs::path base =
      fs::temp_directory_path() / ("scribbet-sandbox-files-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path sandbox = base / "sandbox";
  const fs::path addinFolder = sandbox / "C" / "Program Files" / "Scribbet";
  const fs::path outside = base / "outside";
  const fs::path script = base / "script.txt";
};

TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsALinkOutOfTheSandboxIsRefusedNamingIt) {
  fs::create_symlink(outside / "victim.txt", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("cannot install the add-in's file C:\\Program "
                               "Files\\Scribbet\\Scribbet_manual.chm: error 76"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFile(outside / "victim.txt"), "the person's own file");
}

TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsADanglingLinkMakesNothingOutside) {
  fs::create_symlink(outside / "made.chm", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("Scribbet_manual.chm"), std::string::npos) << result.output;
  EXPECT_FALSE(fs::exists(outside / "made.chm"));
}

// A link that stays in the drive leads where it leads, as the add-in's own paths do.
TEST_F(HostSandboxFiles, AShippedFileWhosePlaceIsALinkInTheDriveIsWrittenThrough) {
  fs::create_directories(sandbox / "C" / "Help");
  std::ofstream(sandbox / "C" / "Help" / "manual.chm") << "an older manual";
  fs::create_symlink(sandbox / "C" / "Help" / "manual.chm", addinFolder / "Scribbet_manual.chm");
  const Result result = RunHost();
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(fs::is_symlink(addinFolder / "Scribbet_manual.chm"));
  EXPECT_NE(ReadFile(sandbox / "C" / "Help" / "manual.chm"), "an older manual");
  EXPECT_EQ(ReadFile(sandbox / "C" / "Help" / "manual.chm").substr(0, 4), "ITSF");
}

TEST_F(HostSandboxFiles, ALockFileThatIsALinkIsRefusedNamingItAndMakesNothingOutside) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove(sandbox / lockFile);  // the lock file an earlier start made
    fs::create_symlink(outside / "made.lock", sandbox / lockFile);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is a symbolic link"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(outside / "made.lock"));
  }
}

// A named pipe in a lock file's place would hold the start up for ever, waiting for a writer.
TEST_F(HostSandboxFiles, ALockFileThatIsANamedPipeIsRefusedNamingIt) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove(sandbox / lockFile);  // the lock file an earlier start made
    ASSERT_EQ(::mkfifo((sandbox / lockFile).c_str(), 0600), 0);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is not a regular file"),
              std::string::npos)
        << result.output;
  }
}

// A folder in a lock file's place holds no lock: taken for another host running, it would leave
// the leftovers of a cut-short save beside the settings for ever.
TEST_F(HostSandboxFiles, ALockFileThatIsAFolderIsRefusedNamingIt) {
  for (const char* lockFile : {"settings.json.lock", "mailbox.json.lock"}) {
    SCOPED_TRACE(lockFile);
    fs::create_directories(sandbox);
    fs::remove_all(sandbox / lockFile);  // the lock file an earlier start made
    fs::create_directory(sandbox / lockFile);
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("the lock file " + (sandbox / lockFile).string() +
                                 " is not a regular file"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
    fs::remove(sandbox / lockFile);
  }
}

// The sandbox on a small memory file system: the first session fills it in, then the device
// is filled up, and the next session cannot save its mailbox. It says so, and that the
// session's mailbox could not be written to a new file either; the mailbox file stays as the
// first session left it, and no part of a new file is left beside it.
TEST_F(HostSandboxFiles, OnAFullDeviceTheMailboxThatCannotBeSavedIsToldAndKept) {
  const test_support::FullDevice device(sandbox, "16m");
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  const Result first = RunHost();
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string mailbox = ReadFile(sandbox / "mailbox.json");
  device.Fill();
  const Result second = RunHost();
  EXPECT_EQ(second.status, 3) << second.output;
  EXPECT_NE(second.output.find("cannot write the mailbox file " +
                               (sandbox / "mailbox.json").string() + ": No space left on device"),
            std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find("scribbet-outlook: nor could the session's mailbox be written to a "
                               "new file (in " +
                               sandbox.string() +
                               ": No space left on device): the session's changes to it are lost"),
            std::string::npos)
      << second.output;
  EXPECT_EQ(ReadFile(sandbox / "mailbox.json"), mailbox);
  for (const auto& entry : fs::directory_iterator(sandbox)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("mailbox.json.unsaved-"))
        << entry.path();
  }
}

// An install of a shipped file cut short leaves its temporary file beside it in the add-in's
// folder. The next start removes those of the install's own naming, regular files only, once no
// other host runs on the sandbox; anything else stays, and nothing a link leads to is touched.
TEST_F(HostSandboxFiles, WhatAnInstallCutShortLeftIsRemovedAtTheNextStart) {
  const std::vector<std::string> stale = {"Scribbet_manual.chm.tmp-a1B2c3",
                                          "ScribbetQuenlo.dot.tmp-XyZ789"};
  const std::vector<std::string> kept = {
      "Scribbet_manual.chm.tmp-abc", "Scribbet_manual.chm.tmp-abcdefg",
      "Scribbet_manual.chm.tmp-ab.c1d", "Unshipped.chm.tmp-a1B2c3", "Scribbet_manual.chm.bak"};
  for (const std::string& name : stale) std::ofstream(addinFolder / name) << "half an install";
  for (const std::string& name : kept) std::ofstream(addinFolder / name) << "mine";
  fs::create_directory(addinFolder / "Scribbet_manual.chm.tmp-Folder");
  fs::create_symlink(outside / "victim.txt", addinFolder / "Scribbet_manual.chm.tmp-Link00");

  // While another host runs on the sandbox, holding the run lock shared, nothing is touched:
  // it may be installing.
  {
    fs::create_directories(sandbox);
    const int held = ::open((sandbox / "settings.json.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_SH | LOCK_NB), 0);
    const Result busy = RunHost();
    ::close(held);
    EXPECT_EQ(busy.status, 0) << busy.output;
    for (const std::string& name : stale) EXPECT_TRUE(fs::exists(addinFolder / name)) << name;
  }

  const Result result = RunHost();
  EXPECT_EQ(result.status, 0) << result.output;
  for (const std::string& name : stale) {
    EXPECT_FALSE(fs::exists(addinFolder / name)) << name;
    EXPECT_NE(result.output.find("removed C:\\Program Files\\Scribbet\\" + name +
                                 ", left by an install that did not finish"),
              std::string::npos)
        << result.output;
  }
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(addinFolder / name)) << name;
  EXPECT_TRUE(fs::is_directory(addinFolder / "Scribbet_manual.chm.tmp-Folder"));
  EXPECT_TRUE(fs::is_symlink(addinFolder / "Scribbet_manual.chm.tmp-Link00"));
  EXPECT_EQ(ReadFile(outside / "victim.txt"), "the person's own file");
}

// An add-in folder that is a link out of the sandbox holds nothing of the host's: what lies
// there of the install's naming stays, and the start is refused as before.
TEST_F(HostSandboxFiles, NothingOfAnInstallsNamingIsRemovedOutsideTheSandbox) {
  fs::remove_all(addinFolder);
  fs::create_directory_symlink(outside, addinFolder);
  std::ofstream(outside / "Scribbet_manual.chm.tmp-a1B2c3") << "the person's own file";
  const Result result = RunHost();
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_EQ(ReadFile(outside / "Scribbet_manual.chm.tmp-a1B2c3"), "the person's own file");
  EXPECT_EQ(result.output.find("removed"), std::string::npos) << result.output;
}

// Under a file-size limit (ulimit -f) a write past it fails as on a full disk, and the host goes
// on: the add-in tells the person that its use log cannot be written, and the template saved in
// the session is kept with the mailbox; a mailbox past the limit is told as a full device's is,
// and so is a setting the file did not take beside it. Nothing ends the host on the way.
TEST_F(HostSandboxFiles, PastAFileSizeLimitTheSessionGoesOnAndWhatIsNotSavedIsTold) {
  const std::string logSettings =
      R"({"Ombrine": {"0x951592256": {"LogTemplate": "True", )"
      R"("TemplatesLogFilePath": "C:\\Users\\jsmith\\Documents\\Template uses.csv"}}})";
  const std::string damagedSettings = R"({"Ombrine":"x"})";
  const std::string logRefused = "Unable to create or write to the file Template uses.csv";
  const std::string mailboxRefused = "scribbet-outlook: cannot write the mailbox file " +
                                     (sandbox / "mailbox.json").string() + ": File too large\n";
  const std::string settingsRefused = "scribbet-outlook: settings: could not be saved to " +
                                      (sandbox / "settings.json").string() +
                                      ": the entry \"Ombrine\" is not an object\n";
  const struct {
    const char* name;
    rlim_t limit;
    const std::string& settings;
    int status;
    std::vector<std::string> says;
    bool templateSaved;
  } cases[] = {
      {"the use log past the limit", 65536, logSettings, 0, {logRefused}, true},
      {"the mailbox past the limit", 8192, logSettings, 3, {logRefused, mailboxRefused}, false},
      {"the mailbox past the limit and the settings refused", 8192, damagedSettings, 3,
       {mailboxRefused, settingsRefused}, false},
  };
  std::ofstream(script) << "close\n"
                           "go \"\\\\Mailbox - Jane Smith\\\\Drafts\"\n"
                           "open \"Agenda for the supplier review\"\n"
                           "show frmSaveTemplate modal\n"
                           "  clear txtSubject\n"
                           "  type txtSubject \"Supplier review agenda\"\n"
                           "  click cmdSave\n"
                           "show frmMsgTmplsSave modal\n"
                           "  tick chkDoNotShow\n"
                           "  click cmdOK\n"
                           "show frmEmail modal\n"
                           "  click imgClose\n"
                           "  type txtSearch \"quote\"\n"
                           "  wait 1000\n"
                           "  select lstEmails \"Quote (Sample)\"\n"
                           "  click cmdCopyToClipBoard\n";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    fs::remove_all(sandbox);
    fs::create_directories(sandbox);
    std::ofstream(sandbox / "settings.json") << logSettings;
    // The first session installs the shipped files and keeps the mailbox, with no limit.
    const Result first = test_support::RunHostIn(sandbox, (base / "first.txt").string());
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string mailbox = ReadFile(sandbox / "mailbox.json");
    const fs::path log = sandbox / "C" / "Users" / "jsmith" / "Documents" / "Template uses.csv";
    const std::string logLines(70000, 'x');
    std::ofstream(log) << logLines;
    std::ofstream(sandbox / "settings.json") << test.settings;

    const Result run =
        test_support::RunWithFileSizeLimit(test.limit, HostCommandLine(sandbox, script.string()));
    EXPECT_EQ(run.status, test.status) << run.output;
    for (const std::string& said : test.says) {
      EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    }
    EXPECT_NE(run.output.find("addin: disconnected"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(log), logLines);
    const std::string saved = ReadFile(sandbox / "mailbox.json");
    if (test.templateSaved) {
      EXPECT_NE(saved.find("Supplier review agenda"), std::string::npos);
    } else {
      EXPECT_EQ(saved, mailbox);
    }
  }
}

// Runs the shell command line as the user nobody (the test runs as the superuser, who passes
// the sticky bit's rule), its error output with its output. The host it runs is a copy that
// nobody can reach (test_support::HostProgramCopy), wherever the build lies.
Result RunAsNobody(const std::string& commandLine) {
  constexpr uid_t kNobody = 65534;
  return test_support::RunShellInChild(commandLine, [] {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
  });
}

// In a folder with the sticky bit (mode 1777, as /tmp has) only the file's owner, the folder's
// or the superuser may replace a file: the host run by any other user is refused at start, as
// the save at the end would be ("Operation not permitted", the session's work lost). The owner
// of either is not.
TEST_F(HostSandboxFiles, AnotherUsersMailboxInAStickyFolderIsRefusedAtStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give files to other users";
  constexpr uid_t kNobody = 65534;
  constexpr uid_t kSomeoneElse = 12345;
  const struct {
    const char* name;
    uid_t fileOwner;
    uid_t folderOwner;
    bool refused;
  } cases[] = {
      {"neither is the user's", kSomeoneElse, 0, true},
      {"the file is the user's", kNobody, 0, false},
      {"the folder is the user's", kSomeoneElse, kNobody, false},
  };
  const test_support::HostProgramCopy host;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const fs::path shared = base / "shared";
    fs::remove_all(shared);
    fs::remove_all(sandbox);
    fs::create_directories(shared);
    fs::create_directories(sandbox);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(shared.c_str(), test.folderOwner, 0), 0);
    ASSERT_EQ(::chown(sandbox.c_str(), kNobody, kNobody), 0);
    const fs::path mailbox = shared / "mailbox.json";
    std::ofstream(mailbox) << host::SampleMailboxJson();
    ASSERT_EQ(::chmod(mailbox.c_str(), 0666), 0);
    ASSERT_EQ(::chown(mailbox.c_str(), test.fileOwner, 0), 0);

    const Result result = RunAsNobody(
        host.CommandLine(sandbox, "--mailbox " + mailbox.string() + " " + script.string()));
    if (test.refused) {
      EXPECT_EQ(result.status, 3) << result.output;
      EXPECT_NE(result.output.find("cannot write the mailbox file " + mailbox.string() +
                                   ": it is another user's file in a folder with the sticky bit"),
                std::string::npos)
          << result.output;
      EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
      EXPECT_EQ(ReadFile(mailbox), host::SampleMailboxJson());
    } else {
      EXPECT_EQ(result.status, 0) << result.output;
      // The add-in's first start made its templates folder, which the save kept.
      EXPECT_NE(ReadFile(mailbox).find("Request for Quote (Sample)"), std::string::npos);
    }
  }
}

// The marks that forbid renaming over a file or in a folder (chattr +a, +i) bind the
// superuser too: a mailbox so marked, or in a folder so marked, is refused at start, naming the
// mark, and the script never runs.
TEST_F(HostSandboxFiles, AMailboxMarkedAppendOnlyOrImmutableIsRefusedAtStart) {
  const fs::path box = base / "box";
  const fs::path mailbox = box / "mailbox.json";
  const struct {
    const char* name;
    fs::path marked;
    int mark;
    std::string why;
  } cases[] = {
      {"the file append-only", mailbox, FS_APPEND_FL,
       "it is marked append-only (chattr +a), which saving cannot replace"},
      {"the file immutable", mailbox, FS_IMMUTABLE_FL,
       "it is marked immutable (chattr +i), which saving cannot replace"},
      {"the folder append-only", box, FS_APPEND_FL,
       "its folder is marked append-only (chattr +a), where no file can be replaced"},
      {"the folder immutable", box, FS_IMMUTABLE_FL, "its folder is marked immutable (chattr +i)"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    fs::create_directories(box);
    std::ofstream(mailbox) << host::SampleMailboxJson();
    const test_support::FileMark mark(test.marked, test.mark);
    if (!mark.Marked()) GTEST_SKIP() << "the file system here has no such marks";
    const Result result =
        test_support::RunHostIn(sandbox, "--mailbox " + mailbox.string() + " " + script.string());
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("cannot write the mailbox file " + mailbox.string() + ": " +
                                 test.why),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFile(mailbox), host::SampleMailboxJson());
  }
}

// The settings file is saved as the mailbox is, by a new file renamed over it: marked so that
// none can be, it is refused at start as a read-only one is, rather than every change of the
// session refused ("Operation not permitted").
TEST_F(HostSandboxFiles, ASettingsFileMarkedAppendOnlyOrImmutableIsRefusedAtStart) {
  const fs::path settings = sandbox / "settings.json";
  const struct {
    const char* name;
    int mark;
    std::string why;
  } cases[] = {
      {"append-only", FS_APPEND_FL,
       "it is marked append-only (chattr +a), which saving cannot replace"},
      {"immutable", FS_IMMUTABLE_FL,
       "it is marked immutable (chattr +i), which saving cannot replace"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::ofstream(settings) << "{}";
    const test_support::FileMark mark(settings, test.mark);
    if (!mark.Marked()) GTEST_SKIP() << "the file system here has no such marks";
    const Result result = RunHost();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("scribbet-outlook: cannot write the settings file " +
                                 settings.string() + ": " + test.why),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFile(settings), "{}");
  }
}

// The transcript is written to standard output as the session goes; when that output refuses a
// write (a file past the file-size limit, a full device, a pipe whose reader went away) the
// session still goes on to its end and saves its mailbox, and the person is told that the
// transcript stops short, with a status that says the run did not all go.
TEST_F(HostSandboxFiles, ATranscriptCutShortIsToldAndTheMailboxStillSaved) {
  // Nearly at the limit already: the transcript's first lines reach it.
  const fs::path transcript = base / "transcript.txt";
  const std::string earlier(65000, 'e');
  constexpr rlim_t kLimit = 65536;
  const struct {
    const char* name;
    const char* reason;
    std::function<int()> output;  // the descriptor the host's standard output goes to
    rlim_t limit;
  } cases[] = {
      {"a file past the file-size limit", "File too large",
       [&] {
         std::ofstream(transcript) << earlier;
         return ::open(transcript.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
       },
       kLimit},
      {"a full device", "No space left on device",
       [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }, RLIM_INFINITY},
      {"a pipe whose reader went away", "Broken pipe",
       [] {
         int ends[2];
         if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
         ::close(ends[0]);
         return ends[1];
       },
       RLIM_INFINITY},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    fs::remove_all(sandbox);
    fs::create_directories(sandbox);
    const int output = test.output();
    ASSERT_GE(output, 0);
    const Result run = RunHostWithOutput(output, test.limit);
    ::close(output);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, std::string("scribbet-outlook: cannot write the transcript to standard "
                                      "output: ") +
                              test.reason + "\n");
    // The add-in's first start made its sample templates in the mailbox: saved at the end.
    EXPECT_NE(ReadFile(sandbox / "mailbox.json").find("Request for Quote (Sample)"),
              std::string::npos);
  }
  const std::string written = ReadFile(transcript);
  EXPECT_EQ(written.size(), kLimit);
  EXPECT_EQ(written.substr(0, earlier.size()), earlier);
}

}  // namespace
