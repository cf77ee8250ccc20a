#include "platform/win/shell.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

class WinShell : public ::testing::Test {
 protected:
  win::ScopedMachine machine;
  win::Shell& shell = machine->Shell();
  std::size_t transcriptStart = transcript::Current().Entries().size();
};

TEST_F(WinShell, OpensLinksAndExistingFilesAndRecordsThem) {
  machine->Files().WriteAll("C:\\Users\\jsmith\\Documents\\log.csv", "");
  EXPECT_GT(shell.ShellOpen("https://example.com/download"), 32);
  EXPECT_GT(shell.ShellOpen("mailto:support@example.com?subject=Hi"), 32);
  EXPECT_GT(shell.ShellOpen("c:\\users\\jsmith\\documents\\LOG.csv"), 32);

  EXPECT_EQ(shell.ShellOpen("C:\\Users\\jsmith\\Documents\\missing.csv"), 2);
  EXPECT_EQ(shell.ShellOpen("C:\\bad|name"), 2);

  ASSERT_EQ(shell.OpenedSoFar().size(), 3u);
  EXPECT_EQ(shell.OpenedSoFar()[1].target, "mailto:support@example.com?subject=Hi");
  EXPECT_EQ(transcript::Current().Text(transcriptStart),
            "file: written C:\\Users\\jsmith\\Documents\\log.csv (0 bytes)\n"
            "open: https://example.com/download\n"
            "open: mailto:support@example.com?subject=Hi\n"
            "open: c:\\users\\jsmith\\documents\\LOG.csv\n");
}

TEST_F(WinShell, HtmlHelpOpensOnlyAHelpFileThatIsThere) {
  const std::string manual = machine->Profile().AppPath() + "\\Scribbet_manual.chm";
  EXPECT_EQ(shell.HtmlHelp(manual, win::kHelpDisplayTopic), 0);
  EXPECT_TRUE(shell.OpenedSoFar().empty());

  machine->Files().WriteAll(manual, "help");
  const std::size_t afterWrite = transcript::Current().Entries().size();
  EXPECT_NE(shell.HtmlHelp(manual, win::kHelpDisplayTopic), 0);
  EXPECT_NE(
      shell.HtmlHelp(machine->Profile().AppPath() + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm",
                     win::kHelpDisplayContents),
      0);

  ASSERT_EQ(shell.OpenedSoFar().size(), 2u);
  EXPECT_EQ(shell.OpenedSoFar()[1].kind, "help");
  EXPECT_EQ(shell.OpenedSoFar()[1].command, win::kHelpDisplayContents);
  EXPECT_EQ(transcript::Current().Text(afterWrite),
            "help: C:\\Program Files\\Scribbet\\Scribbet_manual.chm (topic)\n"
            "help: C:\\Program Files\\Scribbet\\scribbet_manual.chm::/Tutorial/Tutorial.htm "
            "(contents)\n");
}

}  // namespace
