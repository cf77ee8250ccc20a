// The template window over a mailbox with a private and a shared templates folder whose ids are
// stored in the settings, sharing on: what the tests of the window's frame and of its list share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/list_entries.h"
#include "engine/quillset_state.h"
#include "engine/template_scan_fixture.h"
#include "platform/vb/text.h"
#include "shell/settings_catalogue.h"
#include "windows/frmEmail.h"

namespace template_window_test {

class TemplateWindowTest : public template_scan_test::TemplateScanTest {
 protected:
  TemplateWindowTest() {
    settings::Save(settings::LastFolderEntryid, privateFolder->EntryID());
    settings::Save(settings::LastFolderStoreid, privateFolder->StoreID());
    settings::Save(settings::SharedFolderEntryid, sharedFolder->EntryID());
    settings::Save(settings::SharedFolderStoreid, sharedFolder->StoreID());
  }
  ~TemplateWindowTest() override {
    if (window && window->IsLoaded()) window->Unload();
  }

  // Loads the window, lets the caller set its mode, and shows it modelessly, so that the test
  // acts in it afterwards (a modal show would need the driver for everything).
  frmEmail& Open(const std::function<void(frmEmail&)>& setMode = {}) {
    window = EmailWindow();
    window->Load();
    if (setMode) setMode(*window);
    window->Show();
    return *window;
  }

  // The subjects of the list's entries, without the padding and the hidden position.
  std::vector<std::string> Listed() const {
    std::vector<std::string> subjects;
    for (int row = 0; row < window->lstEmails.ListCount(); ++row) {
      const std::string entry = window->lstEmails.List(row);
      subjects.push_back(vb::RTrim(entry.substr(0, basSearch::kTemplateEntryColumns)));
    }
    return subjects;
  }

  // Which pane stands in the list's place: "list", "searching", "loading" or "no match".
  std::string Pane() const {
    if (window->lstEmails.Visible() && !window->picBlankBkGrnd.Visible()) return "list";
    if (window->lblSearching.Visible()) return "searching";
    if (window->lblLoadingEmails.Visible()) return "loading";
    if (window->lblNoEmails.Visible()) return "no match";
    return "(none)";
  }

  // Message boxes shown so far (their transcript lines).
  static std::vector<std::string> Boxes() { return Recorded("msgbox"); }

  std::shared_ptr<frmEmail> window;
};

}  // namespace template_window_test
