/*
 * Tests of popup menus: frmList builds a hidden menu of four entries, pops it up when its list box
 * is clicked, and records the Name of each entry whose handler runs. The fixture's driver plays
 * the person through pick, which returns the entry a popup yields or nullptr for none. The desktop
 * records each popup and its outcome under "menu".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"

namespace {

using forms_test::DesktopTest;

class frmList : public forms::Form {
 public:
  frmList() {
    forms::Designing design(*this);
    SetCaption("Templates");
    mnuTemplateMaint.SetCaption("Template Maintenance");
    mnuTemplateMaint.SetVisible(false);  // shown only as a popup
    mcmdInsert.SetCaption("&Insert");
    mnuSeparator.SetCaption("-");
    mcmdEdit.SetCaption("&Edit");
    mcmdDelete.SetCaption("&Delete");
    // Entries yields the four sub-menus; each handler captures its own entry, so chosen records
    // which one ran.
    for (forms::Menu* entry : mnuTemplateMaint.Entries()) {
      entry->OnClick = [this, entry] { chosen.push_back(entry->Name()); };
    }
    // Any click on the list, including UserSelect, opens the hidden menu as a popup.
    lstEmails.OnClick = [this] { PopupMenu(mnuTemplateMaint); };
    lstEmails.AddItem("A template");
  }
  forms::ListBox lstEmails{*this, "lstEmails"};
  forms::Menu mnuTemplateMaint{*this, "mnuTemplateMaint"};
  forms::Menu mcmdInsert{mnuTemplateMaint, "mcmdInsert"};
  forms::Menu mnuSeparator{mnuTemplateMaint, "mnuSeparator"};
  forms::Menu mcmdEdit{mnuTemplateMaint, "mcmdEdit"};
  forms::Menu mcmdDelete{mnuTemplateMaint, "mcmdDelete"};
  forms::Menu mnuOther{*this, "mnuOther"};
  std::vector<std::string> chosen;
};

class MenuTest : public DesktopTest {
 protected:
  MenuTest() { form.Show(); }
  frmList form;
};

TEST_F(MenuTest, TheDriverChoosesAPopupEntryOrNone) {
  forms::Menu* pick = &form.mcmdEdit;
  // Returns whatever pick holds when the popup opens, so the second popup sees nullptr and is
  // dismissed without running a handler.
  driver.pick = [&](forms::Menu& popup) {
    EXPECT_EQ(&popup, &form.mnuTemplateMaint);
    return pick;
  };
  form.lstEmails.UserSelect(0);
  pick = nullptr;
  form.lstEmails.UserSelect(0);

  EXPECT_EQ(form.chosen, std::vector<std::string>{"mcmdEdit"});
  EXPECT_EQ(Recorded("menu"),
            (std::vector<std::string>{"popup Template Maintenance", "chose &Edit",
                                      "popup Template Maintenance", "dismissed"}));
}

TEST_F(MenuTest, AnEntryAPersonCouldNotChooseFailsLoudly) {
  form.mcmdDelete.SetEnabled(false);
  // A disabled entry, the "-" separator and an entry of another menu each make PopupMenu throw,
  // and none of them runs a handler.
  for (forms::Menu* entry : {&form.mcmdDelete, &form.mnuSeparator, &form.mnuOther}) {
    SCOPED_TRACE(entry->Name());
    driver.pick = [entry](forms::Menu&) { return entry; };
    EXPECT_THROW(form.PopupMenu(form.mnuTemplateMaint), forms::DesktopError);
  }
  EXPECT_TRUE(form.chosen.empty());
}

TEST_F(MenuTest, UnloadReturnsMenusToTheirDesign) {
  // All three changes are undone by Unload, which restores the captions, checks and visibility set
  // under Designing.
  form.mcmdInsert.SetVisible(false);
  form.mcmdEdit.SetChecked(true);
  form.mcmdEdit.SetCaption("Changed");
  form.Unload();
  EXPECT_TRUE(form.mcmdInsert.Visible());
  EXPECT_FALSE(form.mcmdEdit.Checked());
  EXPECT_EQ(form.mcmdEdit.Caption(), "&Edit");
}

}  // namespace
