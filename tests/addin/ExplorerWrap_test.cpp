// The explorer wrapper on the stand-in's main windows: the toolbar popup and the Tools menu
// entries it builds (with and without the process switch), the menu bar cases, Outlook 2010's
// hidden toolbar, building twice, each click reaching its operation, and closing windows.
#include "addin/ExplorerWrap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/basExplCol.h"
#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmSettings.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "engine/rdo_session.h"
#include "engine/support_email.h"
#include "platform/ado/registration.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmSelectEmail.h"
#include "shell/settings_catalogue.h"
#include "shipped_help_files.h"
#include "test_build_configuration.h"
#include "windows/frmEmail.h"

namespace {

using Texts = std::vector<std::string>;
using Button = ExplorerWrap::Button;

// One entry as it stands in a popup.
struct Row {
  // Expected caption text, compared exactly, so the & accelerator marks must match too.
  std::string caption;
  // Expected FaceId; rows styled msoButtonAutomatic expect 0 here.
  vb::Long face;
  office::MsoButtonStyle style;
  bool beginGroup;
  // Pointer to the ExplorerWrap field that must hold the very control found at this row's
  // position; ExpectRows reads it back as wrapper.*member.
  Button ExplorerWrap::*member;

  // The defaulted comparison covers all five fields, the member pointer included.
  bool operator==(const Row&) const = default;
};

// Popup rows in order: six template rows, then four process rows only when processSwitch is set,
// then five closing rows. That gives 11 rows without the switch and 15 with it; the version test
// counts the 11.
std::vector<Row> ToolbarRows(bool processSwitch) {
  std::vector<Row> rows = {
      {"&Templates", 0, office::msoButtonAutomatic, false, &ExplorerWrap::CBB_Templates},
      {"Create &Template", 0, office::msoButtonAutomatic, false,
       &ExplorerWrap::CBB_Expl_CreateTempl},
      {"&New Email using Template", 1757, office::msoButtonIconAndCaption, true,
       &ExplorerWrap::CBB_NewMail_UsingTempl},
      {"&Reply using Template", 354, office::msoButtonIconAndCaption, false,
       &ExplorerWrap::CBB_ReplyUsingTempl},
      {"Reply To A&ll using Template", 355, office::msoButtonIconAndCaption, false,
       &ExplorerWrap::CBB_ReplyALLUsingTempl},
      {"For&ward using Template", 356, office::msoButtonIconAndCaption, false,
       &ExplorerWrap::CBB_ForwardUsingTempl},
  };
  // The process rows go between "For&ward using Template" and "&Settings", and the first of them
  // opens a new group.
  if (processSwitch) {
    rows.insert(rows.end(),
                {{"Create New Action Process", 1757, office::msoButtonIconAndCaption, true,
                  &ExplorerWrap::CBB_CreateNewActionProc},
                 {"&Reply using Process", 354, office::msoButtonIconAndCaption, false,
                  &ExplorerWrap::CBB_ReplyUsingProc},
                 {"Reply To A&ll using Process", 355, office::msoButtonIconAndCaption, false,
                  &ExplorerWrap::CBB_ReplyAllUsingProc},
                 {"For&ward using Process", 356, office::msoButtonIconAndCaption, false,
                  &ExplorerWrap::CBB_ForwardUsingProc}});
  }
  // These five rows end the popup in both cases; "&Settings", "Support" and "&About" each begin a
  // group.
  rows.insert(rows.end(),
              {{"&Settings", 0, office::msoButtonAutomatic, true, &ExplorerWrap::CBB_Settings},
               {"Support", 0, office::msoButtonAutomatic, true, &ExplorerWrap::CBB_Support},
               {"&Help", 926, office::msoButtonIconAndCaption, false, &ExplorerWrap::CBB_Help},
               {"Tutorial", 0, office::msoButtonAutomatic, false, &ExplorerWrap::CBB_Tutorial},
               {"&About Scribbet", 0, office::msoButtonAutomatic, true,
                &ExplorerWrap::CBB_About_Scribbet}});
  // Returned by value, so each caller gets a fresh list to compare against.
  return rows;
}

// Rows of the product popup under Tools: four without the switch, five with it.
std::vector<Row> ToolsRows(bool processSwitch) {
  std::vector<Row> rows = {
      {"Settings...", 0, office::msoButtonAutomatic, true, &ExplorerWrap::gmnuSettings},
      {"&Templates...", 0, office::msoButtonAutomatic, true, &ExplorerWrap::gmnuTemplates},
  };
  // The only row the switch adds here; it does not begin a group, so it joins the "&Templates..."
  // group.
  if (processSwitch) {
    rows.push_back({"&Process Templates...", 0, office::msoButtonAutomatic, false,
                    &ExplorerWrap::gmnuProcessTemplates});
  }
  rows.insert(rows.end(),
              {{"Support", 0, office::msoButtonAutomatic, true, &ExplorerWrap::gcmdSupport},
               {"&Help", 926, office::msoButtonIconAndCaption, false, &ExplorerWrap::gmnuHelp},
               {"Tutorial", 0, office::msoButtonAutomatic, false, &ExplorerWrap::gmnuTutorial},
               {"About Scribbet", 0, office::msoButtonAutomatic, true, &ExplorerWrap::gmnuabout}});
  return rows;
}

// Collects every caption in collection order, so a whole-menu comparison fails on any extra,
// missing or moved control.
Texts Captions(const std::shared_ptr<office::CommandBarControls>& controls) {
  Texts captions;
  // Office control collections are 1-based, so the loop runs from 1 through Count inclusive.
  for (vb::Long i = 1; i <= controls->Count(); ++i) captions.push_back(controls->Item(i)->Caption());
  return captions;
}

// The temporary flag is read from the in-memory control fields; a dynamic_cast to a reference
// throws std::bad_cast if the control is some other implementation.
bool Temporary(const std::shared_ptr<office::CommandBarControl>& control) {
  return dynamic_cast<office::memory::ControlFields&>(*control).Temporary();
}

// A null member means the build never filled that entry. ASSERT in a void helper returns only from
// the helper, so the failure is recorded and the calling test carries on.
void Press(const Button& button) {
  ASSERT_NE(button, nullptr);
  // Raises the button's click the way a user would, running whatever handler the wrapper attached
  // to it.
  std::dynamic_pointer_cast<office::memory::Button>(button)->Press();
}

// Opens one explorer on the inbox. Wrap then builds wrappers on it the way the wrapper collection
// does.
class ExplorerWrapTest : public addin_test::AddinTest {
 protected:
  ExplorerWrapTest() {
    // Major version 12 is set before any window opens; the version test shows majors 14 and 15
    // hide the Standard bar, while 12 keeps it visible.
    outlook.App()->SetVersion("12.0.0.6423");
    inbox = std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderInbox));
    // Windows opened later become the active explorer; BuildingShowsTheWindowInFront relies on
    // this one no longer being active.
    explorer = outlook.OpenExplorer(inbox);
  }

  // As the wrapper collection makes a wrapper: window, key, entry, then the build.
  std::shared_ptr<ExplorerWrap> Wrap(const std::shared_ptr<outlook::memory::Explorer>& window) {
    auto wrapper = std::make_shared<ExplorerWrap>();
    wrapper->SetExplorer(window);
    // The integer key and the collection key are the same number; the collection key is its
    // decimal string, so the first wrapper is "0" and the second "1". The closing tests look
    // wrappers up by these strings.
    wrapper->SetKey(nextKey);
    basExplCol::Data().gExplorerWrappers.Add(wrapper, std::to_string(nextKey));
    // Keys only grow, so wrapping one window twice gives the second wrapper a new key and a new
    // collection entry.
    ++nextKey;
    wrapper->InitButton();
    return wrapper;
  }

  static std::shared_ptr<office::CommandBar> BarOf(
      const std::shared_ptr<outlook::memory::Explorer>& window, const std::string& name) {
    // Looks up a command bar of this window by its name.
    return window->CommandBars()->Item(name);
  }
  static std::shared_ptr<office::CommandBarPopup> PopupIn(
      const std::shared_ptr<office::CommandBarControls>& controls, const std::string& caption) {
    return office::AsPopup(controls->Item(caption));
  }
  static std::shared_ptr<office::CommandBarPopup> ToolbarPopup(
      const std::shared_ptr<outlook::memory::Explorer>& window) {
    // The product popup on the Standard bar, found by its caption, accelerator mark included.
    return PopupIn(BarOf(window, "Standard")->Controls(), "Scri&bbet");
  }
  static std::shared_ptr<office::CommandBarPopup> ToolsPopup(
      const std::shared_ptr<outlook::memory::Explorer>& window) {
    return PopupIn(BarOf(window, "Menu Bar")->Controls(), "&Tools");
  }
  static std::shared_ptr<office::CommandBarPopup> ProductPopup(
      const std::shared_ptr<outlook::memory::Explorer>& window) {
    // Two lookups deep: Tools, then the maker's popup, then the product popup inside it.
    return PopupIn(PopupIn(ToolsPopup(window)->Controls(), "Corbell")->Controls(), "Scri&bbet");
  }

  // The rows as they stand in the popup, each with the member that holds its button.
  static void ExpectRows(const ExplorerWrap& wrapper,
                         const std::shared_ptr<office::CommandBarPopup>& popup,
                         const std::vector<Row>& expected) {
    const auto controls = popup->Controls();
    // The count is checked with ASSERT first, so the loop below can never index past the end of
    // expected.
    ASSERT_EQ(controls->Count(), static_cast<vb::Long>(expected.size()));
    for (vb::Long i = 1; i <= controls->Count(); ++i) {
      // Control i (1-based) pairs with expected[i - 1].
      const Row& row = expected[static_cast<std::size_t>(i - 1)];
      SCOPED_TRACE(row.caption);
      const auto button = office::AsButton(controls->Item(i));
      EXPECT_EQ(button->Caption(), row.caption);
      EXPECT_EQ(button->FaceId(), row.face);
      EXPECT_EQ(button->Style(), row.style);
      EXPECT_EQ(button->BeginGroup(), row.beginGroup);
      EXPECT_TRUE(button->Visible());
      // Every entry must be temporary and carry an empty Tag and OnAction, so handling cannot go
      // through a macro name and runs through the button object the member holds.
      EXPECT_TRUE(Temporary(button));
      EXPECT_TRUE(button->Tag().empty());
      EXPECT_TRUE(button->OnAction().empty());
      // A shared_ptr comparison checks identity: the member must hold this exact control, not an
      // equal-looking one.
      EXPECT_EQ(wrapper.*row.member, button);
    }
  }

  std::shared_ptr<outlook::memory::Folder> inbox;
  std::shared_ptr<outlook::memory::Explorer> explorer;
  // The first wrapper gets key 0.
  vb::Integer nextKey = 0;
};

TEST_F(ExplorerWrapTest, BuildsTheToolbarPopupAtTheEndOfStandardAndTheToolsEntries) {
  const auto wrapper = Wrap(explorer);

  const auto standard = BarOf(explorer, "Standard");
  const auto popup = ToolbarPopup(explorer);
  ASSERT_NE(popup, nullptr);
  // Index equal to Count means the popup is the last control on Standard.
  EXPECT_EQ(popup->Index(), standard->Controls()->Count());
  EXPECT_TRUE(popup->BeginGroup());
  // The popup's priority must be 1.
  EXPECT_EQ(popup->Priority(), 1);
  EXPECT_TRUE(Temporary(popup));
  ExpectRows(*wrapper, popup, ToolbarRows(false));

  // Tools keeps its place; the maker's popup is its last entry, the product's inside it.
  EXPECT_EQ(Captions(BarOf(explorer, "Menu Bar")->Controls()),
            (Texts{"&File", "&Edit", "&View", "&Go", "&Tools", "&Actions", "&Help"}));
  // Tools gains exactly one entry, the maker's popup, placed after Outlook's three entries.
  EXPECT_EQ(Captions(ToolsPopup(explorer)->Controls()),
            (Texts{"Send/Re&ceive", "Address &Book...", "&Options...", "Corbell"}));
  const auto maker = PopupIn(ToolsPopup(explorer)->Controls(), "Corbell");
  // The maker's popup was created by the build, so it is temporary and does not begin a group.
  EXPECT_FALSE(maker->BeginGroup());
  EXPECT_TRUE(Temporary(maker));
  EXPECT_EQ(Captions(maker->Controls()), Texts{"Scri&bbet"});
  ExpectRows(*wrapper, ProductPopup(explorer), ToolsRows(false));

  // The process entries stay empty without the switch.
  EXPECT_EQ(wrapper->CBB_CreateNewActionProc, nullptr);
  // Checks the Tools-side process entry as well as the toolbar one.
  EXPECT_EQ(wrapper->gmnuProcessTemplates, nullptr);
  // Building shows no message box at version 12 with a Standard bar present.
  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_TRUE(BarOf(explorer, "Standard")->Visible());
}

TEST_F(ExplorerWrapTest, WithTheProcessSwitchOnTheProcessEntriesStandInTheirPlaces) {
  // A copy of the 2007 configuration with the switch turned on; it applies only while
  // processSwitch is in scope.
  auto configuration = build::kScribbet2007;
  configuration.processSwitch = true;
  ScopedBuildConfiguration processSwitch(configuration);

  const auto wrapper = Wrap(explorer);

  // 15 toolbar rows and 5 Tools rows, each process row held by its own member.
  ExpectRows(*wrapper, ToolbarPopup(explorer), ToolbarRows(true));
  ExpectRows(*wrapper, ProductPopup(explorer), ToolsRows(true));
}

TEST_F(ExplorerWrapTest, TheSchedulingEntriesOpenTheWizard) {
  auto configuration = build::kScribbet2007;
  configuration.processSwitch = true;
  ScopedBuildConfiguration processSwitch(configuration);
  const auto wrapper = Wrap(explorer);
  // Clears the transcript so only the messages from the presses below are counted.
  transcript::Current().Clear();

  // With no process folder the wizard says so and closes: each entry reached it.
  for (const Button* button :
       {&wrapper->CBB_CreateNewActionProc, &wrapper->CBB_ReplyUsingProc,
        &wrapper->CBB_ReplyAllUsingProc, &wrapper->CBB_ForwardUsingProc}) {
    Press(*button);
  }

  const auto messages = Recorded("msgbox");
  // One message per press, four in all; a press that never reached the wizard would leave the
  // count short.
  ASSERT_EQ(messages.size(), 4u);
  for (const std::string& message : messages) {
    EXPECT_NE(message.find("as the folder could not be found!"), std::string::npos) << message;
  }
  // No item window opened, so each press stopped at the message.
  EXPECT_EQ(outlook.App()->ActiveInspector(), nullptr);
}

TEST_F(ExplorerWrapTest, ProcessTemplatesOpensTheProcessListModally) {
  auto configuration = build::kScribbet2007;
  configuration.processSwitch = true;
  ScopedBuildConfiguration processSwitch(configuration);
  // Builds the nested folder path under the mailbox root that the process list loads from; the
  // next test shows the message given without it.
  outlook.AddFolder(
      outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Tessaly Settings"), "Scribbet"),
      "Process");
  const auto wrapper = Wrap(explorer);
  std::string shownCaption;
  // Queues an action for the next modal form: it records the caption and clicks OK, which closes
  // the form.
  driver.Then([&](forms::Form& form) {
    shownCaption = form.Caption();
    form.Controls("cmdOK").UserClick();
  });

  Press(wrapper->gmnuProcessTemplates);

  EXPECT_EQ(shownCaption, "Process Template List");
  // Zero pending actions shows the queued action ran, so a modal form really was shown.
  EXPECT_EQ(driver.PendingActions(), 0u);
}

// Without the process folder the person is told the list cannot be loaded, and no window
// stays behind.
TEST_F(ExplorerWrapTest, ProcessTemplatesWithoutTheProcessFolderOnlyTellsThePerson) {
  auto configuration = build::kScribbet2007;
  configuration.processSwitch = true;
  ScopedBuildConfiguration processSwitch(configuration);
  const auto wrapper = Wrap(explorer);
  // Clears the transcript so the build's messages cannot count toward the one expected.
  transcript::Current().Clear();

  Press(wrapper->gmnuProcessTemplates);

  const Texts messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 1u);
  // rfind from position 0 is a starts-with check; the folder path that follows is not asserted.
  EXPECT_EQ(messages[0].rfind("[16] Scribbet: Unable to load list from the folder ", 0), 0u)
      << messages[0];
  // No form is left loaded after the message.
  EXPECT_TRUE(forms::TheDesktop().LoadedForms().empty());
}

TEST_F(ExplorerWrapTest, BuildingAWindowTwiceAddsNothingAndTheNewWrapperTakesTheEntriesOver) {
  const auto first = Wrap(explorer);
  // Builds the same window a second time on the same wrapper.
  first->InitButton();
  // Hides the popup and one of its entries, so the next build must show both again.
  ToolbarPopup(explorer)->SetVisible(false);
  office::AsButton(ToolbarPopup(explorer)->Controls()->Item("Support"))->SetVisible(false);

  const auto second = Wrap(explorer);

  // Standard still ends with a single product popup, so building again added nothing.
  EXPECT_EQ(Captions(BarOf(explorer, "Standard")->Controls()),
            (Texts{"&New", "&Print", "&Delete", "&Reply", "Reply to A&ll", "For&ward",
                   "Send/Re&ceive", "Scri&bbet"}));
  // The next build made the popup visible again.
  EXPECT_TRUE(ToolbarPopup(explorer)->Visible());
  // Every row, the hidden "Support" among them, is visible again and held by the new wrapper.
  ExpectRows(*second, ToolbarPopup(explorer), ToolbarRows(false));
  EXPECT_EQ(Captions(ToolsPopup(explorer)->Controls()),
            (Texts{"Send/Re&ceive", "Address &Book...", "&Options...", "Corbell"}));
  ExpectRows(*second, ProductPopup(explorer), ToolsRows(false));
  // Both wrappers hold the same Help control object, so the entry was taken over rather than
  // replaced by a new control.
  EXPECT_EQ(first->CBB_Help, second->CBB_Help);
}

TEST_F(ExplorerWrapTest, AMenuBarWithoutHelpAndToolsGetsANewToolsBeforeItsLastControl) {
  const auto menuBar = BarOf(explorer, "Menu Bar")->Controls();
  // With both Tools and Help removed, the menu bar's last control is "&Actions".
  menuBar->Item("&Tools")->Delete();
  menuBar->Item("&Help")->Delete();

  const auto wrapper = Wrap(explorer);

  // The new Tools goes in before the last control, which here is "&Actions".
  EXPECT_EQ(Captions(menuBar), (Texts{"&File", "&Edit", "&View", "&Go", "&Tools", "&Actions"}));
  const auto tools = ToolsPopup(explorer);
  // A Tools menu created by the build is temporary and does not begin a group.
  EXPECT_TRUE(Temporary(tools));
  EXPECT_FALSE(tools->BeginGroup());
  ExpectRows(*wrapper, ProductPopup(explorer), ToolsRows(false));
}

TEST_F(ExplorerWrapTest, AMenuBarWithHelpButWithoutToolsGetsToolsBeforeHelp) {
  const auto menuBar = BarOf(explorer, "Menu Bar")->Controls();
  // Tools is removed, and an extra button after Help makes Help no longer the last control.
  menuBar->Item("&Tools")->Delete();
  menuBar->Add(office::msoControlButton)->SetCaption("Add-ins");

  Wrap(explorer);

  // Tools lands before Help, not before the last control, so Help's place decides the position
  // when Help exists.
  EXPECT_EQ(Captions(menuBar), (Texts{"&File", "&Edit", "&View", "&Go", "&Actions", "&Tools",
                                      "&Help", "Add-ins"}));
}

TEST_F(ExplorerWrapTest, AToolsMenuFoundUnderAnotherSpellingKeepsItsPlaceAndIsCalledToolsAgain) {
  const auto menuBar = BarOf(explorer, "Menu Bar")->Controls();
  // The Tools menu keeps its place but loses its accelerator mark.
  menuBar->Item("&Tools")->SetCaption("Tools");
  // The first pass runs with Help present, the second with Help removed.
  for (const bool withHelp : {true, false}) {
    SCOPED_TRACE(withHelp);
    // Help is removed only in the second pass.
    if (!withHelp) menuBar->Item("&Help")->Delete();

    Wrap(explorer);

    // The fifth control (1-based) is still the old Tools, its caption set back to "&Tools".
    EXPECT_EQ(menuBar->Item(5)->Caption(), "&Tools");
    // 7 controls with Help and 6 without, so no second Tools menu was added.
    EXPECT_EQ(Captions(menuBar).size(), withHelp ? 7u : 6u);
    // The maker's popup was added inside the menu that was found.
    EXPECT_EQ(Captions(office::AsPopup(menuBar->Item(5))->Controls()).back(), "Corbell");
    // Renamed again, differing only in case, so the second pass meets yet another spelling.
    menuBar->Item(5)->SetCaption("TOOLS");
  }
}

TEST_F(ExplorerWrapTest, ACorbellPopupAlreadyUnderToolsIsReusedWithItsOtherEntries) {
  // A maker's popup already present under Tools, not created by the build, holding another
  // product's button.
  const auto corbell = office::AsPopup(ToolsPopup(explorer)->Controls()->Add(office::msoControlPopup));
  corbell->SetCaption("Corbell");
  corbell->Controls()->Add(office::msoControlButton)->SetCaption("Ledgerly");

  const auto wrapper = Wrap(explorer);

  EXPECT_EQ(Captions(ToolsPopup(explorer)->Controls()),
            (Texts{"Send/Re&ceive", "Address &Book...", "&Options...", "Corbell"}));
  // The other product's entry stays first and this product's popup is added after it.
  EXPECT_EQ(Captions(corbell->Controls()), (Texts{"Ledgerly", "Scri&bbet"}));
  // The popup is reused as it was, so it stays non-temporary.
  EXPECT_FALSE(Temporary(corbell));
  ExpectRows(*wrapper, ProductPopup(explorer), ToolsRows(false));
}

TEST_F(ExplorerWrapTest, FromOutlook2010OnTheStandardBarIsHiddenWithItsPopup) {
  struct Case {
    std::string version;
    bool standardVisible;
  };
  // Majors 9, 11 and 12 keep Standard visible; majors 14 and 15 hide it.
  const std::vector<Case> cases = {
      {"9.0.0.2711", true},  {"11.0.0.8312", true}, {"12.0.0.6423", true},
      {"14.0.0.4760", false}, {"15.0.0.4420", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    outlook.App()->SetVersion(c.version);
    // Each case opens a fresh explorer after the version is set, so the build sees that version.
    const auto window = outlook.OpenExplorer(inbox);

    Wrap(window);

    EXPECT_EQ(BarOf(window, "Standard")->Visible(), c.standardVisible);
    // Even on a hidden bar the popup is fully built, with its 11 rows.
    EXPECT_EQ(ToolbarPopup(window)->Controls()->Count(), 11);
  }
}

TEST_F(ExplorerWrapTest, WithoutAStandardBarEachWindowSaysSoAndStillGetsItsToolsEntries) {
  const auto second = outlook.OpenExplorer(inbox);
  for (const std::shared_ptr<outlook::memory::Explorer>& window : {explorer, second}) {
    // Removes the first bar of each window, which this test counts on being Standard.
    window->Bars()->Remove(*window->Bars()->All().front());
  }

  const auto firstWrapper = Wrap(explorer);
  const auto secondWrapper = Wrap(second);

  // One message per window, not just one for the first window.
  EXPECT_EQ(Recorded("msgbox"),
            (Texts{"[0] Scribbet: Std toolbar not found", "[0] Scribbet: Std toolbar not found"}));
  // With no toolbar to build on, the toolbar members stay null.
  EXPECT_EQ(firstWrapper->CBB_Templates, nullptr);
  // The Tools entries are built regardless of the missing toolbar.
  ExpectRows(*firstWrapper, ProductPopup(explorer), ToolsRows(false));
  ExpectRows(*secondWrapper, ProductPopup(second), ToolsRows(false));
}

TEST_F(ExplorerWrapTest, BuildingShowsTheWindowInFront) {
  const auto other = outlook.OpenExplorer(inbox);
  // The newest explorer is active before the build.
  ASSERT_EQ(outlook.App()->ActiveExplorer(), other);

  Wrap(explorer);

  // Building brings the wrapped window to the front.
  EXPECT_EQ(outlook.App()->ActiveExplorer(), explorer);
}

// --- Clicks.

class ExplorerWrapClickTest : public ExplorerWrapTest {
 protected:
  ExplorerWrapClickTest() {
    // A private templates folder with a template, so that the template window has a list.
    ado::RegisterClasses();
    basPickFolder::InitializeRDOSession();
    const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.AddMail(templates, "Quote", "Dear [FirstName], here is our quote.");
    // The saved folder entry id and store id are what the template window is pointed at.
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    settings::Save(settings::LastFolderStoreid, templates->StoreID());
    // The wrapper is built only after the folder settings are saved.
    wrapper = Wrap(explorer);
  }

  // Presses the button; the modal window it shows, if any, is noted and closed.
  forms::Form* PressAndClose(const Button& button) {
    transcript::Current().Clear();
    // A fresh driver drops any action left from an earlier press, so each press sees only the
    // action queued below.
    driver = addin_test::QueuedDriver{};
    forms::Form* shown = nullptr;
    driver.Then([&](forms::Form& form) {
      shown = &form;
      // The flags are copied while the form is shown, because the checks run after it has been
      // unloaded.
      if (auto* email = dynamic_cast<frmEmail*>(&form)) seen = *email;
      form.Unload();
    });
    Press(button);
    // nullptr when the press showed no modal form.
    return shown;
  }

  // What the template window held while it was shown.
  struct EmailSeen {
    bool disableInsert = false;
    bool newMail = false;
    bool reply = false;
    vb::Integer action = 0;
    // Copies the four values the template window held; the other fields keep their defaults.
    EmailSeen& operator=(const frmEmail& window) {
      disableInsert = window.blnDisableInsert;
      newMail = window.blnNewMailUsingTempl;
      reply = window.blnReplyUsingTempl;
      action = window.intAction;
      return *this;
    }
  };

  std::shared_ptr<ExplorerWrap> wrapper;
  EmailSeen seen;
};

TEST_F(ExplorerWrapClickTest, TemplateEntriesOpenTheTemplateWindowInTheirModes) {
  // A received mail is selected, so the reply and forward entries have an item to work on.
  const auto received = outlook.AddReceivedMail(
      inbox, outlook.SmtpUser("Bob Lee", "bob.lee@example.org"), "Question");
  explorer->Select({std::shared_ptr<outlook::Item>(received)});
  struct Case {
    std::string name;
    const Button* button;
    bool disableInsert;
    bool newMail;
    bool reply;
    vb::Integer action;
  };
  // Both Templates entries disable insert and leave action 0; new mail sets only newMail; reply,
  // reply to all and forward set reply with actions 1, 2 and 3.
  const std::vector<Case> cases = {
      {"toolbar templates", &wrapper->CBB_Templates, true, false, false, 0},
      {"tools templates", &wrapper->gmnuTemplates, true, false, false, 0},
      {"new mail", &wrapper->CBB_NewMail_UsingTempl, false, true, false, 0},
      {"reply", &wrapper->CBB_ReplyUsingTempl, false, false, true, 1},
      {"reply to all", &wrapper->CBB_ReplyALLUsingTempl, false, false, true, 2},
      {"forward", &wrapper->CBB_ForwardUsingTempl, false, false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseEmailWindow();
    // Reset so values from the previous case cannot satisfy this case's checks.
    seen = EmailSeen{};

    forms::Form* shown = PressAndClose(*c.button);

    // The modal form shown must be the template window.
    EXPECT_EQ(shown, EmailWindow().get());
    EXPECT_EQ(seen.disableInsert, c.disableInsert);
    EXPECT_EQ(seen.newMail, c.newMail);
    EXPECT_EQ(seen.reply, c.reply);
    EXPECT_EQ(seen.action, c.action);
    // No message box for any template entry when a mail is selected.
    EXPECT_TRUE(Recorded("msgbox").empty());
  }
}

TEST_F(ExplorerWrapClickTest, ReplyEntriesWithNothingSelectedGetTheRequestsOwnMessage) {
  // Nothing is selected in this fixture, unlike the test above.
  for (const Button* button : {&wrapper->CBB_ReplyUsingTempl, &wrapper->CBB_ReplyALLUsingTempl,
                               &wrapper->CBB_ForwardUsingTempl}) {
    // No form shows; the request gives its own message instead.
    EXPECT_EQ(PressAndClose(*button), nullptr);
    // Exactly one message per press, since PressAndClose clears the transcript first.
    ASSERT_EQ(Recorded("msgbox").size(), 1u);
    EXPECT_NE(Recorded("msgbox")[0].find("No email Selected - Scribbet"), std::string::npos);
  }
}

TEST_F(ExplorerWrapClickTest, CreateTemplateOpensANewEmptyEmail) {
  // No modal form here; the result is an open item window instead.
  EXPECT_EQ(PressAndClose(wrapper->CBB_Expl_CreateTempl), nullptr);

  const auto inspector = outlook.App()->ActiveInspector();
  ASSERT_NE(inspector, nullptr);
  EXPECT_EQ(inspector->CurrentItem()->Class(), outlook::olMail);
  // The new mail item starts with an empty subject.
  EXPECT_TRUE(inspector->CurrentItem()->Subject().empty());
}

TEST_F(ExplorerWrapClickTest, SettingsAndAboutEntriesShowTheirWindowsModally) {
  struct Case {
    std::string name;
    const Button* button;
    // The window is looked up only when called, after the press, so the check uses whatever
    // instance the press showed.
    std::function<forms::Form*()> window;
  };
  const std::vector<Case> cases = {
      {"toolbar settings", &wrapper->CBB_Settings, [] { return SettingsWindow().get(); }},
      {"tools settings", &wrapper->gmnuSettings, [] { return SettingsWindow().get(); }},
      {"toolbar about", &wrapper->CBB_About_Scribbet, [] { return AboutWindow().get(); }},
      {"tools about", &wrapper->gmnuabout, [] { return AboutWindow().get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PressAndClose(*c.button), c.window());
    // PressAndClose unloaded it, and it stays unloaded.
    EXPECT_FALSE(c.window()->IsLoaded());
  }
}

TEST_F(ExplorerWrapClickTest, SupportEntriesOpenTheSupportEmail) {
  for (const Button* button : {&wrapper->CBB_Support, &wrapper->gcmdSupport}) {
    PressAndClose(*button);
    const auto inspector = outlook.App()->ActiveInspector();
    ASSERT_NE(inspector, nullptr);
    // The new mail is addressed to the support address.
    EXPECT_EQ(inspector->CurrentItem()->To(), basGlobals::kSupportAddress);
    // Discarding the mail means the next press's window is the active inspector the next iteration
    // checks.
    inspector->Close(outlook::olDiscard);
  }
}

TEST_F(ExplorerWrapClickTest, HelpAndTutorialEntriesOpenTheirHelpFiles) {
  const std::string appPath = machine->Profile().AppPath();
  // Puts the shipped help files under the app path so the shell open calls have targets.
  addin_test::InstallShippedHelpFiles(*machine);

  for (const Button* button : {&wrapper->CBB_Help, &wrapper->gmnuHelp, &wrapper->CBB_Tutorial,
                               &wrapper->gmnuTutorial}) {
    PressAndClose(*button);
  }

  Texts targets;
  for (const win::Opened& opened : machine->Shell().OpenedSoFar()) targets.push_back(opened.target);
  const std::string manual = appPath + "\\Scribbet_manual.chm";
  const std::string tutorial = appPath + "\\Scribbet_tutorial.chm";
  // Targets follow press order: manual twice for the Help pair, tutorial twice for the Tutorial
  // pair.
  EXPECT_EQ(targets, (Texts{manual, manual, tutorial, tutorial}));
}

// --- Closing.

TEST_F(ExplorerWrapTest, ClosingOneOfTwoWindowsLeavesTheOtherWrappedAndWorking) {
  const auto second = outlook.OpenExplorer(inbox);
  // A weak_ptr keeps the test from owning the wrapper, so expiry shows both the collection and the
  // window let it go.
  const std::weak_ptr<ExplorerWrap> first = Wrap(explorer);
  const auto secondWrapper = Wrap(second);

  explorer->Close();

  EXPECT_TRUE(first.expired());
  auto& wrappers = basExplCol::Data().gExplorerWrappers;
  ASSERT_EQ(wrappers.Count(), 1);
  // The remaining wrapper is still under its own key "1".
  EXPECT_EQ(wrappers.Item("1"), secondWrapper);
  EXPECT_EQ(secondWrapper->Explorer(), second);

  const std::string manual = machine->Profile().AppPath() + "\\Scribbet_manual.chm";
  addin_test::InstallShippedHelpFiles(*machine);
  // The surviving wrapper's Help entry still works after the other window closed.
  Press(secondWrapper->CBB_Help);
  ASSERT_EQ(machine->Shell().OpenedSoFar().size(), 1u);
  EXPECT_EQ(machine->Shell().OpenedSoFar()[0].target, manual);
}

TEST_F(ExplorerWrapTest, ClosingTheLastWindowEmptiesTheCollectionAndDropsTheWindow) {
  // A strong reference is kept so the wrapper's window can be checked after closing.
  auto wrapper = Wrap(explorer);

  explorer->Close();

  EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 0);
  // Closing drops the wrapper's reference to its window.
  EXPECT_EQ(wrapper->Explorer(), nullptr);
  // Closing shows no message box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The windows that wait beside the main window close with the last of them.
TEST_F(ExplorerWrapTest, ClosingTheLastWindowUnloadsTheWindowsThatWaitBesideIt) {
  // The related-items and select-email windows used below belong to the process build.
  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  const auto second = outlook.OpenExplorer(inbox);
  Wrap(explorer);
  Wrap(second);
  const auto calendar = mailbox->DefaultFolder(outlook::olFolderCalendar);
  const auto visit = outlook.AddItem(calendar, outlook::olAppointment, "Visit");
  visit->SetMileage(",ZBProcessGroup=00AB12,");
  visit->Display();
  // The related-items window is shown with the appointment's item window open.
  ShowRelatedItems();
  SelectEmailWindow()->Show();
  ASSERT_TRUE(RelatedItemsWindow()->IsLoaded());

  explorer->Close();
  // Closing one of the two main windows leaves both side windows loaded.
  EXPECT_TRUE(RelatedItemsWindow()->IsLoaded());
  EXPECT_TRUE(SelectEmailWindow()->IsLoaded());

  second->Close();
  // Closing the last main window unloads both side windows.
  EXPECT_FALSE(RelatedItemsWindow()->IsLoaded());
  EXPECT_FALSE(SelectEmailWindow()->IsLoaded());
}

TEST_F(ExplorerWrapTest, AKeyThatFindsAnotherWrapperLeavesThatEntryAndClosesQuietly) {
  const auto wrapper = Wrap(explorer);
  auto stranger = std::make_shared<ExplorerWrap>();
  auto& wrappers = basExplCol::Data().gExplorerWrappers;
  // Entry "0" now holds a different wrapper, so the closing wrapper's key leads to a stranger.
  wrappers.Remove("0");
  wrappers.Add(stranger, "0");

  // The mismatch does not throw out of Close.
  EXPECT_NO_THROW(explorer->Close());

  ASSERT_EQ(wrappers.Count(), 1);
  // The stranger's entry is left in place.
  EXPECT_EQ(wrappers.Item("0"), stranger);
  // The closing wrapper still drops its window.
  EXPECT_EQ(wrapper->Explorer(), nullptr);
  // The mismatch is handled without any message box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
