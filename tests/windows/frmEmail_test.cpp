/*
 * Exercises the template picker window frmEmail through the TemplateWindowTest fixture, which
 * supplies fake mail folders, saved settings, a desktop clock and recorders of message boxes and
 * of window and file activity. Each test seeds templates or settings and calls Open, optionally
 * with a setter that puts the window into a mode before it loads. It then drives controls through
 * User* calls and checks captions, control states, the listed templates and the shared Quillset
 * data. Two parameterised suites cover seven opening modes and six combinations of sharing setting
 * and default scope. The remaining tests cover loading failures, the quick-start tip, unloading,
 * and the link and toggle behaviour.
 */
#include "windows/frmEmail.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/quillset_state.h"
#include "platform/vb/text.h"
#include "shell/settings_catalogue.h"
#include "template_window_fixture.h"
#include "windows/link_colours.h"

namespace {

using template_window_test::TemplateWindowTest;
using Texts = std::vector<std::string>;

// One letter per control, in a fixed order: E visible and enabled, D visible but disabled,
// h hidden (enabled), x hidden and disabled.
std::string ControlStates(frmEmail& email) {
  // Builds one character per control, and the order of the vector below matches the column list in
  // ModeCase, so a mode's expected string is compared position by position. Example: a visible,
  // disabled cmdInsert followed by a hidden, enabled cmdInsertWithFormat begins the result with
  // "Dh".
  std::string states;
  // Fourteen controls, buttons and menu entries mixed; adding or reordering one here shifts every
  // expected states string in the mode suite.
  for (forms::Control* control : std::vector<forms::Control*>{
           &email.cmdInsert, &email.cmdInsertWithFormat, &email.cmdCopyToClipBoard,
           &email.cmdCopyHTMLToClipB, &email.cmdNew, &email.cmdEdit, &email.cmdDelete,
           &email.mcmdInsert, &email.mcmdInsertWithFormat, &email.mnuSeparator1,
           &email.mcmdDelete, &email.mnuSeparator, &email.cmdCopyCBWithFormatting,
           &email.cmdCopyToCB}) {
    const bool visible = control->Visible();
    const bool enabled = control->Enabled();
    states += visible ? (enabled ? 'E' : 'D') : (enabled ? 'h' : 'x');
  }
  return states;
}

// One opening mode: the name becomes the test suffix, setMode runs before the window loads (an
// empty function leaves the defaults), caption is the expected title and states the expected
// ControlStates string.
struct ModeCase {
  std::string name;
  std::function<void(frmEmail&)> setMode;
  std::string caption;
  // cmdInsert cmdInsertWithFormat cmdCopyToClipBoard cmdCopyHTMLToClipB cmdNew cmdEdit cmdDelete
  // mcmdInsert mcmdInsertWithFormat mnuSeparator1 mcmdDelete mnuSeparator cmdCopyCBWithFormatting
  // cmdCopyToCB
  std::string states;
};

// Puts the window into reply-with-template mode. In the cases below, action 1, 2 and 3 give reply,
// reply to all and forward; 7 falls back to the default caption but keeps the reply buttons.
void Reply(frmEmail& email, vb::Integer action) {
  email.blnReplyUsingTempl = true;
  email.intAction = action;
}

class TemplateWindowModes : public TemplateWindowTest,
                            public ::testing::WithParamInterface<ModeCase> {};

// Two private templates give the list and the later search something to show; the first checks use
// the state right after loading.
TEST_P(TemplateWindowModes, CaptionButtonsAndMenuEntries) {
  AddTemplates(privateFolder, 2, "Private");
  frmEmail& email = Open(GetParam().setMode);
  EXPECT_EQ(email.Caption(), GetParam().caption);
  EXPECT_EQ(ControlStates(email), GetParam().states);
  // After a refresh of the search timer the mode shows the same buttons (the hidden ones may
  // come back enabled, out of reach).
  const auto shownOnly = [](std::string states) {
    // Collapses each letter to V or H so that only visibility is compared after the refresh; for
    // example "xxEh" becomes "HHVH".
    for (char& state : states) state = state == 'E' || state == 'D' ? 'V' : 'H';
    return states;
  };
  // Typing arms the search timer, and advancing the fake desktop clock by 1000 lets the refresh
  // run before the second comparison.
  email.txtSearch.UserType("Priv");
  desktop->AdvanceTime(1000);
  EXPECT_EQ(shownOnly(ControlStates(email)), shownOnly(GetParam().states));
}

// Browse hides the two insert buttons disabled and the three insert menu entries enabled. New mail
// hides the copy and maintenance buttons and mcmdDelete disabled and the last three controls
// enabled. The reply modes differ from new mail only in keeping the two copy buttons.
INSTANTIATE_TEST_SUITE_P(
    EachMode, TemplateWindowModes,
    ::testing::Values(
        ModeCase{"InsertIntoTheOpenItem", {}, "Scribbet", "EEEEEEEEEEEEEE"},
        ModeCase{"Browse",
                 [](frmEmail& w) { w.blnDisableInsert = true; },
                 "Templates",
                 "xxEEEEEhhhEEEE"},
        ModeCase{"NewMail",
                 [](frmEmail& w) { w.blnNewMailUsingTempl = true; },
                 "New Email Using Template",
                 "EExxxxxEEExhhh"},
        ModeCase{"Reply", [](frmEmail& w) { Reply(w, 1); }, "Reply Using Template",
                 "EEEExxxEEExhhh"},
        ModeCase{"ReplyToAll", [](frmEmail& w) { Reply(w, 2); }, "Reply To All Using Template",
                 "EEEExxxEEExhhh"},
        ModeCase{"Forward", [](frmEmail& w) { Reply(w, 3); }, "Forward Using Template",
                 "EEEExxxEEExhhh"},
        ModeCase{"ReplyWithAnUnknownAction", [](frmEmail& w) { Reply(w, 7); }, "Scribbet",
                 "EEEExxxEEExhhh"}),
    [](const auto& test) { return test.param.name; });

// With insert disabled, the change-folder link takes the row of the maintenance-toggle link, which
// is hidden, while the hidden cmdInsert stays the default button.
TEST_F(TemplateWindowTest, BrowseModeMovesTheFolderLinkUpAndKeepsItsButtonsAfterAChoice) {
  AddTemplates(privateFolder, 1, "Private");
  frmEmail& email = Open([](frmEmail& w) { w.blnDisableInsert = true; });
  EXPECT_EQ(email.lblChangeFolder.Top(), email.lblFldrMainBtns.Top());
  EXPECT_FALSE(email.lblFldrMainBtns.Visible()) << "the maintenance buttons are shown";
  EXPECT_TRUE(email.cmdInsert.Default()) << "Enter stays on the hidden insert button";
}

// --- Starting scope

struct ScopeCase {
  std::string name;
  // Saved as the SharedTemplates setting; "False" turns sharing off.
  std::string sharing;
  std::string loadTemplateDefault;  // "" leaves the setting missing
  std::string selected;             // the selected option
  std::string enabled;              // A, P, S for the enabled options
  // Expected list text; in the all-templates scope shared entries carry a " (Shared)" suffix.
  Texts listed;
};

class TemplateWindowStartingScope : public TemplateWindowTest,
                                    public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(TemplateWindowStartingScope, SelectsTheOptionAndListsItsTemplates) {
  const ScopeCase& scope = GetParam();
  AddTemplates(privateFolder, 1, "Private");
  AddTemplates(sharedFolder, 1, "Shared");
  settings::Save(settings::SharedTemplates, scope.sharing);
  // An empty default is never saved, so the window sees the setting missing, as in the NoDefault
  // case.
  if (!scope.loadTemplateDefault.empty()) {
    settings::Save(settings::LoadTemplateDefault, scope.loadTemplateDefault);
  }
  frmEmail& email = Open();
  std::string selected;
  std::string enabled;
  // Concatenates the caption of each selected option and the letter of each enabled one, so two
  // selected options would show as joined captions and fail the check.
  for (auto [option, letter] : {std::pair{&email.optAll, 'A'}, std::pair{&email.optPrivate, 'P'},
                                std::pair{&email.optShared, 'S'}}) {
    if (option->Value()) selected += option->Caption();
    if (option->Enabled()) enabled += letter;
  }
  EXPECT_EQ(selected, scope.selected);
  EXPECT_EQ(enabled, scope.enabled);
  EXPECT_EQ(Listed(), scope.listed);
  // No message box may appear for any starting scope.
  EXPECT_EQ(Boxes(), Texts{});
}

// Defaults 0, 1 and 2 select all, private and shared. A missing value or 7 falls back to private,
// and with sharing off every scope option is disabled while private stays selected.
INSTANTIATE_TEST_SUITE_P(
    SharingAndDefault, TemplateWindowStartingScope,
    ::testing::Values(
        ScopeCase{"SharingOff", "False", "0", "Private only", "", {"Private 1"}},
        ScopeCase{"NoDefault", "True", "", "Private only", "APS", {"Private 1"}},
        ScopeCase{"All", "True", "0", "All templates", "APS",
                  {"Private 1", "Shared 1 (Shared)"}},
        ScopeCase{"Private", "True", "1", "Private only", "APS", {"Private 1"}},
        ScopeCase{"Shared", "True", "2", "Shared only", "APS", {"Shared 1"}},
        ScopeCase{"AnyOtherNumber", "True", "7", "Private only", "APS", {"Private 1"}}),
    [](const auto& test) { return test.param.name; });

// Choosing a category must filter the list without re-enabling the scope options that sharing off
// disabled; search and categories stay usable.
TEST_F(TemplateWindowTest, WithSharingOffAChosenCategoryKeepsTheScopeOptionsDisabled) {
  outlook.AddMail(privateFolder, "Offer")->SetCategories("Sales");
  outlook.AddMail(privateFolder, "Invoice");
  settings::Save(settings::SharedTemplates, "False");
  frmEmail& email = Open();
  // InList gives the combo index of the category text, so UserSelect picks "Sales" by position.
  email.cmbCategories.UserSelect(email.InList("Sales"));
  EXPECT_EQ(Listed(), Texts{"Offer"});
  EXPECT_TRUE(email.optPrivate.Value());
  EXPECT_FALSE(email.optAll.Enabled() || email.optPrivate.Enabled() || email.optShared.Enabled());
  EXPECT_TRUE(email.txtSearch.Enabled() && email.cmbCategories.Enabled());
}

// Default 2 starts in the shared scope with an entry id that matches no folder, so the long
// explanation appears at start; reaching the same empty shared scope later by a click shows only
// the short message.
TEST_F(TemplateWindowTest, AMissingSharedFolderIsExplainedOnlyWhenTheWindowStartsWithIt) {
  AddTemplates(privateFolder, 1, "Private");
  settings::Save(settings::LoadTemplateDefault, "2");
  settings::Save(settings::SharedFolderEntryid, "no such folder");
  frmEmail& email = Open();
  // vbCrLf is copied into a std::string so the expected caption can be built with +.
  const std::string crlf = vb::vbCrLf;
  EXPECT_EQ(Pane(), "no match");
  EXPECT_EQ(email.lblNoEmails.Caption(),
            "The shared templates folder could not be found." + crlf + crlf +
                "The most likely reason for this are:" + crlf +
                "1. You are currently not connected to your network or" + crlf +
                "2. The shared templates folder has been deleted or moved" + crlf + crlf +
                "Go to Inbox - Tessaly menu > Scribbet > Settings to select a shared templates "
                "folder.");
  EXPECT_EQ(email.txtSubject.Text(), "Select a template from the list to preview");

  email.optPrivate.UserClick();
  EXPECT_EQ(Listed(), Texts{"Private 1"});
  email.optShared.UserClick();
  EXPECT_EQ(Pane(), "no match");
  EXPECT_EQ(email.lblNoEmails.Caption(), "No templates were found in the selected folder.");
}

// Sales exists in both folders, so switching to shared keeps it. Legal exists only in the shared
// folder, so switching to private resets the combo to index 0, the empty entry, and lists every
// private template.
TEST_F(TemplateWindowTest, ChangingTheScopeKeepsTheCategoryOnlyWhenTheNewScopeHasIt) {
  outlook.AddMail(privateFolder, "Offer")->SetCategories("Sales");
  outlook.AddMail(privateFolder, "Invoice")->SetCategories("Accounts");
  // A comma-separated category string gives the mail two categories, Legal and Sales.
  outlook.AddMail(sharedFolder, "Contract")->SetCategories("Legal, Sales");
  settings::Save(settings::LoadTemplateDefault, "0");
  frmEmail& email = Open();

  email.cmbCategories.UserSelect(email.InList("Sales"));
  EXPECT_EQ(Listed(), (Texts{"Contract (Shared)", "Offer"}));
  email.optShared.UserClick();
  EXPECT_EQ(email.cmbCategories.Text(), "Sales");
  EXPECT_EQ(Listed(), Texts{"Contract"});

  email.optAll.UserClick();
  email.cmbCategories.UserSelect(email.InList("Legal"));
  email.optPrivate.UserClick();
  EXPECT_EQ(email.cmbCategories.ListIndex(), 0) << "the private list has no Legal";
  EXPECT_EQ(Listed(), (Texts{"Invoice", "Offer"}));
  EXPECT_TRUE(email.optAll.Enabled() && email.optShared.Enabled());
}

// The opening load counts one showing of the loading window, and each switch to all templates adds
// one more; returning to private, whose list is kept, adds none.
TEST_F(TemplateWindowTest, AllTemplatesAlwaysShowsTheProgressWindowAndLoadsOnlyWhatIsMissing) {
  AddTemplates(privateFolder, 1, "Private");
  AddTemplates(sharedFolder, 1, "Shared");
  frmEmail& email = Open();
  const auto progressShows = [] {
    int shows = 0;
    // Counts exact matches of the recorded window line for a modal showing of the loading window.
    for (const std::string& line : Recorded("window")) shows += line == "shown modal Loading E-mails";
    return shows;
  };
  EXPECT_EQ(progressShows(), 1);
  EXPECT_EQ(Quillset::Data().rsSharedTemplates, nullptr) << "private scope loads no shared list";

  email.optAll.UserClick();
  EXPECT_EQ(progressShows(), 2);
  EXPECT_EQ(Listed(), (Texts{"Private 1", "Shared 1 (Shared)"}));
  email.optPrivate.UserClick();
  EXPECT_EQ(progressShows(), 2) << "the private list is there";
  // The mail added after the shared list was built is not listed afterwards, because the switch
  // reuses both cached lists even though the loading window shows again.
  outlook.AddMail(sharedFolder, "Shared 2");
  email.optAll.UserClick();
  EXPECT_EQ(progressShows(), 3);
  EXPECT_EQ(Listed(), (Texts{"Private 1", "Shared 1 (Shared)"})) << "both lists were there";
}

// With default 0 both lists are built at open, so the file recorder must show the program folder
// being made and exactly two lines naming the private and shared cache files.
TEST_F(TemplateWindowTest, LoadingSavesTheCategoryCachesOfTheListsItBuilt) {
  outlook.AddMail(privateFolder, "Offer")->SetCategories("Sales");
  outlook.AddMail(sharedFolder, "Contract")->SetCategories("Legal");
  settings::Save(settings::LoadTemplateDefault, "0");
  Open();
  const auto written = Recorded("file");
  EXPECT_NE(std::find(written.begin(), written.end(),
                      R"(made folder C:\Users\jsmith\AppData\Roaming\Tessaly\Scribbet)"),
            written.end());
  int caches = 0;
  for (const std::string& line : written) {
    // A line counts once even if it names both files.
    caches += line.find(R"(Scribbet\Private.xml)") != std::string::npos ||
              line.find(R"(Scribbet\Shared.xml)") != std::string::npos;
  }
  EXPECT_EQ(caches, 2);
}

// --- Loading's failures

TEST_F(TemplateWindowTest, APrivateFolderThatCannotBeOpenedIsSkippedUntilAFolderWasInUse) {
  // With no folder in use yet, an unopenable last folder is passed over quietly and the load
  // completes, which the existing tip shows.
  settings::Save(settings::LastFolderEntryid, "gone");
  frmEmail& email = Open();
  EXPECT_EQ(Boxes(), Texts{});
  EXPECT_TRUE(email.IsLoaded());
  EXPECT_NE(email.CTTip, nullptr) << "the load went on to its end";
  email.Unload();

  // Once gTemplateFolder is set, the same failure raises the [64] box and stops the load before
  // the tip is made.
  Quillset::Data().gTemplateFolder = privateFolder;
  Open();
  EXPECT_EQ(Boxes(), Texts{"[64] Scribbet: Program has encountered an unknown error."});
  EXPECT_EQ(email.CTTip, nullptr) << "the load ended there";
  EXPECT_TRUE(email.Visible()) << "the email opens as far as it got";
}

TEST_F(TemplateWindowTest, WithoutOutlookTheLoadEndsWithTheErrorsNumberAndText) {
  // Only the prefix of the box is checked, since the rest holds the error's text.
  shell::Data().gOutlookApp = nullptr;
  frmEmail& email = Open();
  ASSERT_EQ(Boxes().size(), 1u);
  // rfind from position 0 tests that the message starts with the prefix.
  EXPECT_EQ(Boxes()[0].rfind("[0] Scribbet: 91 ", 0), 0u) << Boxes()[0];
  EXPECT_TRUE(email.Visible());
  email.cmdClose.UserClick();
  EXPECT_FALSE(email.IsLoaded());
}

TEST_F(TemplateWindowTest, ANamespaceThatCannotBeHadEndsTheLoadWithObjectNotSet) {
  // Makes GetNamespace fail through the fault injector; the load stops with the same prefixed box
  // as with no application, yet the tips link still builds the tip on demand.
  outlook.App()->Faults().Inject("GetNamespace", -2147221233, "The operation failed.");
  frmEmail& email = Open();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].rfind("[0] Scribbet: 91 ", 0), 0u) << Boxes()[0];
  EXPECT_TRUE(email.Visible());
  email.lblShowTips.UserClick();
  ASSERT_NE(email.CTTip, nullptr) << "the link makes the tip the load did not";
  EXPECT_TRUE(email.CTTip->ToolTip()->IsLoaded());
}

// --- Activation, the tip, unloading

TEST_F(TemplateWindowTest, TheQuickStartTipPointsAtTheSearchBoxUnlessSwitchedOff) {
  // Default settings make and show the tip at load, with focus on the search box and the first
  // template selected.
  AddTemplates(privateFolder, 1, "Private");
  frmEmail& email = Open();
  ASSERT_NE(email.CTTip->ToolTip(), nullptr);
  EXPECT_TRUE(email.CTTip->ToolTip()->IsLoaded());
  // The search box lies 8 pixels into the client area, which starts 4 pixels right of and 26
  // below the email's corner; both edges are converted by the vertical resolution.
  EXPECT_EQ(email.CTTip->Left(), (4 + 8) * 15);
  EXPECT_EQ(email.CTTip->Top(), (26 + 24) * 15);
  EXPECT_EQ(email.CTTip->ParentHandle(), email.Handle());
  EXPECT_EQ(email.CTTip->ToolTipStyle(), 2);
  EXPECT_EQ(email.ActiveControl(), &email.txtSearch);
  EXPECT_EQ(email.lstEmails.ListIndex(), 0);
  email.Unload();

  // With ShowTips off no tip is made at load; clicking the link makes one and leaves the link in
  // its normal colour.
  settings::Save(settings::ShowTips, "False");
  Open();
  EXPECT_EQ(email.CTTip->ToolTip(), nullptr);
  email.lblShowTips.UserClick();
  ASSERT_NE(email.CTTip->ToolTip(), nullptr);
  EXPECT_TRUE(email.CTTip->ToolTip()->IsLoaded());
  EXPECT_EQ(email.lblShowTips.ForeColor(), basGlobals::kLinkNormalColour);

  // A tip that closed itself still counts as shown, so the link closes it and shows it again.
  email.CTTip->ToolTip()->Unload();
  email.lblShowTips.UserClick();
  EXPECT_TRUE(email.CTTip->ToolTip()->IsLoaded());
}

TEST_F(TemplateWindowTest, UnloadingResetsTheModeAndKeepsOnlyTheSharedAndCategoryLists) {
  // The receiver does nothing; it only gives pickedTemplateReceiver a non-null value for the
  // unload to clear.
  struct : PickedTemplateReceiver {
    void ReceivePickedTemplate(const std::string&, const std::string&) override {}
  } receiver;
  AddTemplates(privateFolder, 1, "Private");
  AddTemplates(sharedFolder, 1, "Shared");
  settings::Save(settings::LoadTemplateDefault, "0");
  const auto mail = outlook.AddMail(mailbox->RootFolder(), "Question");
  frmEmail& email = Open([&](frmEmail& w) {
    w.blnReplyUsingTempl = true;
    w.intAction = 2;
    w.oMail = mail;
    w.blnInsp = true;
    w.blnProcTemplate = true;
    w.pickedTemplateReceiver = &receiver;
  });
  email.blnWithFormat = true;
  ASSERT_NE(email.rsTemplateList, nullptr);
  // Captured before closing so the test can show that the shared list and private categories
  // survive the unload while the private list is dropped.
  const auto sharedList = Quillset::Data().rsSharedTemplates;
  const auto privateCategories = Quillset::Data().rsPrivateCategories;

  email.cmdClose.UserClick();

  EXPECT_FALSE(email.IsLoaded());
  EXPECT_FALSE(email.blnReplyUsingTempl || email.blnInsp || email.blnProcTemplate ||
               email.blnWithFormat || email.blnDisableInsert || email.blnNewMailUsingTempl ||
               email.blnStopRefresh);
  // blnFormLoading returns to true, ready for the next load.
  EXPECT_TRUE(email.blnFormLoading);
  EXPECT_EQ(email.intAction, 0);
  EXPECT_EQ(email.oMail, nullptr);
  EXPECT_EQ(email.pickedTemplateReceiver, nullptr);
  EXPECT_EQ(email.objPrivateFolder, nullptr);
  EXPECT_EQ(email.objCurrentFolder, nullptr);
  EXPECT_EQ(email.objSharedFolder, nullptr);
  EXPECT_EQ(email.rsTemplateList, nullptr);
  EXPECT_EQ(email.CTTip, nullptr);
  EXPECT_EQ(Quillset::Data().gNameSpace, nullptr);
  EXPECT_EQ(Quillset::Data().rsPrivateTemplates, nullptr);
  EXPECT_EQ(Quillset::Data().rsSharedTemplates, sharedList);
  EXPECT_EQ(Quillset::Data().rsPrivateCategories, privateCategories);

  Open();
  EXPECT_EQ(email.Caption(), "Scribbet") << "the next use starts from the defaults";
}

// --- Maintenance buttons, folder panel, links, InList

TEST_F(TemplateWindowTest, TheMaintenanceToggleRemembersItsChoice) {
  // ShowFldrMainBtns is not stored at first, so the buttons start shown; each link flips the three
  // buttons and both labels together and saves the choice, which the next Open restores.
  frmEmail& email = Open();
  const auto shown = [&] {
    return email.cmdNew.Visible() && email.cmdEdit.Visible() && email.cmdDelete.Visible() &&
           email.lblHide.Visible() && !email.lblRightClick.Visible() &&
           !email.lblFldrMainBtns.Visible();
  };
  const auto hidden = [&] {
    return !email.cmdNew.Visible() && !email.cmdEdit.Visible() && !email.cmdDelete.Visible() &&
           !email.lblHide.Visible() && email.lblRightClick.Visible() &&
           email.lblFldrMainBtns.Visible();
  };
  EXPECT_TRUE(shown()) << "never stored: shown";

  email.lblHide.UserClick();
  EXPECT_TRUE(hidden());
  EXPECT_EQ(settings::Get(settings::ShowFldrMainBtns), "False");
  email.Unload();
  Open();
  EXPECT_TRUE(hidden());

  email.lblFldrMainBtns.UserClick();
  EXPECT_TRUE(shown());
  EXPECT_EQ(settings::Get(settings::ShowFldrMainBtns), "True");
}

// Opening the folder panel adds exactly 1335 to the height, and the second click takes the same
// amount away.
TEST_F(TemplateWindowTest, TheFolderPanelLinkGrowsAndShrinksTheWindow) {
  frmEmail& email = Open();
  const int height = email.Height();
  email.lblChangeFolder.UserClick();
  EXPECT_EQ(email.lblChangeFolder.Caption(), "Hide Select Template Folder Buttons");
  EXPECT_EQ(email.Height(), height + 1335);
  email.lblChangeFolder.UserClick();
  EXPECT_EQ(email.lblChangeFolder.Caption(), "Select Templates Folder");
  EXPECT_EQ(email.Height(), height);
}

// Hovering a link colours it. Moving over Label2, the picture or the window itself restores
// lblChangeFolder, but only the window restores lblShowTips.
TEST_F(TemplateWindowTest, LinksTurnOrangeUnderTheMouseAndBlueAgainAround) {
  frmEmail& email = Open();
  email.lblChangeFolder.UserClick();  // the folder panel opens below the list, Label2 in it
  email.lblChangeFolder.UserMouseMove();
  email.lblShowTips.UserMouseMove();
  EXPECT_EQ(email.lblChangeFolder.ForeColor(), basGlobals::kLinkHoverColour);
  EXPECT_EQ(email.lblShowTips.ForeColor(), basGlobals::kLinkHoverColour);
  email.Label2.UserMouseMove();
  EXPECT_EQ(email.lblChangeFolder.ForeColor(), basGlobals::kLinkNormalColour);
  EXPECT_EQ(email.lblShowTips.ForeColor(), basGlobals::kLinkHoverColour);
  email.lblChangeFolder.UserMouseMove();
  email.picScribbet.UserMouseMove();
  EXPECT_EQ(email.lblChangeFolder.ForeColor(), basGlobals::kLinkNormalColour);
  email.lblChangeFolder.UserMouseMove();
  email.UserMouseMove();
  EXPECT_EQ(email.lblChangeFolder.ForeColor(), basGlobals::kLinkNormalColour);
  EXPECT_EQ(email.lblShowTips.ForeColor(), basGlobals::kLinkNormalColour);
}

// The first combo entry is empty. InList returns 0 for it and for any text not matched exactly, so
// a case change, a trailing space or an unknown name all give 0; the found indices show the list
// order O'Brien, Sales, sales team.
TEST_F(TemplateWindowTest, InListFindsACategoryByItsExactText) {
  outlook.AddMail(privateFolder, "Offer")->SetCategories("Sales, sales team, O'Brien");
  frmEmail& email = Open();
  ASSERT_EQ(email.cmbCategories.List(0), "");
  const struct {
    std::string text;
    vb::Long expected;
  } cases[] = {{"", 0}, {"O'Brien", 1}, {"Sales", 2}, {"sales team", 3}, {"sales", 0},
               {"Sales ", 0}, {"Legal", 0}};
  for (const auto& test : cases) {
    EXPECT_EQ(email.InList(test.text), test.expected) << '"' << test.text << '"';
  }
}

}  // namespace
