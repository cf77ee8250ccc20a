#include "engine/help_files.h"

#include <string>
#include <vector>

#include "addin_fixture.h"

namespace {

using HelpFilesTest = addin_test::AddinTest;

TEST_F(HelpFilesTest, HelpOpenersAskHtmlHelpForTheFilesInTheAddinsFolder) {
  const std::string appPath = machine->Profile().AppPath();
  machine->Files().WriteAll(appPath + "\\Scribbet_manual.chm", "manual");
  machine->Files().WriteAll(appPath + "\\Scribbet_tutorial.chm", "tutorial");

  basHTML::ShowManual();
  basHTML::ShowTutorial();
  basHTML::ShowManualTopic("Tutorial/Tutorial.htm");

  const std::vector<win::Opened>& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 3u);
  struct Expected {
    std::string target;
    int command;
  };
  const std::vector<Expected> expected = {
      {appPath + "\\Scribbet_manual.chm", win::kHelpDisplayTopic},
      {appPath + "\\Scribbet_tutorial.chm", win::kHelpDisplayTopic},
      {appPath + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm", win::kHelpDisplayContents},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(opened[i].kind, "help") << i;
    EXPECT_EQ(opened[i].target, expected[i].target) << i;
    EXPECT_EQ(opened[i].command, expected[i].command) << i;
  }
}

TEST_F(HelpFilesTest, AMissingHelpFileShowsNothingAndRaisesNothing) {
  EXPECT_NO_THROW(basHTML::ShowManual());
  EXPECT_NO_THROW(basHTML::ShowManualTopic("Tutorial/Tutorial.htm"));
  EXPECT_TRUE(machine->Shell().OpenedSoFar().empty());
}

}  // namespace
