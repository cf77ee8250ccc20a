// The program itself: it loads the add-in through its registration, runs a script file and
// answers with the script's exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/mailbox/mailbox_file.h"

namespace {

struct Result {
  int status;
  std::string output;
};

std::filesystem::path NewSandbox() {
  static int runs = 0;
  return std::filesystem::temp_directory_path() /
         ("scribbet-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
}

// Runs the host on the sandbox, which it keeps.
Result RunHostIn(const std::filesystem::path& sandbox, const std::string& arguments) {
  std::string command = std::string(SCRIBBET_HOST_PROGRAM) + " --sandbox " + sandbox.string() +
                        " " + arguments + " 2>&1";
  Result result{0, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.output += buffer.data();
  int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Runs the host on a fresh sandbox, removed afterwards.
Result RunHost(const std::string& arguments) {
  auto sandbox = NewSandbox();
  Result result = RunHostIn(sandbox, arguments);
  std::filesystem::remove_all(sandbox);
  return result;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The script starts by closing the getting-started wizard, which the add-in shows in front of
// Outlook at each start with a main window.
std::string WriteScript(const std::string& text, bool wizardAtStart = true) {
  auto path = std::filesystem::temp_directory_path() /
              ("scribbet-script-" + std::to_string(::getpid()) + ".txt");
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
  Result wrong = RunHost(WriteScript("#!scribbet-outlook --sandbox elsewhere\n", false));
  EXPECT_EQ(wrong.status, 2) << wrong.output;
  EXPECT_NE(wrong.output.find("names an option a script cannot set"), std::string::npos);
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

TEST(HostProgram, AnswersOneWhenALineFailsAndTwoForWrongArguments) {
  Result failing = RunHost(WriteScript("expect \"connected\"\nexpect \"never printed\"\n"));
  EXPECT_EQ(failing.status, 1);
  EXPECT_NE(failing.output.find("line 3: expect \"never printed\""), std::string::npos)
      << failing.output;
  EXPECT_EQ(RunHost("--no-such-option").status, 2);
  EXPECT_EQ(RunHost("/no/such/script.txt").status, 2);
}

TEST(HostProgram, ASettingThatCannotBeSavedIsReportedAtTheEndWithStatusOne) {
  // The first start saves where the templates folder is; each file refuses that.
  struct Case {
    std::string name;
    std::string settings;
    bool readOnly;
    std::string reason;
  };
  const Case cases[] = {
      {"an entry of the wrong shape", R"({"Ombrine":"x"})", false, "is not an object"},
      {"a read-only file", "{}", true, "read-only"},
  };
  std::string script =
      WriteScript("print folder \"\\\\Mailbox - Jane Smith\\\\Corbell Settings\"\n");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto sandbox = NewSandbox();
    std::filesystem::create_directories(sandbox);
    std::ofstream(sandbox / "settings.json") << test.settings;
    if (test.readOnly) {
      std::filesystem::permissions(sandbox / "settings.json", std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    }
    Result result = RunHostIn(sandbox, script);
    EXPECT_EQ(result.status, 1) << result.output;
    std::string::size_type report =
        result.output.find("scribbet-outlook: settings: could not be saved to " +
                           (sandbox / "settings.json").string() + ": ");
    ASSERT_NE(report, std::string::npos) << result.output;
    EXPECT_NE(result.output.find(test.reason, report), std::string::npos) << result.output;
    // The script itself ran to its end, and the file is as it was.
    EXPECT_NE(result.output.find("addin: disconnected"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFile(sandbox / "settings.json"), test.settings);
    std::filesystem::remove_all(sandbox);
  }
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
  for (auto& folder : file["stores"][0]["root"]["folders"]) {
    if (folder["name"] != "Calendar") continue;
    folder["items"] = nlohmann::ordered_json::parse(R"json([
        {"entryId": "00C1", "subject": "Call (R1)", "categories": ",R1",
         "mileage": ",ZBProcessGroup=00C1,,ZBProcessEventNum=1,",
         "start": "2026-03-02T09:00:00", "end": "2026-03-02T09:30:00",
         "reminderSet": true, "reminderMinutesBeforeStart": 15},
        {"entryId": "00C2", "subject": "Away", "start": "2026-03-02T00:00:00",
         "end": "2026-03-05T00:00:00", "allDayEvent": true}])json");
  }
  auto sandbox = NewSandbox();
  std::filesystem::create_directories(sandbox);
  std::ofstream(sandbox / "mailbox.json") << file.dump(2);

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

}  // namespace
