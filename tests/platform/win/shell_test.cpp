/*
 * Tests a simulated Windows shell. ShellOpen opens links and files, and HtmlHelp opens compiled
 * help files. Each test checks the return value, the shell's list of opened targets and the lines
 * added to the shared transcript. Each fixture records the transcript's size when it is built, so
 * Text(start) compares only the lines written after that point. WinHtmlHelp copies real sample
 * help files into the machine's application folder, and its table test checks how file names,
 * topics and start pages are resolved.
 */
#include "platform/win/shell.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

class WinShell : public ::testing::Test {
 protected:
  win::ScopedMachine machine;
  win::Shell& shell = machine->Shell();
  // Passing this index to Text skips entries logged before the test starts, such as those from
  // machine setup.
  std::size_t transcriptStart = transcript::Current().Entries().size();
};

TEST_F(WinShell, OpensLinksAndExistingFilesAndRecordsThem) {
  // The file is written in one case and opened below in another, so that open succeeds only if
  // path lookup ignores case. This write also produces the transcript's first expected line.
  machine->Files().WriteAll("C:\\Users\\jsmith\\Documents\\log.csv", "");
  // As with ShellExecute, success is any value above 32 and failure is 2.
  EXPECT_GT(shell.ShellOpen("https://example.com/download"), 32);
  EXPECT_GT(shell.ShellOpen("mailto:support@example.com?subject=Hi"), 32);
  EXPECT_GT(shell.ShellOpen("c:\\users\\jsmith\\documents\\LOG.csv"), 32);

  // A missing file and a name with a character Windows forbids both fail with 2. Neither one
  // reaches OpenedSoFar or the transcript.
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

// The tests' own help files: Sample.chm holds index.htm (its start page) and Guide/Page.htm;
// NoStartPage.chm holds Guide/Page.htm and names no start page.
class WinHtmlHelp : public WinShell {
 protected:
  // The files are copied through the host path so they exist inside the simulated machine.
  // NotHelp.chm has a help file's name but plain text content. transcriptStart is taken again
  // because WriteAll adds a transcript line the tests do not expect.
  WinHtmlHelp() {
    for (const char* name : {"Sample.chm", "NoStartPage.chm"}) {
      std::filesystem::copy_file(std::filesystem::path(SCRIBBET_SAMPLE_HELP_DIR) / name,
                                 machine->Files().HostPath(appPath) / name);
    }
    machine->Files().WriteAll(appPath + "\\NotHelp.chm", "help");
    transcriptStart = transcript::Current().Entries().size();
  }
  // The constructor body can use this because it runs after every member, this one included, is
  // initialized.
  const std::string appPath = machine->Profile().AppPath();
};

TEST_F(WinHtmlHelp, HtmlHelpOpensOnlyAHelpFileThatIsThere) {
  const std::string manual = appPath + "\\Scribbet_manual.chm";
  // Before the manual exists, HtmlHelp returns 0 and opens nothing, but it still writes a "help:
  // missing" line.
  EXPECT_EQ(shell.HtmlHelp(manual, win::kHelpDisplayTopic), 0);
  EXPECT_TRUE(shell.OpenedSoFar().empty());

  std::filesystem::copy_file(std::filesystem::path(SCRIBBET_SAMPLE_HELP_DIR) / "Sample.chm",
                             machine->Files().HostPath(appPath) / "Scribbet_manual.chm");
  // With no topic, the file's start page is opened and recorded as ::/index.htm. The next call
  // names the file in lowercase with a page, and the stored record keeps both that spelling and
  // the command.
  EXPECT_NE(shell.HtmlHelp(manual, win::kHelpDisplayTopic), 0);
  EXPECT_NE(shell.HtmlHelp(appPath + "\\scribbet_manual.chm::/Guide/Page.htm",
                           win::kHelpDisplayContents),
            0);

  ASSERT_EQ(shell.OpenedSoFar().size(), 2u);
  EXPECT_EQ(shell.OpenedSoFar()[1].kind, "help");
  EXPECT_EQ(shell.OpenedSoFar()[1].command, win::kHelpDisplayContents);
  EXPECT_EQ(transcript::Current().Text(transcriptStart),
            "help: missing C:\\Program Files\\Scribbet\\Scribbet_manual.chm\n"
            "help: C:\\Program Files\\Scribbet\\Scribbet_manual.chm::/index.htm\n"
            "help: C:\\Program Files\\Scribbet\\scribbet_manual.chm::/Guide/Page.htm\n");
}

// What a person sees for each help file and topic asked for: the page shown (nothing when the
// file or the page is not there), and the transcript's line.
TEST_F(WinHtmlHelp, ShowsThePageAskedForOrTheStartPageAndNothingThatIsNotThere) {
  struct Case {
    std::string asked;       // after the add-in's folder
    std::string topicApart;  // HtmlHelp's topic argument
    bool shows;
    std::string page;      // the page shown
    std::string recorded;  // the transcript's line, {} standing for the add-in's folder
  };
  // File and page names match regardless of case but are recorded as asked. A topic without a
  // leading slash, or given apart, is recorded after "::/". A file with no start page shows with
  // an empty page. Folders, missing pages, and missing or non-help files give "missing", and for a
  // missing file the topic is dropped.
  const std::vector<Case> cases = {
      {"Sample.chm", "", true, "index.htm", "{}Sample.chm::/index.htm"},
      {"sample.CHM::/Guide/Page.htm", "", true, "Guide/Page.htm", "{}sample.CHM::/Guide/Page.htm"},
      {"Sample.chm::/guide/PAGE.htm", "", true, "guide/PAGE.htm", "{}Sample.chm::/guide/PAGE.htm"},
      {"Sample.chm::Guide/Page.htm", "", true, "Guide/Page.htm", "{}Sample.chm::/Guide/Page.htm"},
      {"Sample.chm", "Guide/Page.htm", true, "Guide/Page.htm", "{}Sample.chm::/Guide/Page.htm"},
      {"NoStartPage.chm", "", true, "", "{}NoStartPage.chm"},
      {"NoStartPage.chm::/Guide/Page.htm", "", true, "Guide/Page.htm",
       "{}NoStartPage.chm::/Guide/Page.htm"},
      {"Sample.chm::/Guide/Missing.htm", "", false, "", "missing {}Sample.chm::/Guide/Missing.htm"},
      {"Sample.chm::/Guide/", "", false, "", "missing {}Sample.chm::/Guide/"},
      {"Sample.chm::/Guide", "", false, "", "missing {}Sample.chm::/Guide"},
      {"Sample.chm", "Missing.htm", false, "", "missing {}Sample.chm::/Missing.htm"},
      {"Missing.chm", "", false, "", "missing {}Missing.chm"},
      {"Missing.chm::/index.htm", "", false, "", "missing {}Missing.chm"},
      {"NotHelp.chm", "", false, "", "missing {}NotHelp.chm"},
      {"bad|name.chm", "", false, "", "missing {}bad|name.chm"},
  };
  const std::string folder = appPath + "\\";
  for (const Case& c : cases) {
    // Labels any failure with the case that caused it.
    SCOPED_TRACE(c.asked + " " + c.topicApart);
    // The counts are taken per case so each check sees only what this call added.
    const std::size_t before = shell.OpenedSoFar().size();
    const std::size_t start = transcript::Current().Entries().size();

    const long window = shell.HtmlHelp(folder + c.asked, win::kHelpDisplayTopic, c.topicApart);

    std::string recorded = c.recorded;
    // Every recorded string holds "{}", so find never returns npos here.
    recorded.replace(recorded.find("{}"), 2, folder);
    EXPECT_EQ(transcript::Current().Text(start), "help: " + recorded + "\n");
    if (!c.shows) {
      EXPECT_EQ(window, 0);
      EXPECT_EQ(shell.OpenedSoFar().size(), before);
      continue;
    }
    EXPECT_NE(window, 0);
    ASSERT_EQ(shell.OpenedSoFar().size(), before + 1);
    // The target is the path exactly as asked, topic part included, while topic holds the resolved
    // page.
    EXPECT_EQ(shell.OpenedSoFar().back().target, folder + c.asked);
    EXPECT_EQ(shell.OpenedSoFar().back().topic, c.page);
  }
}

}  // namespace
