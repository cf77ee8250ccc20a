// Every Help and Tutorial entry, played through the host with the add-in connected: each opens
// a page of the help files that ship beside the deliverable and that the host installs, by the
// file name and topic its caller asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host_program_support.h"

namespace {

// The host's transcript line for opening help: the help file's Windows path, then :: and the page
// within it.
constexpr char kManual[] = "help: C:\\Program Files\\Scribbet\\Scribbet_manual.chm::/index.htm";
constexpr char kTutorial[] =
    "help: C:\\Program Files\\Scribbet\\Scribbet_tutorial.chm::/Tutorial/Tutorial.htm";
// Differs from kManual in the lower-case file name as well as the page; the comparison is exact,
// so the case each caller writes the name in counts.
constexpr char kManualTopic[] =
    "help: C:\\Program Files\\Scribbet\\scribbet_manual.chm::/Tutorial/Tutorial.htm";
// An empty shown turns into an empty list of expected help lines, for callers that open no help.
constexpr char kNothing[] = "";

struct Entry {
  std::string name;
  std::string script;  // starts with the line that chooses the Outlook and the deliverable
  std::string shown;   // the transcript's help line, or nothing
};

// Lets gtest print an entry by its name alone in failure messages instead of its bytes.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

// Outlook starts with the getting-started wizard in front; each script closes it first.
const std::vector<Entry> kEntries = {
    {"Outlook2007ToolbarHelp",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Standard\" \"Scribbet\" \"Help\"\n",
     kManual},
    {"Outlook2007ToolbarTutorial",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Standard\" \"Scribbet\" \"Tutorial\"\n",
     kTutorial},
    {"Outlook2007ToolsMenuHelp",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Menu Bar\" \"Tools\" \"Corbell\" \"Scribbet\" \"Help\"\n",
     kManual},
    {"Outlook2007ToolsMenuTutorial",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Menu Bar\" \"Tools\" \"Corbell\" \"Scribbet\" \"Tutorial\"\n",
     kTutorial},
    {"Outlook2007NewMailRibbonHelp",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "new-mail\nribbon cmdHelp1\nclose\n",
     kManualTopic},
    {"Outlook2010MainWindowRibbonHelp",
     "#!scribbet-outlook --outlook-version 14.0.0.4760\nclose\nribbon cbbEHelp\n", kManual},
    {"Outlook2010MainWindowRibbonTutorial",
     "#!scribbet-outlook --outlook-version 14.0.0.4760\nclose\nribbon cbbETutorial_Task\n",
     kTutorial},
    {"Outlook2010ReadMailRibbonHelp",
     "#!scribbet-outlook --outlook-version 14.0.0.4760\nclose\n"
     "open \"Quote for 40 office chairs\"\nribbon cmdHelp\nclose\n",
     kManualTopic},
    {"Outlook2003ToolbarHelp",
     "#!scribbet-outlook --addin Scribbet --outlook-version 11.0.0.8312\nclose\n"
     "bar \"Standard\" \"Scribbet\" \"Help\"\n",
     kManual},
    {"Outlook2003ToolsMenuTutorial",
     "#!scribbet-outlook --addin Scribbet --outlook-version 11.0.0.8312\nclose\n"
     "bar \"Menu Bar\" \"Tools\" \"Corbell\" \"Scribbet\" \"Tutorial\"\n",
     kTutorial},
    {"Outlook2003InspectorBarHelp",
     "#!scribbet-outlook --addin Scribbet --outlook-version 11.0.0.8312\nclose\n"
     "new-mail\nbar \"Scribbet Quenlo\" \"Help\"\nclose\n",
     kManualTopic},
    {"TemplateWindowHelp",
     "#!scribbet-outlook --outlook-version 14.0.0.4760\nclose\n"
     "show frmEmail modal\n  click imgClose\n  click cmdHelp\n  click cmdClose\n",
     kManual},
    {"SchedulingWizardF1",
     "#!scribbet-outlook --addin Scribbet_Process --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Standard\" \"Scribbet\" \"Create New Action Process\"\n"
     "  keys \"{F1}\"\n  click \"cmdNav(1)\"\n",
     kManual},
    // The getting-started wizard, at start or from the settings, has no help of its own.
    {"GettingStartedWizardF1AtStart",
     "#!scribbet-outlook --outlook-version 14.0.0.4760\nkeys \"{F1}\"\nclose\n", kNothing},
    {"GettingStartedWizardF1FromSettings",
     "#!scribbet-outlook --outlook-version 12.0.0.6423\nclose\n"
     "bar \"Standard\" \"Scribbet\" \"Settings\"\n"
     "  click cmdStartUpWiz\n    keys \"{F1}\"\n    close\n  click cmdCancel\n",
     kNothing},
};

using Result = test_support::ChildRun;

// Plays the script on a fresh sandbox, removed afterwards.
Result Play(const std::string& name, const std::string& script) {
  // The process id and the entry's name keep the folders of different entries and of runs at the
  // same time apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("scribbet-help-test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::create_directories(folder);
  const std::filesystem::path scriptFile = folder / "script.txt";
  // The temporary stream is flushed and closed at the end of this statement, before the host reads
  // the file.
  std::ofstream(scriptFile) << script;
  // The script's own first line chooses the Outlook version and the deliverable, so only the
  // sandbox and the script's path are passed.
  const Result result = test_support::RunHostIn(folder / "sandbox", scriptFile.string());
  // Removed before returning, so a failing expectation later still leaves nothing behind.
  std::filesystem::remove_all(folder);
  return result;
}

// The transcript's help lines.
std::vector<std::string> HelpLines(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A last line without a newline is still taken, its end set to the output's size.
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    // Only lines beginning "help: " count, so the other lines of the transcript never enter the
    // comparison.
    if (line.starts_with("help: ")) lines.push_back(line);
    // Steps past the newline; after the last line this goes beyond the size and the loop stops.
    start = end + 1;
  }
  return lines;
}

class HelpEntries : public ::testing::TestWithParam<Entry> {};

TEST_P(HelpEntries, OpenTheirPageOfTheShippedHelpFiles) {
  const Entry& entry = GetParam();
  const Result result = Play(entry.name, entry.script);
  // The script must play to its end before its help lines are judged.
  ASSERT_EQ(result.status, 0) << result.output;
  const std::vector<std::string> expected =
      entry.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{entry.shown};
  // Comparing whole lists also checks that exactly one page opens, never two, and none when shown
  // is empty.
  EXPECT_EQ(HelpLines(result.output), expected) << result.output;
}

// Each entry's name becomes its test's name, so names must be unique and hold only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(EveryCaller, HelpEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& param) {
                           return param.param.name;
                         });

}  // namespace
