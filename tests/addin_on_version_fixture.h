// The add-in connected to the stand-in Outlook as the host connects it, with a main window open
// on the Inbox: Outlook's events reach the add-in's hooks, and every item window that Outlook
// makes, shown or only asked for through an item's GetInspector, gets its wrapper and the
// wrapper's handlers. A behaviour that passes through an item window is tested here: the plain
// AddinTest never connects the add-in, so no wrapper runs there.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "addin/Connect.h"
#include "addin/registration.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/office/memory/com_add_in.h"
#include "platform/outlook/item_window.h"
#include "platform/vb/numbers.h"
#include "platform/win/registry.h"
#include "shell/settings_catalogue.h"
#include "test_build_configuration.h"
#include "word_template_fixture.h"

namespace addin_test {

class AddinOnVersionTest : public AddinTest {
 protected:
  AddinOnVersionTest() {
    registration::RegisterAddin();
    settings::Save(settings::DonotShowStartupWiz, "True");
    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  }
  ~AddinOnVersionTest() override {
    if (!connected_) return;
    office::CustomArguments custom;
    connect_.OnDisconnection(office::ext_dm_HostShutdown, custom);
  }

  // Connects the deliverable made for that Outlook version (e.g. "11.0.0.8312"), Word being the
  // e-mail editor when asked: Outlook's editor preference says so, and the shipped Word template
  // lies beside the add-in as installed.
  void ConnectOn(const std::string& version, bool wordEditor) {
    const int major = static_cast<int>(vb::Val(version));
    outlook.App()->SetVersion(version);
    outlook.App()->SetWordMail(wordEditor);
    build_.emplace(major < 12 ? build::kScribbet : build::kScribbet2007);
    if (wordEditor) {
      InstallWordTemplate();
      const int wordEditsHtml = 131073;
      machine->Registry().SetValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\" +
                                       std::to_string(major) + ".0\\Outlook\\Options\\Mail",
                                   "EditorPreference", win::RegistryValue::Number(wordEditsHtml));
    }
    outlook.OpenExplorer(inbox);
    shell::Data().gOutlookApp = nullptr;  // as Outlook finds the add-in: nothing set yet
    office::CustomArguments custom;
    connect_.OnConnection(outlook.App(), office::ext_cm_Startup,
                          std::make_shared<office::memory::COMAddIn>("Scribbet.Connect"), custom);
    connected_ = true;
  }

  // Whether one of Outlook's open item windows shows the item.
  bool WindowOpenOn(const std::shared_ptr<outlook::Item>& item) const {
    const auto windows = outlook.App()->Inspectors();
    for (vb::Long i = 1; i <= windows->Count(); ++i) {
      if (windows->Item(i)->CurrentItem() == item) return true;
    }
    return false;
  }

  // The item of Outlook's active item window.
  std::shared_ptr<outlook::Item> InFront() const {
    const auto window = outlook.App()->ActiveInspector();
    return window ? window->CurrentItem() : nullptr;
  }

  std::shared_ptr<outlook::memory::Folder> inbox;

 private:
  std::optional<ScopedBuildConfiguration> build_;
  Connect connect_;
  bool connected_ = false;
};

}  // namespace addin_test
