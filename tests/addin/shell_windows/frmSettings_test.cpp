// The settings window driven as a person does through its modal show: what a fresh profile
// shows and OK writes, sharing on and off, profiles with and without Exchange, the folder picker
// cancelled or refused, the log file name checks, the tray icon, settings that cannot be
// written, and settings that hold texts the window never writes.
#include "addin/shell_windows/frmSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_fixture.h"
#include "engine/template_log.h"
#include "platform/forms/constants.h"
#include "platform/forms/default_instances.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/store.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "shell/basOutlook.h"
#include "shell/settings_catalogue.h"
#include "windows/frmPickFolder.h"

namespace {

using FolderPtr = std::shared_ptr<outlook::memory::Folder>;
using Texts = std::vector<std::string>;
// One act of the person in whichever modal window is in front.
using Act = std::function<void(forms::Form&)>;

// An act in the settings window.
Act In(std::function<void(frmSettings&)> act) {
  // A reference dynamic_cast throws std::bad_cast if another window is in front, so an act queued
  // out of order fails instead of working on the wrong form.
  return [act](forms::Form& form) { act(dynamic_cast<frmSettings&>(form)); };
}

// Stands in for the notification-area window, reached by name.
class frmTrayStandIn : public forms::Form {
 public:
  // The base form gets the name the add-in looks up, and the fixture registers this object under
  // it, so loading or unloading the tray icon can be read back through IsLoaded.
  frmTrayStandIn() : forms::Form("frmSystemTray") {}
};

class SettingsWindowTest : public addin_test::AddinTest {
 protected:
  SettingsWindowTest() {
    // The add-in is registered before any window is made.
    registration::RegisterAddin();
    // The factory returns the fixture's own tray, so every lookup by that name gives the object
    // the tests inspect.
    forms::RegisterDefaultInstance("frmSystemTray", [this] { return tray; });
  }
  ~SettingsWindowTest() override {
    if (window && window->IsLoaded()) window->Unload();
  }

  // Shows the window modally; the person's acts follow in turn, the folder picker's shows
  // among them.
  void Run(std::vector<Act> acts) {
    // SettingsWindow returns the shared instance, so several Runs in one test show the same window
    // again.
    window = SettingsWindow();
    // Acts are queued before the blocking Show and run in order against whichever modal form is in
    // front, including folder pickers that the settings window opens.
    for (auto& act : acts) driver.Then(act);
    window->Show(forms::vbModal);
    // A leftover act means the windows closed before the script had run to its end.
    EXPECT_EQ(driver.PendingActions(), 0u);
  }
  // The picker's show: the person opens the folders above this one, clicks it and OK;
  // nothing means Cancel.
  static Act Pick(const FolderPtr& folder) {
    return [folder](forms::Form& form) {
      auto& picker = dynamic_cast<frmPickFolder&>(form);
      if (!folder) {
        picker.cmdCancel.UserClick();
        return;
      }
      std::vector<FolderPtr> above;
      // Ancestors are put at the front as they are found, so the list runs root first; for a
      // folder under Inbox it holds the mailbox root and then Inbox.
      for (FolderPtr each = folder->ParentFolder(); each; each = each->ParentFolder()) {
        above.insert(above.begin(), each);
      }
      forms::TreeView& tree = picker.tvxOutlookFolders;
      for (const FolderPtr& each : above) {
        const auto node = tree.Nodes().Item(each->EntryID());
        // The path is opened root first, as a person would, and an already open node is left as it
        // is.
        if (!node->Expanded()) tree.UserExpand(node);
      }
      tree.UserClick(tree.Nodes().Item(folder->EntryID()));
      picker.cmdOK.UserClick();
    };
  }
  static Act FolderPage() {
    // Tab 2 is the folders page; a fresh window opens on tab 1.
    return In([](frmSettings& settings) { settings.tbsSettings.UserSelectTab(2); });
  }
  // Each recorded message box reads as a bracketed number, then the title, a colon and the text.
  static Texts Boxes() { return Recorded("msgbox"); }

  std::shared_ptr<frmSettings> window;
  std::shared_ptr<frmTrayStandIn> tray = std::make_shared<frmTrayStandIn>();
};

// A click on a control of the window, by member.
template <class ControlType>
Act ClickOn(ControlType frmSettings::*control) {
  // A pointer to member lets one helper click any control, as in ClickOn(&frmSettings::cmdOK).
  return In([control](frmSettings& settings) { (settings.*control).UserClick(); });
}

TEST_F(SettingsWindowTest, AFreshProfileShowsTheDefaultsAndCancelWritesNothing) {
  Run({In([](frmSettings& settings) {
         EXPECT_EQ(settings.tbsSettings.TabCount(), 2);
         EXPECT_EQ(settings.tbsSettings.SelectedIndex(), 1);
         // The page not selected has its frame parked at -20000, off the window; choosing tab 2
         // swaps the Left values of the two frames.
         EXPECT_EQ(settings.fraGeneral.Left(), 240);
         EXPECT_EQ(settings.fraFolders.Left(), -20000);
         EXPECT_EQ(settings.chkShowTips.Value(), forms::vbChecked);
         EXPECT_EQ(settings.chkShowInSysTray.Value(), forms::vbChecked);
         EXPECT_EQ(settings.cboInsertFormatOrTextOnly.Text(), "Insert (text only)");
         EXPECT_EQ(settings.cboCopyFormatOrTextOnly.Text(), "Copy (text only)");
         EXPECT_EQ(settings.chkTrackUsage.Value(), forms::vbUnchecked);
         EXPECT_FALSE(settings.cmdBrowseLogFile.Enabled());
         // The log name box shows the default log path from basGlobals even when no path is
         // stored.
         EXPECT_EQ(settings.txtLogFileName.Text(), basGlobals::GetLogFilePath());
         EXPECT_TRUE(settings.chkShareTempl.Enabled());
         EXPECT_EQ(settings.chkShareTempl.Value(), forms::vbUnchecked);
         EXPECT_EQ(settings.txtFolderName.Text(), "");
         EXPECT_EQ(settings.txtSharedFldrName.Text(), "Shared Folder not selected.");
         EXPECT_FALSE(settings.cmdChngeFldr.Enabled());
         EXPECT_TRUE(settings.optLoadTemplPrivate.Value());
         EXPECT_TRUE(settings.optSaveTemplPrivate.Value());
         EXPECT_FALSE(settings.chkDntShowFolderButtons.Visible());
         settings.tbsSettings.UserSelectTab(2);
         EXPECT_EQ(settings.fraGeneral.Left(), -20000);
         EXPECT_EQ(settings.fraFolders.Left(), 240);
         EXPECT_EQ(settings.fraProcessTemplates.Left(), -20000);
       }),
       ClickOn(&frmSettings::cmdCancel)});
  EXPECT_FALSE(window->IsLoaded());
  for (auto key : {settings::ShowTips, settings::SharedTemplates, settings::LogTemplate,
                   settings::ProcessShiftAppointment, settings::InsertDefaultFormat}) {
    // Each key is read with a marker default, so a key written even as an empty text would fail
    // here.
    EXPECT_EQ(settings::Get(key, "unset"), "unset") << key;
  }
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(SettingsWindowTest, OkOnAFreshProfileWritesTheDefaultsButNoFolderOrScope) {
  Run({ClickOn(&frmSettings::cmdOK)});
  EXPECT_FALSE(window->IsLoaded());
  // OK on a fresh profile writes each general setting at its default value.
  const std::vector<std::pair<std::string_view, std::string>> expected = {
      {settings::ShowTips, "True"},
      {settings::DntShowFolderButtons, "True"},
      {settings::SharedTemplates, "False"},
      {settings::ShowInSystemTray, "True"},
      {settings::ProcessAddToCategory, "True"},
      {settings::ProcessExcludeWeekEnds, "False"},
      {settings::InsertDefaultFormat, "Insert (text only)"},
      {settings::CopyDefaultFormat, "Copy (text only)"},
      {settings::LogTemplate, "False"},
      {settings::ProcessShiftAppointment, "MONDAY"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(settings::Get(key), value) << key;
  // No folder was picked, no scope was touched and tracking is off, so these keys stay absent.
  for (auto key : {settings::LastFolderEntryid, settings::SharedFolderEntryid,
                   settings::SaveTemplateDefault, settings::LoadTemplateDefault,
                   settings::TemplatesLogFilePath}) {
    EXPECT_EQ(settings::Get(key, "unset"), "unset") << key;
  }
}

// Adds a private template folder under Inbox and a shared one at the mailbox root, both in the
// default mailbox store.
class SettingsFolderTest : public SettingsWindowTest {
 protected:
  FolderPtr Inbox() const { return mailbox->DefaultFolder(outlook::olFolderInbox); }
  // Member initializers run after the base constructor, so the base fixture's outlook and mailbox
  // already exist here.
  FolderPtr privateFolder = outlook.AddFolder(Inbox(), "My Templates");
  FolderPtr sharedFolder = outlook.AddFolder(mailbox->RootFolder(), "Team Templates");
};

TEST_F(SettingsFolderTest, OkWithSharingOnWritesBothFoldersAndTheScopes) {
  // The acts alternate with the picker's shows: each change-folder click is followed by the Pick
  // that answers the picker it opens.
  Run({FolderPage(), ClickOn(&frmSettings::cmdChangeFolder), Pick(privateFolder),
       ClickOn(&frmSettings::chkShareTempl), ClickOn(&frmSettings::cmdChngeFldr),
       Pick(sharedFolder), ClickOn(&frmSettings::optSaveTemplShared),
       ClickOn(&frmSettings::optLoadTemplAll), In([](frmSettings& settings) {
         EXPECT_EQ(settings.txtFolderName.Text(), "\\Mailbox - Jane Smith\\Inbox\\My Templates");
         EXPECT_EQ(settings.txtSharedFldrName.Text(), "\\Mailbox - Jane Smith\\Team Templates");
         settings.cmdOK.UserClick();
       })});
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), privateFolder->EntryID());
  EXPECT_EQ(settings::Get(settings::LastFolderStoreid), privateFolder->StoreID());
  EXPECT_EQ(settings::Get(settings::LastFolderName), basOutlook::GetFolderPath(privateFolder));
  EXPECT_EQ(settings::Get(settings::SharedFolderEntryid), sharedFolder->EntryID());
  EXPECT_EQ(settings::Get(settings::SharedFolderStoreid), sharedFolder->StoreID());
  EXPECT_EQ(settings::Get(settings::SharedTemplFldrPath), basOutlook::GetFolderPath(sharedFolder));
  EXPECT_EQ(settings::Get(settings::SharedTemplates), "True");
  // Save-to-shared is stored as "2" and load-from-all as "0"; the other options' numbers are not
  // fixed by this test.
  EXPECT_EQ(settings::Get(settings::SaveTemplateDefault), "2");
  EXPECT_EQ(settings::Get(settings::LoadTemplateDefault), "0");
}

TEST_F(SettingsFolderTest, OkWithSharingOffKeepsTheSharedFolderAndScopesEvenWhenOneWasPicked) {
  settings::Save(settings::SharedTemplates, "True");
  settings::Save(settings::SharedFolderEntryid, "old-id");
  settings::Save(settings::LoadTemplateDefault, "2");
  // The picked folder and the load option are clicked before sharing is cleared, to show that
  // clearing it discards both.
  Run({FolderPage(), ClickOn(&frmSettings::cmdChngeFldr), Pick(sharedFolder),
       ClickOn(&frmSettings::optLoadTemplAll), ClickOn(&frmSettings::chkShareTempl),
       In([](frmSettings& settings) {
         // Clearing the sharing box disables the controls it governs.
         EXPECT_FALSE(settings.cmdChngeFldr.Enabled());
         EXPECT_FALSE(settings.optLoadTemplAll.Enabled());
         settings.cmdOK.UserClick();
       })});
  // OK writes only the switch: the stored shared folder id and load scope stay, and no save scope
  // is written.
  EXPECT_EQ(settings::Get(settings::SharedTemplates), "False");
  EXPECT_EQ(settings::Get(settings::SharedFolderEntryid), "old-id");
  EXPECT_EQ(settings::Get(settings::LoadTemplateDefault), "2");
  EXPECT_EQ(settings::Get(settings::SaveTemplateDefault, "unset"), "unset");
}

// Without an Exchange store the sharing box cannot be changed here: it shows what is stored,
// disabled with the controls it governs, and OK leaves the sharing settings as they are.
TEST_F(SettingsFolderTest, WithoutAnExchangeStoreSharingShowsTheStoredSwitchAndKeepsIt) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    int shown;
  };
  // Nothing stored comes first, before any case stores a value.
  const Case cases[] = {{nullptr, forms::vbUnchecked},
                        {"True", forms::vbChecked},
                        {"TRUE", forms::vbChecked},
                        {"False", forms::vbUnchecked}};
  // A fault on reading the store kind keeps the mailbox from counting as Exchange.
  mailbox->Faults().Inject("StoreKind", -2147221219, "The store is offline.");
  // These values are stored beforehand so the test can see that OK leaves them as they are.
  settings::Save(settings::SharedFolderEntryid, "old-id");
  settings::Save(settings::SharedTemplFldrPath, "\\Public Folders\\Team");
  settings::Save(settings::LoadTemplateDefault, "2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    if (c.stored) settings::Save(settings::SharedTemplates, c.stored);
    Run({FolderPage(), In([&c](frmSettings& settings) {
           EXPECT_FALSE(settings.chkShareTempl.Enabled());
           // "TRUE" shows as ticked just as "True" does, so the stored switch is read without
           // regard to case.
           EXPECT_EQ(settings.chkShareTempl.Value(), c.shown);
           EXPECT_EQ(settings.txtSharedFldrName.Text(), "\\Public Folders\\Team");
           for (const forms::Control* control :
                {static_cast<const forms::Control*>(&settings.txtSharedFldrName),
                 static_cast<const forms::Control*>(&settings.cmdChngeFldr),
                 static_cast<const forms::Control*>(&settings.optLoadTemplShared),
                 static_cast<const forms::Control*>(&settings.optSaveTemplPrivate)}) {
             // Control::Name() in the message shows which of the governed controls is still
             // enabled.
             EXPECT_FALSE(control->Enabled()) << control->Name();
           }
           settings.cmdOK.UserClick();
         })});
    EXPECT_FALSE(window->IsLoaded());
    // Nothing is written back: a missing switch stays missing and "TRUE" is not rewritten as
    // "True".
    EXPECT_EQ(settings::Get(settings::SharedTemplates, "unset"), c.stored ? c.stored : "unset");
    EXPECT_EQ(settings::Get(settings::SharedFolderEntryid), "old-id");
    EXPECT_EQ(settings::Get(settings::LoadTemplateDefault), "2");
    EXPECT_EQ(settings::Get(settings::SaveTemplateDefault, "unset"), "unset");
    // ShowTips is still written on OK, so the general page saves while sharing is locked.
    EXPECT_EQ(settings::Get(settings::ShowTips), "True");
  }
  EXPECT_EQ(Boxes(), Texts{});
}

// Which profiles count as having Exchange: an available store of an Exchange kind. The
// switch is stored on, so the box shows it ticked whether or not it can be changed.
struct StoreInProfile {
  outlook::memory::StoreKind kind;
  // For personal folders, whether the store's file exists; for other kinds, whether reading its
  // PstPath succeeds instead of failing.
  bool available;
};

// name gives the test its suffix and its printed form; exchange is the expected Enabled state of
// the sharing controls.
struct ProfileCase {
  const char* name;
  std::vector<StoreInProfile> stores;
  bool exchange;
};

// PrintTo makes gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ProfileCase& profile, std::ostream* out) { *out << profile.name; }

class ExchangeDetectionTest : public SettingsWindowTest,
                              public ::testing::WithParamInterface<ProfileCase> {
 protected:
  // A profile of the case's stores alone, in the Outlook the add-in holds.
  void UseProfile(const std::vector<StoreInProfile>& stores) {
    // The folder is made first so WriteAll can create each store's file inside it.
    machine->Files().MkDir("C:\\Mail");
    int number = 0;
    for (const StoreInProfile& each : stores) {
      // Stores are numbered from 1 in case order, giving "Store 1", "Store 2" and so on, which
      // keeps their file paths apart.
      const std::string name = "Store " + std::to_string(++number);
      if (each.kind == outlook::memory::StoreKind::PersonalFolders) {
        const std::string path = "C:\\Mail\\" + name + ".pst";
        profile.PersonalFolders(name, path);
        // A personal-folders file is available while its file is there.
        if (each.available) machine->Files().WriteAll(path, "");
      } else {
        const auto store = profile.EmptyStore(name, each.kind);
        if (!each.available) {
          store->Faults().Inject("PstPath", -2147221227,
                                 "The connection to Microsoft Exchange is unavailable.");
        }
      }
    }
    // The add-in's global Outlook application is pointed at the built profile, so detection sees
    // only these stores.
    shell::Data().gOutlookApp = profile.App();
  }

  outlook::memory::Builder profile;
};

TEST_P(ExchangeDetectionTest, TheSharingBoxCanBeChangedOnlyWithAnAvailableExchangeStore) {
  UseProfile(GetParam().stores);
  settings::Save(settings::SharedTemplates, "True");
  Run({In([](frmSettings& settings) {
    EXPECT_EQ(settings.chkShareTempl.Enabled(), GetParam().exchange);
    // The box shows the stored "True" ticked in every case; only whether it can be changed depends
    // on the profile.
    EXPECT_EQ(settings.chkShareTempl.Value(), forms::vbChecked);
    EXPECT_EQ(settings.cmdChngeFldr.Enabled(), GetParam().exchange);
    settings.cmdCancel.UserClick();
  })});
  EXPECT_EQ(Boxes(), Texts{});
}

using Kind = outlook::memory::StoreKind;
// Any available mailbox, delegate or public folders store enables sharing; personal folders never
// do, and an unavailable mailbox does not count even next to other stores.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ExchangeDetectionTest,
    ::testing::Values(
        ProfileCase{"PersonalFoldersOnly",
                    {{Kind::PersonalFolders, true}, {Kind::PersonalFolders, true}},
                    false},
        ProfileCase{"PersonalFoldersWhoseFileIsGone", {{Kind::PersonalFolders, false}}, false},
        ProfileCase{"MailboxUnavailable", {{Kind::ExchangeMailbox, false}}, false},
        ProfileCase{"MailboxUnavailableBesidePersonalFolders",
                    {{Kind::PersonalFolders, true}, {Kind::ExchangeMailbox, false}},
                    false},
        ProfileCase{"Mailbox", {{Kind::ExchangeMailbox, true}}, true},
        ProfileCase{"MailboxAfterPersonalFolders",
                    {{Kind::PersonalFolders, true}, {Kind::ExchangeMailbox, true}},
                    true},
        ProfileCase{"DelegateBesideAnUnavailableMailbox",
                    {{Kind::ExchangeMailbox, false}, {Kind::ExchangeDelegate, true}},
                    true},
        ProfileCase{"PublicFolders", {{Kind::PersonalFolders, true}, {Kind::PublicFolders, true}},
                    true}),
    [](const ::testing::TestParamInfo<ProfileCase>& each) { return each.param.name; });

TEST_F(SettingsFolderTest, ARedemptionThatCannotBeMadeIsToldAndSharingIsDisabled) {
  // Making the session object fails; the window reports the number and description in one box and
  // disables sharing.
  redemption->InjectCreationFault("qolmRedemption.qolmRDOSession", 429,
                                  "ActiveX component can't create object");
  Run({In([](frmSettings& settings) {
         EXPECT_FALSE(settings.chkShareTempl.Enabled());
         settings.cmdCancel.UserClick();
       })});
  EXPECT_EQ(Boxes(), Texts{"[16] Scribbet: Number : 429\r\nDescription : ActiveX component "
                           "can't create object"});
}

TEST_F(SettingsFolderTest, ACancelledPickShowsAndKeepsTheStoredFolder) {
  settings::Save(settings::LastFolderName, "\\Mailbox - Jane Smith\\Templates");
  settings::Save(settings::LastFolderEntryid, "stored-id");
  // After an accepted pick, a cancelled second pick brings back the stored folder rather than the
  // first pick, and OK keeps the stored id and name.
  Run({FolderPage(), ClickOn(&frmSettings::cmdChangeFolder), Pick(privateFolder),
       ClickOn(&frmSettings::cmdChangeFolder), Pick(nullptr), In([](frmSettings& settings) {
         EXPECT_EQ(settings.txtFolderName.Text(), "\\Mailbox - Jane Smith\\Templates");
         settings.cmdOK.UserClick();
       })});
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), "stored-id");
  EXPECT_EQ(settings::Get(settings::LastFolderName), "\\Mailbox - Jane Smith\\Templates");
}

TEST_F(SettingsFolderTest, AFolderWithoutPermissionAsksAgainUntilAGoodOneIsPicked) {
  const auto locked = outlook.AddFolder(mailbox->RootFolder(), "Locked");
  // Reading the locked folder's item count fails; each refusal shows a box and opens the picker
  // again, so three Pick acts answer three picker shows.
  locked->Faults().Inject("Items.Count", -2147024891, "You do not have permission.");
  Run({FolderPage(), ClickOn(&frmSettings::cmdChangeFolder), Pick(locked), Pick(locked),
       Pick(privateFolder), ClickOn(&frmSettings::cmdOK)});
  const std::string refused =
      "[16] No Permission - Scribbet: You do not have permission to access this folder. Please "
      "select another folder.\r\n\r\nDescription: (You do not have permission.)";
  // One identical box per refusal, two in all, with the fault's description in brackets.
  EXPECT_EQ(Boxes(), (Texts{refused, refused}));
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), privateFolder->EntryID());
  // The picker is unloaded once the accepted pick is taken.
  EXPECT_FALSE(PickFolderWindow()->IsLoaded());
}

TEST_F(SettingsFolderTest, AFolderInAnotherStoreIsOpenedInItsStore) {
  const auto archive = outlook.PersonalFolders("Archive", "C:\\Mail\\archive.pst");
  const auto archived = outlook.AddFolder(archive->RootFolder(), "Old Templates");
  Run({FolderPage(), ClickOn(&frmSettings::cmdChangeFolder), Pick(archived),
       ClickOn(&frmSettings::cmdOK)});
  EXPECT_EQ(Boxes(), Texts{});
  // The folder in a second store is saved with that store's id, and its path starts with the
  // store's display name.
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), archived->EntryID());
  EXPECT_EQ(settings::Get(settings::LastFolderStoreid), archive->StoreID());
  EXPECT_EQ(settings::Get(settings::LastFolderName), "\\Archive\\Old Templates");
}

// --- The log file

struct LogNameCase {
  std::string name;
  std::string box;  // "" when the name is accepted
};

TEST_F(SettingsWindowTest, TheLogNameMustEndInDotCsvAndARefusedNameWritesNothing) {
  // An empty name gets its own box; ".csv" in any case is accepted, while a name with no dot or
  // with another extension is refused.
  const std::vector<LogNameCase> cases = {
      {"", "[48] No Log File - Scribbet: No Log File Selected\r\nPlease enter or browse for the "
           "Log file"},
      {"C:\\Logs\\x.CSV", ""},
      {"C:\\Logs\\x.Csv", ""},
      {"C:\\Logs\\xcsv", "[48] Wrong File Selected - Scribbet: Please select the correct CSV File"},
      {"C:\\Logs\\x.txt", "[48] Wrong File Selected - Scribbet: Please select the correct CSV File"},
  };
  for (const LogNameCase& each : cases) {
    SCOPED_TRACE(each.name);
    settings::Save(settings::LogTemplate, "False");
    settings::Save(settings::TemplatesLogFilePath, "C:\\Logs\\old.csv");
    settings::Save(settings::ShowTips, "True");
    transcript::Current().Clear();
    // Tracking is ticked and tips unticked before the name is typed, so a refused name shows
    // whether OK wrote any of the page's settings.
    std::vector<Act> acts = {ClickOn(&frmSettings::chkTrackUsage),
                             ClickOn(&frmSettings::chkShowTips), In([each](frmSettings& settings) {
                               settings.txtLogFileName.SetText(each.name);
                               settings.cmdOK.UserClick();
                             })};
    // A refused name leaves the window open after the box, so a Cancel is queued to close it.
    if (!each.box.empty()) acts.push_back(ClickOn(&frmSettings::cmdCancel));
    Run(acts);
    EXPECT_FALSE(window->IsLoaded());
    if (each.box.empty()) {
      EXPECT_EQ(Boxes(), Texts{});
      EXPECT_EQ(settings::Get(settings::LogTemplate), "True");
      EXPECT_EQ(settings::Get(settings::TemplatesLogFilePath), each.name);
      EXPECT_EQ(settings::Get(settings::ShowTips), "False");
    } else {
      EXPECT_EQ(Boxes(), Texts{each.box});
      EXPECT_EQ(settings::Get(settings::LogTemplate), "False");
      EXPECT_EQ(settings::Get(settings::TemplatesLogFilePath), "C:\\Logs\\old.csv");
      EXPECT_EQ(settings::Get(settings::ShowTips), "True");
    }
  }
}

// --- Settings that cannot be written

// Makes the settings file read-only, as a person or a policy may, and writable again.
void SetSettingsFileWritable(bool writable) {
  using std::filesystem::perms;
  // Read bits for everyone; the owner's write bit is added back only when writable is true.
  const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
  // Changes the file behind the test machine's settings store itself, so the store's later saves
  // meet the read-only file.
  std::filesystem::permissions(win::CurrentMachine().Settings().File(),
                               writable ? readOnly | perms::owner_write : readOnly);
}

// The settings stand in for the per-user store, which takes every value: OK with a settings file
// that cannot be written closes the window as ever, the choices count for the session, and the
// store keeps why the file did not take them for the host to report when the session ends.
TEST_F(SettingsFolderTest, OkWithASettingsFileThatCannotBeWrittenKeepsTheChoicesForTheSession) {
  settings::Save(settings::ShowTips, "True");
  settings::Save(settings::ShowInSystemTray, "True");
  // The icon is loaded first so the test can see it unloaded even though the save fails.
  tray->Load();
  const std::string file = machine->Settings().File().string();
  Run({FolderPage(), ClickOn(&frmSettings::cmdChangeFolder), Pick(privateFolder),
       In([](frmSettings& settings) { settings.tbsSettings.UserSelectTab(1); }),
       ClickOn(&frmSettings::chkShowTips), ClickOn(&frmSettings::chkShowInSysTray),
       In([&](frmSettings& settings) {
         // The file turns read-only only at OK, so the earlier picks and clicks are not affected.
         SetSettingsFileWritable(false);
         settings.cmdOK.UserClick();
       })});
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_EQ(Boxes(), Texts{});
  // Neither a message box nor an error record: the failure is held by the store and not reported
  // by the window.
  EXPECT_EQ(Recorded("error"), Texts{});
  EXPECT_EQ(settings::Get(settings::ShowTips), "False");
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray), "False");
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), privateFolder->EntryID());
  EXPECT_FALSE(tray->IsLoaded());
  EXPECT_EQ(machine->Settings().SaveFailure(),
            "could not be saved to " + file + ": the file is read-only");
  // The file kept what it held; the next change once it can be written puts them all in.
  EXPECT_EQ(win::SettingsStore(file).GetSetting(settings::kApplication, settings::kSection,
                                                settings::ShowTips),
            "True");
  // Once the file is writable again, a single Save writes every held value, including those from
  // the failed OK, and clears SaveFailure.
  SetSettingsFileWritable(true);
  settings::Save(settings::ShowTips, "False");
  win::SettingsStore reread(file);
  EXPECT_EQ(reread.GetSetting(settings::kApplication, settings::kSection,
                              settings::ShowInSystemTray),
            "False");
  EXPECT_EQ(reread.GetSetting(settings::kApplication, settings::kSection,
                              settings::LastFolderEntryid),
            privateFolder->EntryID());
  EXPECT_EQ(machine->Settings().SaveFailure(), "");
}

TEST_F(SettingsWindowTest, TheTrayIconFollowsItsBox) {
  // A fresh profile starts with the box ticked, so each run toggles it: untick unloads the icon,
  // tick loads it, and untick unloads it again.
  Run({ClickOn(&frmSettings::chkShowInSysTray), ClickOn(&frmSettings::cmdOK)});
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray), "False");
  EXPECT_FALSE(tray->IsLoaded());
  Run({ClickOn(&frmSettings::chkShowInSysTray), ClickOn(&frmSettings::cmdOK)});
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray), "True");
  EXPECT_TRUE(tray->IsLoaded());
  Run({ClickOn(&frmSettings::chkShowInSysTray), ClickOn(&frmSettings::cmdOK)});
  EXPECT_FALSE(tray->IsLoaded());
}

// --- Settings the window never writes

TEST_F(SettingsWindowTest, UnexpectedStoredTextsLoadQuietlyAsTheDefaults) {
  settings::Save(settings::ShowTips, "");
  settings::Save(settings::ShowInSystemTray, "false");
  settings::Save(settings::InsertDefaultFormat, "insert (WITH format)");
  settings::Save(settings::CopyDefaultFormat, "Paste");
  settings::Save(settings::LogTemplate, "maybe");
  settings::Save(settings::TemplatesLogFilePath, "Q:\\Nowhere\\log.csv");
  settings::Save(settings::SharedTemplates, "TRUE");
  settings::Save(settings::LoadTemplateDefault, "3");
  settings::Save(settings::SaveTemplateDefault, "shared");
  settings::Save(settings::LastFolderEntryid, "opens-nothing");
  settings::Save(settings::ProcessShiftAppointment, "friday");
  Run({In([](frmSettings& settings) {
         // An empty ShowTips reads as the ticked default, while a lowercase "false" reads as
         // unticked.
         EXPECT_EQ(settings.chkShowTips.Value(), forms::vbChecked);
         EXPECT_EQ(settings.chkShowInSysTray.Value(), forms::vbUnchecked);
         // The insert format is matched without regard to case and shown in its listed spelling;
         // "Paste" matches nothing and falls back to the default copy text.
         EXPECT_EQ(settings.cboInsertFormatOrTextOnly.Text(), "Insert (with format)");
         EXPECT_EQ(settings.cboCopyFormatOrTextOnly.Text(), "Copy (text only)");
         // "maybe" counts as tracking off, and the box shows the default log path instead of the
         // stored one.
         EXPECT_EQ(settings.chkTrackUsage.Value(), forms::vbUnchecked);
         EXPECT_EQ(settings.txtLogFileName.Text(), basGlobals::GetLogFilePath());
         EXPECT_NE(settings.txtLogFileName.Text(), "Q:\\Nowhere\\log.csv");
         // "TRUE" ticks the sharing box here as well.
         EXPECT_EQ(settings.chkShareTempl.Value(), forms::vbChecked);
         // A load scope of 3 and a save scope of "shared" both fall back to the private options,
         // and "friday" selects Monday.
         EXPECT_TRUE(settings.optLoadTemplPrivate.Value());
         EXPECT_TRUE(settings.optSaveTemplPrivate.Value());
         EXPECT_TRUE(settings.optMonday.Value());
         settings.cmdOK.UserClick();
       })});
  EXPECT_EQ(Boxes(), Texts{});
  EXPECT_EQ(Recorded("error"), Texts{});
  // The number no button stands for goes back as it was; a text that is none becomes 1.
  EXPECT_EQ(settings::Get(settings::LoadTemplateDefault), "3");
  EXPECT_EQ(settings::Get(settings::SaveTemplateDefault), "1");
  // Values the window reads are written back in its own form: "false" becomes "False" and "friday"
  // becomes "MONDAY".
  EXPECT_EQ(settings::Get(settings::ShowInSystemTray), "False");
  EXPECT_EQ(settings::Get(settings::ProcessShiftAppointment), "MONDAY");
  // A folder id that opens nothing is still written back unchanged.
  EXPECT_EQ(settings::Get(settings::LastFolderEntryid), "opens-nothing");
}

TEST_F(SettingsWindowTest, TheWindowIsKnownByNameAndReleasedAsOne) {
  // The registry of default instances and SettingsWindow return the same object.
  EXPECT_EQ(forms::DefaultInstance("frmSettings"), SettingsWindow());
  const auto first = SettingsWindow();
  ReleaseSettingsWindow();
  EXPECT_NE(SettingsWindow(), first);
}

}  // namespace

namespace {

TEST_F(SettingsWindowTest, BrowseTakesTheChosenFileAndACancelKeepsTheName) {
  machine->Files().MkDir("C:\\Logs");
  // Tracking is stored as on so that the browse button is enabled; a fresh profile shows it
  // disabled.
  settings::Save(settings::LogTemplate, "True");
  machine->FileDialogs().QueueChoice("C:\\Logs\\usage.csv");
  // The dialog answers are queued in order: the first Browse click gets the file, the second gets
  // a cancel.
  machine->FileDialogs().QueueCancel();
  Run({ClickOn(&frmSettings::cmdBrowseLogFile), In([](frmSettings& settings) {
         EXPECT_EQ(settings.txtLogFileName.Text(), "C:\\Logs\\usage.csv");
         settings.cmdBrowseLogFile.UserClick();
       }),
       In([](frmSettings& settings) {
         // After the cancelled browse the box still holds the earlier choice.
         EXPECT_EQ(settings.txtLogFileName.Text(), "C:\\Logs\\usage.csv");
         settings.cmdOK.UserClick();
       })});
  // After OK the log file exists, though the test itself made only its folder.
  EXPECT_TRUE(machine->Files().FileExists("C:\\Logs\\usage.csv"));
  EXPECT_EQ(settings::Get(settings::TemplatesLogFilePath), "C:\\Logs\\usage.csv");
  EXPECT_FALSE(window->IsLoaded());
}

}  // namespace
