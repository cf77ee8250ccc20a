/*
 * Tests of Connect's OnConnection and OnDisconnection on an instance the fixture builds directly,
 * inside a simulated Outlook, machine and desktop. Each test sets up the window state, settings,
 * faults or build first, then calls Connected and often Disconnected. It then checks the shell and
 * engine globals, the Redemption session, the explorer and inspector wrapper collections, event
 * listener counts, tray icons and menu entries. Those globals outlive a single connection, so
 * tests that loop pair every Connected with a Disconnected to start each round unhooked.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "addin/Connect.h"
#include "addin/basExplCol.h"
#include "addin/basOutlInsp.h"
#include "addin/shell_windows/frmStartUpWizard.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/office/command_bars.h"
#include "platform/office/memory/com_add_in.h"
#include "platform/win/machine.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/frmProcTemplateList.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmEditApptDetails.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/frmSelectEmail.h"
#include "scheduling/frmWizard.h"
#include "test_build_configuration.h"
#include "engine/quillset_state.h"
#include "engine/template_folders.h"
#include "platform/redemption/prog_ids.h"
#include "shell/settings_catalogue.h"
#include "windows/frmAddFolder.h"
#include "windows/frmPickFolder.h"

namespace {

// Each test holds its own Connect rather than one created by ProgID, and reuses the same COMAddIn
// entry for every connection.
class ConnectionTest : public addin_test::AddinTest {
 protected:
  // As Outlook finds the add-in before connecting it: nothing set yet. The getting-started
  // wizard stays away unless a test asks for it.
  ConnectionTest() {
    // The application is reset and the title given a second word, so the tests can see connection
    // set the application and shorten the title.
    shell::Data().gOutlookApp = nullptr;
    shell::SetAppTitle("Scribbet Quenlo");
    // Only the exact value "True" keeps the wizard away, as the wizard test shows.
    settings::Save(settings::DonotShowStartupWiz, "True");
  }

  // This connects as at Outlook's startup, with the simulated application and the fixture's entry.
  void Connected() {
    office::CustomArguments custom;
    connect.OnConnection(outlook.App(), office::ext_cm_Startup, addInEntry, custom);
  }
  // This disconnects as on host shutdown; the loops pair it with Connected so that each round
  // starts clean.
  void Disconnected() {
    office::CustomArguments custom;
    connect.OnDisconnection(office::ext_dm_HostShutdown, custom);
  }
  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderInbox));
  }

  // Counts the icons in the simulated machine's notification area.
  std::size_t TrayIcons() { return machine->NotificationArea().Icons().size(); }

  Connect connect;
  std::shared_ptr<office::COMAddIn> addInEntry =
      std::make_shared<office::memory::COMAddIn>("Scribbet.Connect");
};

// The Tools popup of a main window's menu bar.
std::shared_ptr<office::CommandBarPopup> ToolsOf(const std::shared_ptr<outlook::Explorer>& explorer) {
  // Finds the "&Tools" control of the "Menu Bar" command bar and views it as a popup.
  return office::AsPopup(explorer->CommandBars()->Item("Menu Bar")->Controls()->Item("&Tools"));
}

// Collects the captions in control order, reading indexes 1 through Count.
std::vector<std::string> Captions(const std::shared_ptr<office::CommandBarPopup>& popup) {
  std::vector<std::string> captions;
  for (vb::Long i = 1; i <= popup->Controls()->Count(); ++i) {
    captions.push_back(popup->Controls()->Item(i)->Caption());
  }
  return captions;
}

// With a main window open, connection shortens the title, takes Outlook, finds or makes the
// templates folder and records its path in the settings, and opens a Redemption session, all
// without a message box.
TEST_F(ConnectionTest, WithAnExplorerSetsUpTheFolderAndTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());

  Connected();

  EXPECT_EQ(shell::AppTitle(), "Scribbet");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_NE(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(settings::Get(settings::LastFolderName),
            "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  EXPECT_NE(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ConnectionTest, WithoutAnExplorerOnlyTakesTitleAndOutlook) {
  // Were the folder looked for, this would fail and show its message.
  outlook.Mailbox()->Faults().Inject("GetFolderFromID", 440);

  Connected();

  EXPECT_EQ(shell::AppTitle(), "Scribbet");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  // Without an explorer the namespace, folder, folder path setting and session all stay unset.
  EXPECT_EQ(Quillset::Data().gNameSpace, nullptr);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(settings::Get(settings::LastFolderName, "unset"), "unset");
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ConnectionTest, ExplorersThatCannotBeCountedCountAsNone) {
  outlook.OpenExplorer(Inbox());
  // When reading the Explorers collection fails, it counts as none: no folder and no session, as
  // with no window at all.
  outlook.App()->Faults().Inject("Explorers", 440);

  Connected();

  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
}

TEST_F(ConnectionTest, FailingFolderCheckStillOpensTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());
  // A fault on creating a folder under the root makes the folder check fail with one message box,
  // yet the session is still opened afterwards, so the two steps fail independently.
  mailbox->RootFolder()->Faults().Inject("Folders.Add", 440, "Cannot create the folder.");

  Connected();

  EXPECT_EQ(
      Recorded("msgbox"),
      std::vector<std::string>{"[0] Scribbet: Error 440: Cannot create the folder."});
  EXPECT_NE(shell::Data().objRDOSession, nullptr);
}

TEST_F(ConnectionTest, RedemptionSessionThatCannotBeMadeIsReportedByItsOwnMessage) {
  outlook.OpenExplorer(Inbox());
  // This is the reverse case: the folder is made, the session cannot be created, and the single
  // box carries the creation failure's own text.
  redemption->InjectCreationFault(redemption::kRDOSession, 429, "Redemption is missing");

  Connected();

  EXPECT_NE(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_NE(Recorded("msgbox")[0].find("Redemption is missing"), std::string::npos);
}

TEST_F(ConnectionTest, DisconnectionReleasesTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());
  Connected();
  // The weak_ptr watches the session without keeping it alive, so expired() after disconnection
  // proves the last reference was dropped.
  std::weak_ptr<redemption::RDOSession> session = shell::Data().objRDOSession;
  ASSERT_FALSE(session.expired());

  Disconnected();

  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(session.expired());
}

TEST_F(ConnectionTest, DisconnectingDropsTheFolderPickerAndItsPrompt) {
  Connected();
  // Reaching each window through its accessor creates it. Only weak references are kept, so
  // expired() shows that disconnection released both.
  std::weak_ptr<frmPickFolder> picker = PickFolderWindow();
  std::weak_ptr<frmAddFolder> prompt = AddFolderWindow();

  Disconnected();

  EXPECT_TRUE(picker.expired());
  EXPECT_TRUE(prompt.expired());
}

TEST_F(ConnectionTest, DisconnectingDropsTheProcessWindows) {
  Connected();
  // The nine process windows are each created through their accessor and held only weakly.
  std::weak_ptr<frmOpenDeleteEvents> related = RelatedItemsWindow();
  std::weak_ptr<frmCreateEmail> createEmail = CreateEmailWindow();
  std::weak_ptr<frmSelectEmail> selectEmail = SelectEmailWindow();
  std::weak_ptr<frmWizard> wizard = WizardWindow();
  std::weak_ptr<frmRescheduleWizard> reschedule = RescheduleWizardWindow();
  std::weak_ptr<frmEditApptDetails> editor = EditApptDetailsWindow();
  std::weak_ptr<frmProcEvent> eventEditor = ProcEventWindow();
  std::weak_ptr<frmProcTemplate> processEditor = ProcTemplateWindow();
  std::weak_ptr<frmProcTemplateList> processList = ProcTemplateListWindow();

  Disconnected();

  EXPECT_TRUE(related.expired());
  EXPECT_TRUE(createEmail.expired());
  EXPECT_TRUE(selectEmail.expired());
  EXPECT_TRUE(wizard.expired());
  EXPECT_TRUE(reschedule.expired());
  EXPECT_TRUE(editor.expired());
  EXPECT_TRUE(eventEditor.expired());
  EXPECT_TRUE(processEditor.expired());
  EXPECT_TRUE(processList.expired());
}

// Each build against Outlook 2000, 2003, 2007 and 2010, answering Yes and No: the build that
// does not fit asks with its own texts, opens the page on Yes, and hooks nothing.
TEST_F(ConnectionTest, TheVersionGateAsksAboutTheOtherBuildAndHooksNothing) {
  // The page offers an installer: it is reached over https only.
  const std::string address = "https://www.tessaly.example/scribbet/download_process.asp";
  const std::string for2007 =
      "You have installed a version of Scribbet that only works with Outlook 2007.\r\n"
      "You can download the Outlook 2000, 2002 or 2003 version of Scribbet from:\r\n" +
      address + "\r\n\r\nWould you like to go to the page and download the correct version now?";
  const std::string forOlder =
      "You have installed a version of Scribbet that only works with Outlook 2000, 2002 and "
      "2003.\r\nYou can download the Outlook 2007 version of Scribbet from:\r\n" +
      address + "\r\n\r\nWould you like to go to the page and download the correct version now?";
  // Every build runs against each version. A case that does not fit asks the question, is answered
  // Yes and then No in turn, and must hook nothing either way.
  const struct {
    const build::Configuration* build;
    const char* version;
    bool fits;
  } cases[] = {
      {&build::kScribbet2007, "9.0.0.2416", false},  {&build::kScribbet2007, "11.0.0.8312", false},
      {&build::kScribbet2007, "12.0.0.6504", true},  {&build::kScribbet2007, "14.0.0.4760", true},
      {&build::kScribbet, "9.0.0.2416", true},       {&build::kScribbet, "11.0.0.8312", true},
      {&build::kScribbet, "12.0.0.6504", false},     {&build::kScribbet, "14.0.0.4760", false},
  };
  // One main window stays open for the whole loop, so a fitting build finds one explorer to wrap.
  outlook.OpenExplorer(Inbox());
  for (const auto& each : cases) {
    for (const char* answer : {"Yes", "No"}) {
      SCOPED_TRACE(std::string(each.build->deliverable) + " on " + each.version + ", " + answer);
      // The build configuration is swapped for this round only.
      ScopedBuildConfiguration build(*each.build);
      outlook.App()->SetVersion(each.version);
      transcript::Current().Clear();
      // Pages opened in earlier rounds are counted, so that only this round's opening is checked.
      const std::size_t openedBefore = machine->Shell().OpenedSoFar().size();
      // An answer is queued only where a question is expected.
      if (!each.fits) desktop->QueueAnswer(answer);

      Connected();

      if (each.fits) {
        EXPECT_TRUE(Recorded("msgbox").empty());
        EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 1);
        EXPECT_EQ(outlook.App()->Explorers()->NewExplorer().ConnectionCount(), 1u);
      } else {
        // A build whose minOutlookMajor is 12 or more gets the first text, and any other build
        // gets the second.
        const std::string& text = each.build->minOutlookMajor >= 12 ? for2007 : forOlder;
        EXPECT_EQ(Recorded("msgbox"),
                  std::vector<std::string>{
                      "[68] Please Download Software for Correct Version of Outlook!: " + text});
        const auto& opened = machine->Shell().OpenedSoFar();
        if (std::string(answer) == "Yes") {
          ASSERT_EQ(opened.size(), openedBefore + 1);
          EXPECT_EQ(opened.back().target, address);
        } else {
          EXPECT_EQ(opened.size(), openedBefore);
        }
        // After a refusal nothing is taken or hooked: no application, no wrappers, no listeners on
        // the three application events, no icon and no session.
        EXPECT_EQ(shell::Data().gOutlookApp, nullptr);
        EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 0);
        EXPECT_EQ(outlook.App()->Explorers()->NewExplorer().ConnectionCount(), 0u);
        EXPECT_EQ(outlook.App()->Inspectors()->NewInspector().ConnectionCount(), 0u);
        EXPECT_EQ(outlook.App()->ItemContextMenuDisplay().ConnectionCount(), 0u);
        EXPECT_EQ(TrayIcons(), 0u);
        EXPECT_EQ(shell::Data().objRDOSession, nullptr);
      }
      // Disconnection follows even a refusal, so the next round starts from the same state.
      Disconnected();
    }
  }
}

// The wizard is kept away only by the exact value "True"; the lowercase "true", "False" and a
// missing value all show it.
TEST_F(ConnectionTest, TheWizardShowsUnlessTheSettingIsExactlyTrue) {
  outlook.OpenExplorer(Inbox());
  const struct {
    const char* value;  // nullptr: no value stored
    bool shown;
  } cases[] = {{nullptr, true}, {"True", false}, {"true", true}, {"False", true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.value ? each.value : "(none)");
    if (each.value) {
      settings::Save(settings::DonotShowStartupWiz, each.value);
    } else {
      // The value is deleted to cover the missing-value case, since the fixture saved "True".
      win::CurrentMachine().Settings().DeleteSetting(std::string(settings::kApplication),
                                                     std::string(settings::kSection),
                                                     std::string(settings::DonotShowStartupWiz));
    }
    bool shown = false;
    bool iconWhileShown = true;
    // The queued action runs when the wizard form appears. It notes that the wizard was shown,
    // checks for an icon and closes the wizard as the person would.
    driver.Then([&](forms::Form& form) {
      shown = true;
      // The connection waits for the wizard: the icon comes after it.
      iconWhileShown = TrayIcons() > 0;
      dynamic_cast<frmStartUpWizard&>(form).UserClose();
    });
    Connected();
    EXPECT_EQ(shown, each.shown);
    if (shown) {
      EXPECT_FALSE(iconWhileShown);
    }
    // When the wizard never appears, the queued action stays pending.
    EXPECT_EQ(driver.PendingActions(), each.shown ? 0u : 1u);
    Disconnected();
    // A fresh driver discards any unused action before the next case.
    driver = addin_test::QueuedDriver{};
  }
}

// The icon appears when the value is missing or exactly "True". The missing case must come first,
// because no case deletes the value a later case saved.
TEST_F(ConnectionTest, TheIconComesUnlessTheSettingIsOtherThanTrue) {
  outlook.OpenExplorer(Inbox());
  const struct {
    const char* value;
    std::size_t icons;
  } cases[] = {{nullptr, 1}, {"True", 1}, {"False", 0}, {"true", 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.value ? each.value : "(none)");
    if (each.value) settings::Save(settings::ShowInSystemTray, each.value);
    Connected();
    EXPECT_EQ(TrayIcons(), each.icons);
    Disconnected();
    // Disconnection removes the icon whichever way it came.
    EXPECT_EQ(TrayIcons(), 0u);
  }
}

// Without a main window, connection records the ProgID but wraps nothing and shows no icon. The
// first explorer opened later is wrapped under key "0", still with no folder and no session.
TEST_F(ConnectionTest, WithoutAnExplorerTheFirstOneToOpenIsWrapped) {
  Connected();
  EXPECT_EQ(shell::Data().gAddinProgID, "Scribbet.Connect");
  EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 0);
  EXPECT_EQ(TrayIcons(), 0u);

  const auto explorer = outlook.OpenExplorer(Inbox());

  ASSERT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 1);
  EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Item("0")->Explorer(), explorer);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
}

// Connect, disconnect and connect again in one Outlook: nothing is left behind or held twice.
TEST_F(ConnectionTest, ConnectingAgainHoldsEverythingOnceAndDisconnectingLeavesNothing) {
  // The tray setting is on, so each round expects exactly one icon.
  settings::Save(settings::ShowInSystemTray, "True");
  const auto explorer = outlook.OpenExplorer(Inbox());
  const auto app = outlook.App();
  // These are the listener counts on the three application events the connection subscribes to.
  const auto listeners = [&] {
    return std::vector<std::size_t>{app->Explorers()->NewExplorer().ConnectionCount(),
                                    app->Inspectors()->NewInspector().ConnectionCount(),
                                    app->ItemContextMenuDisplay().ConnectionCount()};
  };
  // The close listeners present before connecting are the baseline, since the explorer may carry
  // some of its own.
  const std::size_t closeListenersBefore = explorer->CloseEvent().ConnectionCount();
  // The add-in's entries: the maker's popup in Tools and the add-in's popup on the toolbar.
  const auto entries = [&] {
    const auto tools = Captions(ToolsOf(explorer));
    const auto bar = explorer->CommandBars()->Item("Standard")->Controls();
    std::vector<std::string> toolbar;
    for (vb::Long i = 1; i <= bar->Count(); ++i) toolbar.push_back(bar->Item(i)->Caption());
    // The sum of both entries is 2 while connected and 1 after disconnection, since the toolbar
    // popup stays behind.
    return std::count(tools.begin(), tools.end(), "Corbell") +
           std::count(toolbar.begin(), toolbar.end(), "Scri&bbet");
  };

  // The second round proves that connecting again duplicates no listener, wrapper, icon or entry.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Connected();
    const auto mail = outlook.AddMail(Inbox(), "Hello");
    // Displaying the item opens an inspector, so the inspector wrapper and its close listener can
    // be counted.
    mail->Display();
    EXPECT_EQ(listeners(), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 1);
    EXPECT_EQ(basOutlInsp::Data().gInspectorWrappers.Count(), 1);
    EXPECT_EQ(TrayIcons(), 1u);
    EXPECT_EQ(entries(), 2);
    EXPECT_GT(explorer->CloseEvent().ConnectionCount(), closeListenersBefore);

    Disconnected();
    EXPECT_EQ(listeners(), (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_EQ(explorer->CloseEvent().ConnectionCount(), closeListenersBefore);
    // The inspector's close listener is released even though the window is still open.
    EXPECT_EQ(mail->GetInspector()->CloseEvent().ConnectionCount(), 0u);
    EXPECT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 0);
    EXPECT_EQ(basOutlInsp::Data().gInspectorWrappers.Count(), 0);
    EXPECT_EQ(TrayIcons(), 0u);
    // The temporary toolbar popup stays until the window closes; connecting again finds it.
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(shell::Data().gOutlookApp, nullptr);
    // The window is closed each round, so the next round's inspector is a new one.
    mail->GetInspector()->Close(outlook::olDiscard);
  }
  // The explorer keys went on: "0", then "1".
  EXPECT_EQ(basExplCol::Data().gExplorerKey.Counter(), 2);
  // Both key counters stand at 2 after two rounds, so keys continue across disconnection rather
  // than starting again.
  EXPECT_EQ(basOutlInsp::Data().gInspectorKey.Counter(), 2);
}

// Two main windows at disconnection: the add-in's popup leaves both Tools menus; the maker's
// popup goes where it held nothing else and stays with another product's entry.
TEST_F(ConnectionTest, DisconnectionTakesThePopupOutOfEveryMainWindow) {
  // The first explorer exists before connecting and the second opens afterwards, so both ways of
  // getting a wrapper are exercised.
  const auto first = outlook.OpenExplorer(Inbox());
  Connected();
  const auto second = outlook.OpenExplorer(Inbox());
  ASSERT_EQ(basExplCol::Data().gExplorerWrappers.Count(), 2);
  // Each Tools menu is given the maker's popup holding the add-in's popup. Where it already ends
  // with the maker's popup, that menu is left as it is.
  for (const auto& explorer : {first, second}) {
    if (!Captions(ToolsOf(explorer)).empty() && Captions(ToolsOf(explorer)).back() == "Corbell") {
      continue;  // the wrapper put it there
    }
    const auto maker = office::AsPopup(ToolsOf(explorer)->Controls()->Add(office::msoControlPopup));
    maker->SetCaption("Corbell");
    maker->Controls()->Add(office::msoControlPopup)->SetCaption("Scri&bbet");
  }
  // The second window's maker popup also holds another product's button, so it must survive
  // disconnection with only that button.
  office::AsPopup(ToolsOf(second)->Controls()->Item("Corbell"))
      ->Controls()
      ->Add(office::msoControlButton)
      ->SetCaption("Other product");
  // The first window is put in front, so the final check shows that disconnection went through the
  // windows in turn.
  first->Activate();

  Disconnected();

  const auto firstTools = Captions(ToolsOf(first));
  EXPECT_EQ(std::count(firstTools.begin(), firstTools.end(), "Corbell"), 0);
  EXPECT_EQ(Captions(office::AsPopup(ToolsOf(second)->Controls()->Item("Corbell"))),
            std::vector<std::string>{"Other product"});
  // Each window is shown on the way, in turn: the last one ends in front.
  EXPECT_EQ(outlook.App()->ActiveExplorer(), second);
}

}  // namespace
