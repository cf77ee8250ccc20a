// The program itself: it loads the add-in through its registration, runs a script file and
// answers with the script's exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/mailbox/base64.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/outlook/memory/rtf_text.h"

#include "host_program_support.h"
#include "mount_namespace.h"

namespace {

using Result = test_support::ChildRun;
using test_support::HostCommandLine;
using test_support::NewSandbox;
using test_support::ReadFile;
using test_support::RootFolderNamed;
using test_support::RunCommand;
using test_support::RunHostIn;
using test_support::SandboxWithMailbox;

// Runs the host on a fresh sandbox, removed afterwards.
Result RunHost(const std::string& arguments) {
  auto sandbox = NewSandbox();
  Result result = RunHostIn(sandbox, arguments);
  std::filesystem::remove_all(sandbox);
  return result;
}

// The script starts by closing the getting-started wizard, which the add-in shows in front of
// Outlook at each start with a main window.
std::string WriteScript(const std::string& text, bool wizardAtStart = true) {
  // One file a script, so that a test may hold several at once; all go when the tests end.
  struct ScriptFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("scribbet-scripts-" + std::to_string(::getpid()));
    ScriptFolder() { std::filesystem::create_directories(path); }
    ~ScriptFolder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const ScriptFolder folder;
  static int scripts = 0;
  auto path = folder.path / ("script-" + std::to_string(++scripts) + ".txt");
  std::ofstream(path) << (wizardAtStart ? "close\n" : "") << text;
  return path.string();
}

// Every script in examples/ is the user's view of the product: each runs to its end on a fresh
// sandbox, with the add-in connected and disconnected.
TEST(HostProgram, RunsEveryExampleWithTheAddinConnected) {
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SCRIBBET_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    ++scripts;
    SCOPED_TRACE(entry.path().filename().string());
    Result result = RunHost(entry.path().string());
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("addin: connected Scribbet.Connect"), std::string::npos);
    EXPECT_NE(result.output.find("addin: disconnected Scribbet.Connect"), std::string::npos);
  }
  EXPECT_GE(scripts, 2);
}

TEST(HostProgram, TheFirstStartMakesTheTemplatesFolderAndTheSecondWritesNothing) {
  auto sandbox = NewSandbox();
  std::string script =
      WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Corbell Settings\\\\Scribbet\"\n");
  Result first = RunHostIn(sandbox, script);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("[3] mail \"Request for Quote (Sample)\""), std::string::npos)
      << first.output;
  std::string settings = ReadFile(sandbox / "settings.json");
  std::string mailbox = ReadFile(sandbox / "mailbox.json");
  EXPECT_NE(settings.find("LastFolderEntryid"), std::string::npos) << settings;

  Result second = RunHostIn(sandbox, script);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(second.output.find("[4]"), std::string::npos) << second.output;
  EXPECT_EQ(ReadFile(sandbox / "settings.json"), settings);
  EXPECT_EQ(ReadFile(sandbox / "mailbox.json"), mailbox);  // the round trip changes nothing
  std::filesystem::remove_all(sandbox);
}

// As an installer would, the host puts the files that ship beside the add-in into the add-in's
// folder on the machine, where the add-in looks for them.
TEST(HostProgram, TheFilesShippedWithTheAddinAreInItsFolder) {
  auto sandbox = NewSandbox();
  Result result = RunHostIn(sandbox, WriteScript("# nothing to do\n"));
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(sandbox / "C" / "Program Files" / "Scribbet" /
                                               "Introducing_Scribbet_Quenlo.msg"));
  std::filesystem::remove_all(sandbox);
}

// A script names the Outlook and the deliverable it was written for on its first line.
TEST(HostProgram, AScriptsFirstLineChoosesTheOutlookAndTheDeliverable) {
  Result result =
      RunHost(WriteScript("#!scribbet-outlook --addin Scribbet --outlook-version 11.0.0.8312\n"
                          "close\nprint bars \"Standard\"\nexpect \"Scri&bbet\"\n",
                          false));
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string script = WriteScript("#!scribbet-outlook --sandbox elsewhere\n", false);
  Result wrong = RunHost(script);
  EXPECT_EQ(wrong.status, 2) << wrong.output;
  EXPECT_NE(wrong.output.find("the first line of " + script + ": --sandbox is an option a "
                              "script cannot set"),
            std::string::npos)
      << wrong.output;
}

TEST(HostProgram, AScriptOpensAMailTypesIntoItsBodyAndPrintsIt) {
  Result result =
      RunHost(WriteScript("select-items \"Order 4711 confirmation\"\n"
                          "open \"Order 4711 confirmation\"\n"
                          "focus Body\ncaret 0\nkeys \"Paid on 3 May.{ENTER}\"\nsave\nprint item\n"
                          "expect \"Paid on 3 May.\"\nclose\n"));
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST(HostProgram, AScriptAnswersTheMailInFrontAsAPersonClickingReply) {
  Result result =
      RunHost(WriteScript("select-items \"Order 4711 confirmation\"\n"
                          "open \"Order 4711 confirmation\"\n"
                          "reply\n"
                          "print item\n"
                          "expect \"item mail \\\"RE: Order 4711 confirmation\\\"\"\n"
                          "print item\n"
                          "expect \"to: John Carter\"\n"
                          "keys \"Thanks, John.\"\n"
                          "save\n"
                          "print item\n"
                          "expect \"    Thanks, John.\"\n"
                          "close\n"
                          "forward\n"
                          "print item\n"
                          "expect \"attachment: Order 4711.txt\"\n"
                          "close\n"
                          // Another add-in cancels: nothing opens, or its own window does.
                          "another-addin-cancels reply-all\n"
                          "reply-all\n"
                          "print item\n"
                          "expect \"item mail \\\"Order 4711 confirmation\\\"\"\n"
                          "another-addin-cancels reply-all opening-its-own\n"
                          "reply-all\n"
                          "print item\n"
                          "expect \"item mail \\\"RE: Order 4711 confirmation\\\"\"\n"
                          "close\n"
                          "another-addin-cancels nothing\n"
                          "reply\n"
                          "print item\n"
                          "expect \"item mail \\\"RE: Order 4711 confirmation\\\"\"\n"));
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST(HostProgram, AScriptOpensTheTemplateWindowByItsName) {
  // The quick-start tip stands in front of the window until it is closed.
  Result result = RunHost(WriteScript("show frmEmail modal\n  click imgClose\n  close\n"));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("window: shown modal Scribbet"), std::string::npos) << result.output;
}

// While the getting-started wizard is in front, the add-in has not finished connecting and a
// person cannot reach Outlook's windows behind it: a script that starts a mail and opens the
// template window there is refused at its first line, naming the wizard.
TEST(HostProgram, NothingBehindTheWizardAtStartIsReached) {
  Result result = RunHost(WriteScript("new-mail\nkeys \"Hello\"\nshow frmEmail modal\n", false));
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("line 1: new-mail\n  \"new-mail\" is out of reach (it acts behind "
                               "the modal window); \"Getting Started with Scribbet\" is in front"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("item: displayed"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("keys: Hello"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("Object variable"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("window: shown modal Scribbet"), std::string::npos)
      << result.output;

  // Closed, the wizard lets the same lines through.
  Result after = RunHost(WriteScript("new-mail\nkeys \"Hello\"\nshow frmEmail modal\n"
                                     "  click imgClose\n  close\n"));
  EXPECT_EQ(after.status, 0) << after.output;
  EXPECT_NE(after.output.find("keys: Hello to Untitled - Mail"), std::string::npos)
      << after.output;
  EXPECT_EQ(after.output.find("Object variable"), std::string::npos) << after.output;
}

// The add-in for Outlook 2000 to 2003, connected to Outlook 2010, asks at connection whether
// to download the other one: until a line answers, the box is in front of Outlook's window, and
// a line that fails then is reported with the box in front, on both lines that name it.
TEST(HostProgram, ALineFailingBehindTheBoxAtConnectionNamesTheBoxInFront) {
  const std::string box = "\"Please Download Software for Correct Version of Outlook!\"";
  const struct {
    const char* script;
    std::string says;
  } cases[] = {
      {"new-mail\nanswer No\n",
       "line 1: new-mail\n  \"new-mail\" is out of reach (it acts behind the message box); " +
           box + " is in front\n  in front: " + box + "\n"},
      {"keys \"{x 10000}\"\n",
       "line 1: keys \"{x 10000}\"\n  \"keys\" is out of reach (it acts behind the message box); " +
           box + " is in front\n  in front: " + box + "\n"},
      {"print folder\n", "Nothing answered the message box " + box},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.script);
    const Result result = RunHost("--addin Scribbet " + WriteScript(test.script, false));
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find(test.says), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\n  in front: " + box + "\n"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("in front: \"Inbox"), std::string::npos) << result.output;
  }
  // Answered, the box is gone: what fails later names the window then in front.
  const Result answered =
      RunHost("--addin Scribbet " + WriteScript("answer No\nexpect \"never printed\"\n", false));
  EXPECT_EQ(answered.status, 1) << answered.output;
  EXPECT_NE(answered.output.find("line 2: expect \"never printed\""), std::string::npos)
      << answered.output;
  EXPECT_EQ(answered.output.find("in front: " + box), std::string::npos) << answered.output;
}

TEST(HostProgram, AnswersOneWhenALineFailsAndTwoForWrongArguments) {
  Result failing = RunHost(WriteScript("expect \"connected\"\nexpect \"never printed\"\n"));
  EXPECT_EQ(failing.status, 1);
  EXPECT_NE(failing.output.find("line 3: expect \"never printed\""), std::string::npos)
      << failing.output;
  EXPECT_EQ(RunHost("--no-such-option").status, 2);
  EXPECT_EQ(RunHost("/no/such/script.txt").status, 2);
}

// A settings file whose application entry is not an object takes none of the add-in's
// settings: every save of the session fails to reach the file. As the per-user store it stands
// in for never refuses a value, each road of the add-in that saves a setting goes on, the value
// counts for the session, and the host says at the end what the file did not take.
TEST(HostProgram, ASettingTheFileDoesNotTakeStopsNoRoadAndIsReportedAtTheEnd) {
  const std::string damaged = R"({"Ombrine":"x"})";
  struct Road {
    std::string name;
    std::string script;
  };
  const std::string templateWindow = "show frmEmail modal\n  click imgClose\n";
  const Road roads[] = {
      {"the wizard's Finish",
       "click cmdNav(3)\nclick cmdNav(3)\nclick cmdNav(3)\nclick cmdNav(3)\nclick cmdNav(3)\n"
       "click cmdNav(4)\n"
       "print folder \"\\\\Mailbox - Jane Smith\\\\Inbox\"\nexpect \"Introducing\"\n"},
      {"Insert", "close\nnew-mail\nfocus Body\n" + templateWindow +
                     "  select lstEmails \"Quote (Sample)\"\n  click cmdInsert\n"
                     "print item\nexpect \"Project: [Enter Project Name Here]\"\n"},
      {"Insert (with format)", "close\nnew-mail\nfocus Body\n" + templateWindow +
                                   "  select lstEmails \"Quote (Sample)\"\n"
                                   "  click cmdInsertWithFormat\n"
                                   "print item\nexpect \"Project: [Enter Project Name Here]\"\n"},
      {"Reply with a template",
       "close\ngo \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n"
       "select-items \"Quote for 40 office chairs\"\nanswer No\n"
       "context-menu \"Respond using Scribbet\" \"Reply using Template\"\n"
       "  click imgClose\n  select lstEmails \"Quote (Sample)\"\n  click cmdInsert\n"
       "print item\nexpect \"RE: Quote for 40 office chairs\"\n"},
      {"New", "close\n" + templateWindow + "  click cmdNew\nprint item\nexpect \"item mail\"\n"},
      {"Edit", "close\n" + templateWindow +
                   "  select lstEmails \"Quote (Sample)\"\n  click cmdEdit\n"
                   "print item\nexpect \"Quote (Sample)\"\n"},
      {"Delete", "close\n" + templateWindow +
                     "  select lstEmails \"Quote (Sample)\"\n  answer Yes\n  click cmdDelete\n"
                     "  close\nprint folder \"\\\\Mailbox - Jane Smith\\\\Deleted Items\"\n"
                     "expect \"Quote (Sample)\"\n"},
      {"the template-save hint's OK",
       "close\nshow frmMsgTmplsSave modal\n  tick chkDoNotShow\n  click cmdOK\n"
       "print setting \"DoNotShowTmplSaveMsg\"\nexpect \"True\"\n"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    auto sandbox = NewSandbox();
    std::filesystem::create_directories(sandbox);
    std::ofstream(sandbox / "settings.json") << damaged;
    Result result = RunHostIn(sandbox, WriteScript(road.script, false));
    EXPECT_EQ(result.output.find("Unhandled error"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("line "), std::string::npos) << result.output;
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("scribbet-outlook: settings: could not be saved to " +
                                 (sandbox / "settings.json").string() +
                                 ": the entry \"Ombrine\" is not an object"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("addin: disconnected"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFile(sandbox / "settings.json"), damaged);
    std::filesystem::remove_all(sandbox);
  }
}

// Two hosts on one sandbox, each with its own mailbox (a.json and b.json): host A starts and
// closes the wizard; host B then runs its script to its end while A waits; then A plays the rest
// of its lines. The output ends with "B STATUS" and "A STATUS"; each host's own output is in
// a.out and b.out in the sandbox.
Result RunHostBWhileHostAWaits(const std::filesystem::path& sandbox, const std::string& aRest,
                               const std::string& scriptB) {
  std::filesystem::create_directories(sandbox);
  const std::string host = SCRIBBET_HOST_PROGRAM;
  std::ofstream(sandbox / "a-rest.txt") << aRest;
  const std::string folder = sandbox.string();
  // A reads its lines from a pipe: the first closes the wizard, the rest wait until B has ended.
  const std::string command =
      "cd " + folder + " && ( echo close; while [ ! -e b-ended ]; do sleep 0.05; done; " +
      "cat a-rest.txt ) | timeout 60 " + host + " --sandbox . --mailbox a.json > a.out 2>&1 & " +
      "cd " + folder + " && for i in $(seq 600); do grep -q 'addin: connected' a.out && break; " +
      "sleep 0.05; done; timeout 60 " + host + " --sandbox . --mailbox b.json " + scriptB +
      " > b.out 2>&1; echo \"B $?\"; touch b-ended; wait $!; echo \"A $?\"";
  return RunCommand(command);
}

// Host B turns the use log on and ends while host A runs; A then hides the template window's
// buttons, and the file keeps B's values as well as A's.
TEST(HostProgram, TwoHostsOnOneSandboxKeepEachOthersSettings) {
  const auto sandbox = NewSandbox();
  const std::string scriptB = WriteScript(
      "show frmSettings modal\n  tick chkTrackUsage\n  click cmdOK\n"
      "print setting \"LogTemplate\"\nexpect \"True\"\n");
  const Result result = RunHostBWhileHostAWaits(
      sandbox, "show frmEmail modal\n  click imgClose\n  click lblHide\n  close\n", scriptB);
  EXPECT_NE(result.output.find("B 0"), std::string::npos)
      << result.output << ReadFile(sandbox / "b.out");
  EXPECT_NE(result.output.find("A 0"), std::string::npos)
      << result.output << ReadFile(sandbox / "a.out");
  const nlohmann::json settings =
      nlohmann::json::parse(ReadFile(sandbox / "settings.json"))["Ombrine"]["0x951592256"];
  EXPECT_EQ(settings.value("LogTemplate", ""), "True") << settings.dump(2);
  EXPECT_NE(settings.value("TemplatesLogFilePath", ""), "") << settings.dump(2);
  EXPECT_EQ(settings.value("ShowFldrMainBtns", ""), "False") << settings.dump(2);
  std::filesystem::remove_all(sandbox);
}

// The settings window writes back every value it shows: host A, started before host B unticked
// "Show tips", shows B's choice and keeps it when A's person changes another box.
TEST(HostProgram, TheSettingsWindowKeepsWhatAnotherHostChangedSinceThisOneStarted) {
  const auto sandbox = NewSandbox();
  const std::string scriptB = WriteScript(
      "show frmSettings modal\n  untick chkShowTips\n  click cmdOK\n"
      "print setting \"ShowTips\"\nexpect \"False\"\n");
  const Result result = RunHostBWhileHostAWaits(
      sandbox,
      "show frmSettings modal\n  print window\n"
      "  expect \"check box \\\"Show tips on all screens\\\" unticked\"\n"
      "  untick chkShowInSysTray\n  click cmdOK\n"
      "print setting \"ShowTips\"\nexpect \"False\"\n",
      scriptB);
  EXPECT_NE(result.output.find("B 0"), std::string::npos)
      << result.output << ReadFile(sandbox / "b.out");
  EXPECT_NE(result.output.find("A 0"), std::string::npos)
      << result.output << ReadFile(sandbox / "a.out");
  const nlohmann::json settings =
      nlohmann::json::parse(ReadFile(sandbox / "settings.json"))["Ombrine"]["0x951592256"];
  EXPECT_EQ(settings.value("ShowTips", ""), "False") << settings.dump(2);
  EXPECT_EQ(settings.value("ShowInSystemTray", ""), "False") << settings.dump(2);
  std::filesystem::remove_all(sandbox);
}

// A settings file that cannot be written is refused at the start, naming it, as a read-only
// mailbox is: the session's settings would be lost otherwise.
TEST(HostProgram, ASettingsFileThatCannotBeWrittenIsRefusedAtStart) {
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  std::ofstream(sandbox / "settings.json") << "{}";
  std::filesystem::permissions(sandbox / "settings.json", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("scribbet-outlook: cannot write the settings file " +
                               (sandbox / "settings.json").string() + ": it is read-only"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("addin: connected"), std::string::npos) << result.output;
  EXPECT_EQ(ReadFile(sandbox / "settings.json"), "{}");
  std::filesystem::remove_all(sandbox);
}

TEST(HostProgram, ASettingsPathThatIsADirectoryIsNamedAtStart) {
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox / "settings.json");
  Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.output.find((sandbox / "settings.json").string() + " is a directory"),
            std::string::npos)
      << result.output;
  std::filesystem::remove_all(sandbox);
}

TEST(HostProgram, ASettingsFileNestedTooDeeplyIsNamedAtStartAndLeftAsItIs) {
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  const std::string deep =
      "{\"Ombrine\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
  std::ofstream(sandbox / "settings.json") << deep;
  Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("scribbet-outlook: the settings file " +
                               (sandbox / "settings.json").string() + " nests deeper than"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFile(sandbox / "settings.json"), deep);
  std::filesystem::remove_all(sandbox);
}

// A share is a folder of the sandbox: one named ".." reads nothing beside it, even when the
// shares' folder is there.
TEST(HostProgram, AShareNamedDotDotReadsNothingOutsideTheSandbox) {
  auto base = NewSandbox();
  const auto sandbox = base / "sandbox";
  std::filesystem::create_directories(sandbox / "UNC");
  std::ofstream(base / "outside.txt") << "outside the sandbox";
  Result result =
      RunHostIn(sandbox, WriteScript("print file \"\\\\\\\\..\\\\..\\\\outside.txt\"\n"));
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("Path not found"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("outside the sandbox"), std::string::npos) << result.output;
  std::filesystem::remove_all(base);
}

// Each way of not getting as far as the script has its own status and says why.
TEST(HostProgram, StartUpFailuresAnswerTwoOrThreeWithAMessage) {
  Result help = RunHost("--help");
  EXPECT_EQ(help.status, 0) << help.output;
  EXPECT_NE(help.output.find("usage: scribbet-outlook"), std::string::npos) << help.output;

  Result folder = RunHost(std::filesystem::temp_directory_path().string());
  EXPECT_EQ(folder.status, 2) << folder.output;
  EXPECT_NE(folder.output.find("is a folder"), std::string::npos) << folder.output;

  auto mailbox = std::filesystem::temp_directory_path() /
                 ("scribbet-bad-mailbox-" + std::to_string(::getpid()) + ".json");
  std::ofstream(mailbox) << "not a mailbox";
  Result broken = RunHost("--mailbox " + mailbox.string() + " " + WriteScript("print folder\n"));
  EXPECT_EQ(broken.status, 3) << broken.output;
  EXPECT_NE(broken.output.find("the mailbox is not JSON"), std::string::npos) << broken.output;
  EXPECT_EQ(ReadFile(mailbox), "not a mailbox");  // left as it was
  std::filesystem::remove(mailbox);
}

// A mailbox refused at start is quoted as the reader quotes it: the escape sequence in its kind
// reaches the terminal escaped, and a kind of a megabyte as its first characters.
TEST(HostProgram, AMailboxRefusedAtStartQuotesItsValueBrieflyAndEscaped) {
  const auto mailbox = std::filesystem::temp_directory_path() /
                       ("scribbet-crafted-mailbox-" + std::to_string(::getpid()) + ".json");
  const struct {
    std::string kind;
    std::string shown;
  } cases[] = {
      {"\x1B[2J\x1B[Hscribbet-outlook: the mailbox was saved\n",
       "\\x1b[2J\\x1b[Hscribbet-outlook: the mailbox was saved\\n"},
      {std::string(1'000'000, 'x'), std::string(80, 'x') + "..."},
  };
  for (const auto& test : cases) {
    auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
    file["stores"][0]["kind"] = test.kind;
    std::ofstream(mailbox) << file.dump(2);
    const Result result =
        RunHost("--mailbox " + mailbox.string() + " " + WriteScript("print folder\n"));
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_EQ(result.output, "scribbet-outlook: " + mailbox.string() +
                                 ": stores[0].kind: unknown store kind \"" + test.shown + "\"\n");
  }
  std::filesystem::remove(mailbox);
}

// A profile folder reached through a link that leads out of the sandbox stops the start, naming
// the folder, the link (as Windows and the sandbox see it) and why; nothing is made outside.
TEST(HostProgram, AProfileFolderBehindALinkLeadingOutIsNamedAtStart) {
  const auto base = NewSandbox();
  const auto outside = base / "outside";
  const struct {
    const char* name;
    std::string link;    // within the sandbox
    std::string target;  // where it leads
    std::string folder;  // the profile folder refused
    std::string linkInWindows;
    std::string why;
  } cases[] = {
      {"AppData to a folder outside", "C/Users/jsmith/AppData", outside.string(),
       "C:\\Users\\jsmith\\AppData\\Roaming", "C:\\Users\\jsmith\\AppData",
       "is a link that leads out of the sandbox"},
      {"Documents, relative, up and out", "C/Users/jsmith/Documents", "../../../../outside",
       "C:\\Users\\jsmith\\Documents", "C:\\Users\\jsmith\\Documents",
       "is a link that leads out of the sandbox"},
      {"the add-in's folder to nowhere", "C/Program Files", (base / "nowhere").string(),
       "C:\\Program Files\\Scribbet", "C:\\Program Files", "is a link that leads nowhere"},
      {"the drive's own folder to a folder outside", "C", outside.string(),
       "C:\\Users\\jsmith\\AppData\\Roaming", "C:\\", "is a link that leads out of the sandbox"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto sandbox = base / "sandbox";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories((sandbox / test.link).parent_path());
    std::filesystem::create_directory_symlink(test.target, sandbox / test.link);
    const Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find("scribbet-outlook: the profile folder " + test.folder +
                                 " is refused: " + test.linkInWindows + " (" +
                                 (sandbox / test.link).string() + ") " + test.why),
              std::string::npos)
        << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove_all(base);
  }
}

// The Outlook commands refuse what they cannot read in the script's words, naming the line.
TEST(HostProgram, OutlookCommandsSayWhatTheyExpected) {
  struct Case {
    const char* script;
    const char* says;
  } cases[] = {
      {"go \"Inbox\"\n",
       "line 2: go \"Inbox\"\n  a folder path starts with \\ and the store's name, written "
       "\"\\\\Mailbox - Jane Smith\\\\Inbox\", not \"Inbox\""},
      {"go \"\\\\Inbox\"\n", "no store \"Inbox\": a folder path starts with \\ and the store"},
      // A folder named like its store is looked for as a folder, not as the store.
      {"go \"\\\\Mailbox - Jane Smith\\\\Mailbox - Jane Smith\"\n",
       "no folder \"Mailbox - Jane Smith\" in"},
      {"open \"Project meeting on Thursday\"\nfocus Body\ncaret abc\n",
       "line 4: caret abc\n  caret takes a position from 0 to 9223372036854775807 or end, not "
       "\"abc\""},
      {"open \"Project meeting on Thursday\"\ncaret 99999999999999999999\n",
       "caret takes a position from 0 to"},
      {"open \"Project meeting on Thursday\"\nkeys \"{FOO}\"\n",
       "line 3: keys \"{FOO}\"\n  keys takes keys as SendKeys writes them"},
      {"open \"Project meeting on Thursday\"\nkeys \"{x 10000}\"\n",
       "line 3: keys \"{x 10000}\"\n  keys takes keys as SendKeys writes them: text, + ^ % for "
       "Shift, Ctrl, Alt, ~ for Enter, a key or a character in braces ({ENTER}, {BS}, {TAB}, "
       "{DEL}, {F1}, {+}), repeated up to 9999 times ({BS 3}), see docs/host-script.md; not "
       "\"{x 10000}\""},
      // Keys the item window's editor would let pass unseen stop the script, before any is typed.
      {"open \"Project meeting on Thursday\"\nkeys \"ab{DOWN}\"\n",
       "line 3: keys \"ab{DOWN}\"\n  an item window does not handle the key {DOWN}"},
      {"open \"Project meeting on Thursday\"\nkeys \"^b\"\n",
       "an item window does not handle the key ^b"},
      {"open \"Project meeting on Thursday\"\nkeys \"{F1}\"\n",
       "an item window does not handle the key {F1}"},
      {"open \"Project meeting on Thursday\"\npress Down\n",
       "line 3: press Down\n  an item window does not handle the key {DOWN}"},
      {"reply\n", "line 2: reply\n  no item window is in front"},
      {"open \"Project meeting on Thursday\"\nreply now\n", "usage: reply | reply-all | forward"},
      {"open \"Project meeting on Thursday\"\nanother-addin-cancels send\n",
       "usage: another-addin-cancels reply | reply-all | forward [opening-its-own] | nothing"},
      {"open \"Project meeting on Thursday\"\nanother-addin-cancels reply at-once\n",
       "usage: another-addin-cancels"},
      {"another-addin-cancels reply\n", "no item window is in front and no item is selected"},
      // Selecting in a body: only what the body shows, in an item window.
      {"select-body \"Hello\"\n", "line 2: select-body \"Hello\"\n  no item window is in front"},
      {"open \"Project meeting on Thursday\"\nselect-body \"Friday\"\n",
       "line 3: select-body \"Friday\"\n  the body has no \"Friday\"; it reads \"Hi Jane,"},
      {"open \"Project meeting on Thursday\"\nselect-body \"<b>Thursday\"\n",
       "the body has no \"<b>Thursday\""},
      {"open \"Project meeting on Thursday\"\nselect-body \"\"\n", "select-body takes the text"},
      {"open \"Project meeting on Thursday\"\nselect-body\n", "usage: select-body \"text\""},
      // The COM add-ins dialog: what is unticked cannot be unticked again, nor a ticked one ticked.
      {"addin connect\n", "line 2: addin connect\n  every add-in is connected already: "
                          "Scribbet.Connect"},
      {"addin disconnect\naddin disconnect\n",
       "line 3: addin disconnect\n  no add-in is connected to untick; registered: Scribbet.Connect"},
      {"addin remove\n", "usage: addin disconnect | addin connect"},
  };
  for (const Case& c : cases) {
    Result result = RunHost(WriteScript(c.script));
    EXPECT_EQ(result.status, 1) << c.script << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << c.script << "\n" << result.output;
    EXPECT_EQ(result.output.find("keys: ab"), std::string::npos) << "nothing was typed";
  }
}

// Selecting a text in the body selects what the person sees, whatever the HTML around it, and
// the add-in reads it as the selection: Create Template files that text alone.
TEST(HostProgram, SelectBodySelectsWhatTheBodyShows) {
  Result result = RunHost(WriteScript(
      "open \"Project meeting on Thursday\"\n"
      "select-body \"Thursday at 10:00 in room\"\n"
      "ribbon cmdSaveSelText\n"
      "  type txtSubject \"Meeting time\"\n"
      "  click cmdOK\n"
      "close\n"
      "go \"\\\\Mailbox - Jane Smith\\\\Corbell Settings\\\\Scribbet\"\n"
      "print item \"Meeting time\"\n"));
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("<body>Thursday at 10:00 in room</body>"), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("Could we move"), std::string::npos) << result.output;
}

// Unticking the add-in disconnects it as Outlook does when a person asks (its menus, icon and
// ribbon leave); ticking it connects it again, its getting-started wizard in front.
TEST(HostProgram, TheAddinIsUntickedAndTickedAgain) {
  Result result = RunHost(WriteScript("addin disconnect\n"
                                      "print bars \"Menu Bar\"\n"
                                      "expect \"Tools\"\n"
                                      "addin connect\n"
                                      "  close\n"
                                      "print bars \"Menu Bar\"\n"
                                      "print ribbon\n"));
  ASSERT_EQ(result.status, 0) << result.output;
  const std::string& out = result.output;
  const std::size_t disconnected = out.find("addin: disconnected Scribbet.Connect\n");
  ASSERT_NE(disconnected, std::string::npos) << out;
  EXPECT_LT(out.find("tray: delete"), disconnected) << out;
  const std::size_t reconnected = out.find("addin: connected Scribbet.Connect", disconnected);
  ASSERT_NE(reconnected, std::string::npos) << out;
  const std::string between = out.substr(disconnected, reconnected - disconnected);
  EXPECT_EQ(between.find("Scri&bbet"), std::string::npos) << "the menus left: " << between;
  EXPECT_NE(between.find("window: shown modal Getting Started"), std::string::npos) << between;
  EXPECT_NE(between.find("tray: add"), std::string::npos) << between;
  const std::string after = out.substr(reconnected);
  EXPECT_NE(after.find("popup \"Scri&bbet\""), std::string::npos) << after;
  EXPECT_NE(after.find("ribbon \"Microsoft.Outlook.Explorer\""), std::string::npos) << after;
}

// Appointments print with their times, categories, reminder and link keys.
TEST(HostProgram, AScriptPrintsTheCalendarsAppointments) {
  auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  RootFolderNamed(file, "Calendar")["items"] = nlohmann::ordered_json::parse(R"json([
      {"entryId": "00C1", "subject": "Call (R1)", "categories": ",R1",
       "mileage": ",ZBProcessGroup=00C1,,ZBProcessEventNum=1,",
       "start": "2026-03-02T09:00:00", "end": "2026-03-02T09:30:00",
       "reminderSet": true, "reminderMinutesBeforeStart": 15},
      {"entryId": "00C2", "subject": "Away", "start": "2026-03-02T00:00:00",
       "end": "2026-03-05T00:00:00", "allDayEvent": true}])json");
  auto sandbox = SandboxWithMailbox(file);

  Result result = RunHostIn(sandbox, WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Calendar\"\n"
                                                 "go \"\\\\Mailbox - Jane Smith\\\\Calendar\"\n"
                                                 "print item \"Call (R1)\"\n"
                                                 "print item \"Away\"\n"));
  std::filesystem::remove_all(sandbox);
  EXPECT_EQ(result.status, 0) << result.output;
  for (const char* printed : {
           "  [1] appointment \"Call (R1)\" 3/2/2026 09:00 AM - 3/2/2026 09:30 AM (,R1)\n"
           "  [2] appointment \"Away\" all day 3/2/2026 - 3/4/2026\n",
           "item appointment \"Call (R1)\"\n  class: IPM.Appointment\n  categories: ,R1\n"
           "  when: 3/2/2026 09:00 AM - 3/2/2026 09:30 AM\n  reminder: 15 minutes before\n"
           "  mileage: ,ZBProcessGroup=00C1,,ZBProcessEventNum=1,\n",
           "item appointment \"Away\"\n  class: IPM.Appointment\n"
           "  when: all day 3/2/2026 - 3/4/2026\n  reminder: none\n"}) {
    EXPECT_NE(result.output.find(printed), std::string::npos) << printed << result.output;
  }
}

// All-day appointments at the first date there is print with their days: the day before an end
// at that date is none, and nothing is taken off it.
TEST(HostProgram, AllDayAppointmentsAtTheFirstDatePrint) {
  auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  RootFolderNamed(file, "Calendar")["items"] = nlohmann::ordered_json::parse(R"json([
      {"entryId": "00C1", "subject": "First", "start": "0100-01-01T00:00:00",
       "end": "0100-01-01T00:00:00", "allDayEvent": true},
      {"entryId": "00C2", "subject": "Second", "start": "0100-01-01T00:00:00",
       "end": "0100-01-03T00:00:00", "allDayEvent": true}])json");
  auto sandbox = SandboxWithMailbox(file);

  Result result = RunHostIn(sandbox, WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Calendar\"\n"
                                                 "go \"\\\\Mailbox - Jane Smith\\\\Calendar\"\n"
                                                 "print item \"First\"\n"));
  std::filesystem::remove_all(sandbox);
  EXPECT_EQ(result.status, 0) << result.output;
  for (const char* printed : {
           "  [1] appointment \"First\" all day 1/1/100\n"
           "  [2] appointment \"Second\" all day 1/1/100 - 1/2/100\n",
           "item appointment \"First\"\n  class: IPM.Appointment\n"
           "  when: all day 1/1/100\n"}) {
    EXPECT_NE(result.output.find(printed), std::string::npos) << printed << result.output;
  }
}

// Outlook 2003 with Word as the e-mail editor: a template inserted with its format into a new
// mail goes into that mail; the template's own window never comes up and the template stays as
// it was.
TEST(HostProgram, InsertingWithFormatThroughWordFillsTheMailAndLeavesTheTemplateAlone) {
  auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  file["wordEditor"] = true;
  auto sandbox = SandboxWithMailbox(file);

  Result result = RunHostIn(
      sandbox, "--addin Scribbet --outlook-version 11.0.0.8312 " +
                   WriteScript("new-mail\n"
                               "keys \"Hello\"\n"
                               "show frmEmail modal\n"
                               "  click imgClose\n"
                               "  type txtSearch \"follow\"\n"
                               "  wait 1000\n"
                               "  select lstEmails 0\n"
                               "  click cmdInsertWithFormat\n"
                               "save\n"
                               "print item\n"
                               "expect \"<html><body>HelloDear [FirstName]<br><br>I am writing\"\n"
                               "close\n"
                               "go \"\\\\Mailbox - Jane Smith\\\\Corbell Settings\\\\Scribbet\"\n"
                               "print item \"Follow Up to Phone Call (Sample)\"\n"
                               "expect \"<html><body>Dear [FirstName]<br><br>I am writing with "
                               "regard to our phone conversation on [Date].<br>\"\n"));
  std::filesystem::remove_all(sandbox);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(result.output.find("displayed mail \"Follow Up"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("msgbox:"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("TEMPLATE]Dear"), std::string::npos) << result.output;
}

// A rich-text body whose "\u" number is beyond any integer: a session over it ends saving the
// mailbox, and a template of that body is inserted as the person reads it.
TEST(HostProgram, ARichTextNumberBeyondAnyIntegerLoadsInsertsAndSaves) {
  const std::string rtf = "{\\rtf1 Hello \\u12345678901234567890?}";
  auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  auto& folders = file["stores"][0]["root"]["folders"];
  for (auto& folder : folders) {
    if (folder["name"] != "Inbox") continue;
    folder["items"][0].erase("body");
    folder["items"][0]["rtfBody"] = rtf;
  }
  auto templates = nlohmann::ordered_json::parse(R"json(
      {"name": "Corbell Settings", "entryId": "00D1", "folders": [
        {"name": "Scribbet", "entryId": "00D2", "items": [
          {"entryId": "00D3", "subject": "Rich greeting"}]}]})json");
  templates["folders"][0]["items"][0]["rtfBody"] = rtf;
  folders.push_back(templates);
  auto sandbox = SandboxWithMailbox(file);

  Result closed = RunHostIn(sandbox, WriteScript(""));
  EXPECT_EQ(closed.status, 0) << closed.output;
  const auto saved = nlohmann::ordered_json::parse(ReadFile(sandbox / "mailbox.json"), nullptr,
                                                   /*allow_exceptions=*/false);
  ASSERT_FALSE(saved.is_discarded());
  for (const auto& folder : saved["stores"][0]["root"]["folders"]) {
    if (folder["name"] == "Inbox") {
      EXPECT_EQ(folder["items"][0]["rtfBody"], rtf);
    }
  }

  Result inserted = RunHostIn(sandbox, WriteScript("new-mail\n"
                                                   "keys \"Hi \"\n"
                                                   "show frmEmail modal\n"
                                                   "  click imgClose\n"
                                                   "  type txtSearch \"Rich\"\n"
                                                   "  wait 1000\n"
                                                   "  select lstEmails 0\n"
                                                   "  click cmdInsert\n"
                                                   "save\n"
                                                   "print item\n"
                                                   "expect \"Hi Hello ?\"\n"));
  EXPECT_EQ(inserted.status, 0) << inserted.output;
  EXPECT_EQ(inserted.output.find("error:"), std::string::npos) << inserted.output;
  EXPECT_NE(ReadFile(sandbox / "mailbox.json").find("Hi Hello ?"), std::string::npos);
  std::filesystem::remove_all(sandbox);
}

// A mail a word processor wrote, its accented letters each followed by a stand-in for older
// readers and some written as bytes of its code page, answered with a template: the reply
// shows each letter once, and the mailbox saves it so.
TEST(HostProgram, AReplyToARichTextMailHoldsEachAccentedLetterOnce) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss Calibri;}}\r\n"
      "\\pard\\f0 Caf\\u233\\'e9 cr\\u232\\'e8me for Zo\\u235\\'eb \\u197\\'c5ngstr\\u246\\'f6m,"
      " na\xEFve\\par}";
  const std::string read = "Caf\u00e9 cr\u00e8me for Zo\u00eb \u00c5ngstr\u00f6m, na\u00efve";
  auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  auto& mail = RootFolderNamed(file, "Inbox")["items"][0];
  mail.erase("body");
  mail["rtfBodyBase64"] = host::mailbox::Base64Encode(rtf);
  auto sandbox = SandboxWithMailbox(file);

  Result result = RunHostIn(
      sandbox, WriteScript("go \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n"
                           "select-items \"Quote for 40 office chairs\"\nanswer No\n"
                           "context-menu \"Respond using Scribbet\" \"Reply using Template\"\n"
                           "  click imgClose\n  select lstEmails \"Quote (Sample)\"\n"
                           "  click cmdInsert\n"
                           "save\n"
                           "print item\n"
                           "expect \"Project: [Enter Project Name Here]\"\n"
                           "print item\n"
                           "expect \"" + read + "\"\n"));
  EXPECT_EQ(result.status, 0) << result.output;
  for (const char* doubled : {"\u00e9\u00e9", "\u00e8\u00e8", "\u00eb\u00eb", "\u00c5\u00c5",
                              "\u00f6\u00f6", "\ufffd"}) {
    EXPECT_EQ(result.output.find(doubled), std::string::npos) << doubled << result.output;
  }

  const auto saved = nlohmann::ordered_json::parse(ReadFile(sandbox / "mailbox.json"), nullptr,
                                                   /*allow_exceptions=*/false);
  ASSERT_FALSE(saved.is_discarded());
  std::string replyText;
  for (const auto& folder : saved["stores"][0]["root"]["folders"]) {
    if (folder["name"] != "Drafts") continue;
    for (const auto& item : folder["items"]) {
      if (item["subject"] != "RE: Quote for 40 office chairs") continue;
      // The plain body, or the rich text when the plain body follows from it.
      replyText = item.contains("rtfBody")
                      ? outlook::memory::TextFromRtf(item["rtfBody"].get<std::string>())
                      : item.value("body", "");
    }
  }
  EXPECT_NE(replyText.find("Project: [Enter Project Name Here]"), std::string::npos) << replyText;
  EXPECT_NE(replyText.find("Subject: Quote for 40 office chairs\r\n\r\n" + read),
            std::string::npos)
      << replyText;
  std::filesystem::remove_all(sandbox);
}

TEST(HostProgram, StopsAtStartOnAMailboxItCannotHoldOrKeep) {
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  const auto mailbox = sandbox / "mailbox.json";
  const std::string script = WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n");

  // Another host holds the file: this one stops before the script and leaves it alone.
  const int held = ::open((sandbox / "mailbox.json.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  Result busy = RunHostIn(sandbox, script);
  ::close(held);
  EXPECT_EQ(busy.status, 3);
  EXPECT_NE(busy.output.find("the mailbox file " + mailbox.string() + " is in use"),
            std::string::npos)
      << busy.output;
  EXPECT_EQ(busy.output.find("Inbox"), std::string::npos) << busy.output;
  EXPECT_FALSE(std::filesystem::exists(mailbox));

  const std::vector<std::pair<std::string, std::string>> cases = {
      {(sandbox / "nowhere" / "mailbox.json").string(), "its folder does not exist"},
      {sandbox.string(), "it is a folder"}};
  for (const auto& [path, why] : cases) {
    Result refused = RunHostIn(sandbox, "--mailbox " + path + " " + script);
    EXPECT_EQ(refused.status, 3) << path;
    EXPECT_NE(refused.output.find("cannot write the mailbox file " + path + ": " + why),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("Inbox"), std::string::npos) << refused.output;
  }
  std::filesystem::remove_all(sandbox);
}

// A mailbox that no new file can be renamed over is refused at start, as a read-only one is,
// naming it: a file mounted in its place (a bind mount), which the save at the end would meet
// as "Device or resource busy" with the session's work lost, and a deleted file still held open
// (/proc/self/fd/N), which the save would not bring back but write as a new "... (deleted)".
// The script never runs, and nothing is made beside either.
TEST(HostProgram, AMailboxThatSavingCannotReplaceIsRefusedAtStart) {
  const auto base = NewSandbox();
  const auto sandbox = base / "sandbox";
  std::filesystem::create_directories(sandbox);
  const std::string script = WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n");
  const auto held = base / "held.json";
  std::ofstream(held) << host::SampleMailboxJson();

  const Result deleted =
      RunCommand("exec 3<" + held.string() + " && rm " + held.string() + " && " +
                 HostCommandLine(sandbox, "--mailbox /proc/self/fd/3 " + script));
  EXPECT_EQ(deleted.status, 3) << deleted.output;
  EXPECT_NE(deleted.output.find("cannot write the mailbox file /proc/self/fd/3: it leads to a "
                                "deleted file: " +
                                held.string() + " (deleted)"),
            std::string::npos)
      << deleted.output;
  EXPECT_EQ(deleted.output.find("Inbox"), std::string::npos) << deleted.output;
  EXPECT_FALSE(std::filesystem::exists(held.string() + " (deleted)"));
  EXPECT_FALSE(std::filesystem::exists(held.string() + " (deleted).lock"));

  const auto mounted = sandbox / "mailbox.json";
  std::ofstream(held) << host::SampleMailboxJson();
  std::ofstream(mounted) << "";
  // Mounted in a namespace of the test's own, which a crash takes with it.
  const auto busy = test_support::InPrivateMountNamespace([&]() -> std::string {
    if (::mount(held.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0) return {};
    const Result run = RunHostIn(sandbox, script);
    return std::to_string(run.status) + "\n" + run.output;
  });
  if (!busy || busy->empty()) {
    std::filesystem::remove_all(base);
    GTEST_SKIP() << "mounting is not permitted here";
  }
  EXPECT_TRUE(busy->starts_with("3\n")) << *busy;
  EXPECT_NE(busy->find("cannot write the mailbox file " + mounted.string() +
                       ": it is a mount point"),
            std::string::npos)
      << *busy;
  EXPECT_EQ(busy->find("Inbox"), std::string::npos) << *busy;
  EXPECT_EQ(ReadFile(held), host::SampleMailboxJson());
  std::filesystem::remove_all(base);
}

// A script reaches the windows' command bars by their captions, right-clicks selected items and
// opens and closes main windows; without a main window at start, the bars wait for one.
TEST(HostProgram, ScriptsClickBarEntriesAndOpenAndCloseMainWindows) {
  const std::string script = WriteScript(
      "print bars \"Menu Bar\"\n"
      "expect \"popup \\\"&Tools\\\"\"\n"
      "new-explorer\n"
      "bar \"menu bar\" \"Tools\" \"Options...\"\n"
      "context-menu\n"
      "expect \"no item is selected\"\n");
  Result failing = RunHost(script);
  EXPECT_EQ(failing.status, 1) << failing.output;
  EXPECT_NE(failing.output.find("no item is selected to right-click"), std::string::npos)
      << failing.output;

  const std::string working = WriteScript(
      "new-explorer\n"
      "select-items \"Project meeting on Thursday\"\n"
      "context-menu\n"
      "expect \"button \\\"&Open\\\"\"\n"
      "context-menu \"Open\"\n"
      // The add-in hides "Standard" from Outlook 2010 on: the menu bar's entry instead.
      "bar \"Menu Bar\" \"Actions\" \"Reply\"\n"
      "close\n"
      "print bars\n",
      false);
  Result result = RunHost("--no-explorer " + working);
  EXPECT_EQ(result.status, 1) << result.output;  // the last line: no Outlook window is left
  EXPECT_NE(result.output.find("no Outlook window is in front"), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("Project meeting on Thursday\" has"), std::string::npos);

  Result popupAtEnd = RunHost(WriteScript("bar \"Menu Bar\" \"&Tools\"\n"));
  EXPECT_EQ(popupAtEnd.status, 1);
  EXPECT_NE(popupAtEnd.output.find("Menu Bar > &Tools is a popup"), std::string::npos)
      << popupAtEnd.output;
}

// Started through PATH or a symbolic link, from any folder, the program finds the add-ins
// beside its own file.
TEST(HostProgram, FindsTheAddinsBesideItsOwnFileWhereverItIsStartedFrom) {
  const auto base = NewSandbox();
  const auto links = base / "bin";
  const auto elsewhere = base / "elsewhere";
  std::filesystem::create_directories(links);
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_symlink(SCRIBBET_HOST_PROGRAM, links / "scribbet-outlook");
  const std::string arguments =
      " --sandbox " + (base / "sandbox").string() + " " + WriteScript("# nothing to do\n");
  const std::string cd = "cd " + elsewhere.string() + " && ";
  for (const std::string& command :
       {cd + "PATH=" + links.string() + ":$PATH scribbet-outlook" + arguments,
        cd + "../bin/scribbet-outlook" + arguments,
        cd + "../bin/scribbet-outlook --addin Scribbet_2007" + arguments}) {
    SCOPED_TRACE(command);
    const Result result = RunCommand(command);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("addin: connected Scribbet.Connect"), std::string::npos)
        << result.output;
  }
  std::filesystem::remove_all(base);
}

// Only a regular file (or a link to one) is a mailbox or a settings file: a device would be
// read without end and a pipe would wait for ever. Refused at start, naming the path and what
// it is, with nothing made beside it.
TEST(HostProgram, AMailboxOrSettingsFileThatIsNoRegularFileIsRefusedAtStart) {
  const auto base = NewSandbox();
  std::filesystem::create_directories(base);
  const auto fifo = base / "pipe.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto linkToZero = base / "zero.json";
  std::filesystem::create_symlink("/dev/zero", linkToZero);
  const std::string script = WriteScript("# nothing to do\n");
  // Nothing beside the device: a lock file there would be new.
  const bool lockBesideTheDevice = std::filesystem::exists("/dev/zero.lock");
  const struct {
    const char* name;
    std::string arguments;
    std::string settingsLinksTo;  // the sandbox's settings file: a link to this
    std::string says;
  } cases[] = {
      {"a device", "--mailbox /dev/zero", "",
       "cannot write the mailbox file /dev/zero: it is a character device, not a regular file"},
      {"a pipe", "--mailbox " + fifo.string(), "",
       "cannot write the mailbox file " + fifo.string() +
           ": it is a named pipe (FIFO), not a regular file"},
      {"a link to a device", "--mailbox " + linkToZero.string(), "",
       "cannot write the mailbox file " + linkToZero.string() +
           ": it is a character device, not a regular file"},
      {"settings on a device", "", "/dev/zero",
       "is a character device, not a regular file"},
      {"settings on a pipe", "", fifo.string(), "is a named pipe (FIFO), not a regular file"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto sandbox = base / "sandbox";
    std::filesystem::create_directories(sandbox);
    if (!test.settingsLinksTo.empty()) {
      std::filesystem::create_symlink(test.settingsLinksTo, sandbox / "settings.json");
    }
    const Result result = RunHostIn(sandbox, test.arguments + " " + script);
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(result.output.find(test.says), std::string::npos) << result.output;
    if (!test.settingsLinksTo.empty()) {
      EXPECT_NE(result.output.find("the settings file " + (sandbox / "settings.json").string()),
                std::string::npos)
          << result.output;
    }
    EXPECT_EQ(std::filesystem::exists("/dev/zero.lock"), lockBesideTheDevice);
    EXPECT_FALSE(std::filesystem::exists(fifo.string() + ".lock"));
    std::filesystem::remove_all(sandbox);
  }
  std::filesystem::remove_all(base);
}

// A settings file that is not JSON stops the start, saying where in the file, in our words; the
// file is left as it was.
TEST(HostProgram, ASettingsFileThatIsNotJsonIsNamedWithThePlaceOfTheFault) {
  const auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  const std::string text = "{\n  \"Ombrine\": {\n    \"0x951592256\": {\"Key\": 'x'}\n  }\n}\n";
  std::ofstream(sandbox / "settings.json") << text;
  const Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("scribbet-outlook: the settings file " +
                               (sandbox / "settings.json").string() +
                               " is not JSON: JSON cannot have \"'\" where it stands, at line 3, "
                               "column 28"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("json.exception"), std::string::npos) << result.output;
  EXPECT_EQ(ReadFile(sandbox / "settings.json"), text);
  std::filesystem::remove_all(sandbox);
}

// A settings path that leads nowhere cannot be written: the start is refused, naming it, before
// the add-in's first start would save where its templates folder is.
TEST(HostProgram, ASettingsFileWhoseFolderIsMissingIsRefusedAtStart) {
  const auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  std::filesystem::create_symlink(sandbox / "missing" / "settings.json", sandbox / "settings.json");
  const Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 3) << result.output;
  EXPECT_NE(result.output.find("scribbet-outlook: cannot write the settings file " +
                               (sandbox / "settings.json").string() +
                               ": its folder does not exist\n"),
            std::string::npos)
      << result.output;
  EXPECT_FALSE(std::filesystem::exists(sandbox / "missing"));
  std::filesystem::remove_all(sandbox);
}

// What a save killed in the middle left beside the mailbox and the settings goes at the next
// start, once the host holds the files; anything else stays.
TEST(HostProgram, StaleTemporaryFilesOfItsOwnNamingAreRemovedAtStart) {
  const auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox / "mailbox.json.tmp-Folder");
  const std::vector<std::string> stale = {"mailbox.json.tmp-a1B2c3", "settings.json.tmp-XyZ789"};
  const std::vector<std::string> kept = {"mailbox.json.tmp-abc",    "mailbox.json.tmp-abcdefg",
                                         "mailbox.json.tmp-ab.c1d", "other.json.tmp-a1B2c3",
                                         "mailbox.json.bak",        "mailbox.json.tmp-Folder"};
  for (const std::string& name : stale) std::ofstream(sandbox / name) << "half a save";
  for (const std::string& name : kept) {
    if (!std::filesystem::exists(sandbox / name)) std::ofstream(sandbox / name) << "mine";
  }
  std::filesystem::create_symlink(sandbox / "mailbox.json.bak", sandbox / "mailbox.json.tmp-Link00");

  // While another host holds the mailbox, nothing is touched.
  {
    const int held = ::open((sandbox / "mailbox.json.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const Result busy = RunHostIn(sandbox, WriteScript("# nothing\n"));
    ::close(held);
    EXPECT_EQ(busy.status, 3) << busy.output;
    for (const std::string& name : stale) EXPECT_TRUE(std::filesystem::exists(sandbox / name));
  }

  const Result result = RunHostIn(sandbox, WriteScript("# nothing\n"));
  EXPECT_EQ(result.status, 0) << result.output;
  for (const std::string& name : stale) {
    EXPECT_FALSE(std::filesystem::exists(sandbox / name)) << name;
    EXPECT_NE(result.output.find("removed " + (sandbox / name).string()), std::string::npos)
        << result.output;
  }
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(sandbox / name)) << name;
  EXPECT_TRUE(std::filesystem::is_symlink(sandbox / "mailbox.json.tmp-Link00"));
  std::filesystem::remove_all(sandbox);
}

// The command line names the option that is wrong; so does a script's first line. The versions
// Outlook reports have four numbers; a mailbox's too.
TEST(HostProgram, CommandLineMessagesNameTheOptionOrValueThatIsWrong) {
  const auto badVersion = std::filesystem::temp_directory_path() /
                          ("scribbet-version-" + std::to_string(::getpid()) + ".json");
  auto mailbox = nlohmann::ordered_json::parse(host::SampleMailboxJson());
  mailbox["outlookVersion"] = "abc";
  std::ofstream(badVersion) << mailbox.dump();
  const std::string withoutValue = WriteScript("#!scribbet-outlook --addin\n", false);
  const struct {
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {"--bogus", 2, "scribbet-outlook: unknown option --bogus\nusage: scribbet-outlook"},
      {"--mailbox", 2, "scribbet-outlook: --mailbox needs a value: --mailbox FILE"},
      {"--outlook-version abc", 2,
       "scribbet-outlook: --outlook-version takes four numbers such as 14.0.0.4760, not \"abc\""},
      {withoutValue, 2,
       "scribbet-outlook: the first line of " + withoutValue +
           ": --addin needs a value: --addin LIBRARY"},
      {"--mailbox " + badVersion.string() + " " + WriteScript("# nothing\n"), 3,
       badVersion.string() +
           ": outlookVersion: not a version of four numbers such as \"14.0.0.4760\": \"abc\""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments);
    const Result result = RunHost(test.arguments);
    EXPECT_EQ(result.status, test.status) << result.output;
    EXPECT_NE(result.output.find(test.says), std::string::npos) << result.output;
  }
  std::filesystem::remove(badVersion);
}

// A script proves what it says: an answer no box took fails it, naming its line.
TEST(HostProgram, AnAnswerThatNoBoxTookFailsTheScript) {
  const Result result = RunHost(WriteScript("answer Yes\nprint folder\n"));
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("line 2: answer Yes\n  no message box took this answer by the end "
                               "of the script"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("addin: disconnected"), std::string::npos) << result.output;
}

// `print folders` lists a store's folders, or every store's, with the paths `go` takes.
TEST(HostProgram, PrintFoldersListsTheFoldersOfTheStores) {
  const Result all = RunHost(WriteScript("print folders\n"));
  EXPECT_EQ(all.status, 0) << all.output;
  EXPECT_NE(all.output.find("folders\n  \\\\Mailbox - Jane Smith (0 items)\n"
                            "    \\\\Mailbox - Jane Smith\\Deleted Items (0 items)\n"
                            "    \\\\Mailbox - Jane Smith\\Inbox (3 items)\n"),
            std::string::npos)
      << all.output;
  // The add-in's templates folder, made at its first start, beneath its settings folder.
  EXPECT_NE(all.output.find("    \\\\Mailbox - Jane Smith\\Corbell Settings (0 items)\n"
                            "      \\\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet (3 items)"),
            std::string::npos)
      << all.output;

  const Result one =
      RunHost(WriteScript("print folders \"\\\\Mailbox - Jane Smith\\\\Corbell Settings\"\n"));
  EXPECT_EQ(one.status, 0) << one.output;
  EXPECT_NE(one.output.find("folders\n  \\\\Mailbox - Jane Smith\\Corbell Settings (0 items)\n"
                            "    \\\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet (3 items)\n"),
            std::string::npos)
      << one.output;
  EXPECT_EQ(one.output.find("Inbox (3 items)"), std::string::npos) << one.output;

  const Result wrong = RunHost(WriteScript("print folders \"\\\\Nowhere\"\nprint folders a b\n"));
  EXPECT_EQ(wrong.status, 1) << wrong.output;
  EXPECT_NE(wrong.output.find("line 2: print folders \"\\\\Nowhere\"\n  no store \"Nowhere\""),
            std::string::npos)
      << wrong.output;
}

// A bar the add-in hides on an Outlook with the ribbon says where its entries went.
TEST(HostProgram, AHiddenBarSaysWhereTheEntriesAre) {
  const Result hidden = RunHost(WriteScript("bar \"Standard\" \"Scribbet\" \"Reply using Template\"\n"));
  EXPECT_EQ(hidden.status, 1) << hidden.output;
  EXPECT_NE(hidden.output.find("the bar \"Standard\" is hidden: Outlook 14.0.0.4760 shows the "
                               "add-in's entries on the ribbon (print ribbon lists them, ribbon "
                               "CONTROL_ID clicks one); --outlook-version 12.0.0.6504 plays "
                               "Outlook 2007, which shows the bar"),
            std::string::npos)
      << hidden.output;
  // Which it does.
  const Result shown = RunHost("--outlook-version 12.0.0.6504 " +
                               WriteScript("bar \"Standard\" \"Scribbet\" \"Reply using Template\"\n"
                                           "print window\n"));
  EXPECT_EQ(shown.output.find("is hidden"), std::string::npos) << shown.output;
}

}  // namespace
