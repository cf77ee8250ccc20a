// The tab strip: tabs added and removed, the selected tab kept in step, Click on every change
// of tab, and the design restored when the form unloads.
#include "platform/forms/tab_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/desktop_error.h"
#include "platform/vb/error.h"

namespace {

class frmTabs : public forms::Form {
 public:
  frmTabs() {
    forms::Designing design(*this);
    SetCaption("Tabs");
    // The three tabs made under Designing are the ones Unload restores; tab indexes run from 1.
    for (const char* caption : {"General", "Folders", "Process"}) tbsPages.AddTab(caption);
    // Records the index selected when Click fires, which the tests expect only when the selection
    // actually changes.
    tbsPages.OnClick = [this] { clicks.push_back(tbsPages.SelectedIndex()); };
  }
  forms::TabStrip tbsPages{*this, "tbsPages"};
  std::vector<int> clicks;
};

class TabStripTest : public forms_test::DesktopTest {
 protected:
  frmTabs form;
};

TEST_F(TabStripTest, TheFirstTabIsSelectedAndClickRunsOnlyOnAChange) {
  form.Load();
  EXPECT_EQ(form.tbsPages.TabCount(), 3);
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 1);
  // Tab 1 is already selected, so only the move to 3 fires Click.
  form.tbsPages.SetSelectedIndex(1);
  form.tbsPages.SetSelectedIndex(3);
  EXPECT_EQ(form.tbsPages.TabCaption(3), "Process");
  EXPECT_EQ(form.clicks, std::vector<int>{3});
}

TEST_F(TabStripTest, RemovingATabKeepsTheSelectedTabWhereItCan) {
  form.Load();
  form.tbsPages.SetSelectedIndex(2);
  form.tbsPages.RemoveTab(1);  // "Folders" moves to place 1 and stays selected
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 1);
  EXPECT_EQ(form.tbsPages.TabCaption(1), "Folders");
  form.tbsPages.RemoveTab(1);  // the selected tab itself: the first one left takes over
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 1);
  EXPECT_EQ(form.tbsPages.TabCaption(1), "Process");
  form.tbsPages.RemoveTab(1);
  EXPECT_EQ(form.tbsPages.TabCount(), 0);
  // An empty strip reports SelectedIndex 0.
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 0);
}

TEST_F(TabStripTest, ATabThatIsNotThereRaisesIndexOutOfBounds) {
  form.Load();
  // Indexes 0, -1 and one past the last tab are all refused, and a refused RemoveTab leaves all
  // three tabs in place.
  for (int index : {0, 4, -1}) {
    try {
      form.tbsPages.SetSelectedIndex(index);
      ADD_FAILURE() << "no error for tab " << index;
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), 35600);
    }
  }
  EXPECT_THROW(form.tbsPages.RemoveTab(4), vb::Error);
  EXPECT_EQ(form.tbsPages.TabCount(), 3);
}

TEST_F(TabStripTest, APersonSelectsATabOnlyInAShownForm) {
  // Before Show a person's selection throws; after it, the tab strip also becomes the form's
  // ActiveControl.
  EXPECT_THROW(form.tbsPages.UserSelectTab(2), forms::DesktopError);
  form.Show();
  form.tbsPages.UserSelectTab(2);
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 2);
  EXPECT_EQ(form.ActiveControl(), &form.tbsPages);
  EXPECT_EQ(form.clicks, std::vector<int>{2});
}

TEST_F(TabStripTest, UnloadingReturnsToTheDesignedTabs) {
  form.Load();
  form.tbsPages.RemoveTab(3);
  form.tbsPages.SetSelectedIndex(2);
  // Unload restores the design's three tabs with the first one selected.
  form.Unload();
  EXPECT_EQ(form.tbsPages.TabCount(), 3);
  EXPECT_EQ(form.tbsPages.SelectedIndex(), 1);
}

}  // namespace
