/*
 * Checks how modProcess::ProcessFolderGet finds the process folder: a chain of three levels
 * directly under the default store's root, with Process as the last level. Each test builds
 * folders in the fixture's in-memory Outlook, calls the lookup, and compares the returned folder
 * pointer and the recorded message boxes. The parameterised suite puts correctly named folders in
 * the wrong places. For each placement it checks that the lookup returns null, reports exactly
 * once, and adds no folder under the root. Level names match regardless of letter case, but
 * spelling must be exact.
 */
#include "process/process_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/constants.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

// The exact report every not-found case in the default store expects. It quotes the full path that
// was looked for, whichever level is the one missing.
constexpr char kNotFoundMessage[] =
    "[16] Scribbet: Unable to load list from the folder \\\\Mailbox - Jane Smith\\Tessaly "
    "Settings\\Scribbet\\Process as the folder could not be found!";

// settings \ scribbet \ process under the parent; returns the last level made.
std::shared_ptr<outlook::memory::Folder> MakeChainUnder(
    outlook::memory::Builder& outlook, const std::shared_ptr<outlook::memory::Folder>& parent,
    const std::string& settingsName, const std::string& scribbetName = "Scribbet",
    const std::string& processName = "Process") {
  // The AddFolder calls nest from the outside in, so the value returned is the deepest level, and
  // tests compare it with the lookup's answer.
  return outlook.AddFolder(outlook.AddFolder(outlook.AddFolder(parent, settingsName), scribbetName),
                           processName);
}

// Gives the tests the default store's root, under which the lookup expects the chain.
class ProcessFolderTest : public addin_test::AddinTest {
 protected:
  std::shared_ptr<outlook::memory::Folder> Root() const { return mailbox->RootFolder(); }
};

// The returned folder must be the very object that was made, compared by shared pointer, and no
// message may appear.
TEST_F(ProcessFolderTest, FindsTheFolderUnderTessalySettings) {
  const auto process = MakeChainUnder(outlook, Root(), "Tessaly Settings");
  EXPECT_EQ(modProcess::ProcessFolderGet(), process);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Names that differ only in letter case still match every level.
TEST_F(ProcessFolderTest, FindsTheLevelsWhateverTheirLetterCase) {
  const auto process = MakeChainUnder(outlook, Root(), "tessaly settings", "SCRIBBET", "process");
  EXPECT_EQ(modProcess::ProcessFolderGet(), process);
}

// The message names the folder that was looked for, not the setting "FolderPath" (which
// nothing writes) nor the level that is missing.
TEST_F(ProcessFolderTest, AMissingLevelQuotesTheProcessFolderPath) {
  // Only the first two levels exist. The saved path setting points elsewhere and must not show up
  // in the message.
  outlook.AddFolder(outlook.AddFolder(Root(), "Tessaly Settings"), "Scribbet");
  settings::Save(settings::FolderPath, "\\\\Mailbox - Jane Smith\\Templates");

  // A missing level gives null, and the message quotes the whole expected path rather than the
  // saved setting.
  EXPECT_EQ(modProcess::ProcessFolderGet(), nullptr);
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNotFoundMessage});
}

TEST_F(ProcessFolderTest, WithoutOutlookTheFolderIsMissing) {
  MakeChainUnder(outlook, Root(), "Tessaly Settings");
  // Clearing the global Outlook application makes the lookup fail even though the whole chain
  // exists.
  shell::Data().gOutlookApp = nullptr;
  EXPECT_EQ(modProcess::ProcessFolderGet(), nullptr);
  // Without Outlook the store's own part of the path is unknown.
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[16] Scribbet: Unable to load list from the folder "
                                     "\\Tessaly Settings\\Scribbet\\Process as the folder "
                                     "could not be found!"});
}

// Folders of the right names in the wrong places: none is the process folder, nothing is made,
// and the person is told once.
struct ElsewhereCase {
  // A readable description, also used to build the instance's test name.
  const char* what;
  // Captureless lambdas in the table convert to this plain function pointer; it arranges the
  // folders before the lookup runs.
  void (*arrange)(outlook::memory::Builder& outlook, outlook::memory::Store& mailbox);
};

// Each entry sets up one wrong placement. The first entry makes nothing at all and serves as the
// baseline.
const ElsewhereCase kElsewhere[] = {
    {"nothing at all", [](outlook::memory::Builder&, outlook::memory::Store&) {}},
    {"under the maker's settings folder",
     [](outlook::memory::Builder& outlook, outlook::memory::Store& mailbox) {
       // A first level with another settings name does not count, even when the lower levels are
       // right.
       MakeChainUnder(outlook, mailbox.RootFolder(), "Corbell Settings");
     }},
    {"under the Inbox",
     [](outlook::memory::Builder& outlook, outlook::memory::Store& mailbox) {
       // The chain must start at the root; the same chain under the Inbox is not found.
       MakeChainUnder(outlook, mailbox.DefaultFolder(outlook::olFolderInbox), "Tessaly Settings");
     }},
    {"in a store that is not the default one",
     [](outlook::memory::Builder& outlook, outlook::memory::Store&) {
       // A second store gets the full chain, but the message still quotes the default mailbox
       // path, so that store's folders are not taken.
       const auto archive = outlook.PersonalFolders("Archive", "C:\\Mail\\archive.pst");
       MakeChainUnder(outlook, archive->RootFolder(), "Tessaly Settings");
     }},
    {"without the Scribbet level",
     [](outlook::memory::Builder& outlook, outlook::memory::Store& mailbox) {
       // Leaving out the middle level breaks the chain, even though the last folder has the right
       // name.
       outlook.AddFolder(outlook.AddFolder(mailbox.RootFolder(), "Tessaly Settings"), "Process");
     }},
    {"directly under the root",
     [](outlook::memory::Builder& outlook, outlook::memory::Store& mailbox) {
       outlook.AddFolder(mailbox.RootFolder(), "Process");
     }},
    {"with the levels' names misspelt",
     [](outlook::memory::Builder& outlook, outlook::memory::Store& mailbox) {
       // One missing letter in the first level is enough to fail.
       MakeChainUnder(outlook, mailbox.RootFolder(), "Tessaly Setting");
     }},
};

class ProcessFolderElsewhereTest : public ProcessFolderTest,
                                   public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(ProcessFolderElsewhereTest, IsNotFoundAndNothingIsMade) {
  // The arrangement runs before the count, so its own folders are part of the baseline.
  GetParam().arrange(outlook, *mailbox);
  // Counting the root's subfolders before the lookup reveals any folder the lookup would add; only
  // the root level is checked.
  const std::size_t foldersBefore = Root()->SubFolders().size();

  EXPECT_EQ(modProcess::ProcessFolderGet(), nullptr);

  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNotFoundMessage});
  EXPECT_EQ(Root()->SubFolders().size(), foldersBefore);
}

// Names each instance from its description.
INSTANTIATE_TEST_SUITE_P(Places, ProcessFolderElsewhereTest, ::testing::ValuesIn(kElsewhere),
                         [](const auto& instance) {
                           std::string name;
                           // Keeps only letters and digits, because gtest parameter names accept
                           // nothing else here; "under the Inbox" becomes "undertheInbox". The
                           // cast to unsigned char keeps isalnum defined for bytes above 127.
                           for (const char c : std::string(instance.param.what)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
