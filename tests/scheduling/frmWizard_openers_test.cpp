// The scheduling wizard's openers with the add-in connected as Outlook connects it (the
// Scribbet_Process build on Outlook 2007): each "using process" entry reaches the wizard with
// its own start mode, the number Finish reads to make a new e-mail, a reply, a reply to all or
// a forward.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/ConnectWithRibbon.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/ado/registration.h"
#include "platform/office/command_bars.h"
#include "platform/office/memory/com_add_in.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/memory/explorer.h"
#include "scheduling/frmWizard.h"
#include "shell/settings_catalogue.h"
#include "test_build_configuration.h"

namespace {

// A ribbon control as Office hands it to a callback: its id and the window it is on.
class WindowControl : public office::IRibbonControl {
 public:
  WindowControl(std::string id, std::shared_ptr<com::Object> window)
      : id_(std::move(id)), window_(std::move(window)) {}
  std::string Id() const override { return id_; }
  std::shared_ptr<com::Object> Context() const override { return window_; }
  std::string Tag() const override { return {}; }

 private:
  std::string id_;
  std::shared_ptr<com::Object> window_;
};

class WizardOpenersTest : public addin_test::AddinTest {
 protected:
  WizardOpenersTest() {
    ado::RegisterClasses();
    settings::Save(settings::DonotShowStartupWiz, "True");
    outlook.App()->SetVersion("12.0.0.6423");
    const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
    mail = outlook.AddMail(inbox, "Order 1142", "Please send the pack.");
    explorer = outlook.OpenExplorer(inbox);
    explorer->Select({mail});

    office::CustomArguments custom;
    connect->OnConnection(outlook.App(), office::ext_cm_Startup,
                          std::make_shared<office::memory::COMAddIn>("Scribbet.Connect"), custom);
    mail->Display();
    transcript::Current().Clear();
  }
  ~WizardOpenersTest() override {
    office::CustomArguments custom;
    connect->OnDisconnection(office::ext_dm_HostShutdown, custom);
  }

  // A click on an entry of the main window's toolbar popup.
  void PressToolbarEntry(const std::string& caption) {
    const auto popup = office::AsPopup(
        explorer->CommandBars()->Item("Standard")->Controls()->Item("Scri&bbet"));
    ASSERT_NE(popup, nullptr);
    const auto entry = std::dynamic_pointer_cast<office::memory::Button>(
        office::AsButton(popup->Controls()->Item(caption)));
    ASSERT_NE(entry, nullptr) << caption;
    entry->Press();
  }
  // Office calling a ribbon callback for a control on that window. No ribbon document shows
  // the process entries, so they are called by name.
  void CallRibbon(const std::string& callback, const std::shared_ptr<com::Object>& window) {
    connect->InvokeRibbonCallback(callback, std::make_shared<WindowControl>(callback, window));
  }

  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  std::shared_ptr<outlook::Item> mail;
  std::shared_ptr<outlook::memory::Explorer> explorer;
  std::shared_ptr<ConnectWithRibbon> connect = std::make_shared<ConnectWithRibbon>();
};

TEST_F(WizardOpenersTest, EachUsingProcessEntryOpensTheWizardWithItsStartMode) {
  const auto explorerWindow = std::static_pointer_cast<com::Object>(
      std::static_pointer_cast<outlook::Explorer>(explorer));
  const auto itemWindow = std::static_pointer_cast<com::Object>(mail->GetInspector());
  struct Case {
    std::string entry;
    std::function<void()> click;
    vb::Integer mode;
  } cases[] = {
      {"toolbar Create New Action Process",
       [&] { PressToolbarEntry("Create New Action Process"); }, frmWizard::kStartNewMail},
      {"toolbar Reply using Process", [&] { PressToolbarEntry("&Reply using Process"); },
       frmWizard::kStartReplyToSelection},
      {"toolbar Reply To All using Process",
       [&] { PressToolbarEntry("Reply To A&ll using Process"); },
       frmWizard::kStartReplyAllToSelection},
      {"toolbar Forward using Process", [&] { PressToolbarEntry("For&ward using Process"); },
       frmWizard::kStartForwardSelection},
      {"main window ribbon, new action",
       [&] { CallRibbon("cbbECreateNewActionProc_Click", explorerWindow); },
       frmWizard::kStartNewMail},
      {"main window ribbon, reply", [&] { CallRibbon("cbbEReplyUsingProc_Click", explorerWindow); },
       frmWizard::kStartReplyToSelection},
      {"main window ribbon, reply to all",
       [&] { CallRibbon("cbbEReplyAllUsingProc_Click", explorerWindow); },
       frmWizard::kStartReplyAllToSelection},
      {"main window ribbon, forward",
       [&] { CallRibbon("cbbEForwardUsingProc_Click", explorerWindow); },
       frmWizard::kStartForwardSelection},
      {"item window ribbon, reply", [&] { CallRibbon("cmdReplyUsingProc_Click", itemWindow); },
       frmWizard::kStartReplyToOpenItem},
      {"item window ribbon, reply to all",
       [&] { CallRibbon("cmdReplyToAllUsingProc_Click", itemWindow); },
       frmWizard::kStartReplyAllToOpenItem},
      {"item window ribbon, forward", [&] { CallRibbon("cmdForwardUsingProc_Click", itemWindow); },
       frmWizard::kStartForwardOpenItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    transcript::Current().Clear();
    // A mode left from the case before must not pass for this one's.
    WizardWindow()->intWizardInitiatedAt = 0;
    vb::Integer shownWith = 0;
    int processes = 0;
    driver.Then([&](forms::Form& form) {
      auto& wizard = dynamic_cast<frmWizard&>(form);
      shownWith = wizard.intWizardInitiatedAt;
      processes = wizard.lstProcTemplateList.ListCount();
      wizard.cmdNav[frmWizard::kCancel].UserClick();
    });
    c.click();
    EXPECT_EQ(shownWith, c.mode);
    EXPECT_EQ(processes, 1) << "the process folder the connection made, with its sample";
    EXPECT_EQ(driver.PendingActions(), 0u);
    EXPECT_FALSE(WizardWindow()->IsLoaded());
    EXPECT_TRUE(Recorded("msgbox").empty());
    EXPECT_TRUE(Recorded("error").empty());
  }
}

}  // namespace
