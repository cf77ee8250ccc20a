// The notification-area window: its one icon and the record behind it, which mouse codes open
// the popup, the popup's three commands and the template-save hint that follows two of them;
// the commands while Outlook has no window open.
#include "addin/shell_windows/frmSystemTray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "addin/shell_windows/frmMsgTmplsSave.h"
#include "addin_fixture.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/constants.h"
#include "platform/forms/default_instances.h"
#include "platform/office/extensibility.h"
#include "platform/office/memory/com_add_in.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/win/notification_area.h"
#include "shell/settings_catalogue.h"
#include "windows/frmEmail.h"

namespace {

using Texts = std::vector<std::string>;

// Fixture holding one tray window per test, plus a log of the popup's captions for each opening
// and of the names of the modal windows closed.
class SystemTrayTest : public addin_test::AddinTest {
 protected:
  // Unloads only when still loaded, since some tests unload the tray themselves, then discards
  // every mail window a command left open.
  ~SystemTrayTest() override {
    if (tray->IsLoaded()) tray->Unload();
    CloseItemWindows();
  }

  win::NotificationArea& Area() { return machine->NotificationArea(); }
  // Sends a mouse code to this window's icon id, as the notification area does when the person
  // acts on the icon.
  void MouseOnIcon(std::uint32_t code) {
    Area().MouseOnIcon(tray->Handle(), kSystemTrayIconId, code);
  }
  // The popup's entries as the person sees them, each time it opens; `choice` is then chosen.
  void PickFromPopup(forms::Menu* choice) {
    // The driver calls this on every popup opening; a nullptr choice picks no command, so tests
    // that only count openings pass nullptr.
    driver.pick = [this, choice](forms::Menu& popup) {
      Texts captions;
      for (const forms::Menu* entry : popup.Entries()) captions.push_back(entry->Caption());
      popups.push_back(captions);
      return choice;
    };
  }
  // Notes the name of each modal window and closes it; an action not used by one command is
  // used by the next.
  void CloseModalWindows(int count) {
    // Each queued action handles one modal window; the name is noted before Unload, and the
    // window's own buttons play no part.
    for (int i = 0; i < count; ++i) {
      driver.Then([this](forms::Form& form) {
        modalWindows.push_back(form.Name());
        form.Unload();
      });
    }
  }
  vb::Long OpenItemWindows() const { return outlook.App()->Inspectors()->Count(); }
  // olDiscard closes each active mail window without saving, until Outlook reports none active.
  void CloseItemWindows() {
    while (outlook.App()->ActiveInspector()) {
      outlook.App()->ActiveInspector()->Close(outlook::olDiscard);
    }
  }

  // Taken when the fixture is built; later calls to SystemTrayWindow() and the default instance
  // lookup are compared with this pointer.
  std::shared_ptr<frmSystemTray> tray = SystemTrayWindow();
  std::vector<Texts> popups;
  Texts modalWindows;
};

// Two loads on the same pointer and one more through SystemTrayWindow() must still give one icon
// and one "tray" record.
TEST_F(SystemTrayTest, LoadingAddsOneIconWithItsRecordAndLeavesTheWindowHidden) {
  tray->Load();
  tray->Load();
  SystemTrayWindow()->Load();

  ASSERT_EQ(Area().Icons().size(), 1u);
  const win::NotifyIconData& icon = Area().Icons()[0];
  EXPECT_EQ(icon.cbSize, 88u);
  EXPECT_EQ(icon.hWnd, tray->Handle());
  EXPECT_EQ(icon.uID, 1u);
  EXPECT_EQ(icon.uFlags, 7u);
  EXPECT_EQ(icon.uCallbackMessage, 512u);
  EXPECT_EQ(icon.hIcon, kSystemTrayIconHandle);
  EXPECT_NE(icon.hIcon, 0);
  const std::string tip = "Scribbet from templates";
  // The tip is the text, a closing NUL, then spaces up to 64 characters in all; it is compared in
  // two parts so the NUL can be checked.
  EXPECT_EQ(std::string(icon.szTip.data(), tip.size() + 1), tip + '\0');
  EXPECT_EQ(std::string(icon.szTip.data() + tip.size() + 1, 64 - tip.size() - 1),
            std::string(64 - tip.size() - 1, ' '));
  EXPECT_FALSE(tray->Visible());
  // Only the first of the three loads reaches the notification area.
  EXPECT_EQ(Recorded("tray").size(), 1u);
}

// Unload records a second "tray" call, a delete for this window and id 1 that was not refused; a
// later Load adds the icon again.
TEST_F(SystemTrayTest, UnloadingRemovesTheIconAndReloadingAddsItAgain) {
  tray->Load();
  tray->Unload();
  EXPECT_TRUE(Area().Icons().empty());
  const Texts calls = Recorded("tray");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[1].starts_with("delete (window " + std::to_string(tray->Handle()) + ", id 1,"))
      << calls[1];
  EXPECT_EQ(calls[1].find("refused"), std::string::npos);

  tray->Load();
  EXPECT_EQ(Area().Icons().size(), 1u);
}

// Disconnecting at host shutdown must unload the tray and remove its icon, and SystemTrayWindow()
// then hands out a new window, not the unloaded one.
TEST_F(SystemTrayTest, DisconnectionUnloadsTheWindowAndTakesTheIconAway) {
  Connect connect;
  office::CustomArguments custom;
  connect.OnConnection(outlook.App(), office::ext_cm_Startup,
                       std::make_shared<office::memory::COMAddIn>("Scribbet.Connect"), custom);
  tray->Load();
  connect.OnDisconnection(office::ext_dm_HostShutdown, custom);
  EXPECT_TRUE(Area().Icons().empty());
  EXPECT_FALSE(tray->IsLoaded());
  EXPECT_NE(SystemTrayWindow(), tray);  // the next use makes a fresh window
}

TEST_F(SystemTrayTest, OnlyButtonReleasesAndTheLeftDoubleClickOpenThePopup) {
  struct Case {
    std::uint32_t code;
    bool opens;
  };
  // Each code paired with whether the popup opens: three codes open it, and the other five, 0
  // among them, do not.
  const Case cases[] = {
      {512, false}, {513, false}, {514, true},  {515, true},
      {516, false}, {517, true},  {518, false}, {0, false},
  };
  tray->Load();
  // A nullptr choice runs no command, so only the openings are counted.
  PickFromPopup(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    popups.clear();
    MouseOnIcon(c.code);
    EXPECT_EQ(popups.size(), c.opens ? 1u : 0u);
  }
  // The tray window stays hidden whatever code arrives.
  EXPECT_FALSE(tray->Visible());
  EXPECT_TRUE(Recorded("error").empty());
}

TEST_F(SystemTrayTest, ThePopupHoldsTheThreeCommandsInOrder) {
  tray->Load();
  PickFromPopup(nullptr);
  MouseOnIcon(win::WM_RBUTTONUP);
  ASSERT_EQ(popups.size(), 1u);
  // Captions are compared with their ampersand markers, in menu order.
  EXPECT_EQ(popups[0],
            (Texts{"&Templates", "&Create Template From Clipboard", "C&reate Template"}));
}

// Two close actions are queued, yet only frmEmail appears, so Templates shows no hint; the spare
// action stays unused, and no mail window opens.
TEST_F(SystemTrayTest, TemplatesOpensTheTemplateWindowAndNoHint) {
  tray->Load();
  PickFromPopup(&tray->cmdTemplate);
  CloseModalWindows(2);
  MouseOnIcon(win::WM_LBUTTONUP);
  EXPECT_EQ(modalWindows, Texts{"frmEmail"});
  EXPECT_EQ(OpenItemWindows(), 0);
}

TEST_F(SystemTrayTest, CreateFromClipboardOpensTheClipboardMailAndThenTheHintAsStored) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool hint;
  };
  // The hint shows only when nothing is stored or exactly "False" is; "True" and lower-case
  // "false" both hide it, and the missing case must come first because saved settings carry over
  // between rounds.
  const Case cases[] = {{nullptr, true}, {"False", true}, {"True", false}, {"false", false}};
  tray->Load();
  // This choice holds for every round, and the clipboard text set once becomes the body of each
  // new mail.
  PickFromPopup(&tray->cmdtmplFromClipBoard);
  machine->Clipboard().SetText("Thanks for your order.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    if (c.stored) settings::Save(settings::DoNotShowTmplSaveMsg, c.stored);
    modalWindows.clear();
    CloseModalWindows(1);
    MouseOnIcon(win::WM_LBUTTONDBLCLK);
    ASSERT_EQ(OpenItemWindows(), 1);
    EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem()->Body(), "Thanks for your order.");
    EXPECT_EQ(modalWindows, c.hint ? Texts{"frmMsgTmplsSave"} : Texts{});
    // Each round closes its mail so that the next round again expects exactly one open item
    // window.
    CloseItemWindows();
  }
  EXPECT_TRUE(Recorded("error").empty());
}

TEST_F(SystemTrayTest, CreateTemplateLeavesTheHintOutOnlyForWordMailBeforeOutlook2007) {
  struct Case {
    const char* version;
    bool wordMail;
    const char* stored;
    bool hint;
  };
  // With "False" stored, the hint is left out only for versions 11 and 10 with WordMail; 12 and 14
  // show it either way, and so does 11 without WordMail; a stored "True" or "TRUE" hides it in
  // every version.
  const Case cases[] = {
      {"12.0.0.6504", false, "False", true}, {"12.0.0.6504", true, "False", true},
      {"14.0.0.4760", true, "False", true},  {"11.0.0.8312", false, "False", true},
      {"11.0.0.8312", true, "False", false}, {"10.0.0.6515", true, "False", false},
      {"12.0.0.6504", false, "True", false}, {"11.0.0.8312", false, "TRUE", false},
  };
  tray->Load();
  PickFromPopup(&tray->cmdCreateTempl);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.wordMail ? " Word" : "") + " " + c.stored);
    outlook.App()->SetVersion(c.version);
    outlook.App()->SetWordMail(c.wordMail);
    settings::Save(settings::DoNotShowTmplSaveMsg, c.stored);
    modalWindows.clear();
    CloseModalWindows(1);
    MouseOnIcon(win::WM_RBUTTONUP);
    ASSERT_EQ(OpenItemWindows(), 1);
    // Create Template opens an empty mail, unlike the clipboard command.
    EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem()->Body(), "");
    EXPECT_EQ(modalWindows, c.hint ? Texts{"frmMsgTmplsSave"} : Texts{});
    CloseItemWindows();
  }
  EXPECT_TRUE(Recorded("error").empty());
}

// The new mail is there; only the check for the hint could not be made, so the command ends
// quietly without it.
TEST_F(SystemTrayTest, CreateTemplateEndsWithoutTheHintWhenOutlookCannotSayItsVersion) {
  tray->Load();
  PickFromPopup(&tray->cmdCreateTempl);
  CloseModalWindows(1);
  // Only the Version property fails; the mail still opens, and no hint, error record or message
  // box follows.
  outlook.App()->Faults().Inject("Version", -2147467259, "Automation error");
  MouseOnIcon(win::WM_LBUTTONUP);
  EXPECT_EQ(OpenItemWindows(), 1);
  EXPECT_TRUE(modalWindows.empty());
  EXPECT_TRUE(Recorded("error").empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Outlook running on after its last window closed: the add-in, connected as Outlook connects
// it, has let go of Outlook and rests until a window opens, while its icon stays.
class TrayWhileOutlookHasNoWindowTest : public SystemTrayTest {
 protected:
  // Registers the classes and the add-in, stores the wizard's do-not-show setting as "True",
  // connects while an explorer is open, then closes that explorer so the add-in rests.
  TrayWhileOutlookHasNoWindowTest() {
    ado::RegisterClasses();
    registration::RegisterAddin();
    settings::Save(settings::DonotShowStartupWiz, "True");
    const auto explorer = OpenExplorer();
    office::CustomArguments custom;
    connect.OnConnection(outlook.App(), office::ext_cm_Startup, addInEntry, custom);
    explorer->Close();
  }
  // Mail windows are closed before disconnecting, so shutdown runs with no item window open.
  ~TrayWhileOutlookHasNoWindowTest() override {
    CloseItemWindows();
    office::CustomArguments custom;
    connect.OnDisconnection(office::ext_dm_HostShutdown, custom);
  }

  std::shared_ptr<outlook::memory::Explorer> OpenExplorer() {
    return outlook.OpenExplorer(mailbox->DefaultFolder(outlook::olFolderInbox));
  }
  // A main window opens and closes again, so the add-in wakes and rests once more.
  void RestAgain() { OpenExplorer()->Close(); }
  // Notes each modal window (the template window with how many templates it lists) and
  // closes it as the person does.
  void NoteAndCloseModalWindows(int count) {
    for (int i = 0; i < count; ++i) {
      driver.Then([this](forms::Form& form) {
        // The template window is closed with its own Close button rather than Unload, so the
        // command's closing path runs and the test can check that the window is not left loaded.
        if (auto* templates = dynamic_cast<frmEmail*>(&form)) {
          modalWindows.push_back("frmEmail listing " +
                                 std::to_string(templates->lstEmails.ListCount()));
          templates->cmdClose.UserClick();
          return;
        }
        modalWindows.push_back(form.Name());
        form.Unload();
      });
    }
  }

  Connect connect;
  std::shared_ptr<office::COMAddIn> addInEntry =
      std::make_shared<office::memory::COMAddIn>("Scribbet.Connect");
};

struct TrayCommandCase {
  const char* name;
  // A pointer to member, so each case picks its menu entry on whatever tray instance the test
  // holds.
  forms::Menu frmSystemTray::*entry;
  const char* modalWindow;  // what opens modally
  bool mailOpens;
  const char* body;  // of the mail
};

// Templates opens only the template window, expected to list 3 templates; the other two commands
// open a mail and then the hint.
const TrayCommandCase kTrayCommands[] = {
    {"Templates", &frmSystemTray::cmdTemplate, "frmEmail listing 3", false, ""},
    {"CreateFromClipboard", &frmSystemTray::cmdtmplFromClipBoard, "frmMsgTmplsSave", true,
     "Thanks for your order."},
    {"CreateTemplate", &frmSystemTray::cmdCreateTempl, "frmMsgTmplsSave", true, ""},
};

// Each command finds Outlook again and works, the second time as the first; the template
// window is never left loaded.
TEST_F(TrayWhileOutlookHasNoWindowTest, EveryCommandFindsOutlookAgainAndWorks) {
  machine->Clipboard().SetText("Thanks for your order.");
  for (const TrayCommandCase& command : kTrayCommands) {
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(std::string(command.name) + " round " + std::to_string(round));
      // Each round starts at rest: a main window opens and closes, and gOutlookApp must be null,
      // so the command has to find Outlook itself.
      RestAgain();
      ASSERT_EQ(shell::Data().gOutlookApp, nullptr);
      // Clears the transcript so Recorded sees only this round's message boxes and errors.
      transcript::Current().Clear();
      modalWindows.clear();
      PickFromPopup(&((*tray).*command.entry));
      NoteAndCloseModalWindows(1);
      MouseOnIcon(win::WM_LBUTTONUP);
      EXPECT_EQ(modalWindows, Texts{command.modalWindow});
      // The one queued action was used, so exactly one modal window opened.
      EXPECT_EQ(driver.PendingActions(), 0u);
      EXPECT_FALSE(EmailWindow()->IsLoaded());
      ASSERT_EQ(OpenItemWindows(), command.mailOpens ? 1 : 0);
      if (command.mailOpens) {
        EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem()->Body(), command.body);
      }
      EXPECT_EQ(Recorded("msgbox"), Texts{});
      EXPECT_EQ(Recorded("error"), Texts{});
      CloseItemWindows();
    }
  }
}

// Outlook cannot be reached at all: each command says so and opens nothing.
TEST_F(TrayWhileOutlookHasNoWindowTest, EveryCommandSaysSoWhenOutlookCannotBeReached) {
  // With Outlook.Application unavailable, each command shows the warning box below and opens no
  // window.
  com::MakeUnavailable("Outlook.Application");
  NoteAndCloseModalWindows(1);
  for (const TrayCommandCase& command : kTrayCommands) {
    SCOPED_TRACE(command.name);
    transcript::Current().Clear();
    PickFromPopup(&((*tray).*command.entry));
    MouseOnIcon(win::WM_RBUTTONUP);
    EXPECT_EQ(Recorded("msgbox"),
              Texts{"[48] Outlook Not Found - Scribbet: Outlook has no window open, and "
                    "Scribbet cannot reach it.\r\n\r\nPlease open Outlook and try again."});
    EXPECT_EQ(modalWindows, Texts{});
    EXPECT_FALSE(EmailWindow()->IsLoaded());
    EXPECT_EQ(OpenItemWindows(), 0);
    EXPECT_EQ(Recorded("error"), Texts{});
  }
  // The single close action queued before the loop is never used, since no command opened a modal
  // window.
  EXPECT_EQ(driver.PendingActions(), 1u);
}

// After RegisterAddin, the windows looked up by name are the tray this fixture holds and the hint
// window that TemplateSaveHintWindow() returns.
TEST_F(SystemTrayTest, BothWindowsAreKnownByName) {
  registration::RegisterAddin();
  EXPECT_EQ(forms::DefaultInstance("frmSystemTray"), tray);
  EXPECT_EQ(forms::DefaultInstance("frmMsgTmplsSave"), TemplateSaveHintWindow());
}

}  // namespace
