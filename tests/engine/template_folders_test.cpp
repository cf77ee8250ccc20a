/*
 * Checks the template folder helpers against an in-memory mailbox. The private templates folder is
 * opened from its stored ids only when its stored path text still matches exactly. Both folders
 * are verified whenever the lists are rebuilt, and changed path texts are adopted. A mail's
 * subject is read through Redemption, and a save window's private/shared option buttons are
 * preset. The fixture builds a private templates folder two levels below the root, a shared folder
 * under another top folder, and the inbox. StorePrivateFolder and StoreSharedFolder write those
 * folders' ids and path texts to the settings. Message boxes are recorded as "[style] title:
 * text", so tests can require silence or an exact warning.
 */
#include "engine/template_folders.h"

#include <functional>
#include <ostream>
#include <string>

#include "addin_fixture.h"
#include "engine/quillset_state.h"
#include "platform/forms/forms.h"
#include "platform/outlook/errors.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "shell/settings_catalogue.h"

namespace {

// Path texts as the helpers build them: a backslash before each folder name, starting at the
// store's root. The stored and built texts must match exactly.
constexpr char kTemplatesPath[] = "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet";
constexpr char kSharedPath[] = "\\Mailbox - Jane Smith\\Team\\Shared Templates";

// A mailbox with the default private templates folder and a team's shared templates folder.
class TemplateFoldersTest : public addin_test::AddinTest {
 protected:
  // The folders are rebuilt for each test, and tests rename, move or delete them to change where
  // the stored ids lead.
  TemplateFoldersTest() {
    settingsFolder = outlook.AddFolder(mailbox->RootFolder(), "Corbell Settings");
    templates = outlook.AddFolder(settingsFolder, "Scribbet");
    shared =
        outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Team"), "Shared Templates");
    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  }

  // The default stores the true path. A ChangedFolderTest passes the text returned by its change,
  // which then no longer matches the folder.
  void StorePrivateFolder(const std::string& path = kTemplatesPath) {
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    settings::Save(settings::LastFolderStoreid, templates->StoreID());
    settings::Save(settings::LastFolderName, path);
  }
  // This also turns sharing on, because the shared folder is only looked for when sharing is on
  // and an entry id is stored.
  void StoreSharedFolder(const std::string& path = kSharedPath) {
    settings::Save(settings::SharedTemplates, "True");
    settings::Save(settings::SharedFolderEntryid, shared->EntryID());
    settings::Save(settings::SharedFolderStoreid, shared->StoreID());
    settings::Save(settings::SharedTemplFldrPath, path);
  }
  // Reads the current folder from the shared state; null gives "(nothing)".
  static std::string TemplateFolderId() {
    const auto& folder = Quillset::Data().gTemplateFolder;
    return folder ? folder->EntryID() : "(nothing)";
  }

  std::shared_ptr<outlook::memory::Folder> settingsFolder;
  std::shared_ptr<outlook::memory::Folder> templates;
  std::shared_ptr<outlook::memory::Folder> shared;
  std::shared_ptr<outlook::memory::Folder> inbox;
};

// --- The start-up folder check and the save windows' folder check.

TEST_F(TemplateFoldersTest, OpensTheStoredPrivateFolderWhenItsPathTextStillMatches) {
  // The stored path equals the folder's current path, so the open succeeds, sets the current
  // folder and leaves a namespace in the shared state.
  StorePrivateFolder();
  EXPECT_TRUE(Quillset::OpenLastTemplateFolder());
  EXPECT_EQ(TemplateFolderId(), templates->EntryID());
  EXPECT_NE(Quillset::Data().gNameSpace, nullptr);

  // The save windows pass the ids and path of whichever folder the user chose.
  EXPECT_TRUE(Quillset::OpenTemplateFolder(shared->EntryID(), shared->StoreID(), kSharedPath));
  EXPECT_EQ(TemplateFolderId(), shared->EntryID());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The folders a change may move or rename.
struct MailboxFolders {
  std::shared_ptr<outlook::memory::Folder> root;
  std::shared_ptr<outlook::memory::Folder> settingsFolder;
  std::shared_ptr<outlook::memory::Folder> templates;
};

struct FolderChange {
  std::string name;
  // Changes the mailbox after the ids were stored; returns the path text that was stored.
  std::function<std::string(const MailboxFolders&)> apply;
};
// Prints a parameter by its name in test output.
void PrintTo(const FolderChange& change, std::ostream* out) {
  *out << change.name;
}

class ChangedFolderTest : public TemplateFoldersTest,
                          public ::testing::WithParamInterface<FolderChange> {};

TEST_P(ChangedFolderTest, RejectsAFolderWhosePathTextChangedAndForgetsTheFolderInUse) {
  // The change runs after the fixture built the folders, but the path it returns is what gets
  // stored. The ids still open the folder while the stored path text is out of date.
  StorePrivateFolder(GetParam().apply({mailbox->RootFolder(), settingsFolder, templates}));
  // The inbox is set as the current folder first, to show that a rejection clears the current
  // folder to null instead of leaving it.
  Quillset::Data().gTemplateFolder = inbox;

  EXPECT_FALSE(Quillset::OpenLastTemplateFolder());
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Renaming the folder or its parent, moving it to the root, or deleting it all change its path.
// The last case stores a path that differs in the case of one letter only and is still rejected,
// so the comparison is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFolderTest,
    ::testing::Values(FolderChange{"Renamed",
                                   [](const MailboxFolders& folders) {
                                     folders.templates->SetName("Templates");
                                     return std::string(kTemplatesPath);
                                   }},
                      FolderChange{"ParentRenamed",
                                   [](const MailboxFolders& folders) {
                                     folders.settingsFolder->SetName("Tessaly Settings");
                                     return std::string(kTemplatesPath);
                                   }},
                      FolderChange{"MovedElsewhere",
                                   [](const MailboxFolders& folders) {
                                     folders.templates->MoveTo(folders.root);
                                     return std::string(kTemplatesPath);
                                   }},
                      FolderChange{"DeletedIntoDeletedItems",
                                   [](const MailboxFolders& folders) {
                                     // A single delete moves the folder into Deleted Items, so it
                                     // still opens by id but under a different path.
                                     folders.templates->Delete();
                                     return std::string(kTemplatesPath);
                                   }},
                      FolderChange{"StoredPathDiffersInLetterCaseOnly",
                                   [](const MailboxFolders&) {
                                     return std::string(
                                         "\\Mailbox - Jane Smith\\Corbell settings\\Scribbet");
                                   }}),
    [](const ::testing::TestParamInfo<FolderChange>& instance) { return instance.param.name; });

// Ids that open nothing give false without a message and, unlike a path mismatch, keep the current
// folder.
TEST_F(TemplateFoldersTest, IdsThatOpenNothingGiveFalseSilentlyAndKeepTheFolderInUse) {
  const struct {
    std::string name;
    std::function<void()> arrange;
  } cases[] = {
      {"nothing stored (first start)", [] {}},
      {"unknown entry id",
       [&] {
         StorePrivateFolder();
         settings::Save(settings::LastFolderEntryid, "00000000DEADBEEF");
       }},
      {"store id of no store",
       [&] {
         StorePrivateFolder();
         settings::Save(settings::LastFolderStoreid, "0000FFFF");
       }},
      {"store out of reach",
       [&] {
         StorePrivateFolder();
         // This fault stays injected after its case, which is why the next case clears it first.
         mailbox->Faults().Inject("GetFolderFromID", outlook::kObjectNotFound);
       }},
      {"folder deleted for good",
       [&] {
         // Removes the previous case's fault, so the lookup itself works and only the deletion
         // makes it fail.
         mailbox->Faults().ClearAll();
         StorePrivateFolder();
         templates->Delete();
         // The second delete removes the folder from Deleted Items, so its id no longer opens
         // anything.
         templates->Delete();
       }},
  };
  // Cases run in order on one fixture, so the first case depends on running before any ids are
  // stored. Each later case stores the ids again before applying its change.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.arrange();
    Quillset::Data().gTemplateFolder = inbox;
    EXPECT_FALSE(Quillset::OpenLastTemplateFolder());
    EXPECT_EQ(TemplateFolderId(), inbox->EntryID());
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Failing to get the namespace is thrown to the caller as vb::Error, whether GetNamespace faults
// or there is no application object. No message is shown and false is not returned.
TEST_F(TemplateFoldersTest, ANamespaceThatCannotBeHadGoesToTheCaller) {
  StorePrivateFolder();
  outlook.App()->Faults().Inject("GetNamespace", vb::kAutomationError);
  EXPECT_THROW(Quillset::OpenLastTemplateFolder(), vb::Error);

  shell::Data().gOutlookApp = nullptr;
  EXPECT_THROW(Quillset::OpenLastTemplateFolder(), vb::Error);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- Checking both folders each time the template lists are rebuilt.

TEST_F(TemplateFoldersTest, VerifyFoldersAdoptsThePrivateFolderNewPathText) {
  StorePrivateFolder();
  // Passed by reference, as the step passes its folder arguments.
  std::shared_ptr<outlook::Folder> privateFolder = templates;
  std::shared_ptr<outlook::Folder> sharedFolder;

  templates->SetName("Templates");
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));
  EXPECT_EQ(settings::Get(settings::LastFolderName),
            "\\Mailbox - Jane Smith\\Corbell Settings\\Templates");

  // A change of letter case alone is a change too; once adopted, the start-up check passes.
  templates->SetName("TEMPLATES");
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));
  EXPECT_EQ(settings::Get(settings::LastFolderName),
            "\\Mailbox - Jane Smith\\Corbell Settings\\TEMPLATES");
  EXPECT_TRUE(Quillset::OpenLastTemplateFolder());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(TemplateFoldersTest, VerifyFoldersAdoptsTheSharedFolderNewPathTextWhenSharingIsOn) {
  StorePrivateFolder();
  StoreSharedFolder();
  std::shared_ptr<outlook::Folder> privateFolder;  // missing: not reported here
  std::shared_ptr<outlook::Folder> sharedFolder = shared;

  // The parent is renamed first and the shared folder is then moved under it. The expected stored
  // path is therefore the root, the renamed folder and the shared folder's name, while the private
  // path stays as stored.
  settingsFolder->SetName("Tessaly");
  shared->MoveTo(settingsFolder);
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath),
            "\\Mailbox - Jane Smith\\Tessaly\\Shared Templates");
  EXPECT_EQ(settings::Get(settings::LastFolderName), kTemplatesPath);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// With sharing on and an entry id stored, a null shared argument counts as not found. One
// exclamation-style warning is shown, the argument stays null and the call still returns true.
TEST_F(TemplateFoldersTest, VerifyFoldersWarnsOnceAboutAMissingSharedFolderAndKeepsItsPath) {
  StoreSharedFolder();
  std::shared_ptr<outlook::Folder> privateFolder = templates;
  std::shared_ptr<outlook::Folder> sharedFolder;

  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));

  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{
                "[48] Shared Templates Folder Not Found - Scribbet: "
                "Unable to locate your SHARED templates folder.\r\n"
                "\r\n"
                "The most likely reason for this are:\r\n"
                "1. You are currently not connected to your network or\r\n"
                "2. The shared templates folder has been deleted or moved\r\n"
                "\r\n"
                "Please go to Inbox > Tessaly menu > Scribbet > Settings and select your Shared "
                "templates folder."});
  EXPECT_EQ(sharedFolder, nullptr);
  // A network outage must not erase the folder the user chose.
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath), kSharedPath);
  EXPECT_EQ(settings::Get(settings::SharedFolderEntryid), shared->EntryID());
  EXPECT_EQ(settings::Get(settings::SharedFolderStoreid), shared->StoreID());
  EXPECT_EQ(settings::Get(settings::SharedTemplates), "True");

  // Back on the network: found again, nothing to say.
  sharedFolder = shared;
  // Once the folder is found again nothing more is shown, so the message count stays at one.
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath), kSharedPath);
}

// Neither way of not looking warns about the null shared argument: sharing off with ids stored, or
// sharing on with an empty entry id. The stored shared path is kept in both.
TEST_F(TemplateFoldersTest, VerifyFoldersLooksForNoSharedFolderUnlessSharingIsOnWithOneStored) {
  std::shared_ptr<outlook::Folder> privateFolder = templates;
  std::shared_ptr<outlook::Folder> sharedFolder;

  StoreSharedFolder();
  settings::Save(settings::SharedTemplates, "False");
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));

  settings::Save(settings::SharedTemplates, "True");
  settings::Save(settings::SharedFolderEntryid, "");
  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));

  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath), kSharedPath);
}

// When a folder's Name cannot be read its path cannot be built, so the stored path is kept rather
// than replaced.
TEST_F(TemplateFoldersTest, VerifyFoldersKeepsTheStoredPathsOfFoldersWhoseNamesCannotBeRead) {
  StorePrivateFolder();
  StoreSharedFolder();
  std::shared_ptr<outlook::Folder> privateFolder = templates;
  std::shared_ptr<outlook::Folder> sharedFolder = shared;
  templates->Faults().Inject("Name", outlook::kObjectNotFound);
  shared->Faults().Inject("Name", outlook::kObjectNotFound);

  EXPECT_TRUE(Quillset::VerifyFolders(privateFolder, sharedFolder));
  EXPECT_EQ(settings::Get(settings::LastFolderName), kTemplatesPath);
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath), kSharedPath);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- The subject box of the save-as-template window.

TEST_F(TemplateFoldersTest, LoadSubjectReadsThroughRedemptionAndGivesEmptyTextWhenItCannot) {
  const auto mail = outlook.AddMail(inbox, "Price list");
  EXPECT_EQ(Quillset::LoadSubject(mail), "Price list");

  mail->Faults().Inject("Subject", outlook::kObjectNotFound);
  EXPECT_EQ(Quillset::LoadSubject(mail), "");
  EXPECT_TRUE(Recorded("msgbox").empty());

  redemption->InjectCreationFault(redemption::kSafeMailItem, vb::kCannotCreateObject);
  EXPECT_EQ(Quillset::LoadSubject(mail), "");
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[16] Quillset.LoadSubject - Scribbet: Error 429: ActiveX "
                                     "component can't create object"});
}

// --- Presetting the save target of the two save windows.

class frmSaveTarget : public forms::Form {
 public:
  frmSaveTarget() {
    forms::Designing design(*this);
    SetCaption("Save Template");
  }
  forms::OptionButton optPrivate{*this, "optPrivate"};
  forms::OptionButton optShared{*this, "optShared"};
};

// The cases show the expected rule. With sharing off, or with no non-blank shared entry id,
// private is selected and the shared option is disabled. Otherwise an item whose parent is the
// shared or private folder selects that folder, overriding the default. Failing that, a stored
// default of "2" selects shared, and a missing default or any other number selects private.
TEST_F(TemplateFoldersTest, SetPrivateSharedOptionsPresetsTheSaveTarget) {
  const auto inInbox = outlook.AddMail(inbox, "Hello");
  const auto inPrivate = outlook.AddMail(templates, "Quote");
  const auto inShared = outlook.AddMail(shared, "Team quote");
  const std::string sharedId = shared->EntryID();

  const struct {
    std::string name;
    std::string sharing;
    std::string saveDefault;  // "": never stored
    std::string sharedEntryId;
    std::shared_ptr<outlook::memory::Item> item;
    bool privateSelected;
    bool sharedSelected;
    bool sharedEnabled;
  } cases[] = {
      {"sharing off", "False", "2", sharedId, inShared, true, false, false},
      {"default private", "True", "", sharedId, inInbox, true, false, true},
      {"default shared", "True", "2", sharedId, inInbox, false, true, true},
      {"any other number is private", "True", "3", sharedId, inInbox, true, false, true},
      {"item from the shared folder", "True", "1", sharedId, inShared, false, true, true},
      {"item from the private folder", "True", "2", sharedId, inPrivate, true, false, true},
      {"no shared folder stored", "True", "2", "", inInbox, true, false, false},
      {"blank shared folder id", "True", "2", "   ", inInbox, true, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    settings::Save(settings::SharedTemplates, each.sharing);
    if (each.saveDefault.empty()) {
      vb::PassOver([&] {
        machine->Settings().DeleteSetting("Ombrine", "0x951592256", "SaveTemplateDefault");
      });
    } else {
      settings::Save(settings::SaveTemplateDefault, each.saveDefault);
    }
    settings::Save(settings::SharedFolderEntryid, each.sharedEntryId);
    // The private entry id is stored on every pass, so an item in the templates folder can be
    // matched against it.
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    // A fresh form for each case, so no option value or enabled state carries over.
    frmSaveTarget form;
    Quillset::SetPrivateSharedOptions(form.optPrivate, form.optShared, each.item);
    EXPECT_EQ(form.optPrivate.Value(), each.privateSelected);
    EXPECT_EQ(form.optShared.Value(), each.sharedSelected);
    EXPECT_EQ(form.optShared.Enabled(), each.sharedEnabled);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// A failure shows one critical-style box titled with the procedure and ends the call at that
// point. In the first block the non-numeric default "shared" raises Type mismatch before anything
// is set. In the second block the faulted Parent comes after the default was applied but before
// shared could be disabled for the empty entry id.
TEST_F(TemplateFoldersTest, SetPrivateSharedOptionsReportsAFailureAndStopsThere) {
  settings::Save(settings::SharedTemplates, "True");
  settings::Save(settings::SharedFolderEntryid, "");
  const auto mail = outlook.AddMail(inbox, "Hello");

  {
    settings::Save(settings::SaveTemplateDefault, "shared");
    frmSaveTarget form;
    Quillset::SetPrivateSharedOptions(form.optPrivate, form.optShared, mail);
    EXPECT_FALSE(form.optPrivate.Value());
    EXPECT_FALSE(form.optShared.Value());
    EXPECT_TRUE(form.optShared.Enabled()) << "the steps after the failing one are not done";
  }
  {
    settings::Save(settings::SaveTemplateDefault, "2");
    mail->Faults().Inject("Parent", outlook::kObjectNotFound);
    frmSaveTarget form;
    Quillset::SetPrivateSharedOptions(form.optPrivate, form.optShared, mail);
    EXPECT_TRUE(form.optShared.Value()) << "the default was applied before the failure";
    EXPECT_TRUE(form.optShared.Enabled());
  }
  const std::string title = "[16] Quillset.SetPrivateSharedOptions - Scribbet: ";
  ASSERT_EQ(Recorded("msgbox").size(), 2u);
  EXPECT_EQ(Recorded("msgbox")[0], title + "Error 13: Type mismatch");
  // rfind at position 0 checks that the message begins with the title and error number; the error
  // text that follows is not checked.
  EXPECT_EQ(Recorded("msgbox")[1].rfind(title + "Error -2147221233: ", 0), 0u);
}

}  // namespace
