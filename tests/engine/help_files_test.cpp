/*
 * Checks the help openers against a fake machine. Once the shipped help files are installed, each
 * opener must hand the shell one HTML Help request and leave one entry in the "help" record. With
 * no files installed, the openers must open nothing, throw nothing and record each path they
 * missed.
 */
#include "engine/help_files.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "shipped_help_files.h"

namespace {

using HelpFilesTest = addin_test::AddinTest;

// The openers against the help files that ship: each file and topic they ask for is there, so
// the person sees a page.
TEST_F(HelpFilesTest, HelpOpenersAskHtmlHelpForTheFilesInTheAddinsFolder) {
  const std::string appPath = machine->Profile().AppPath();
  addin_test::InstallShippedHelpFiles(*machine);

  basHTML::ShowManual();
  basHTML::ShowTutorial();
  basHTML::ShowManualTopic("Tutorial/Tutorial.htm");

  // OpenedSoFar lists the shell opens in call order, so index i matches the i-th opener call
  // above. The ASSERT stops the loop from reading past a shorter list.
  const std::vector<win::Opened>& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 3u);
  struct Expected {
    std::string target;
    int command;
    std::string page;
  };
  // The topic opener differs from the other two. Its target already carries the lower-case file
  // name followed by "::/" and the page, and it asks for the contents command. The manual and
  // tutorial openers name the file alone and ask to display a topic.
  const std::vector<Expected> expected = {
      {appPath + "\\Scribbet_manual.chm", win::kHelpDisplayTopic, "index.htm"},
      {appPath + "\\Scribbet_tutorial.chm", win::kHelpDisplayTopic, "Tutorial/Tutorial.htm"},
      {appPath + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm", win::kHelpDisplayContents,
       "Tutorial/Tutorial.htm"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(opened[i].kind, "help") << i;
    EXPECT_EQ(opened[i].target, expected[i].target) << i;
    EXPECT_EQ(opened[i].command, expected[i].command) << i;
    EXPECT_EQ(opened[i].topic, expected[i].page) << i;
  }
  // The record joins file and page with "::/" for every call, so the topic call's entry equals its
  // own target.
  EXPECT_EQ(Recorded("help"),
            (std::vector<std::string>{
                appPath + "\\Scribbet_manual.chm::/index.htm",
                appPath + "\\Scribbet_tutorial.chm::/Tutorial/Tutorial.htm",
                appPath + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm"}));
}

TEST_F(HelpFilesTest, AMissingHelpFileShowsNothingAndRaisesNothing) {
  EXPECT_NO_THROW(basHTML::ShowManual());
  EXPECT_NO_THROW(basHTML::ShowManualTopic("Tutorial/Tutorial.htm"));
  EXPECT_TRUE(machine->Shell().OpenedSoFar().empty());
  const std::string appPath = machine->Profile().AppPath();
  // The topic call's miss names the lower-case file, the same spelling its target uses when the
  // files are there.
  EXPECT_EQ(Recorded("help"),
            (std::vector<std::string>{"missing " + appPath + "\\Scribbet_manual.chm",
                                      "missing " + appPath + "\\scribbet_manual.chm"}));
}

}  // namespace
