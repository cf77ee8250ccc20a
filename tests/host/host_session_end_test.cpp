// How a session of the program ends: at a signal, at a failure while Outlook starts, or with a
// question the add-in asks as it connects. However it ends once the stand-in has started, the
// add-in is disconnected and the mailbox saved.
#include <gtest/gtest.h>

#include <linux/fs.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "file_marks.h"
#include "host/mailbox/mailbox_file.h"
#include "host_program_support.h"
#include "running_host.h"

namespace {

using test_support::NewSandbox;
using test_support::ReadFile;
using test_support::RunningHost;

// The add-in's first start makes its templates folder in the mailbox: a change that only the
// save at the end keeps.
const char* const kTemplatesFolder = "\\\\\\\\Mailbox - Jane Smith\\\\Corbell Settings\\\\Scribbet";
const char* const kFirstStartMade = "Request for Quote (Sample)";

TEST(HostSessionEnd, ASignalEndsTheSessionSavingTheMailbox) {
  const struct {
    int signal;
    const char* name;
    // The lines of the session so far: the last one prints the templates folder.
    std::string lines;
  } cases[] = {
      {SIGTERM, "SIGTERM", std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n"},
      {SIGHUP, "SIGHUP", std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n"},
      // In the middle of a modal window: the template window is open, waiting for lines.
      {SIGINT, "SIGINT",
       std::string("close\nshow frmEmail modal\n  click imgClose\n  print folder \"") +
           kTemplatesFolder + "\"\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto sandbox = NewSandbox();
    RunningHost host({"--sandbox", sandbox.string()});
    ASSERT_TRUE(host.Started());
    host.Write(test.lines);
    ASSERT_TRUE(host.ReadUntil(kFirstStartMade)) << host.Printed();
    ASSERT_EQ(::kill(host.Pid(), test.signal), 0);

    EXPECT_EQ(host.Wait(), 128 + test.signal) << host.Printed();
    EXPECT_NE(host.Printed().find("addin: disconnected Scribbet.Connect"), std::string::npos)
        << host.Printed();
    EXPECT_NE(host.Printed().find(std::string("scribbet-outlook: stopped by ") + test.name +
                                  ": the add-in was disconnected and the mailbox saved"),
              std::string::npos)
        << host.Printed();
    EXPECT_NE(ReadFile(sandbox / "mailbox.json").find(kFirstStartMade), std::string::npos);
    // The lock is free: the next session starts on the same mailbox, with what was saved.
    RunningHost next({"--sandbox", sandbox.string()});
    next.Write(std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n");
    next.CloseInput();
    EXPECT_EQ(next.Wait(), 0) << next.Printed();
    EXPECT_NE(next.Printed().find(kFirstStartMade), std::string::npos) << next.Printed();
    std::filesystem::remove_all(sandbox);
  }
}

// Two signals: the second one ends the program at once, without the orderly end.
TEST(HostSessionEnd, ASecondSignalEndsAtOnce) {
  const auto sandbox = NewSandbox();
  RunningHost host({"--sandbox", sandbox.string()});
  ASSERT_TRUE(host.Started());
  host.Write(std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n");
  ASSERT_TRUE(host.ReadUntil(kFirstStartMade)) << host.Printed();
  // Held still, the program gets both signals as it goes on.
  ASSERT_EQ(::kill(host.Pid(), SIGSTOP), 0);
  ASSERT_EQ(::kill(host.Pid(), SIGINT), 0);
  ASSERT_EQ(::kill(host.Pid(), SIGTERM), 0);
  ASSERT_EQ(::kill(host.Pid(), SIGCONT), 0);
  const int status = host.Wait();
  EXPECT_TRUE(status == 128 + SIGINT || status == 128 + SIGTERM) << status << host.Printed();
  EXPECT_EQ(host.Printed().find("addin: disconnected"), std::string::npos) << host.Printed();
  EXPECT_FALSE(std::filesystem::exists(sandbox / "mailbox.json"));
  std::filesystem::remove_all(sandbox);
}

// A script file played to its end, or to its failure.
struct Played {
  int status;
  std::string printed;
};
Played PlayScript(const std::filesystem::path& sandbox, const std::string& script) {
  std::filesystem::create_directories(sandbox);
  const auto file = sandbox / "script.txt";
  std::ofstream(file) << script;
  RunningHost host({"--sandbox", sandbox.string(), file.string()});
  host.CloseInput();
  const int status = host.Wait();
  return {status, host.Printed()};
}

// Once the stand-in has started, whatever ends the script ends it as a failing line does: with
// status 1 naming the line or the window, the add-in disconnected, the mailbox saved and free.
TEST(HostSessionEnd, AFailureWhileOutlookStartsIsTheScriptsAndTheSessionIsKept) {
  const struct {
    const char* name;
    std::string script;
    const char* says;
  } cases[] = {
      {"a failing line in the wizard at start", "expect \"never printed\"\n",
       "line 1: expect \"never printed\"\n  expected \"never printed\""},
      {"a script ending in the wizard at start", "# nothing\n",
       "line 1: # nothing\n  the script ended while"},
      {"the download question left unanswered",
       "#!scribbet-outlook --addin Scribbet\n# no answer\n",
       "line 2: # no answer\n  Nothing answered the message box \"Please Download Software for "
       "Correct Version of Outlook!\""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto sandbox = NewSandbox();
    const Played played = PlayScript(sandbox, test.script);
    EXPECT_EQ(played.status, 1) << played.printed;
    EXPECT_NE(played.printed.find(test.says), std::string::npos) << played.printed;
    EXPECT_NE(played.printed.find("addin: disconnected"), std::string::npos) << played.printed;
    EXPECT_TRUE(std::filesystem::exists(sandbox / "mailbox.json")) << played.printed;
    // Free for the next session.
    const Played next = PlayScript(sandbox, "close\n");
    EXPECT_EQ(next.status, 0) << next.printed;
    std::filesystem::remove_all(sandbox);
  }
}

// The question the wrong deliverable asks as it connects is answered by the script's first line.
TEST(HostSessionEnd, TheDownloadQuestionAtConnectionIsAnsweredByTheFirstLines) {
  const auto sandbox = NewSandbox();
  const Played played =
      PlayScript(sandbox, "#!scribbet-outlook --addin Scribbet\nanswer No\nexpect \"answer: No\"\n");
  EXPECT_EQ(played.status, 0) << played.printed;
  EXPECT_NE(played.printed.find("msgbox: [68] Please Download Software for Correct Version of "
                                "Outlook!"),
            std::string::npos)
      << played.printed;
  EXPECT_EQ(played.printed.find("open: "), std::string::npos) << "No opens no page";
  std::filesystem::remove_all(sandbox);
}

// Two hosts on one mailbox file, the second through a hard link of its own name: the second
// stops at start and the first's session goes on to its end. Once the first has saved, the
// link keeps the file as it was, a file of its own that a host may open.
TEST(HostSessionEnd, ASecondHostOnAHardLinkToTheMailboxStopsAtStart) {
  const auto sandbox = NewSandbox();
  ASSERT_EQ(PlayScript(sandbox, "close\n").status, 0);
  const auto mailbox = sandbox / "mailbox.json";
  const auto linked = sandbox / "linked.json";
  std::filesystem::create_hard_link(mailbox, linked);

  RunningHost first({"--sandbox", sandbox.string()});
  ASSERT_TRUE(first.ReadUntil("window: shown modal Getting Started")) << first.Printed();
  RunningHost second({"--sandbox", sandbox.string(), "--mailbox", linked.string()});
  second.Write("close\nprint folder\n");
  second.CloseInput();
  EXPECT_EQ(second.Wait(), 3) << second.Printed();
  EXPECT_NE(second.Printed().find("scribbet-outlook: the mailbox file " + linked.string() +
                                  " is in use by another scribbet-outlook"),
            std::string::npos)
      << second.Printed();
  EXPECT_EQ(second.Printed().find("window: shown"), std::string::npos) << second.Printed();

  first.Write(std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n");
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0) << first.Printed();
  RunningHost after({"--sandbox", sandbox.string(), "--mailbox", linked.string()});
  after.Write("close\n");
  after.CloseInput();
  EXPECT_EQ(after.Wait(), 0) << after.Printed();
  std::filesystem::remove_all(sandbox);
}

// The files of a folder whose names start so.
std::vector<std::filesystem::path> FilesStarting(const std::filesystem::path& folder,
                                                 const std::string& start) {
  std::vector<std::filesystem::path> files;
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(folder, none)) {
    if (entry.path().filename().string().starts_with(start)) files.push_back(entry.path());
  }
  return files;
}

// What the start could not foresee happens during the session, and the save at the end fails:
// the session's mailbox is written to a new file beside the mailbox file, or, where that fails
// too, in the sandbox folder, and the message names it; the mailbox file is left as it was.
// Where neither can be written, the message says so. Either way the status is 3.
TEST(HostSessionEnd, WhenTheSaveAtTheEndFailsTheSessionsMailboxIsWrittenToANewFile) {
  namespace fs = std::filesystem;
  enum class KeptIn { kBeside, kSandbox, kNowhere };
  const struct {
    const char* name;
    // Done during the session to the mailbox's folder; false when the system cannot.
    std::function<bool(const fs::path& box, const fs::path& sandbox,
                       std::vector<std::unique_ptr<test_support::FileMark>>& marks)>
        cause;
    const char* why;
    KeptIn keptIn;
  } cases[] = {
      {"the folder replaced by a file",
       [](const fs::path& box, const fs::path&, auto&) {
         fs::rename(box, box.string() + ".moved");
         std::ofstream(box) << "not a folder";
         return true;
       },
       "its folder does not exist", KeptIn::kSandbox},
      {"the file marked append-only",
       [](const fs::path& box, const fs::path&, auto& marks) {
         marks.push_back(
             std::make_unique<test_support::FileMark>(box / "mailbox.json", FS_APPEND_FL));
         return marks.back()->Marked();
       },
       "it is marked append-only", KeptIn::kBeside},
      {"the folder marked append-only",
       [](const fs::path& box, const fs::path&, auto& marks) {
         marks.push_back(std::make_unique<test_support::FileMark>(box, FS_APPEND_FL));
         return marks.back()->Marked();
       },
       "its folder is marked append-only", KeptIn::kBeside},
      {"the folder marked immutable",
       [](const fs::path& box, const fs::path&, auto& marks) {
         marks.push_back(std::make_unique<test_support::FileMark>(box, FS_IMMUTABLE_FL));
         return marks.back()->Marked();
       },
       "its folder is marked immutable", KeptIn::kSandbox},
      {"the folder and the sandbox marked immutable",
       [](const fs::path& box, const fs::path& sandbox, auto& marks) {
         marks.push_back(std::make_unique<test_support::FileMark>(box, FS_IMMUTABLE_FL));
         marks.push_back(std::make_unique<test_support::FileMark>(sandbox, FS_IMMUTABLE_FL));
         return marks[0]->Marked() && marks[1]->Marked();
       },
       "its folder is marked immutable", KeptIn::kNowhere},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const fs::path base = NewSandbox();
    const fs::path sandbox = base / "sandbox";
    const fs::path box = base / "box";
    const fs::path mailbox = box / "mailbox.json";
    fs::create_directories(sandbox);
    fs::create_directories(box);
    std::ofstream(mailbox) << host::SampleMailboxJson();
    {
      RunningHost host({"--sandbox", sandbox.string(), "--mailbox", mailbox.string()});
      ASSERT_TRUE(host.Started());
      host.Write(std::string("close\nprint folder \"") + kTemplatesFolder + "\"\n");
      ASSERT_TRUE(host.ReadUntil(kFirstStartMade)) << host.Printed();
      std::vector<std::unique_ptr<test_support::FileMark>> marks;
      if (!test.cause(box, sandbox, marks)) {
        marks.clear();
        fs::remove_all(base);
        GTEST_SKIP() << "the file system here has no such marks";
      }
      host.CloseInput();
      EXPECT_EQ(host.Wait(), 3) << host.Printed();
      const std::string& printed = host.Printed();
      EXPECT_NE(printed.find("scribbet-outlook: cannot write the mailbox file " +
                             mailbox.string() + ": " + test.why),
                std::string::npos)
          << printed;
      const fs::path keptIn = test.keptIn == KeptIn::kBeside ? box : sandbox;
      const auto kept = FilesStarting(keptIn, "mailbox.json.unsaved-");
      if (test.keptIn == KeptIn::kNowhere) {
        EXPECT_NE(printed.find("scribbet-outlook: nor could the session's mailbox be written to "
                               "a new file (in " +
                               box.string() + ": Operation not permitted; in " +
                               sandbox.string() +
                               ": Operation not permitted): the session's changes to it are "
                               "lost\n"),
                  std::string::npos)
            << printed;
        EXPECT_TRUE(kept.empty());
      } else {
        ASSERT_EQ(kept.size(), 1u) << printed;
        EXPECT_NE(printed.find("scribbet-outlook: the session's mailbox was written to " +
                               kept.front().string() + " instead\n"),
                  std::string::npos)
            << printed;
        // The session's work, whole: the templates folder the add-in made, in a mailbox that
        // opens.
        EXPECT_NE(ReadFile(kept.front()).find(kFirstStartMade), std::string::npos);
        EXPECT_NO_THROW(host::OpenMailboxFile(kept.front()));
      }
      EXPECT_TRUE(FilesStarting(test.keptIn == KeptIn::kBeside ? sandbox : box,
                                "mailbox.json.unsaved-")
                      .empty());
    }
    // The mailbox file as it was.
    const fs::path left = fs::is_directory(box) ? mailbox : fs::path(box.string() + ".moved") /
                                                                "mailbox.json";
    EXPECT_EQ(ReadFile(left), host::SampleMailboxJson());
    fs::remove_all(base);
  }
}

}  // namespace
