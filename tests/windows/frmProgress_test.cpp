#include "windows/frmProgress.h"

#include <string>
#include <vector>

#include "engine/quillset_state.h"
#include "engine/template_scan_fixture.h"
#include "platform/forms/command_button.h"
#include "platform/forms/list_box.h"
#include "platform/vb/error.h"

namespace {

using Quillset::Data;
using template_scan_test::TemplateScanTest;
using Texts = std::vector<std::string>;

// Shows the progress window for the folders, as the template window and the folder step do.
void ShowProgress(const std::shared_ptr<outlook::Folder>& privateFolder,
                  const std::shared_ptr<outlook::Folder>& sharedFolder) {
  // ProgressWindow() gives a fresh window after the previous one unloaded (see the first test).
  // The folders are set before the modal show, because the window uses them once it becomes
  // active.
  const auto progress = ProgressWindow();
  progress->objFolder = privateFolder;
  progress->objSharedFldr = sharedFolder;
  progress->Show(forms::vbModal);
}

// Stands in for the template window: the progress window clears its list when it is loaded.
class frmEmail : public forms::Form {
 public:
  // Its click handler catches vb::Error around the progress show, so a scan failure ends up in
  // failure instead of escaping the click.
  frmEmail() : Form("frmEmail") {
    forms::Designing design(*this);
    cmdRefresh.OnClick = [this] { cmdRefresh_Click(); };
  }
  forms::ListBox lstEmails{*this, "lstEmails"};
  forms::CommandButton cmdRefresh{*this, "cmdRefresh"};
  std::shared_ptr<outlook::Folder> folder;
  std::string failure;

 private:
  void cmdRefresh_Click() {
    try {
      ShowProgress(folder, nullptr);
    } catch (const vb::Error& error) {
      failure = error.Description();
    }
  }
};

TEST_F(TemplateScanTest, TheWindowScansWhenItBecomesActiveAndClosesWhenDone) {
  AddTemplates(privateFolder, 2, "Private");
  AddTemplates(sharedFolder, 1, "Shared");
  // A weak_ptr keeps the test from holding the window alive, so expired() shows the window was
  // released after it unloaded.
  const std::weak_ptr<frmProgress> first = ProgressWindow();
  EXPECT_EQ(first.lock()->Caption(), "Loading E-mails");

  ShowProgress(privateFolder, sharedFolder);

  EXPECT_EQ(Recorded("window"), (Texts{"shown modal Loading E-mails", "hidden Loading E-mails",
                                         "unloaded Loading E-mails"}));
  EXPECT_TRUE(first.expired()) << "the next use makes a fresh window";
  EXPECT_TRUE(desktop->LoadedForms().empty());
  // Two private templates and one shared template were added, and the scan recorded exactly those
  // counts.
  EXPECT_EQ(Data().rsPrivateTemplates->RecordCount(), 2);
  EXPECT_EQ(Data().rsSharedTemplates->RecordCount(), 1);
  EXPECT_EQ(driver.PendingActions(), 0u);
}

TEST_F(TemplateScanTest, WithNoFoldersTheWindowClosesAtOnce) {
  ShowProgress(nullptr, nullptr);

  EXPECT_EQ(Recorded("window"), (Texts{"shown modal Loading E-mails", "hidden Loading E-mails",
                                         "unloaded Loading E-mails"}));
  // With no folders the recordsets are never created, yet the window is still shown, hidden and
  // unloaded.
  EXPECT_EQ(Data().rsPrivateTemplates, nullptr);
  EXPECT_EQ(Data().rsSharedTemplates, nullptr);
}

TEST_F(TemplateScanTest, TheLoadedTemplateWindowsListIsClearedForAnEmptyFolder) {
  frmEmail templateWindow;
  templateWindow.lstEmails.AddItem("Gone");
  ShowProgress(privateFolder, nullptr);
  EXPECT_EQ(templateWindow.lstEmails.ListCount(), 0);
}

TEST_F(TemplateScanTest, AFailingScanClosesTheWindowAndReachesTheTemplateWindow) {
  AddTemplates(privateFolder, 1, "Private");
  // Without the session object the scan fails with error 91; the exact text is checked below.
  shell::Data().objRDOSession = nullptr;
  frmEmail templateWindow;
  templateWindow.folder = privateFolder;
  templateWindow.Show();

  templateWindow.cmdRefresh.UserClick();

  EXPECT_EQ(templateWindow.failure, "Object variable or With block variable not set");
  // Only the template window is left loaded and on screen: the failing progress window has gone.
  EXPECT_EQ(desktop->LoadedForms(), std::vector<forms::Form*>{&templateWindow});
  EXPECT_EQ(desktop->Windows(), std::vector<forms::TopLevelWindow*>{&templateWindow});
}

TEST_F(TemplateScanTest, AFailingScanShownFromOutsideLeavesNoWindowOnScreen) {
  AddTemplates(privateFolder, 1, "Private");
  shell::Data().objRDOSession = nullptr;

  ShowProgress(privateFolder, nullptr);  // a window left open would fail the modal show

  EXPECT_TRUE(desktop->Windows().empty());
  const Texts errors = Recorded("error");
  ASSERT_EQ(errors.size(), 1u);
  // With no handler around the show, the failure is logged as an unhandled error in Form_Activate.
  EXPECT_TRUE(errors[0].starts_with("Unhandled error 91 in frmProgress.Form_Activate"))
      << errors[0];
}

}  // namespace
