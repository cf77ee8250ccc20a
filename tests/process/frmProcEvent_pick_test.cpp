// The event editor's template, picked in the template window's picking mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process/frmProcEvent.h"
#include "process_windows_fixture.h"
#include "windows/frmEmail.h"
#include "windows/template_window_fixture.h"

namespace {

using process_windows_test::AllDay;
using Texts = std::vector<std::string>;

// Builds on the template window's fixture, so the event dialog's Browse opens a real template
// window the test can act in.
class TemplatePickTest
    : public process_windows_test::ProcessWindowsTestOn<template_window_test::TemplateWindowTest> {
 protected:
  // Two templates make the list hold more than one row, so picking "Offer" depends on the
  // selection.
  TemplatePickTest() {
    offer = outlook.AddMail(privateFolder, "Offer");
    outlook.AddMail(privateFolder, "Welcome");
  }

  // The person picks the listed template of that subject with "&Ok".
  void PickInTemplateWindow(const std::string& subject) {
    // The caption "&Ok" confirms the template window opened in picking mode rather than for
    // inserting.
    Then<frmEmail>([this, subject](frmEmail& templates) {
      EXPECT_EQ(templates.cmdInsert.Caption(), "&Ok");
      // Listed reads the rows of `window`, so `window` must point at the template window first.
      window = EmailWindow();  // what Listed() reads
      const Texts listed = Listed();
      for (std::size_t row = 0; row < listed.size(); ++row) {
        // Every row with that subject is selected. The subjects here are unique, so exactly one
        // row is.
        if (listed[row] == subject) templates.lstEmails.UserSelect(static_cast<int>(row));
      }
      templates.cmdInsert.UserClick();
    });
  }

  std::shared_ptr<outlook::Item> offer;
};

TEST_F(TemplatePickTest, ThePickedTemplateIsShownAndStoredWithTheEvent) {
  const auto sales = MakeProcess("Sales", {AllDay("Start")});
  InList([](frmProcTemplateList& list) { list.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& editor) { editor.cmdAddEvent.UserClick(); });
  InDialog([](frmProcEvent& event) {
    event.txtSubject.UserType("Send the offer");
    event.Text1.SetText("1");
    // Index 1 turns the e-mail option on, which enables Browse.
    event.cboEmail.UserSelect(1);
    event.cmdBrowseTemplate.UserClick();
  });
  PickInTemplateWindow("Offer");
  InDialog([](frmProcEvent& event) {
    EXPECT_EQ(event.txtTemplate.Text(), "Offer");
    EXPECT_EQ(event.strTemplateSubject, "Offer");
    // The full path is the folder path down to the template's subject.
    EXPECT_EQ(event.strTemplatePath, "\\Mailbox - Jane Smith\\Templates\\Offer");
    event.cmdSave.UserClick();
  });
  InEditor([&](frmProcTemplate& editor) {
    // The middle column is the event's e-mail flag: True only for the new event.
    EXPECT_EQ(EventRows(), (Texts{"1 | False | Start", "2 | True | Send the offer"}));
    editor.cmdCancel.UserClick();
  });
  InList([](frmProcTemplateList& list) { list.cmdOK.UserClick(); });

  // Shows the list and runs all the steps queued above, in order.
  ShowProcessTemplateList();

  // Zero pending actions means every queued step found its window.
  EXPECT_EQ(driver.PendingActions(), 0u);
  clsProcess stored;
  stored.BindProcessEmail(sales);
  ASSERT_TRUE(stored.ProcessMailOpen());
  // Position 2 holds the new event. Its ids are the picked mail's entry id and its folder's store
  // id.
  stored.SetAbsolutePosition("2");
  EXPECT_TRUE(stored.blnEmail);
  EXPECT_EQ(stored.strTemplateEntryId, offer->EntryID());
  EXPECT_EQ(stored.strTemplateStoreId, privateFolder->StoreID());
}

// Closing the template window without a pick leaves the event's template as it was.
TEST_F(TemplatePickTest, ClosingTheTemplateWindowKeepsThePickMadeBefore) {
  MakeProcess("Sales", {AllDay("Start")});
  InList([](frmProcTemplateList& list) { list.lstSeqTemplates.UserDoubleClick(1); });
  InEditor([](frmProcTemplate& editor) { editor.cmdAddEvent.UserClick(); });
  InDialog([](frmProcEvent& event) {
    event.cboEmail.UserSelect(1);
    event.cmdBrowseTemplate.UserClick();
  });
  PickInTemplateWindow("Offer");
  // Browse is opened a second time and closed without a pick.
  InDialog([](frmProcEvent& event) { event.cmdBrowseTemplate.UserClick(); });
  Then<frmEmail>([](frmEmail& templates) { templates.cmdClose.UserClick(); });
  InDialog([&](frmProcEvent& event) {
    // Text and entry id still hold the first pick.
    EXPECT_EQ(event.txtTemplate.Text(), "Offer");
    EXPECT_EQ(event.strTemplateEntryId, offer->EntryID());
    event.cmdCancel.UserClick();
  });
  InEditor([](frmProcTemplate& editor) { editor.cmdCancel.UserClick(); });
  InList([](frmProcTemplateList& list) { list.cmdOK.UserClick(); });

  ShowProcessTemplateList();

  EXPECT_EQ(driver.PendingActions(), 0u);
}

}  // namespace
