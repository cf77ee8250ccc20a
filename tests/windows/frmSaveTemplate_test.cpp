// The save-as-template window driven as a person does through its modal show: the open item
// filed as a template, the duplicate-subject rule, the order in which the item window closes,
// refused saves and moves, categorize mode, and the folder panel directing the save.
#include "windows/frmSaveTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "engine/category_cache_files.h"
#include "engine/list_entries.h"
#include "engine/quillset_state.h"
#include "platform/forms/constants.h"
#include "platform/forms/default_instances.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item_window.h"
#include "shell/basOutlook.h"
#include "template_window_fixture.h"
#include "windows/frmPickFolder.h"
#include "windows/link_colours.h"

namespace {

using FolderPtr = std::shared_ptr<outlook::memory::Folder>;
using ItemPtr = std::shared_ptr<outlook::memory::Item>;
using Texts = std::vector<std::string>;
using Act = std::function<void(frmSaveTemplate&)>;
using PickerAct = std::function<void(frmPickFolder&)>;
// An act in whichever modal window is in front: the save window, or the picker it shows.
using Step = forms_test::ScriptedDriver::Action;

// Each step casts the front form to the expected window; the reference cast throws if another
// window is in front, so a step run in the wrong window fails rather than acting.
Step InWindow(Act act) {
  return [act](forms::Form& form) { act(dynamic_cast<frmSaveTemplate&>(form)); };
}
Step InPicker(PickerAct act) {
  return [act](forms::Form& form) { act(dynamic_cast<frmPickFolder&>(form)); };
}

const std::string kEmptySubject = "[64] Empty Subject - Scribbet: Please enter the subject.";
const std::string kNotFound =
    "[64] Scribbet: The folder in which Scribbet templates were stored can not be found.\r\n\r\nGo "
    "to Inbox - Tessaly menu - Scribbet - Click Settings... to choose a location for the "
    "templates.";
const std::string kNotSaved =
    "[64] Template not saved - Scribbet: This template could not be saved to 'Templates' "
    "folder.\r\n\r\nThe most likely reason for this is that you do not have permission to save to "
    "the selected folder.\r\n\r\nPlease select another folder to save to from the settings "
    "screen.";
// The subject appears in the box trimmed: " Price List" typed gives "Price List".
std::string DuplicateBox(const std::string& subject) {
  return "[36] Template already exists - Scribbet: The Subject (" + subject +
         ") is already used for another template.\r\n\r\nDo you want to use this name "
         "again?\r\n\r\nClick Yes to save the template with the same name.\r\nClick No to go back "
         "and change the template name.";
}

class SaveTemplateTest : public template_window_test::TemplateWindowTest {
 protected:
  // The source is displayed and unread, so tests can check that filing marks it read and closes
  // its window.
  SaveTemplateTest() {
    settings::Save(settings::LastFolderName, basOutlook::GetFolderPath(privateFolder));
    settings::Save(settings::SharedTemplFldrPath, basOutlook::GetFolderPath(sharedFolder));
    source = outlook.AddMail(Drafts(), "Quote for Acme", "Dear Sam, the price is 10 pounds.");
    source->SetUnRead(true);
    source->Display();
    // The add-in-wide templates folder as the template window last left it.
    Quillset::Data().gTemplateFolder = somewhereElse = outlook.AddFolder(Inbox(), "Elsewhere");
  }
  ~SaveTemplateTest() override {
    if (saveWindow && saveWindow->IsLoaded()) saveWindow->Unload();
  }
  void TearDown() override { EXPECT_TRUE(Recorded("error").empty()); }

  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }
  FolderPtr Drafts() const { return mailbox->DefaultFolder(outlook::olFolderDrafts); }

  // Opens the window over the source item as the add-in shell does (modally); the person's acts
  // follow in turn (a window shown again takes the next ones).
  void Run(const std::vector<Act>& acts) {
    std::vector<Step> steps;
    for (const Act& act : acts) steps.push_back(InWindow(act));
    RunSteps(steps);
  }
  // Setting objOpenInspector and objOpenMail before the show opens the window over the source item
  // in save mode.
  void RunSteps(const std::vector<Step>& steps) {
    saveWindow = SaveTemplateWindow();
    saveWindow->objOpenInspector = source->GetInspector();
    saveWindow->objOpenMail = source;
    Drive(steps);
  }
  // Opens it in categorize mode over a listed template, as the template window does.
  void Categorize(const ItemPtr& listed, const std::vector<Act>& acts) {
    saveWindow = SaveTemplateWindow();
    saveWindow->objOpenMail = listed;
    saveWindow->intMode = frmSaveTemplate::kCategorizeMode;
    std::vector<Step> steps;
    for (const Act& act : acts) steps.push_back(InWindow(act));
    Drive(steps);
  }
  // No pending actions means every queued step found its window.
  void Drive(const std::vector<Step>& steps) {
    for (const Step& step : steps) driver.Then(step);
    saveWindow->Show(forms::vbModal);
    EXPECT_EQ(driver.PendingActions(), 0u);
  }
  // Unlike a bare setter, this act also presses Save, so one Fill is a whole submission.
  static Act Fill(const std::string& subject, const std::string& categories) {
    return [subject, categories](frmSaveTemplate& dialog) {
      dialog.txtSubject.SetText(subject);
      dialog.cmbCategories.SetText(categories);
      dialog.cmdSave.UserClick();
    };
  }
  static Act PressOK() {
    return [](frmSaveTemplate& dialog) { dialog.cmdSave.UserClick(); };
  }
  static Act PressCancel() {
    return [](frmSaveTemplate& dialog) { dialog.cmdCancel.UserClick(); };
  }

  static Texts SubjectsIn(const FolderPtr& folder) {
    Texts subjects;
    const auto items = folder->Items();
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      subjects.push_back(items->Item(index)->Subject());
    }
    return subjects;
  }
  // Null unless the folder holds exactly one item, so ASSERT_NE(Only(...), nullptr) also checks
  // the count.
  static std::shared_ptr<outlook::Item> Only(const FolderPtr& folder) {
    const auto items = folder->Items();
    return items->Count() == 1 ? items->Item(1) : nullptr;
  }
  Texts CachedCategories(bool privateScope) const {
    std::shared_ptr<ado::Recordset> cached;
    if (!basGlobals::LoadRSFromFile(
            cached, Quillset::CategoryCachePath(privateScope ? Quillset::kPrivateCategoriesFile
                                                             : Quillset::kSharedCategoriesFile))) {
      return {"(no cache)"};
    }
    return Categories(cached);
  }
  // Whether a window still shows the source item.
  bool SourceWindowOpen() const {
    const auto windows = outlook.App()->Inspectors();
    for (vb::Long index = 1; index <= windows->Count(); ++index) {
      if (windows->Item(index)->CurrentItem().get() == source.get()) return true;
    }
    return false;
  }

  ItemPtr source;
  FolderPtr somewhereElse;
  std::shared_ptr<frmSaveTemplate> saveWindow;
};

TEST_F(SaveTemplateTest, OKFilesTheOpenItemAsTypedAndClosesItsWindow) {
  // Quotes, commas, wildcards of the filters and letters outside ANSI come back exactly.
  const std::string subject =
      "  Price \"quote\" 100% * \xC5\x81\xC3\xB3"
      "d\xC5\xBA  ";
  // Quotes, an apostrophe, a comma, % and * in the categories must survive the cache as well as
  // the item.
  const std::string categories = "Sales, O'Neil's \"best\", 50%*";
  Run({[&](frmSaveTemplate& dialog) {
    EXPECT_EQ(dialog.Caption(), "Save Template");
    EXPECT_EQ(dialog.txtSubject.Text(), "Quote for Acme");
    EXPECT_TRUE(dialog.optPrivate.Value());
    EXPECT_FALSE(dialog.pctChangeFld.Visible());
    Fill(subject, categories)(dialog);
  }});

  EXPECT_FALSE(saveWindow->IsLoaded());
  // Unloading resets the mode and drops both references to the item and its window.
  EXPECT_EQ(saveWindow->intMode, frmSaveTemplate::kUnloadedMode);
  EXPECT_EQ(saveWindow->objOpenMail, nullptr);
  EXPECT_EQ(saveWindow->objOpenInspector, nullptr);
  const auto filed = Only(privateFolder);
  ASSERT_NE(filed, nullptr);
  // Unlike the save-selection window, this window stores the subject untrimmed.
  EXPECT_EQ(filed->Subject(), subject) << "stored as typed, blanks and all";
  EXPECT_EQ(filed->Categories(), categories);
  EXPECT_EQ(filed->Body(), "Dear Sam, the price is 10 pounds.");
  EXPECT_FALSE(filed->UnRead());
  // Drafts is empty because the item itself was moved, not copied.
  EXPECT_TRUE(SubjectsIn(Drafts()).empty());
  EXPECT_FALSE(SourceWindowOpen());
  // The text is split at the comma separators into three entries, quotes and * kept.
  EXPECT_EQ(CachedCategories(true), (Texts{"Sales", "O'Neil's \"best\"", "50%*"}));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveTemplateTest, TheSharedOptionFilesIntoTheSharedFolderKeepingTheTypedCategories) {
  Run({[](frmSaveTemplate& dialog) {
    dialog.cmbCategories.SetText("Team");
    dialog.optShared.UserClick();
    EXPECT_EQ(dialog.cmbCategories.Text(), "Team") << "switching the folder keeps the text";
    dialog.cmdSave.UserClick();
  }});
  EXPECT_EQ(SubjectsIn(sharedFolder), (Texts{"Quote for Acme"}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_EQ(CachedCategories(false), (Texts{"Team"}));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
}

TEST_F(SaveTemplateTest, AnEmptyCategoryBoxClearsTheItemsCategories) {
  // The item is saved with a category so that the window loads it into the box.
  source->SetCategories("Old");
  source->Save();
  Run({[](frmSaveTemplate& dialog) {
    EXPECT_EQ(dialog.cmbCategories.Text(), "Old");
    // Submitting an empty box replaces "Old" with nothing.
    Fill("Quote for Acme", "")(dialog);
  }});
  const auto filed = Only(privateFolder);
  ASSERT_NE(filed, nullptr);
  EXPECT_EQ(filed->Categories(), "");
}

TEST_F(SaveTemplateTest, ABlankSubjectKeepsTheWindowOpenOnTheSubject) {
  Run({[](frmSaveTemplate& dialog) {
         Fill("   ", "Unused")(dialog);
         EXPECT_TRUE(dialog.Visible());
         EXPECT_EQ(dialog.ActiveControl(), &dialog.txtSubject);
       },
       PressCancel()});
  EXPECT_EQ(Boxes(), (Texts{kEmptySubject}));
  EXPECT_EQ(source->Subject(), "Quote for Acme");
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_TRUE(SourceWindowOpen());
  EXPECT_FALSE(saveWindow->IsLoaded());
}

// A failing first loading step: a component's failure is passed over while no templates folder
// is open; otherwise the person is told, loading stops and the window shows what it has.
TEST_F(SaveTemplateTest, AFailureWhileLoading) {
  struct Case {
    vb::Long error;
    bool addinFolderOpen;
    Texts boxes;
    const char* subjectShown;
  };
  // The same component failure is passed over with no box when no templates folder is open, and
  // the subject still loads. With a folder open it gives the unknown-error box and loading stops
  // before the subject. Any other code gives its number and description, and loading stops.
  const std::vector<Case> cases = {
      {-2147221219, false, {}, "Quote for Acme"},
      {-2147221219, true, {"[64] Unknown Error: Program has encountered an unknown error."}, ""},
      {5, false, {"[64] Error Encountered: 5 Profile not found."}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.error) + (c.addinFolderOpen ? " with a folder open" : ""));
    transcript::Current().Clear();
    // Each case sets gTemplateFolder itself, so the order of cases does not matter.
    Quillset::Data().gTemplateFolder = c.addinFolderOpen ? somewhereElse : nullptr;
    // GetNamespace on the application fails with the case's code, so the first loading step fails.
    outlook.App()->Faults().Inject("GetNamespace", c.error, "Profile not found.");
    Run({[&](frmSaveTemplate& dialog) {
      EXPECT_EQ(dialog.txtSubject.Text(), c.subjectShown);
      dialog.cmdCancel.UserClick();
    }});
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  }
}

TEST_F(SaveTemplateTest, AFolderThatCannotBeFoundLeavesTheItemUnchanged) {
  Run({[](frmSaveTemplate& dialog) {
    settings::Save(settings::LastFolderName, "\\\\Mailbox - Jane Smith\\Renamed");
    Fill("Lost", "Nowhere")(dialog);
  }});
  EXPECT_EQ(Boxes(), (Texts{kNotFound}));
  EXPECT_FALSE(saveWindow->IsLoaded());
  EXPECT_EQ(source->Subject(), "Quote for Acme");
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
  EXPECT_TRUE(SourceWindowOpen());
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
}

// The first save: Outlook's "changed since it was opened" is passed over; any other refusal is
// told with its description and nothing goes further.
TEST_F(SaveTemplateTest, AFailedFirstSave) {
  struct Case {
    vb::Long error;
    bool filed;
    Texts boxes;
  };
  // A refusal with a description gives the cannot-save box and files nothing. The
  // changed-since-opened code is passed over, and the item is filed.
  const std::vector<Case> cases = {
      {-2147024891,
       false,
       {"[64] Cannot save changes - Scribbet: Your changes could not be saved.\r\nThe most likely "
        "reason for this is that you do not have permissions to edit the selected "
        "template.\r\n\r\nDescription: (You do not have permission.)"}},
      {outlook::kItemChangedSinceOpened, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    transcript::Current().Clear();
    // A fresh, displayed source for each case, because the earlier case may have moved its item.
    source = outlook.AddMail(Drafts(), "Draft " + std::to_string(c.filed));
    source->Display();
    // Only the first Save fails, so the later saves in the same submission succeed.
    source->Faults().InjectOnce("Save", c.error, "You do not have permission.");
    Run({Fill("Refused " + std::to_string(c.filed), "Tried")});
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_FALSE(saveWindow->IsLoaded());
    EXPECT_EQ(SubjectsIn(privateFolder).size(), c.filed ? 1u : 0u);
    // The categories are cached once the first save succeeds; a refused first save leaves no cache
    // file.
    EXPECT_EQ(CachedCategories(true), c.filed ? Texts{"Tried"} : Texts{"(no cache)"});
    if (!c.filed) {
      EXPECT_EQ(source->Subject(), "Refused 0") << "changed in memory only";
      EXPECT_EQ(source->Location(), Drafts());
    }
  }
}

// The item already lives in the private folder, so it keeps its EntryID and is only renamed,
// marked read and saved.
TEST_F(SaveTemplateTest, AnItemAlreadyInTheTargetFolderIsNotMovedButMarkedRead) {
  const auto inPlace = outlook.AddMail(privateFolder, "Existing");
  inPlace->SetUnRead(true);
  const std::string entryId = inPlace->EntryID();
  source = inPlace;
  source->Display();
  Run({Fill("Existing, renamed", "Kept")});
  EXPECT_FALSE(inPlace->IsGone()) << "not moved";
  EXPECT_EQ(inPlace->EntryID(), entryId);
  EXPECT_EQ(SubjectsIn(privateFolder), (Texts{"Existing, renamed"}));
  EXPECT_FALSE(inPlace->UnRead());
  EXPECT_FALSE(inPlace->ChangedSinceSave());
  EXPECT_TRUE(Boxes().empty());
}

// Outlook 2007 closes the item window only after the template was filed; every other version
// closes it before the move, so a refused move leaves it open on 2007 alone.
TEST_F(SaveTemplateTest, TheItemWindowClosesBeforeTheMoveExceptOnOutlook2007) {
  struct Case {
    const char* version;
    bool moveRefused;
    bool windowOpenAfter;
  };
  // The counter makes each case's subject unique, so items filed by earlier cases never raise the
  // duplicate question.
  int run = 0;
  for (const Case& c : {Case{"14.0.0.4760", false, false}, Case{"14.0.0.4760", true, false},
                        Case{"11.0.0.8312", true, false}, Case{"12.0.0.6423", true, true}}) {
    SCOPED_TRACE(std::string(c.version) + (c.moveRefused ? " refused" : ""));
    transcript::Current().Clear();
    outlook.App()->SetVersion(c.version);
    const std::string subject = "Order " + std::to_string(++run);
    source = outlook.AddMail(Drafts(), "Draft");
    source->Display();
    if (c.moveRefused) {
      privateFolder->Faults().Inject("Items.Add", -2147024891, "You do not have permission.");
    } else {
      // Faults persist on the shared private folder across iterations, so the case that expects a
      // successful move clears them.
      privateFolder->Faults().ClearAll();
    }
    Run({Fill(subject, "")});
    EXPECT_EQ(SourceWindowOpen(), c.windowOpenAfter);
    EXPECT_EQ(Boxes(), c.moveRefused ? Texts{kNotSaved} : Texts{});
    EXPECT_FALSE(saveWindow->IsLoaded());
    if (c.moveRefused) {
      // The item stays saved where it was, with what was typed.
      EXPECT_EQ(source->Location(), Drafts());
      EXPECT_EQ(source->Subject(), subject);
      // The typed subject was saved in place before the refused move.
      EXPECT_FALSE(source->ChangedSinceSave());
    }
  }
}

// On that version the window stays open through the saves and closes after the last one, which
// also marks the in-place item read.
TEST_F(SaveTemplateTest, OnOutlook2007TheWindowClosesAfterTheLastSave) {
  outlook.App()->SetVersion("12.0.0.6423");
  source = outlook.AddMail(privateFolder, "In place");
  source->SetUnRead(true);
  source->Display();
  Run({Fill("In place", "")});
  EXPECT_FALSE(SourceWindowOpen());
  EXPECT_FALSE(source->UnRead());
  EXPECT_EQ(SubjectsIn(privateFolder), (Texts{"In place"}));
}

// The duplicate-subject rule. An item with a size whose subject is the one it had when its
// window opened may meet itself once more; an item of size 0 may not.
struct DuplicateCase {
  // Names the generated test.
  const char* name;
  // When set, the source reports a size of 0.
  bool sizeZero;
  // Stored in gOpenedMailSubject before the save.
  const char* openedSubject;
  int others;          // other items in the target folder with the same subject
  const char* answer;  // "" when no question is expected
  // The value gOpenedMailSubject must hold after the save.
  const char* openedAfter;
};

class DuplicateRuleTest : public SaveTemplateTest,
                          public ::testing::WithParamInterface<DuplicateCase> {};

// Each case fills " Price List"; the other items differ from it only in case and blanks.
TEST_P(DuplicateRuleTest, AsksOnlyPastTheThreshold) {
  const DuplicateCase& c = GetParam();
  for (int other = 0; other < c.others; ++other) {
    outlook.AddMail(privateFolder, other == 0 ? "  PRICE list " : "price LIST");
  }
  if (c.sizeZero) source->SetReportedSize(0);
  Quillset::Data().gOpenedMailSubject = c.openedSubject;
  // A non-empty answer means a question is expected and is queued; an empty one means no box may
  // appear.
  const bool asked = *c.answer != '\0';
  if (asked) desktop->QueueAnswer(c.answer);
  const bool no = std::string(c.answer) == "No";

  std::vector<Act> acts = {Fill(" Price List", "Prices")};
  if (no) {
    // Back as the person left it; the item was saved once where it was.
    acts.push_back([this](frmSaveTemplate& dialog) {
      EXPECT_EQ(dialog.txtSubject.Text(), " Price List");
      EXPECT_EQ(dialog.cmbCategories.Text(), "Prices");
      EXPECT_EQ(source->Location(), Drafts());
      EXPECT_EQ(source->Subject(), " Price List");
      dialog.cmdCancel.UserClick();
    });
  }
  Run(acts);

  EXPECT_EQ(Boxes(), asked ? Texts{DuplicateBox("Price List")} : Texts{});
  EXPECT_EQ(Quillset::Data().gOpenedMailSubject, c.openedAfter);
  // One more item is filed unless the answer was No.
  EXPECT_EQ(static_cast<int>(SubjectsIn(privateFolder).size()), c.others + (no ? 0 : 1));
  EXPECT_EQ(source->IsGone(), !no) << "moved only after Yes or without a question";
  EXPECT_EQ(CachedCategories(true), (Texts{"Prices"})) << "added by the first save";
  EXPECT_FALSE(saveWindow->IsLoaded());
}

// OwnSubjectOneOther: the opened subject matches " Price List" ignoring case and blanks, there is
// one other item, so no question, the template is filed and the opened subject is cleared to "".
// With two others the same match asks. A different opened subject asks even with one other. Size 0
// asks despite its own subject and leaves the opened subject as it was, as it does when there are
// no others and no question.
INSTANTIATE_TEST_SUITE_P(
    SaveTemplate, DuplicateRuleTest,
    ::testing::Values(DuplicateCase{"OwnSubjectOneOther", false, "price list  ", 1, "", ""},
                      DuplicateCase{"OwnSubjectTwoOthers", false, "PRICE LIST", 2, "Yes", ""},
                      DuplicateCase{"OtherSubjectOneOther", false, "Quote for Acme", 1, "No", ""},
                      DuplicateCase{"NoOthers", false, "Quote for Acme", 0, "", ""},
                      DuplicateCase{"SizeZeroOwnSubject", true, "Price List", 1, "Yes",
                                    "Price List"},
                      DuplicateCase{"SizeZeroNoOthers", true, "Quote", 0, "", "Quote"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The first save meets the one existing "Price list" under the opened subject, asks nothing and
// clears the opened subject.
TEST_F(SaveTemplateTest, TheOpenedSubjectAllowsOneMeetingOnly) {
  outlook.AddMail(privateFolder, "Price list");
  Quillset::Data().gOpenedMailSubject = "PRICE LIST";
  Run({Fill("Price list", "")});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Quillset::Data().gOpenedMailSubject, "");

  // The same situation a second time asks.
  source = outlook.AddMail(Drafts(), "Second");
  source->Display();
  desktop->QueueAnswer("Yes");
  Run({Fill("Price list", "")});
  EXPECT_EQ(Boxes(), (Texts{DuplicateBox("Price list")}));
  // The existing item, the first filed and the second filed after Yes.
  EXPECT_EQ(SubjectsIn(privateFolder), (Texts{"Price list", "Price list", "Price list"}));
}

// In categorize mode Cancel hides the window, marks cmdCancel's Tag "cancel" and leaves the item
// untouched, and the caller unloads the window. A save moves the listed item from its sub-folder
// into the private folder with the new subject and categories, clears the Tag, and closes no item
// window.
TEST_F(SaveTemplateTest, CategorizeModeHidesTheWindowAndLeavesItToTheCaller) {
  const auto subFolder = outlook.AddFolder(privateFolder, "Quotes");
  const auto listed = outlook.AddMail(subFolder, "Listed", "Body");

  Categorize(listed, {[](frmSaveTemplate& dialog) {
               EXPECT_EQ(dialog.txtSubject.Text(), "Listed");
               dialog.cmdCancel.UserClick();
             }});
  EXPECT_TRUE(saveWindow->IsLoaded());
  EXPECT_FALSE(saveWindow->Visible());
  EXPECT_EQ(saveWindow->cmdCancel.Tag(), "cancel");
  EXPECT_EQ(listed->Location(), subFolder);
  EXPECT_EQ(listed->Subject(), "Listed");
  saveWindow->Unload();
  EXPECT_EQ(saveWindow->intMode, frmSaveTemplate::kUnloadedMode);

  Categorize(listed, {Fill("Listed, renamed", "Filed")});
  EXPECT_TRUE(saveWindow->IsLoaded());
  EXPECT_FALSE(saveWindow->Visible());
  EXPECT_EQ(saveWindow->cmdCancel.Tag(), "");
  EXPECT_TRUE(SourceWindowOpen()) << "no item window is closed";
  EXPECT_TRUE(SubjectsIn(subFolder).empty());
  EXPECT_EQ(SubjectsIn(privateFolder), (Texts{"Listed, renamed"}));
  EXPECT_EQ(Only(privateFolder)->Categories(), "Filed");
  saveWindow->Unload();
  EXPECT_EQ(saveWindow->intMode, frmSaveTemplate::kUnloadedMode);
}

// The folder panel: what the person picks directs the save.
class SaveTemplatePanelTest : public SaveTemplateTest {
 protected:
  // Clients gets a sub-folder, so its sub-folder list has more than one entry.
  SaveTemplatePanelTest() {
    clients = outlook.AddFolder(Inbox(), "Clients");
    acme = outlook.AddFolder(clients, "Acme");
  }
  // Opens the panel (when closed) and presses "&Folder..."; the picker's acts follow.
  static std::vector<Step> Pick(const std::vector<PickerAct>& pickerActs) {
    std::vector<Step> steps = {InWindow([](frmSaveTemplate& dialog) {
      if (!dialog.pctChangeFld.Visible()) dialog.lblChangeFolder.UserClick();
      dialog.cmdPickfolder.UserClick();
    })};
    for (const PickerAct& act : pickerActs) steps.push_back(InPicker(act));
    return steps;
  }
  static std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  }
  // What the picker hands back for a chosen folder.
  static PickerAct Choose(const FolderPtr& folder) {
    return [folder](frmPickFolder& picker) {
      picker.cmdOK.SetTag(folder->EntryID());
      picker.Hide();
    };
  }
  static PickerAct CancelPicker() {
    return [](frmPickFolder& picker) { picker.cmdCancel.UserClick(); };
  }

  FolderPtr clients;
  FolderPtr acme;
};

TEST_F(SaveTemplatePanelTest, ThePickedFolderOrItsChosenSubFolderTakesTheTemplate) {
  RunSteps(Then(Pick({Choose(clients)}), {InWindow([](frmSaveTemplate& dialog) {
                  EXPECT_TRUE(dialog.pctChangeFld.Visible());
                  EXPECT_EQ(dialog.lblChangeFolder.Caption(), "Hide Templates Folder Settings");
                  EXPECT_EQ(dialog.txtFolder.Text(), "Clients");
                  EXPECT_EQ(dialog.MousePointer(), forms::vbDefault);
                  Fill("Picked", "")(dialog);
                })}));
  EXPECT_EQ(SubjectsIn(clients), (Texts{"Picked"}));
  EXPECT_TRUE(SubjectsIn(privateFolder).empty());
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);

  source = outlook.AddMail(Drafts(), "Second");
  source->Display();
  RunSteps(Then(Pick({Choose(clients)}), {InWindow([](frmSaveTemplate& dialog) {
                  // Clients with one sub-folder gives two entries; the save into the sub-folder
                  // below shows that index 1 is that sub-folder's entry.
                  ASSERT_EQ(dialog.cmbSubFolder.ListCount(), 2);
                  dialog.cmbSubFolder.UserSelect(1);
                  Fill("Into Acme", "")(dialog);
                })}));
  EXPECT_EQ(SubjectsIn(acme), (Texts{"Into Acme"}));
  EXPECT_EQ(SubjectsIn(clients), (Texts{"Picked"}));
  EXPECT_EQ(Quillset::Data().gTemplateFolder, somewhereElse);
}

TEST_F(SaveTemplatePanelTest, TheSubFolderShownPreselectedTakesTheTemplate) {
  // The saved value matches the trimmed list entry for the sub-folder, so loading preselects index
  // 1 and the save goes there.
  settings::Save(settings::LastSubFolderName,
                 vb::Trim(Quillset::PadListEntry(acme->Name(), acme->EntryID())));
  RunSteps(Then(Pick({Choose(clients)}), {InWindow([](frmSaveTemplate& dialog) {
                  EXPECT_EQ(dialog.cmbSubFolder.ListIndex(), 1);
                  Fill("Last used", "")(dialog);
                })}));
  EXPECT_EQ(SubjectsIn(acme), (Texts{"Last used"}));
  EXPECT_TRUE(SubjectsIn(clients).empty());
}

TEST_F(SaveTemplatePanelTest, APickerCancelledOrAFolderRefusedLeavesTheOptionsFolder) {
  const auto calendar = mailbox->DefaultFolder(outlook::olFolderCalendar);
  // Items.Count on Clients fails, so picking Clients is refused with the no-permission box.
  clients->Faults().Inject("Items.Count", -2147024891, "You do not have permission.");
  // The calendar is refused as holding no mail items. Clients is refused by the fault, after which
  // the picker is shown again and cancelled. The folder text stays empty, and the template goes to
  // the private folder from settings.
  RunSteps(Then(Then(Pick({Choose(calendar)}), Pick({Choose(clients), CancelPicker()})),
                {InWindow([](frmSaveTemplate& dialog) {
                  EXPECT_EQ(dialog.txtFolder.Text(), "");
                  Fill("Default place", "")(dialog);
                })}));
  EXPECT_EQ(Boxes(), (Texts{"[64] Scribbet: This folder does not contain mail items",
                            "[16] No Permission - Scribbet: You do not have permission to access "
                            "this folder. Please select another folder.\r\n\r\nDescription: (You "
                            "do not have permission.)"}));
  EXPECT_EQ(SubjectsIn(privateFolder), (Texts{"Default place"}));
  EXPECT_TRUE(SubjectsIn(calendar).empty());
}

TEST_F(SaveTemplatePanelTest, ThePanelOpensAndClosesAndTheLinksChangeColour) {
  Run({[](frmSaveTemplate& dialog) {
    const int height = dialog.Height();
    dialog.lblChangeFolder.UserClick();
    // Opening the panel grows the window by exactly the panel's height; closing shrinks it back.
    EXPECT_EQ(dialog.Height(), height + dialog.pctChangeFld.Height());
    dialog.lblChangeFolder.UserClick();
    EXPECT_EQ(dialog.Height(), height);
    EXPECT_FALSE(dialog.pctChangeFld.Visible());
    EXPECT_EQ(dialog.lblChangeFolder.Caption(), "Change Templates Folder");

    dialog.lblChangeFolder.UserMouseMove();
    EXPECT_EQ(dialog.lblChangeFolder.ForeColor(), basGlobals::kLinkHoverColour);
    // Moving over the image keeps the hover colour; only a move over the form itself restores both
    // links.
    dialog.Image1.UserMouseMove();
    EXPECT_EQ(dialog.lblChangeFolder.ForeColor(), basGlobals::kLinkHoverColour);
    dialog.UserMouseMove();
    EXPECT_EQ(dialog.lblChangeFolder.ForeColor(), basGlobals::kLinkNormalColour);
    EXPECT_EQ(dialog.lblHideTips.ForeColor(), basGlobals::kLinkNormalColour);
    dialog.cmdCancel.UserClick();
  }});
  EXPECT_EQ(SubjectsIn(Drafts()), (Texts{"Quote for Acme"}));
}

TEST_F(SaveTemplateTest, TheWindowIsKnownByName) {
  registration::RegisterAddin();
  // After registration the default instance for the name is the same object as the accessor's.
  EXPECT_EQ(forms::DefaultInstance("frmSaveTemplate").get(), SaveTemplateWindow().get());
}

}  // namespace
