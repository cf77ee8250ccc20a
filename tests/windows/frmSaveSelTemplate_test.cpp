// The save-selection window driven as a person does through its modal show: the template filed
// with the selection, the duplicate question, a folder that cannot be found or refuses the
// move, Blank Template and Cancel, and what is left behind in each case.
#include "windows/frmSaveSelTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "engine/category_cache_files.h"
#include "engine/quillset_state.h"
#include "platform/forms/constants.h"
#include "platform/forms/default_instances.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/file_system.h"
#include "shell/basOutlook.h"
#include "template_window_fixture.h"

namespace {

using FolderPtr = std::shared_ptr<outlook::memory::Folder>;
using Texts = std::vector<std::string>;

// Expected message-box texts, compared whole against Boxes(), so a change of wording in the window
// must be made here too.
const std::string kNotSaved =
    "[64] Template not saved - Scribbet: This template could not be saved to 'Templates' "
    "folder.\r\n\r\nThe most likely reason for this is that you do not have permission to save to "
    "the selected folder.\r\n\r\nPlease select another folder to save to from the settings "
    "screen.";
const std::string kNotFound =
    "[64] Scribbet: The folder in which Scribbet templates were stored can not be found.\r\n\r\nGo "
    "to Inbox - Tessaly menu - Scribbet - Click Settings... to choose a location for the "
    "templates.";
const std::string kEmptySubject = "[64] Empty Subject - Scribbet: Please enter the subject.";

// Settings name the private and shared folders by path, so the window finds its folders from
// settings. gTemplateFolder points at a separate folder so the tests can check the window never
// changes it. The source mail is open with part of its body selected.
class SaveSelTemplateTest : public template_window_test::TemplateWindowTest {
 protected:
  SaveSelTemplateTest() {
    settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(privateFolder));
    settings::Save(settings::SharedTemplFldrPath, basOutlook::GetFolderPath(sharedFolder));
    source = outlook.AddMail(Drafts(), "Quote for Acme", "Dear Sam, the price is 10 pounds.");
    source->Display();
    SelectInSource(10, 21);  // "the price is 10 pound"
    // The add-in-wide templates folder as the template window last left it.
    Quillset::Data().gTemplateFolder = somewhereElse = outlook.AddFolder(Inbox(), "Elsewhere");
  }
  // Tests where the window is still loaded at the end are unloaded here, so no form outlives the
  // test.
  ~SaveSelTemplateTest() override {
    if (saveWindow && saveWindow->IsLoaded()) saveWindow->Unload();
  }
  void TearDown() override { EXPECT_TRUE(Recorded("error").empty()); }

  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }
  FolderPtr Drafts() const { return mailbox->DefaultFolder(outlook::olFolderDrafts); }
  FolderPtr DeletedItems() const { return mailbox->DefaultFolder(outlook::olFolderDeletedItems); }

  // Uses the active item window. That is the source mail's until another item window opens, as
  // Blank Template does.
  void SelectInSource(int start, int length) {
    const auto itemWindow =
        std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
    itemWindow->Editor().Select(start, length);
  }

  // Shows the window modally; the person's acts follow in turn (a window shown again after a
  // refused save takes the next ones).
  void Run(std::vector<std::function<void(frmSaveSelTemplate&)>> acts) {
    // A fresh window is fetched for each Run.
    saveWindow = SaveSelTemplateWindow();
    for (auto& act : acts) {
      driver.Then([act](forms::Form& form) { act(dynamic_cast<frmSaveSelTemplate&>(form)); });
    }
    saveWindow->Show(forms::vbModal);
  }
  // Sets the fields directly without pressing OK, so a test can change more before submitting.
  static void Fill(frmSaveSelTemplate& dialog, const std::string& subject,
                   const std::string& categories = {}) {
    dialog.txtSubject.SetText(subject);
    dialog.cmbCategories.SetText(categories);
  }
  static void PressOK(frmSaveSelTemplate& dialog) { dialog.cmdOK.UserClick(); }
  static void PressCancel(frmSaveSelTemplate& dialog) { dialog.cmdCancel.UserClick(); }

  // Items are numbered from 1, as in the object model.
  static Texts SubjectsIn(const FolderPtr& folder) {
    Texts subjects;
    const auto items = folder->Items();
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      subjects.push_back(items->Item(index)->Subject());
    }
    return subjects;
  }
  // Checks only whether the category cache file for the scope exists on disk.
  bool CacheExists(bool privateScope) const {
    return win::CurrentMachine().Files().FileExists(Quillset::CategoryCachePath(
        privateScope ? Quillset::kPrivateCategoriesFile : Quillset::kSharedCategoriesFile));
  }
  // Returns "(no cache)" when the file cannot be loaded, so a missing cache and an empty one
  // compare differently.
  Texts CachedCategories(bool privateScope) const {
    std::shared_ptr<ado::Recordset> cached;
    if (!basGlobals::LoadRSFromFile(
            cached, Quillset::CategoryCachePath(privateScope ? Quillset::kPrivateCategoriesFile
                                                             : Quillset::kSharedCategoriesFile))) {
      return {"(no cache)"};
    }
    return Categories(cached);
  }
  // The windows open over items, the source mail's first.
  vb::Long OpenItemWindows() const { return outlook.App()->Inspectors()->Count(); }

  std::shared_ptr<outlook::memory::Item> source;
  FolderPtr somewhereElse;
  std::shared_ptr<frmSaveSelTemplate> saveWindow;
};

TEST_F(SaveSelTemplateTest, OKFilesTheSelectionAsAPlainTemplateInThePrivateFolder) {
  Run({[](frmSaveSelTemplate& dialog) {
    EXPECT_EQ(dialog.Caption(), "Create Template");
    EXPECT_TRUE(dialog.optPrivate.Value());
    EXPECT_TRUE(dialog.optSave.Value());
    // Blanks around the subject are dropped when it is filed, while quotes, % and * are kept.
    Fill(dialog, "  Price \"quote\", 100% *  ", "Sales, Acme");
    PressOK(dialog);
  }});

  EXPECT_FALSE(saveWindow->IsLoaded());
  ASSERT_EQ(privateFolder->Items()->Count(), 1);
  const auto filed = privateFolder->Items()->Item(1);
  EXPECT_EQ(filed->Subject(), "Price \"quote\", 100% *");
  EXPECT_EQ(filed->Body(), "the price is 10 pound");
  EXPECT_EQ(filed->Categories(), "Sales, Acme");
  EXPECT_FALSE(filed->UnRead());
  // The categories text is split at the separators into two cached entries.
  EXPECT_EQ(CachedCategories(true), (Texts{"Sales", "Acme"}));
  // Nothing stray, nothing opened, and the template window's folder untouched.
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_EQ(OpenItemWindows(), 1);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveSelTemplateTest, TheSharedOptionWithDisplayFilesThereAndOpensTheTemplate) {
  Run({[](frmSaveSelTemplate& dialog) {
    // Shared plus Display files the template in the shared folder and opens it in a second item
    // window.
    dialog.optShared.UserClick();
    dialog.optDisplay.UserClick();
    Fill(dialog, "Team reply");
    PressOK(dialog);
  }});

  ASSERT_EQ(SubjectsIn(sharedFolder), (Texts{"Team reply"}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_EQ(sharedFolder->Items()->Item(1)->Categories(), "");
  // The source window plus the newly opened template window.
  EXPECT_EQ(OpenItemWindows(), 2);
  EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem()->Subject(), "Team reply");
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
  EXPECT_FALSE(CacheExists(false)) << "no categories, no cache write";
}

// The selection is changed after the window has opened, and the body filed is the new one, so the
// text is taken when OK is pressed.
TEST_F(SaveSelTemplateTest, TheSelectionIsTheOneStandingWhenOKIsPressed) {
  Run({[this](frmSaveSelTemplate& dialog) {
    SelectInSource(0, 9);  // "Dear Sam,"
    Fill(dialog, "Greeting");
    PressOK(dialog);
  }});
  ASSERT_EQ(privateFolder->Items()->Count(), 1);
  EXPECT_EQ(privateFolder->Items()->Item(1)->Body(), "Dear Sam,");
}

TEST_F(SaveSelTemplateTest, ADuplicateSubjectIsAskedAboutIgnoringCaseAndBlanks) {
  // The existing subject differs from the typed "Price list " only in case and blanks, which is
  // enough for the duplicate question.
  outlook.AddMail(privateFolder, " PRICE LIST ");
  struct Case {
    const char* answer;
    Texts filed;
  };
  for (const Case& c :
       {Case{"No", {" PRICE LIST "}}, Case{"Yes", {" PRICE LIST ", "Price list"}}}) {
    SCOPED_TRACE(c.answer);
    const bool yes = std::string(c.answer) == "Yes";
    transcript::Current().Clear();
    // Gives the next question box this answer, No or Yes.
    desktop->QueueAnswer(c.answer);
    std::vector<std::function<void(frmSaveSelTemplate&)>> acts = {[](frmSaveSelTemplate& dialog) {
      Fill(dialog, "Price list ", "Prices");
      PressOK(dialog);
    }};
    // After No the window is back as the person left it; Cancel ends it.
    if (!yes) {
      acts.push_back([](frmSaveSelTemplate& dialog) {
        EXPECT_EQ(dialog.txtSubject.Text(), "Price list ");
        PressCancel(dialog);
      });
    }
    Run(acts);
    EXPECT_EQ(driver.PendingActions(), 0u);
    EXPECT_EQ(SubjectsIn(privateFolder), c.filed);
    const Texts boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The box shows the typed subject trimmed.
    EXPECT_EQ(boxes[0],
              "[36] Template already exists - Scribbet: The Subject (Price list) is already used "
              "for another template.\r\n\r\nDo you want to use this name again?\r\n\r\nClick Yes "
              "to save the template with the same name.\r\nClick No to go back and change the "
              "template name.");
    EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
    // Loading found no cache and rebuilt it from the folder; only a filed template adds to it.
    EXPECT_EQ(CachedCategories(true), yes ? Texts{"Prices"} : Texts{});
    // After Yes the template is filed; after No the test's Cancel ends the window. Either way it
    // is unloaded.
    EXPECT_FALSE(saveWindow->IsLoaded());
  }
}

TEST_F(SaveSelTemplateTest, AFailedMoveThenCancelLeavesNoStrayDraftAndNoCachedCategories) {
  // Items.Add on the private folder fails, so the move there is refused and the window is shown
  // again for the next act.
  privateFolder->Faults().Inject("Items.Add", -2147024891, "You do not have permission.");
  Run({[](frmSaveSelTemplate& dialog) {
         Fill(dialog, "Refused", "Secret");
         PressOK(dialog);
       },
       [](frmSaveSelTemplate& dialog) { PressCancel(dialog); }});

  EXPECT_EQ(Boxes(), (Texts{kNotSaved}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  // The categories are cached only for a template that was filed, so a refused move writes no
  // cache.
  EXPECT_FALSE(CacheExists(true)) << "categories of a template never filed";
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
}

// After the refusal the person switches to Shared and retypes the categories. The shared folder
// takes the template, and Drafts and Deleted Items gain nothing, so the same item was reused
// rather than a copy left behind.
TEST_F(SaveSelTemplateTest, AfterAFailedMoveTheOtherFolderTakesTheSameItem) {
  privateFolder->Faults().Inject("Items.Add", -2147024891, "You do not have permission.");
  Run({[](frmSaveSelTemplate& dialog) {
         Fill(dialog, "Second try", "Team");
         PressOK(dialog);
       },
       [](frmSaveSelTemplate& dialog) {
         dialog.optShared.UserClick();
         dialog.cmbCategories.SetText("Team");
         PressOK(dialog);
       }});

  EXPECT_EQ(SubjectsIn(sharedFolder), (Texts{"Second try"}));
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_TRUE(SubjectsIn(DeletedItems()).empty());
  EXPECT_EQ(CachedCategories(false), (Texts{"Team"}));
  EXPECT_EQ(Boxes(), (Texts{kNotSaved}));
  EXPECT_FALSE(CacheExists(true));
  EXPECT_FALSE(saveWindow->IsLoaded());
}

TEST_F(SaveSelTemplateTest, AFolderThatCannotBeFoundSavesNothingAndKeepsTheAddinsFolder) {
  // The folder was renamed while the window was open.
  Run({[](frmSaveSelTemplate& dialog) {
    // The setting changes while the window is already loaded, so the path is resolved when OK is
    // pressed.
    settings::Save(settings::LastFolderName, "\\\\Mailbox - Jane Smith\\Renamed");
    Fill(dialog, "Lost", "Nowhere");
    PressOK(dialog);
  }});

  EXPECT_EQ(Boxes(), (Texts{kNotFound}));
  EXPECT_FALSE(saveWindow->IsLoaded());
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_FALSE(CacheExists(true));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
}

// A blank subject gives one box, keeps the window visible with the focus on the subject, and files
// nothing.
TEST_F(SaveSelTemplateTest, ABlankSubjectKeepsTheWindowOpenOnTheSubject) {
  Run({[](frmSaveSelTemplate& dialog) {
         Fill(dialog, "   ");
         PressOK(dialog);
         EXPECT_TRUE(dialog.Visible());
         EXPECT_EQ(dialog.ActiveControl(), &dialog.txtSubject);
       },
       [](frmSaveSelTemplate& dialog) { PressCancel(dialog); }});
  EXPECT_EQ(Boxes(), (Texts{kEmptySubject}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
}

// Blank Template unloads the window and opens a new, empty item without caching categories. The
// second Run then shows that Cancel leaves nothing behind, with only the source window open.
TEST_F(SaveSelTemplateTest, BlankTemplateOpensTheNewItemEmptyAndCancelLeavesNothing) {
  Run({[](frmSaveSelTemplate& dialog) {
    Fill(dialog, "Unused", "Unused");
    dialog.cmdBlankTemplate.UserClick();
  }});
  EXPECT_FALSE(saveWindow->IsLoaded());
  ASSERT_EQ(OpenItemWindows(), 2);
  const auto blank = outlook.App()->ActiveInspector()->CurrentItem();
  EXPECT_EQ(blank->Subject(), "");
  EXPECT_EQ(blank->Body(), "");
  EXPECT_FALSE(CacheExists(true));

  blank->GetInspector()->Close(outlook::olDiscard);
  Run({[](frmSaveSelTemplate& dialog) {
    Fill(dialog, "Dropped", "Dropped");
    PressCancel(dialog);
  }});
  EXPECT_FALSE(saveWindow->IsLoaded());
  EXPECT_EQ(OpenItemWindows(), 1);
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveSelTemplateTest, TheWindowIsKnownByName) {
  // Registration makes the window's default instance available by name, and it is the same object
  // the accessor returns.
  registration::RegisterAddin();
  EXPECT_EQ(forms::DefaultInstance("frmSaveSelTemplate").get(), SaveSelTemplateWindow().get());
}

}  // namespace
