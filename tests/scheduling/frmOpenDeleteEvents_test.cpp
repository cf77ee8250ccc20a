// The related-items window over a run of three linked appointments made out of start order
// (Thursday, then Tuesday, then an all-day Friday) under a fixed "now" of Wednesday 9 December
// 2026, 10:15:30; the calendar also holds appointments that must not be listed.
#include "scheduling/frmOpenDeleteEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/basOutlInsp.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/date.h"
#include "platform/vb/msgbox.h"
#include "process/appointment_creation.h"
#include "test_build_configuration.h"

namespace {

using ::testing::ElementsAre;
using ItemPtr = std::shared_ptr<outlook::Item>;

// Fixture for the related-items window. It routes the add-in's item-window lookup through
// basOutlInsp::OpenItemWindows for the whole test and builds the three-appointment run with the
// same creation code the add-in uses. It then adds appointments that must stay off the list, and
// clears the transcript last, so that Messages() holds only what a test itself caused.
class RelatedItemsTest : public addin_test::AddinTest {
 protected:
  // previous_ is declared last, so the build configuration and the fixed clock are already in
  // force when the body creates the run; the source replaced here is kept for the destructor.
  RelatedItemsTest() : previous_(modProcess::SetItemWindowSource(basOutlInsp::OpenItemWindows)) {
    // Each Create passes the one groupId and ++events, so the visit is event 1, the call 2 and the
    // wrap-up 3, while their starts order them call, visit, wrap-up.
    visit = Create("Visit", "12/10/2026", "09:00 AM", "12/10/2026", "10:00 AM", false);
    call = Create("Call", "12/8/2026", "08:00 AM", "12/8/2026", "08:30 AM", false);
    // All day from midnight on 12/11 to midnight on 12/12, so it covers the Friday alone.
    wrapUp = Create("Wrap up", "12/11/2026", "12:00 AM", "12/12/2026", "12:00 AM", true);
    // Never listed: no keys, an empty group id, another group, and the same group in a
    // calendar folder other than the default one.
    outlook.AddItem(Calendar(), outlook::olAppointment, "Dentist");
    outlook.AddItem(Calendar(), outlook::olAppointment, "Lunch")->SetMileage("ZBProcessGroup=,");
    outlook.AddItem(Calendar(), outlook::olAppointment, "Other run")
        ->SetMileage(",ZBProcessGroup=00OTHER,");
    otherCalendar = outlook.AddFolder(mailbox->RootFolder(), "Team calendar");
    // Copying the visit's keys puts the run's own group into a folder that is not the default
    // calendar.
    outlook.AddItem(otherCalendar, outlook::olAppointment, "Copied visit")
        ->SetMileage(visit->Mileage());
    // Anything recorded while the run was built is dropped, so every test starts with no messages.
    transcript::Current().Clear();
  }
  ~RelatedItemsTest() override {
    // The window is unloaded while the test's item-window source is still installed; only then is
    // the previous source put back.
    UnloadRelatedItemsWindow();
    modProcess::SetItemWindowSource(std::move(previous_));
  }

  std::shared_ptr<outlook::memory::Folder> Calendar() const {
    // Every lookup and count in these tests is against the mailbox's default calendar, not
    // otherCalendar.
    return mailbox->DefaultFolder(outlook::olFolderCalendar);
  }

  // Creates the run's next appointment and answers it from the calendar.
  ItemPtr Create(const std::string& subject, const std::string& startDate,
                 const std::string& startTime, const std::string& endDate,
                 const std::string& endTime, bool allDay) {
    AppointmentRecord record;
    record.strSubject = subject;
    record.strStartDate = startDate;
    record.strStartTime = startTime;
    record.strEndDate = endDate;
    record.strEndTime = endTime;
    record.blnAllDayEvent = allDay;
    // The ID "SP" comes back as the " (SP)" suffix of each created subject, which is why the
    // lookup on return appends it.
    record.strID = "SP";
    // EXPECT rather than ASSERT lets the fixture go on; if creation failed, the lookup finds
    // nothing and the member is null.
    EXPECT_TRUE(modProcess::CreateAppointmentItem(record, groupId, ++events));
    return InCalendar(subject + " (SP)");
  }

  ItemPtr InCalendar(const std::string& subject) const {
    // Scans the 1-based Items collection and returns the first item whose subject matches exactly,
    // or nullptr when none does, which is how the delete tests prove an appointment is gone.
    const auto items = Calendar()->Items();
    for (vb::Long index = 1; index <= items->Count(); ++index) {
      if (items->Item(index)->Subject() == subject) return items->Item(index);
    }
    return nullptr;
  }

  // The item's window, shown and wrapped as the add-in wraps every item window.
  std::shared_ptr<outlook::Inspector> OpenWindow(const ItemPtr& item) {
    item->Display();
    const auto window = item->GetInspector();
    // AddInsp puts the inspector on the add-in's own window list, the list the installed
    // item-window source reads, so the appointment counts as open.
    basOutlInsp::AddInsp(window);
    return window;
  }

  bool IsShown(const ItemPtr& item) const {
    // Matching by EntryID over every open inspector finds the exact item, whatever its subject now
    // reads.
    const auto inspectors = outlook.App()->Inspectors();
    for (vb::Long index = 1; index <= inspectors->Count(); ++index) {
      if (inspectors->Item(index)->CurrentItem()->EntryID() == item->EntryID()) return true;
    }
    return false;
  }

  // Out of Deleted Items too, so that it can no longer be fetched.
  void DeleteForGood(const ItemPtr& item) const {
    const std::string subject = item->Subject();
    // The subject is taken before Delete, because the copy in Deleted Items can be found again
    // only by it.
    item->Delete();
    const auto deleted = mailbox->DefaultFolder(outlook::olFolderDeletedItems)->Items();
    // Walks backwards so that each delete does not shift the indices still to be visited; every
    // entry with that subject goes.
    for (vb::Long index = deleted->Count(); index >= 1; --index) {
      if (deleted->Item(index)->Subject() == subject) deleted->Item(index)->Delete();
    }
  }

  // Opens the window over the run's Thursday visit.
  std::shared_ptr<frmOpenDeleteEvents> OpenOverVisit() {
    // The visit's window is opened first, so that ShowRelatedItems lists the group of that open
    // appointment.
    visitWindow = OpenWindow(visit);
    ShowRelatedItems();
    return RelatedItemsWindow();
  }

  // "date | time | subject" of each row in the list's order, "*" before a selected one.
  static std::vector<std::string> Rows(const frmOpenDeleteEvents& window) {
    std::vector<std::string> rows;
    const auto& items = window.lstViewEvents.ListItems();
    for (int row = 1; row <= items.Count(); ++row) {
      const auto item = items.Item(row);
      // SubItems 1 to 3 are the visible date, time and subject columns; the hidden sort text in
      // Text() is left out.
      rows.push_back(std::string(item->Selected() ? "*" : "") + item->SubItems(1) + " | " +
                     item->SubItems(2) + " | " + item->SubItems(3));
    }
    return rows;
  }

  std::vector<std::string> Messages() const { return Recorded("msgbox"); }

  // At 10:15:30 on 12/9 the Tuesday call lies in the past and the Thursday visit ahead.
  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  std::string groupId;
  // Counts the appointments created so far; Create pre-increments it to number each new one.
  vb::Long events = 0;
  ItemPtr visit, call, wrapUp;
  std::shared_ptr<outlook::memory::Folder> otherCalendar;
  std::shared_ptr<outlook::Inspector> visitWindow;

 private:
  modProcess::ItemWindowSource previous_;
};

TEST_F(RelatedItemsTest, ListsTheGroupInStartOrderWithPastRowsInRed) {
  const auto window = OpenOverVisit();
  ASSERT_TRUE(window->IsLoaded());
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Caption(), "Process group");
  EXPECT_TRUE(machine->WindowBands().IsTopMost(window->Handle()));
  // Rows come in start order, not creation order: Tuesday's call (event 2) is first and comes up
  // selected. Dentist, Lunch, Other run and the copied visit are absent.
  EXPECT_THAT(Rows(*window), ElementsAre("*Tue 12/8/2026 | 08:00 AM | Call (SP)",
                                         "Thu 12/10/2026 | 09:00 AM | Visit (SP)",
                                         "Fri 12/11/2026 | All Day Event | Wrap up (SP)"));

  const auto& items = window->lstViewEvents.ListItems();
  // Text holds a sortable "yyyy-mm-dd hh:nn" start, and Key holds the item's EntryID.
  EXPECT_EQ(items.Item(1)->Text(), "2026-12-08 08:00");
  EXPECT_EQ(items.Item(1)->Key(), call->EntryID());
  EXPECT_EQ(items.Item(3)->Key(), wrapUp->EntryID());
  // The past row is red in every column, the others black.
  EXPECT_EQ(items.Item(1)->ForeColor(), 255);
  for (int column = 1; column <= 3; ++column) {
    EXPECT_EQ(items.Item(1)->ListSubItems().Item(column).ForeColor(), 255);
    EXPECT_EQ(items.Item(2)->ListSubItems().Item(column).ForeColor(), 0);
  }
  // The list's Tag keeps the StoreID of the calendar the rows were read from.
  EXPECT_EQ(window->lstViewEvents.Tag(), Calendar()->StoreID());

  const auto& columns = window->lstViewEvents.ColumnHeaders();
  // Column 1 carries the sort text and is hidden. The subject column takes the width the date and
  // time columns leave, less 100.
  EXPECT_EQ(columns.Item(1)->Width(), 0);
  EXPECT_EQ(columns.Item(4)->Width(), window->lstViewEvents.Width() - columns.Item(2)->Width() -
                                          columns.Item(3)->Width() - 100);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RelatedItemsTest, ASecondOpeningBringsTheSameListForward) {
  const auto window = OpenOverVisit();
  // The follow-up joins the group after the list was filled, so a refill would show it as a fourth
  // row.
  Create("Follow up", "12/14/2026", "11:00 AM", "12/14/2026", "11:30 AM", false);
  window->lstViewEvents.ListItems().Item(2)->SetSelected(true);

  ShowRelatedItems();
  // The second ShowRelatedItems returns the same loaded window, with its rows and the user's
  // selection untouched.
  EXPECT_EQ(RelatedItemsWindow(), window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->lstViewEvents.ListItems().Count(), 3) << "not filled again";
  EXPECT_TRUE(window->lstViewEvents.ListItems().Item(2)->Selected());
}

TEST_F(RelatedItemsTest, OpenShowsEverySelectedAppointmentAndPassesOverOneGoneMeanwhile) {
  const auto window = OpenOverVisit();
  // Row 1, the call, is already selected, so two rows are selected, and the second one's item is
  // then purged.
  window->lstViewEvents.ListItems().Item(3)->SetSelected(true);  // with the first
  DeleteForGood(wrapUp);

  // The purged wrap-up can no longer be fetched by its key. Open passes over it without a message
  // and still shows the call.
  window->cmdOpen.UserClick();
  EXPECT_TRUE(IsShown(call));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(window->IsLoaded()) << "Open leaves the window open";
  EXPECT_EQ(window->ActiveControl(), &window->lstViewEvents);
}

TEST_F(RelatedItemsTest, OpenWithNothingSelectedAsksForASelection) {
  const auto window = OpenOverVisit();
  // Clearing the selected item leaves no row selected, which is the state Open guards against.
  window->lstViewEvents.SetSelectedItem(nullptr);
  window->cmdOpen.UserClick();
  EXPECT_THAT(Messages(), ElementsAre("[64] No Appointments selected - Scribbet: Please select "
                                      "an appointment to open."));
  EXPECT_FALSE(IsShown(call));
}

TEST_F(RelatedItemsTest, DoubleClickOpensTheRowOrSaysItCouldNot) {
  const auto window = OpenOverVisit();
  window->lstViewEvents.UserDoubleClick(window->lstViewEvents.ListItems().Item(1));
  EXPECT_TRUE(IsShown(call));
  EXPECT_TRUE(Messages().empty());

  // Row 3's key now names an item that is gone for good, so the double-click cannot fetch it and a
  // message says so.
  DeleteForGood(wrapUp);
  window->lstViewEvents.UserDoubleClick(window->lstViewEvents.ListItems().Item(3));
  EXPECT_THAT(Messages(), ElementsAre("[64] Appointment open failure - Scribbet: Could not open "
                                      "the item."));
}

TEST_F(RelatedItemsTest, DeleteAnsweredNoKeepsEverything) {
  const auto window = OpenOverVisit();
  // The queued answer is returned by the next confirmation box, which is the one Delete raises.
  desktop->QueueAnswer(vb::vbNo);
  window->cmdDelete.UserClick();
  EXPECT_THAT(Messages(), ElementsAre("[68] Confirm delete - Scribbet: Are you sure you want to "
                                      "delete the selected appointment item(s)?"));
  // Declining leaves the window as it was: shown, topmost, with focus back on the list.
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(machine->WindowBands().IsTopMost(window->Handle()));
  EXPECT_EQ(window->ActiveControl(), &window->lstViewEvents);
  EXPECT_NE(InCalendar("Call (SP)"), nullptr);
}

TEST_F(RelatedItemsTest, DeleteClosesTheOpenAppointmentUnsavedAndDeletesTheSelected) {
  const auto window = OpenOverVisit();
  // The subject is changed on the open item but never saved.
  visit->SetSubject("Typed, never saved");
  auto& items = window->lstViewEvents.ListItems();
  // Deselecting row 1 keeps the call out of the deletion.
  items.Item(1)->SetSelected(false);
  items.Item(2)->SetSelected(true);  // the appointment the window was opened from
  items.Item(3)->SetSelected(true);

  desktop->QueueAnswer(vb::vbYes);
  // The visit's open window is closed without saving, so neither its stored subject nor the typed
  // one survives. The wrap-up goes too, while the deselected call and the unrelated Dentist stay.
  // After the single confirmation the window unloads.
  window->cmdDelete.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_FALSE(IsShown(visit));
  EXPECT_EQ(InCalendar("Visit (SP)"), nullptr);
  EXPECT_EQ(InCalendar("Typed, never saved"), nullptr);
  EXPECT_EQ(InCalendar("Wrap up (SP)"), nullptr);
  EXPECT_NE(InCalendar("Call (SP)"), nullptr);
  EXPECT_NE(InCalendar("Dentist"), nullptr);
  EXPECT_EQ(Messages().size(), 1u);
}

// One row that cannot be deleted leaves that appointment; the others still go.
TEST_F(RelatedItemsTest, DeleteGoesOnPastARowThatFails) {
  const auto window = OpenOverVisit();
  for (int row = 1; row <= 3; ++row) window->lstViewEvents.ListItems().Item(row)->SetSelected(true);
  // The injected fault makes only the wrap-up's Delete fail with that code; the visit and the call
  // are still deleted.
  std::dynamic_pointer_cast<outlook::memory::Item>(wrapUp)->Faults().Inject("Delete", -2147221233);
  desktop->QueueAnswer(vb::vbYes);
  window->cmdDelete.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  EXPECT_NE(InCalendar("Wrap up (SP)"), nullptr);
  EXPECT_EQ(InCalendar("Visit (SP)"), nullptr);
  EXPECT_EQ(InCalendar("Call (SP)"), nullptr);
  EXPECT_EQ(Messages().size(), 1u) << "no word about the failed row";
}

TEST_F(RelatedItemsTest, DeleteWithNothingSelectedDeletesNothing) {
  const auto window = OpenOverVisit();
  // Even with no row selected, the confirmation is asked and, on Yes, the window unloads.
  window->lstViewEvents.SetSelectedItem(nullptr);
  desktop->QueueAnswer(vb::vbYes);
  window->cmdDelete.UserClick();
  EXPECT_FALSE(window->IsLoaded());
  // Six items: the three of the run plus Dentist, Lunch and Other run; the visit's own window
  // stays open too.
  EXPECT_EQ(Calendar()->Items()->Count(), 6);
  EXPECT_TRUE(IsShown(visit));
}

// With nothing to list the person is told why, the window closes and nothing is changed.
TEST_F(RelatedItemsTest, RefusesToOpenWithNothingToList) {
  struct Case {
    const char* name;
    const char* mileage;  // of the appointment opened; nullptr opens none
    const char* message;
    bool inOtherCalendar = false;
  };
  // The cases run in order on one fixture. The no-window case comes first, before any case has
  // displayed an item, and each later case adds another "Opened" appointment.
  const Case cases[] = {
      {"no item window", nullptr,
       "[64] No appointment open - Scribbet: There is no open appointment whose related items "
       "could be shown."},
      {"an empty group id", "ZBProcessGroup=,",
       "[64] No process group - Scribbet: This appointment does not belong to a process group."},
      {"no keys", "",
       "[64] No process group - Scribbet: This appointment does not belong to a "
       "process group."},
      {"a group found nowhere in the calendar", ",ZBProcessGroup=00GONE,",
       "[64] No related items - Scribbet: No appointment of this process group is in the "
       "calendar.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the transcript for each case lets ElementsAre see only this case's message.
    transcript::Current().Clear();
    if (c.mileage) {
      // The last case files its opened appointment in otherCalendar, so its group exists nowhere
      // in the default calendar that is searched.
      const auto opened = outlook.AddItem(c.inOtherCalendar ? otherCalendar : Calendar(),
                                          outlook::olAppointment, "Opened");
      opened->SetMileage(c.mileage);
      opened->Display();
    }
    // The counts are taken after the opened appointment is added, so equal counts afterwards mean
    // the refusal itself added or removed nothing.
    const vb::Long before = Calendar()->Items()->Count();
    const vb::Long beforeOther = otherCalendar->Items()->Count();
    ShowRelatedItems();
    EXPECT_FALSE(RelatedItemsWindow()->IsLoaded());
    EXPECT_THAT(Messages(), ElementsAre(c.message));
    EXPECT_EQ(Calendar()->Items()->Count(), before);
    EXPECT_EQ(otherCalendar->Items()->Count(), beforeOther);
  }
}

}  // namespace
