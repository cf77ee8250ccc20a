/*
 * Tests how the add-in picks its templates folder when it connects with Outlook's main window
 * open. It keeps a stored folder that still opens; otherwise it finds or makes the default folder
 * under the settings folder in the mailbox root, fills a newly made one with three sample mails,
 * and saves the folder's store id, entry id and path into settings. Each test arranges folders and
 * settings, calls Start, then checks the folder the engine holds, the saved settings, folder
 * contents and any recorded message boxes. Injected faults in the mailbox or in object creation
 * drive the error paths.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "addin/Connect.h"
#include "addin_fixture.h"
#include "engine/quillset_state.h"
#include "engine/template_folders.h"
#include "platform/redemption/prog_ids.h"
#include "shell/settings_catalogue.h"

namespace {

// An Outlook with its main window open, so that the connection looks for the templates folder.
class DefaultTemplatesFolderTest : public addin_test::AddinTest {
 protected:
  // Each start is about the folder: no getting-started wizard, no icon.
  DefaultTemplatesFolderTest() {
    settings::Save(settings::DonotShowStartupWiz, "True");
    settings::Save(settings::ShowInSystemTray, "False");
    outlook.OpenExplorer(Inbox());
  }

  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderInbox));
  }
  std::shared_ptr<outlook::memory::Folder> Root() const { return mailbox->RootFolder(); }

  // A start of Outlook with the add-in: a fresh add-in instance on the same profile.
  void Start() {
    // Each call builds a new Connect, so what carries over from an earlier start is only what
    // lives in settings, the mailbox and the engine's shared data.
    shell::ScopedAddinInstance start;
    Connect connect;
    office::CustomArguments custom;
    connect.OnConnection(outlook.App(), office::ext_cm_Startup, nullptr, custom);
    // Read right after connecting, so tests can compare the folder the engine chose with the one
    // found in the mailbox.
    templateFolderAfterStart = Quillset::Data().gTemplateFolder;
  }

  // Linear search by exact name that returns the first match or nullptr; std::string equality is
  // case-sensitive, which the test with a lower-case folder relies on.
  static std::shared_ptr<outlook::memory::Folder> SubFolder(
      const std::shared_ptr<outlook::memory::Folder>& parent, const std::string& name) {
    for (const auto& folder : parent->SubFolders()) {
      if (folder->Name() == name) return folder;
    }
    return nullptr;
  }
  // Gives nullptr when either level is missing, so tests can assert absence without dereferencing
  // null.
  std::shared_ptr<outlook::memory::Folder> DefaultFolder() const {
    const auto settingsFolder = SubFolder(Root(), "Corbell Settings");
    return settingsFolder ? SubFolder(settingsFolder, "Scribbet") : nullptr;
  }
  // Keeps the folder's content order, so comparing with kSampleSubjects checks the order as well
  // as the subjects.
  static std::vector<std::string> Subjects(const std::shared_ptr<outlook::memory::Folder>& folder) {
    std::vector<std::string> subjects;
    for (const auto& item : folder->Contents()) subjects.push_back(item->Subject());
    return subjects;
  }

  // Writes the same three settings the add-in saves, as if this folder had been chosen at an
  // earlier start.
  void StoreAsPrivateFolder(const std::shared_ptr<outlook::Folder>& folder,
                            const std::string& path) {
    settings::Save(settings::LastFolderStoreid, folder->StoreID());
    settings::Save(settings::LastFolderEntryid, folder->EntryID());
    settings::Save(settings::LastFolderName, path);
  }
  // The defaulted == compares all three fields; a test that stores nothing expects Stored{}, so
  // settings::Get gives empty strings for keys never saved.
  struct Stored {
    std::string storeId, entryId, path;
    bool operator==(const Stored&) const = default;
  };
  static Stored StoredFolder() {
    return {settings::Get(settings::LastFolderStoreid), settings::Get(settings::LastFolderEntryid),
            settings::Get(settings::LastFolderName)};
  }
  // The path is passed in, because the folder's own path is not read here.
  static Stored IdentityOf(const std::shared_ptr<outlook::Folder>& folder, std::string path) {
    return {folder->StoreID(), folder->EntryID(), std::move(path)};
  }

  // Null until Start has run once.
  std::shared_ptr<outlook::Folder> templateFolderAfterStart;
};

// Listed in the order the new folder holds them.
const std::vector<std::string> kSampleSubjects = {"Follow Up to Phone Call (Sample)",
                                                  "Quote (Sample)", "Request for Quote (Sample)"};
// The path expected in settings for the default folder: the mailbox's display name, then the
// settings folder, then the templates folder.
const char kDefaultPath[] = "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet";

TEST_F(DefaultTemplatesFolderTest, FirstStartMakesTheDefaultFolderWithTheSamplesAndStoresIt) {
  Start();

  const auto templates = DefaultFolder();
  ASSERT_NE(templates, nullptr);
  // The new folder must be made to hold mail items.
  EXPECT_EQ(templates->DefaultItemType(), outlook::olMailItem);
  EXPECT_EQ(templateFolderAfterStart, templates);
  EXPECT_EQ(StoredFolder(), IdentityOf(templates, kDefaultPath));

  const std::vector<std::string> bodies = {
      "Dear [FirstName]\r\n\r\n"
      "I am writing with regard to our phone conversation on [Date].\r\n\r\n"
      "Should you require further information with regard to any of the ideas discussed, please "
      "contact me at your convenience.\r\n\r\n"
      "[Enter your company name and details in TEMPLATE]",
      "Dear [FirstName]\r\n\r\n"
      "Project: [Enter Project Name Here]\r\n\r\n"
      "Thank you for this opportunity to be of service to your organization. Further to our "
      "meeting, please find following our quotation for the above project.\r\n\r\n"
      "The full cost of the project shall be [Cost]. The estimated time frame to complete the "
      "project is [Timeframe].\r\n\r\n"
      "Further details of the project are as follows.\r\n\r\n"
      "[Enter Details Here]\r\n\r\n"
      "We look forward to working with you in the near future.\r\n\r\n"
      "[Enter your company name and details in TEMPLATE]",
      "Dear [FirstName]\r\n\r\n"
      "Could you please supply a quotation for the following items.\r\n\r\n"
      "[List items here]\r\n\r\n"
      "Your urgent attention to the above will be greatly appreciated.\r\n\r\n"
      "Yours faithfully\r\n\r\n"
      "[Enter your company name and details in TEMPLATE]",
  };
  // The ASSERT on the subjects below guarantees three items, so bodies[i] stays in range in the
  // loop.
  const auto& samples = templates->Contents();
  ASSERT_EQ(Subjects(templates), kSampleSubjects);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i]->Class(), outlook::olMail) << i;
    // A non-empty entry id shows that each sample was saved, not only created.
    EXPECT_FALSE(samples[i]->EntryID().empty()) << i;
    EXPECT_EQ(samples[i]->Body(), bodies[i]) << i;
  }
  // Saved first into the drafts, then moved: nothing stays behind.
  EXPECT_TRUE(std::dynamic_pointer_cast<outlook::memory::Folder>(
                  mailbox->DefaultFolder(outlook::olFolderDrafts))
                  ->Contents()
                  .empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(DefaultTemplatesFolderTest, SecondStartFindsTheFolderAndWritesNothing) {
  Start();
  // Saved so the second start can be shown to leave the settings untouched.
  const Stored afterFirst = StoredFolder();
  // Were the default folder looked for again, this would fail and show its message.
  outlook.Mailbox()->Faults().Inject("GetDefaultFolder", 440);

  Start();

  EXPECT_EQ(StoredFolder(), afterFirst);
  EXPECT_EQ(templateFolderAfterStart, DefaultFolder());
  EXPECT_EQ(Subjects(DefaultFolder()), kSampleSubjects);
  // One subfolder means the second start made no duplicate templates folder.
  EXPECT_EQ(SubFolder(Root(), "Corbell Settings")->SubFolders().size(), 1u);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// A stored folder that still opens wins: the settings folder is never made.
TEST_F(DefaultTemplatesFolderTest, StoredFolderThatOpensIsKept) {
  const auto mine = outlook.AddFolder(Inbox(), "My Templates");
  StoreAsPrivateFolder(mine, "\\Mailbox - Jane Smith\\Inbox\\My Templates");

  Start();

  EXPECT_EQ(templateFolderAfterStart, mine);
  EXPECT_EQ(StoredFolder(), IdentityOf(mine, "\\Mailbox - Jane Smith\\Inbox\\My Templates"));
  EXPECT_EQ(SubFolder(Root(), "Corbell Settings"), nullptr);
}

// What happened to the stored folder since its ids were stored, and whether the default
// folder is already there.
struct StoredFolderChange {
  // Used as the readable case name and as the generated test name's suffix.
  const char* name;
  // Applied after the ids are stored, so the settings describe the folder as it was before the
  // change.
  void (*change)(outlook::memory::Builder& outlook, outlook::memory::Folder& stored);
  // When true, an empty default folder is made beforehand, so its reuse shows as missing samples.
  bool defaultFolderExists;
};
// Makes gtest print the case name instead of raw bytes when a parameterised test fails.
void PrintTo(const StoredFolderChange& change, std::ostream* out) {
  *out << change.name;
}

class StoredFolderChangeTest : public DefaultTemplatesFolderTest,
                               public ::testing::WithParamInterface<StoredFolderChange> {};

TEST_P(StoredFolderChangeTest, DefaultFolderTakesItsPlace) {
  std::shared_ptr<outlook::memory::Folder> existingDefault;
  if (GetParam().defaultFolderExists) {
    // Created empty on purpose: a folder that gets samples must be a new one.
    existingDefault = outlook.AddFolder(outlook.AddFolder(Root(), "Corbell Settings"), "Scribbet");
  }
  const auto stored = outlook.AddFolder(Inbox(), "Templates");
  StoreAsPrivateFolder(stored, "\\Mailbox - Jane Smith\\Inbox\\Templates");
  GetParam().change(outlook, *stored);

  Start();

  const auto templates = DefaultFolder();
  ASSERT_NE(templates, nullptr);
  EXPECT_EQ(templateFolderAfterStart, templates);
  EXPECT_EQ(StoredFolder(), IdentityOf(templates, kDefaultPath));
  // An existing default folder is taken as it is; a new one gets the samples.
  if (existingDefault) {
    EXPECT_EQ(templates, existingDefault);
    EXPECT_TRUE(templates->Contents().empty());
  } else {
    EXPECT_EQ(Subjects(templates), kSampleSubjects);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

INSTANTIATE_TEST_SUITE_P(
    StoredFolder, StoredFolderChangeTest,
    ::testing::Values(
        StoredFolderChange{"Renamed",
                           [](outlook::memory::Builder&, outlook::memory::Folder& stored) {
                             // The ids still name the folder, yet the test expects the default
                             // folder to replace it.
                             stored.SetName("Old Templates");
                           },
                           false},
        StoredFolderChange{"RenamedWithDefaultFolderThere",
                           [](outlook::memory::Builder&, outlook::memory::Folder& stored) {
                             // Differs from the stored name only by letter case, and the test
                             // still expects the default folder.
                             stored.SetName("templates");
                           },
                           true},
        StoredFolderChange{"Moved",
                           [](outlook::memory::Builder& outlook, outlook::memory::Folder& stored) {
                             // Moved into a new sibling folder, so its path no longer matches the
                             // stored one.
                             stored.MoveTo(outlook.AddFolder(stored.ParentFolder(), "Archive"));
                           },
                           true},
        StoredFolderChange{
            "Deleted",
            [](outlook::memory::Builder&, outlook::memory::Folder& stored) { stored.Delete(); },
            false},
        StoredFolderChange{"DeletedForGood",
                           [](outlook::memory::Builder&, outlook::memory::Folder& stored) {
                             // Delete is called twice here, so this case differs from the single
                             // Delete above.
                             stored.Delete();
                             stored.Delete();
                           },
                           false}),
    [](const ::testing::TestParamInfo<StoredFolderChange>& instance) {
      // gtest needs the name to hold only letters, digits and underscores, which each case name
      // meets.
      return instance.param.name;
    });

// A settings folder that already holds another subfolder gets only the templates folder added.
TEST_F(DefaultTemplatesFolderTest, SettingsFolderWithoutTheTemplatesFolderGetsOnlyThatOne) {
  const auto settingsFolder = outlook.AddFolder(Root(), "Corbell Settings");
  outlook.AddFolder(settingsFolder, "Shared");

  Start();

  ASSERT_EQ(settingsFolder->SubFolders().size(), 2u);
  // Index 1 because the new folder comes after the existing one.
  const auto templates = settingsFolder->SubFolders()[1];
  EXPECT_EQ(templates->Name(), "Scribbet");
  EXPECT_EQ(Subjects(templates), kSampleSubjects);
  EXPECT_EQ(StoredFolder(), IdentityOf(templates, kDefaultPath));
  // The same settings folder object, so no second settings folder was made.
  EXPECT_EQ(SubFolder(Root(), "Corbell Settings"), settingsFolder);
}

TEST_F(DefaultTemplatesFolderTest, FailureOnAFirstStartIsReportedAndTheNextStartStoresTheFolder) {
  // Creating the mail object fails, so the samples cannot be saved at the first start.
  redemption->InjectCreationFault(redemption::kSafeMailItem, 429, "Redemption is missing");

  Start();

  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{
                                    "[0] Scribbet: Error 429: Redemption is missing"});
  ASSERT_NE(DefaultFolder(), nullptr);
  EXPECT_TRUE(DefaultFolder()->Contents().empty());
  // Nothing is stored when the first start fails, so the next start looks again.
  EXPECT_EQ(StoredFolder(), Stored{});

  redemption->ClearCreationFaults();
  Start();

  EXPECT_EQ(StoredFolder(), IdentityOf(DefaultFolder(), kDefaultPath));
  // The folder found at the second start is stored but gets no samples, since it was not made at
  // that start.
  EXPECT_TRUE(DefaultFolder()->Contents().empty());
  // Still the single message from the first start: the second start reports nothing.
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
}

TEST_F(DefaultTemplatesFolderTest, FolderThatCannotBeMadeIsReported) {
  // Making any folder under the root fails, so even the settings folder is never created.
  Root()->Faults().Inject("Folders.Add", 440, "Cannot create the folder.");

  Start();

  EXPECT_EQ(
      Recorded("msgbox"),
      std::vector<std::string>{"[0] Scribbet: Error 440: Cannot create the folder."});
  EXPECT_EQ(SubFolder(Root(), "Corbell Settings"), nullptr);
  EXPECT_EQ(StoredFolder(), Stored{});
}

// Unlike a first start, the same creation fault under an existing settings folder shows no message
// and the empty folder is still stored.
TEST_F(DefaultTemplatesFolderTest, UnderAnExistingSettingsFolderFailuresArePassedOver) {
  outlook.AddFolder(Root(), "Corbell Settings");
  redemption->InjectCreationFault(redemption::kSafeMailItem, 429, "Redemption is missing");

  Start();

  ASSERT_NE(DefaultFolder(), nullptr);
  EXPECT_TRUE(DefaultFolder()->Contents().empty());
  EXPECT_EQ(StoredFolder(), IdentityOf(DefaultFolder(), kDefaultPath));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(DefaultTemplatesFolderTest, NoTemplatesFolderUnderAnExistingSettingsFolderStoresNothing) {
  // Not the name looked for (letter case counts), yet Outlook refuses a second folder of it.
  outlook.AddFolder(outlook.AddFolder(Root(), "Corbell Settings"), "scribbet");
  // Ids and path of a folder that no longer exists; they must survive untouched.
  const Stored before{"store", "entry", "\\Mailbox - Jane Smith\\Gone"};
  settings::Save(settings::LastFolderStoreid, before.storeId);
  settings::Save(settings::LastFolderEntryid, before.entryId);
  settings::Save(settings::LastFolderName, before.path);

  Start();

  EXPECT_EQ(DefaultFolder(), nullptr);
  EXPECT_EQ(StoredFolder(), before);
  EXPECT_TRUE(Recorded("msgbox").empty());
  // Empty drafts show that no sample mail was even begun.
  EXPECT_TRUE(std::dynamic_pointer_cast<outlook::memory::Folder>(
                  mailbox->DefaultFolder(outlook::olFolderDrafts))
                  ->Contents()
                  .empty());
}

}  // namespace
