/*
 * Runs LoadTemplateFolders against an in-memory mailbox and checks what it leaves behind: the two
 * folder arguments, the current template folder, the rebuilt private and shared template lists,
 * the category cache files, the progress window's recorded steps and any message boxes. The
 * fixture stores both folders' entry and store ids in the settings and seeds three mails with
 * category texts, so each expected cache follows from those texts. The scope argument picks what
 * is rebuilt: 0 rebuilds both sides, 1 only the private side, 2 only the shared side.
 * Parameterised cases cover private folders that cannot be opened. One case runs the step from a
 * form's click handler after the RDO session is dropped.
 */
#include "engine/template_folder_step.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/category_cache_files.h"
#include "engine/quillset_state.h"
#include "engine/storage_folders.h"
#include "engine/template_folders.h"
#include "engine/template_lists.h"
#include "engine/template_scan_fixture.h"
#include "platform/forms/command_button.h"
#include "platform/vb/error.h"
#include "shell/settings_catalogue.h"

namespace {

using Quillset::Data;
using Texts = std::vector<std::string>;

// A save window's reload: the folder step runs from inside its handler, as the save windows
// run it when their category cache cannot be read.
class frmSaveTemplate : public forms::Form {
 public:
  // The handler passes scope 1 and the two members, which no test sets, so the reload starts with
  // no folders in hand.
  frmSaveTemplate() : forms::Form("frmSaveTemplate") {
    forms::Designing design(*this);
    cmdReload.OnClick = [this] { Quillset::LoadTemplateFolders(1, privateFolder, sharedFolder); };
  }
  forms::CommandButton cmdReload{*this, "cmdReload"};
  std::shared_ptr<outlook::Folder> privateFolder;
  std::shared_ptr<outlook::Folder> sharedFolder;
};

// Both template folders stored in the settings, with templates and categories in each.
class TemplateFolderStepTest : public template_scan_test::TemplateScanTest {
 protected:
  // The category texts mix separators, spacing and letter case. "Sales, Quotes" and
  // "sales,Support" are expected to cache as Sales, Quotes, Support, so a repeated category is
  // matched regardless of case and its first spelling is kept.
  TemplateFolderStepTest() {
    settings::Save(settings::LastFolderEntryid, privateFolder->EntryID());
    settings::Save(settings::LastFolderStoreid, privateFolder->StoreID());
    settings::Save(settings::SharedFolderEntryid, sharedFolder->EntryID());
    settings::Save(settings::SharedFolderStoreid, sharedFolder->StoreID());
    AddTemplate(privateFolder, "Quote", "Sales, Quotes");
    AddTemplate(privateFolder, "Offer", "sales,Support");
    AddTemplate(sharedFolder, "Team news", "Team");
  }

  std::shared_ptr<outlook::Item> AddTemplate(const std::shared_ptr<outlook::memory::Folder>& folder,
                                             const std::string& subject,
                                             const std::string& categories) {
    auto item = outlook.AddMail(folder, subject);
    item->SetCategories(categories);
    item->Save();
    return item;
  }
  static std::string Cache(std::string_view fileName) {
    return Quillset::CategoryCachePath(fileName);
  }
  // A file that cannot be loaded gives the single marker "(no cache)", so an expected text list
  // can also say that the cache was never written.
  static Texts Cached(std::string_view fileName) {
    std::shared_ptr<ado::Recordset> list;
    if (!basGlobals::LoadRSFromFile(list, Cache(fileName))) return {"(no cache)"};
    return Categories(list);
  }
  // A null folder compares as "(nothing)", so a failed assertion prints a readable value instead
  // of dereferencing null.
  static std::string Id(const std::shared_ptr<outlook::Folder>& folder) {
    return folder ? folder->EntryID() : "(nothing)";
  }

  // Both are passed by reference to the step, which may fill, keep or clear them. They start null,
  // so each test sees only what the step set.
  std::shared_ptr<outlook::Folder> privateArgument;
  std::shared_ptr<outlook::Folder> sharedArgument;
};

// The union of both private templates' categories, without repeats, in first-seen order.
const Texts kPrivateCategories = {"Sales", "Quotes", "Support"};

TEST_F(TemplateFolderStepTest, RescansBothFoldersBehindTheProgressWindowAndWritesBothCaches) {
  // No storage folders exist yet, so writing the caches must also create them; this is checked
  // near the end.
  ASSERT_FALSE(basGlobals::StorageFoldersExist());
  Quillset::LoadTemplateFolders(0, privateArgument, sharedArgument);

  EXPECT_EQ(Id(privateArgument), privateFolder->EntryID());
  EXPECT_EQ(Id(sharedArgument), sharedFolder->EntryID());
  // Opening the private folder also makes it the current template folder in the shared state.
  EXPECT_EQ(Id(Quillset::Data().gTemplateFolder), privateFolder->EntryID());
  // The folders' path texts are verified and stored on the way.
  EXPECT_EQ(settings::Get(settings::LastFolderName), "\\Mailbox - Jane Smith\\Templates");
  // The progress window is shown modal, then hidden, then unloaded, and no window is left open
  // afterwards.
  EXPECT_EQ(Recorded("window"), (Texts{"shown modal Loading E-mails", "hidden Loading E-mails",
                                         "unloaded Loading E-mails"}));
  EXPECT_EQ(Subjects(Data().rsPrivateTemplates), (Texts{"Quote", "Offer"}));
  EXPECT_EQ(Subjects(Data().rsSharedTemplates), Texts{"Team news"});

  EXPECT_TRUE(basGlobals::StorageFoldersExist());
  EXPECT_EQ(Cached(Quillset::kPrivateCategoriesFile), kPrivateCategories);
  EXPECT_EQ(Cached(Quillset::kSharedCategoriesFile), Texts{"Team"});
  EXPECT_TRUE(desktop->Windows().empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(TemplateFolderStepTest, TheScopeChoosesWhichListIsRebuiltAndCached) {
  struct Case {
    int scope;
    Texts privateSubjects;
    Texts sharedSubjects;
    Texts privateCache;
    Texts sharedCache;
  };
  // Scope 1 rebuilds and caches only the private side, and scope 2 only the shared side. The list
  // that is not rebuilt is expected as "(nothing)", and its cache file stays absent.
  const Case cases[] = {
      {1, {"Quote", "Offer"}, {"(nothing)"}, kPrivateCategories, {"(no cache)"}},
      {2, {"(nothing)"}, {"Team news"}, {"(no cache)"}, {"Team"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scope " + std::to_string(c.scope));
    // Each case starts from cleared state, existing storage folders and no cache files, so files
    // written by one case cannot satisfy the next.
    Data() = {};
    basGlobals::qolmCreateStorageFolders();
    for (const auto name : {Quillset::kPrivateCategoriesFile, Quillset::kSharedCategoriesFile}) {
      if (machine->Files().FileExists(Cache(name))) machine->Files().Kill(Cache(name));
    }
    Quillset::LoadTemplateFolders(c.scope, privateArgument, sharedArgument);
    EXPECT_EQ(Subjects(Data().rsPrivateTemplates), c.privateSubjects);
    EXPECT_EQ(Subjects(Data().rsSharedTemplates), c.sharedSubjects);
    EXPECT_EQ(Cached(Quillset::kPrivateCategoriesFile), c.privateCache);
    EXPECT_EQ(Cached(Quillset::kSharedCategoriesFile), c.sharedCache);
  }
}

// Forward declaration needed because the parameter struct holds a function pointer that takes the
// test class.
class UnopenablePrivateFolderTest;
struct UnopenableFolder {
  std::string name;
  void (*apply)(UnopenablePrivateFolderTest& test);
};
// Lets the test framework print a parameter by its name instead of its raw bytes.
void PrintTo(const UnopenableFolder& folder, std::ostream* out) {
  *out << folder.name;
}

class UnopenablePrivateFolderTest : public TemplateFolderStepTest,
                                    public ::testing::WithParamInterface<UnopenableFolder> {
 public:
  // Each cause makes the stored private folder unopenable in its own way: an empty entry id, an id
  // that matches no folder, or a permission fault on GetFolderFromID.
  static void NoIdsStored(UnopenablePrivateFolderTest&) {
    settings::Save(settings::LastFolderEntryid, "");
  }
  static void UnknownIds(UnopenablePrivateFolderTest&) {
    settings::Save(settings::LastFolderEntryid, "00000000DEADBEEF");
  }
  static void NoPermission(UnopenablePrivateFolderTest& test) {
    test.outlook.Mailbox()->Faults().Inject("GetFolderFromID", vb::kPermissionDenied);
  }
};

// With the private folder unopenable, the step is expected to do nothing at all, even though
// shared ids are stored. The arguments keep their values, no window or message appears, the
// private cache keeps its bytes and no shared cache is written.
TEST_P(UnopenablePrivateFolderTest, NothingHappensAtAll) {
  basGlobals::qolmCreateStorageFolders();
  // An earlier cache holding an empty category list, saved so that its bytes can be compared after
  // the step.
  basGlobals::SaveRSToFile(Quillset::NewCategoryList(), Cache(Quillset::kPrivateCategoriesFile));
  const std::string cache = machine->Files().ReadAllBytes(Cache(Quillset::kPrivateCategoriesFile));
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  privateArgument = inbox;
  // The cause is applied after the arguments are set, so a later change to them can only come from
  // the step.
  GetParam().apply(*this);

  Quillset::LoadTemplateFolders(0, privateArgument, sharedArgument);

  EXPECT_EQ(privateArgument, inbox);
  EXPECT_EQ(sharedArgument, nullptr);
  EXPECT_TRUE(Recorded("window").empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_EQ(machine->Files().ReadAllBytes(Cache(Quillset::kPrivateCategoriesFile)), cache);
  EXPECT_FALSE(machine->Files().FileExists(Cache(Quillset::kSharedCategoriesFile)));
}

// Each cause's name becomes the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Causes, UnopenablePrivateFolderTest,
    ::testing::Values(UnopenableFolder{"NoIdsStored", &UnopenablePrivateFolderTest::NoIdsStored},
                      UnopenableFolder{"UnknownIds", &UnopenablePrivateFolderTest::UnknownIds},
                      UnopenableFolder{"NoPermission", &UnopenablePrivateFolderTest::NoPermission}),
    [](const auto& instance) { return instance.param.name; });

// With sharing turned off, the shared argument and the shared list are left untouched and no
// shared cache appears. The private side is still loaded and cached.
TEST_F(TemplateFolderStepTest, WithSharingOffTheSharedFolderAndItsCacheAreLeftAlone) {
  settings::Save(settings::SharedTemplates, "False");
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  sharedArgument = inbox;
  // A shared category list exists in memory, so the test shows that the step does not write it to
  // a file when sharing is off.
  Data().rsSharedCategories = Quillset::NewCategoryList();

  Quillset::LoadTemplateFolders(0, privateArgument, sharedArgument);

  EXPECT_EQ(sharedArgument, inbox);
  EXPECT_EQ(Data().rsSharedTemplates, nullptr);
  EXPECT_EQ(Cached(Quillset::kPrivateCategoriesFile), kPrivateCategories);
  EXPECT_EQ(Cached(Quillset::kSharedCategoriesFile), Texts{"(no cache)"});
}

TEST_F(TemplateFolderStepTest, ASharedFolderThatCannotBeOpenedIsWarnedAboutAndThePrivateOneLoads) {
  // Ids of a folder that is gone for good, or of a store that is not there just now.
  settings::Save(settings::SharedFolderEntryid, "00000000DEADBEEF");
  // A folder passed in does not settle the matter. The step is expected to look the shared folder
  // up from the stored ids, clear the argument when that fails, and show one warning in the
  // exclamation style, 48.
  sharedArgument = privateFolder;

  Quillset::LoadTemplateFolders(0, privateArgument, sharedArgument);

  EXPECT_EQ(sharedArgument, nullptr);
  const Texts messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("[48] Shared Templates Folder Not Found - Scribbet: "));
  EXPECT_EQ(Cached(Quillset::kPrivateCategoriesFile), kPrivateCategories);
  EXPECT_EQ(Cached(Quillset::kSharedCategoriesFile), Texts{"(no cache)"});
}

// The first scope-1 run writes the cache. After every private template is deleted, the second run
// builds an empty list, yet the cache still holds the earlier categories.
TEST_F(TemplateFolderStepTest, AnEmptiedPrivateFolderKeepsItsEarlierCategoriesInTheCache) {
  Quillset::LoadTemplateFolders(1, privateArgument, sharedArgument);
  // Always deletes item 1, because the collection is 1-based and shrinks with each delete while
  // Count is read again.
  for (auto items = privateFolder->Items(); items->Count() > 0;) items->Item(1)->Delete();

  Quillset::LoadTemplateFolders(1, privateArgument, sharedArgument);

  EXPECT_EQ(Data().rsPrivateTemplates->RecordCount(), 0);
  EXPECT_EQ(Cached(Quillset::kPrivateCategoriesFile), kPrivateCategories);
}

TEST_F(TemplateFolderStepTest, AFailingScanWritesNoCacheAndLeavesNoWindow) {
  // With the shared ids stored the later steps are passed over one by one, without them a
  // failure ends the step: either way the half-built lists of a failed scan are not written.
  for (const bool sharedIdsStored : {true, false}) {
    SCOPED_TRACE(sharedIdsStored ? "shared ids stored" : "no shared ids");
    if (!sharedIdsStored) settings::Save(settings::SharedFolderEntryid, "");
    Data() = {};
    // A fresh RDO session lets this first run succeed and write a good private cache to compare
    // against.
    basPickFolder::InitializeRDOSession();
    Quillset::LoadTemplateFolders(0, privateArgument, sharedArgument);
    const std::string good = machine->Files().ReadAllBytes(Cache(Quillset::kPrivateCategoriesFile));

    // Clearing the session is what makes the reload's scan fail.
    shell::Data().objRDOSession = nullptr;
    frmSaveTemplate window;
    window.Show();
    // The step runs inside the click handler. Afterwards only the save window is open, so the
    // progress window was removed, and no error was recorded.
    window.cmdReload.UserClick();

    EXPECT_EQ(machine->Files().ReadAllBytes(Cache(Quillset::kPrivateCategoriesFile)), good);
    EXPECT_EQ(desktop->Windows(), std::vector<forms::TopLevelWindow*>{&window});
    EXPECT_TRUE(Recorded("error").empty());
    // Unloaded so that the next pass starts with no windows open.
    window.Unload();
  }
}

}  // namespace
