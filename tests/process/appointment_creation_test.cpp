// Appointment creation with its link keys, the reading of the keys, the template they name,
// and closing the window of an item about to be deleted.
#include "process/appointment_creation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin/basOutlInsp.h"
#include "addin_fixture.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "process/process_dates.h"
#include "process/process_fixture.h"
#include "process/weekend_rule.h"
#include "shell/settings_catalogue.h"

namespace {

using namespace process_test;

// Start and end are compared as text down to the minute.
std::string Text(vb::Date date) {
  return vb::Format(date, "yyyy-mm-dd hh:nn");
}

// Builds the record as the editor stores it: date and time as separate strings, in Short Date and
// "hh:nn AM/PM" form, which the code under test must parse back. The ID is "R1", and the notes are
// derived from the subject.
AppointmentRecord Timed(std::string subject, vb::Date start, vb::Date end) {
  AppointmentRecord record;
  record.strSubject = std::move(subject);
  record.strID = "R1";
  record.strNotes = "Notes of " + record.strSubject;
  record.strStartDate = vb::Format(start, "Short Date");
  record.strStartTime = vb::Format(start, "hh:nn AM/PM");
  record.strEndDate = vb::Format(end, "Short Date");
  record.strEndTime = vb::Format(end, "hh:nn AM/PM");
  return record;
}

// An all-day record as the passes write it (both times midnight), or as the editor leaves one
// that spans several days.
AppointmentRecord AllDayRecord(std::string subject, vb::Date firstDay, vb::Date lastDay) {
  AppointmentRecord record = Timed(std::move(subject), firstDay, lastDay);
  record.blnAllDayEvent = true;
  return record;
}

class AppointmentCreationTest : public addin_test::AddinTest {
 protected:
  // InCalendar indexes the calendar's items in the order the tests created them.
  std::shared_ptr<outlook::memory::Folder> Calendar() const {
    return mailbox->DefaultFolder(outlook::olFolderCalendar);
  }
  std::shared_ptr<outlook::memory::Item> InCalendar(std::size_t index) const {
    return Calendar()->Contents().at(index);
  }
  // The code under test reports its errors as message boxes, so an empty list means nothing
  // failed.
  std::vector<std::string> Messages() const { return Recorded("msgbox"); }
};

TEST_F(AppointmentCreationTest, AThreeRecordRunSharesTheFirstAppointmentsEntryIdAsItsGroup) {
  AppointmentRecord call = Timed("Call", WeekDay(kMonday, 9, 0), WeekDay(kMonday, 9, 30));
  call.blnEmail = true;
  call.strTemplateStoreID = "00AA";
  call.strTemplateEntryID = "00BB";
  call.blnReminder = true;
  call.lngReminderMinutes = 1590;
  // Without e-mail, the template ids are left out of the keys, and with the reminder off the
  // minutes are ignored.
  AppointmentRecord away = AllDayRecord("Away", WeekDay(kMonday), WeekDay(kWednesday));
  away.strTemplateStoreID = "00CC";  // ids of an event without e-mail are not written
  away.strTemplateEntryID = "00DD";
  away.lngReminderMinutes = 45;  // not written while the reminder is off
  AppointmentRecord review = AllDayRecord("Review", WeekDay(kThursday), WeekDay(kThursday));
  review.blnReminder = true;
  review.lngReminderMinutes = 0;

  // The empty group marks the start of a run: the first call fills it with its own appointment's
  // EntryID, and the later calls of the run leave it unchanged.
  std::string group;
  EXPECT_TRUE(modProcess::CreateAppointmentItem(call, group, 1));
  ASSERT_EQ(Calendar()->Contents().size(), 1u);
  EXPECT_EQ(group, InCalendar(0)->EntryID());
  EXPECT_FALSE(group.empty());
  const std::string firstGroup = group;
  EXPECT_TRUE(modProcess::CreateAppointmentItem(away, group, 2));
  EXPECT_TRUE(modProcess::CreateAppointmentItem(review, group, 3));
  EXPECT_EQ(group, firstGroup);
  EXPECT_TRUE(Messages().empty());

  ASSERT_EQ(Calendar()->Contents().size(), 3u);
  const auto first = InCalendar(0);
  EXPECT_EQ(first->Subject(), "Call (R1)");
  EXPECT_EQ(first->Body(), "Notes of Call");
  EXPECT_EQ(first->Categories(), ",R1");
  // The keys are comma-separated pairs. The e-mail flag and template ids appear only when blnEmail
  // is set, followed by the group and the event number, with ",," between the blocks.
  EXPECT_EQ(first->Mileage(), ",ZBCreateEmail=T,ZBTemplateStoreID=00AA,ZBTemplateEntryID=00BB,,"
                              "ZBProcessGroup=" + group + ",,ZBProcessEventNum=1,");
  EXPECT_FALSE(first->AllDayEvent());
  EXPECT_EQ(Text(first->Start()), "2026-03-02 09:00");
  EXPECT_EQ(Text(first->End()), "2026-03-02 09:30");
  EXPECT_TRUE(first->ReminderSet());
  EXPECT_EQ(first->ReminderMinutesBeforeStart(), 1590);
  // The appointment is saved complete, with no unsaved change left behind.
  EXPECT_FALSE(first->ChangedSinceSave());

  const auto second = InCalendar(1);
  EXPECT_EQ(second->Mileage(), ",ZBProcessGroup=" + group + ",,ZBProcessEventNum=2,");
  EXPECT_TRUE(second->AllDayEvent());
  EXPECT_EQ(Text(second->Start()), "2026-03-02 00:00");
  // An all-day span from Monday to Wednesday ends at the midnight that starts Thursday.
  EXPECT_EQ(Text(second->End()), "2026-03-05 00:00");  // the midnight after the last day
  EXPECT_FALSE(second->ReminderSet());
  // The reminder is off, so the minutes keep the new item's default instead of the record's 45.
  EXPECT_EQ(second->ReminderMinutesBeforeStart(), 15);  // as Outlook made it

  const auto third = InCalendar(2);
  EXPECT_EQ(third->Mileage(), ",ZBProcessGroup=" + group + ",,ZBProcessEventNum=3,");
  EXPECT_TRUE(third->AllDayEvent());
  EXPECT_EQ(Text(third->Start()), "2026-03-05 00:00");
  // Thursday's all-day event starts at its midnight and ends at the next, the one that starts
  // Friday.
  EXPECT_EQ(Text(third->End()), "2026-03-06 00:00");  // where Outlook puts a one-day event
  EXPECT_TRUE(third->ReminderSet());
  EXPECT_EQ(third->ReminderMinutesBeforeStart(), 0);
}

TEST_F(AppointmentCreationTest, TheCategorySettingAndTheIdDecideSubjectAndCategories) {
  struct Case {
    const char* name;
    const char* setting;  // nullptr: never saved
    const char* id;
    const char* subject;
    const char* categories;
  } cases[] = {
      {"no setting", nullptr, "R1", "Call (R1)", ",R1"},
      {"True", "True", "R1", "Call (R1)", ",R1"},
      {"lower-case false still adds", "false", "R1", "Call (R1)", ",R1"},
      {"only False turns it off", "False", "R1", "Call (R1)", ""},
      {"an empty ID", "True", "", "Call", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings saved in one case stay for the next, so the never-saved case must run first. The
    // check is case-sensitive: only exactly "False" turns the ID off.
    if (c.setting) settings::Save(settings::ProcessAddToCategory, c.setting);
    AppointmentRecord record = Timed("Call", WeekDay(kMonday, 9), WeekDay(kMonday, 10));
    record.strID = c.id;
    // A non-empty group makes each case act as a later record of a run that has already started.
    std::string group = "G";
    ASSERT_TRUE(modProcess::CreateAppointmentItem(record, group, 1));
    // back() is the appointment this case just made.
    const auto made = Calendar()->Contents().back();
    EXPECT_EQ(made->Subject(), c.subject);
    EXPECT_EQ(made->Categories(), c.categories);
  }
}

TEST_F(AppointmentCreationTest, AnEditorsDateWithItsLeadingBlankGivesTheSameAppointment) {
  AppointmentRecord record = Timed("Call", WeekDay(kTuesday, 14), WeekDay(kTuesday, 15));
  // A leading blank, as the editor leaves it, must parse to the same start and end.
  record.strStartDate = " " + record.strStartDate;
  record.strEndDate = " " + record.strEndDate;
  std::string group;
  ASSERT_TRUE(modProcess::CreateAppointmentItem(record, group, 4));
  EXPECT_EQ(Text(InCalendar(0)->Start()), "2026-03-03 14:00");
  EXPECT_EQ(Text(InCalendar(0)->End()), "2026-03-03 15:00");
}

// A time that does not convert must not make an appointment on 30 December 1899.
TEST_F(AppointmentCreationTest, ATimeThatDoesNotConvertCreatesNothing) {
  AppointmentRecord record = Timed("Call", WeekDay(kMonday, 9), WeekDay(kMonday, 10));
  // "noon" fails to convert, so GetDate reports error 13, CreateAppointmentItem returns false and
  // the group stays empty.
  record.strEndTime = "noon";
  std::string group;
  EXPECT_FALSE(modProcess::CreateAppointmentItem(record, group, 1));
  EXPECT_EQ(group, "");
  EXPECT_TRUE(Calendar()->Contents().empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[16] modProcess.GetDate - Scribbet: Error 13: Type mismatch"}));
}

// Outlook's application, but every item it makes refuses one member from the start.
class RefusingNewItems : public outlook::Application {
 public:
  // Every member forwards to the wrapped application. CreateItem alone injects a fault on the
  // named member of each item before returning it.
  RefusingNewItems(std::shared_ptr<outlook::Application> outlook, std::string member)
      : outlook_(std::move(outlook)), member_(std::move(member)) {}

  std::shared_ptr<outlook::Item> CreateItem(outlook::OlItemType type) override {
    const auto item = outlook_->CreateItem(type);
    // The fault raises -2147467259 with "Unspecified error" whenever the refused member is used on
    // that item.
    std::dynamic_pointer_cast<outlook::memory::Item>(item)->Faults().Inject(member_, -2147467259,
                                                                            "Unspecified error");
    return item;
  }
  std::string Version() const override { return outlook_->Version(); }
  std::shared_ptr<outlook::Namespace> GetNamespace(const std::string& type) const override {
    return outlook_->GetNamespace(type);
  }
  std::shared_ptr<outlook::Namespace> Session() const override { return outlook_->Session(); }
  std::shared_ptr<outlook::Explorers> Explorers() const override { return outlook_->Explorers(); }
  std::shared_ptr<outlook::Inspectors> Inspectors() const override {
    return outlook_->Inspectors();
  }
  std::shared_ptr<outlook::Explorer> ActiveExplorer() const override {
    return outlook_->ActiveExplorer();
  }
  std::shared_ptr<outlook::Inspector> ActiveInspector() const override {
    return outlook_->ActiveInspector();
  }
  std::shared_ptr<com::Object> CreateObject(const std::string& progId) override {
    return outlook_->CreateObject(progId);
  }
  com::Event<std::shared_ptr<office::CommandBar>, std::shared_ptr<outlook::Selection>>&
  ItemContextMenuDisplay() override {
    return outlook_->ItemContextMenuDisplay();
  }
  com::Event<std::shared_ptr<outlook::Item>, bool&>& ItemSend() override {
    return outlook_->ItemSend();
  }
  com::Event<>& Startup() override { return outlook_->Startup(); }

 private:
  std::shared_ptr<outlook::Application> outlook_;
  std::string member_;
};

// The first appointment is saved before its keys are complete; when writing them fails it
// must not stay behind as an appointment of no run.
TEST_F(AppointmentCreationTest, AFailureAfterTheFirstSaveTakesTheAppointmentAwayAgain) {
  // Replacing the add-in's global application sends the code's CreateItem through the wrapper.
  // Mileage is refused, so writing the keys fails after the first save.
  shell::Data().gOutlookApp = std::make_shared<RefusingNewItems>(outlook.App(), "Mileage");
  const AppointmentRecord record = Timed("Call", WeekDay(kMonday, 9), WeekDay(kMonday, 10));

  std::string group;
  // The failed appointment is deleted again, and the group is reset to empty.
  EXPECT_FALSE(modProcess::CreateAppointmentItem(record, group, 1));
  EXPECT_EQ(group, "");
  EXPECT_TRUE(Calendar()->Contents().empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[16] modProcess.CreateAppointmentItem - Scribbet: Error "
                            "-2147467259: Unspecified error"}));

  // A later record of a run that fails leaves the run's group id and saves nothing.
  group = "G";
  EXPECT_FALSE(modProcess::CreateAppointmentItem(record, group, 2));
  EXPECT_EQ(group, "G");
  EXPECT_TRUE(Calendar()->Contents().empty());
}

TEST_F(AppointmentCreationTest, GetMileageReadsOneKeyWithoutRegardToCase) {
  // GetMileage matches the key regardless of case and returns the text up to the next comma,
  // blanks included. The first occurrence wins, and a key that is missing or empty yields "".
  const std::string keys = ",ZBProcessGroup=00G1,,ZBProcessEventNum=3,";
  struct Case {
    const char* key;
    std::string text;
    const char* value;
  } cases[] = {
      {"ZBProcessEventNum=", keys, "3"},
      {"zbprocessgroup=", keys, "00G1"},
      {"ZBCreateEmail=", keys, ""},
      {"ZBProcessGroup=", ",ZBProcessGroup=,", ""},
      {"ZBProcessGroup=", "", ""},
      {"ZBProcessGroup=", ",ZBProcessGroup= 7 ,x=1,ZBProcessGroup=8,", " 7 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modProcess::GetMileage(c.key, c.text), c.value) << c.key << " in " << c.text;
  }
  EXPECT_TRUE(Messages().empty());

  // A key with no comma after its value raises error 5, which is shown as a box, and the call
  // returns "".
  EXPECT_EQ(modProcess::GetMileage("ZBProcessGroup=", ",ZBProcessGroup=00G1"), "");
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[16] modProcess.GetMileage - Scribbet: Error 5: Invalid procedure "
                            "call or argument"}));
}

TEST_F(AppointmentCreationTest, GetEmailFromMileageFindsTheTemplateMailOrNothing) {
  // The template mail is in a folder of the same store, so both ids can be matched.
  const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  const auto quote = outlook.AddMail(templates, "Quote");
  const auto meeting = outlook.AddItem(Calendar(), outlook::olAppointment, "Meeting");
  const std::string store = templates->StoreID();
  auto keys = [](const std::string& storeId, const std::string& entryId) {
    return ",ZBCreateEmail=T,ZBTemplateStoreID=" + storeId + ",ZBTemplateEntryID=" + entryId +
           ",,ZBProcessGroup=00G1,,ZBProcessEventNum=1,";
  };
  // The entry id alone is enough. An empty entry id, a deleted item, an unknown store or an item
  // that is not a mail each give null without a box.
  struct Case {
    const char* name;
    std::string text;
    bool found;
  } cases[] = {
      {"both ids", keys(store, quote->EntryID()), true},
      {"the entry id alone", ",ZBTemplateEntryID=" + quote->EntryID() + ",", true},
      {"keys in other letters", ",zbtemplateentryid=" + quote->EntryID() + ",", true},
      {"no template keys", ",ZBProcessGroup=00G1,,ZBProcessEventNum=1,", false},
      {"blanks only", "   ", false},
      {"an empty entry id", keys(store, ""), false},
      {"a template deleted", keys(store, "00000000FFFF"), false},
      {"a store not open", keys("00DEAD", quote->EntryID()), false},
      {"an item that is no mail", keys(store, meeting->EntryID()), false},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<outlook::Item> found = modProcess::GetEmailFromMileage(c.text);
    if (c.found) {
      EXPECT_EQ(found, quote) << c.name;
    } else {
      EXPECT_EQ(found, nullptr) << c.name;
    }
  }
  EXPECT_TRUE(Messages().empty());

  // Without a closing comma, reading the key raises error 5, the lookup reports it, and the result
  // is null.
  EXPECT_EQ(modProcess::GetEmailFromMileage(",ZBTemplateEntryID=" + quote->EntryID()), nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("[16] modProcess.GetEmailFromMileage - Scribbet: Error 5: ", 0),
            0u);
}

// A process from its events to the calendar: laid out from a Friday, kept off the weekend,
// one appointment per record.
class ScheduledRunTest : public process_test::ProcessDatesTest {};

TEST_F(ScheduledRunTest, LaidOutShiftedAndCreatedRecordsBecomeTheRunsAppointments) {
  Event call = After("Call", 0, 2, 0);
  call.email = true;
  call.templateEntryId = "00BB";
  call.templateStoreId = "00AA";
  // Laid out from Friday 9:00, the third event falls on Saturday, and optShftAfterWeekEnd moves it
  // to Monday.
  MakeProcess({AllDay("Kick-off"), call, ExactTime("Visit", "09:00 AM", "10:00 AM", 1)});
  AppointmentRecords records = RecordsForAll();
  ASSERT_TRUE(modProcess::PreSetAppointmentDates(records, process, "R7", "Sales Process",
                                                 WeekDay(kFriday, 9, 0),
                                                 modProcess::kStartAtChosenDate, false));
  modProcess::optShftAfterWeekEnd(records, false);
  std::string group;
  // Records are indexed from 1, and the index is passed as the event number, so the keys hold 1, 2
  // and 3.
  for (vb::Long i = 1; i <= 3; ++i) {
    ASSERT_TRUE(modProcess::CreateAppointmentItem(records(i), group, i));
  }

  const auto& made = mailbox->DefaultFolder(outlook::olFolderCalendar)->Contents();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(group, made[0]->EntryID());
  struct Expected {
    const char* subject;
    const char* start;
    const char* end;
    std::string mileage;
  } expected[] = {
      {"Kick-off (R7)", "2026-03-06 09:00", "2026-03-06 09:30",
       ",ZBProcessGroup=" + group + ",,ZBProcessEventNum=1,"},
      {"Call (R7)", "2026-03-06 11:30", "2026-03-06 12:00",
       ",ZBCreateEmail=T,ZBTemplateStoreID=00AA,ZBTemplateEntryID=00BB,,ZBProcessGroup=" + group +
           ",,ZBProcessEventNum=2,"},
      // Saturday's visit, moved to the Monday after.
      {"Visit (R7)", "2026-03-09 09:00", "2026-03-09 10:00",
       ",ZBProcessGroup=" + group + ",,ZBProcessEventNum=3,"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i]->Subject(), expected[i].subject);
    EXPECT_EQ(Text(made[i]->Start()), expected[i].start) << expected[i].subject;
    EXPECT_EQ(Text(made[i]->End()), expected[i].end) << expected[i].subject;
    EXPECT_EQ(made[i]->Mileage(), expected[i].mileage);
    EXPECT_EQ(made[i]->Body(), records(static_cast<vb::Long>(i + 1)).strNotes);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

class InspectorClosedTest : public AppointmentCreationTest {
 protected:
  // The item window source is pointed at the add-in's open windows, and the previous source is
  // restored on destruction so other tests keep theirs.
  InspectorClosedTest()
      : previous_(modProcess::SetItemWindowSource(basOutlInsp::OpenItemWindows)) {}
  ~InspectorClosedTest() override { modProcess::SetItemWindowSource(std::move(previous_)); }

  // The item's window, shown and wrapped as the add-in wraps every item window.
  std::shared_ptr<outlook::Inspector> OpenWindow(const std::shared_ptr<outlook::Item>& item) {
    // AddInsp registers a wrapper in gInspectorWrappers, which is the list InspectorClosed walks.
    item->Display();
    const auto window = item->GetInspector();
    basOutlInsp::AddInsp(window);
    return window;
  }

  // Scans Inspectors from 1 to Count, comparing pointers with the window.
  bool IsOpen(const std::shared_ptr<outlook::Inspector>& window) const {
    const auto inspectors = outlook.App()->Inspectors();
    for (vb::Long i = 1; i <= inspectors->Count(); ++i) {
      if (inspectors->Item(i) == window) return true;
    }
    return false;
  }

 private:
  modProcess::ItemWindowSource previous_;
};

TEST_F(InspectorClosedTest, ClosesOnlyTheWindowOfTheItemWithBothIds) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto mail = outlook.AddMail(inbox, "Hello");
  const auto meeting = outlook.AddItem(Calendar(), outlook::olAppointment, "Meeting");
  const auto other = outlook.AddItem(Calendar(), outlook::olAppointment, "Other");
  const auto unsaved = outlook.App()->CreateItem(outlook::olMailItem);
  const auto mailWindow = OpenWindow(mail);
  const auto newWindow = OpenWindow(unsaved);
  const auto otherWindow = OpenWindow(other);
  const auto meetingWindow = OpenWindow(meeting);
  // The subject change is never saved, so a later check can show the close discards it.
  meeting->SetSubject("Typed, never saved");

  // The right entry id in another store is not the item.
  EXPECT_TRUE(modProcess::InspectorClosed(meeting->EntryID(), "00DEAD"));
  EXPECT_TRUE(IsOpen(meetingWindow));

  EXPECT_TRUE(modProcess::InspectorClosed(meeting->EntryID(), Calendar()->StoreID()));
  EXPECT_FALSE(IsOpen(meetingWindow));
  EXPECT_TRUE(IsOpen(mailWindow));
  EXPECT_TRUE(IsOpen(newWindow));
  EXPECT_TRUE(IsOpen(otherWindow));
  EXPECT_TRUE(meeting->ChangedSinceSave());  // closed without saving what was changed
  EXPECT_TRUE(Messages().empty());
}

// A window whose item cannot say where it is does not stop the search for the one that can.
TEST_F(InspectorClosedTest, PassesOverWindowsWhoseItemCannotBeCompared) {
  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  const auto unreadable = outlook.AddMail(inbox, "Unreadable");
  const auto meeting = outlook.AddItem(Calendar(), outlook::olAppointment, "Meeting");
  const auto unreadableWindow = OpenWindow(unreadable);
  const auto meetingWindow = OpenWindow(meeting);
  // With Parent refused, the unreadable mail's store cannot be read, and the walk must pass over
  // its window.
  unreadable->Faults().Inject("Parent", -2147221233);

  EXPECT_TRUE(modProcess::InspectorClosed(meeting->EntryID(), Calendar()->StoreID()));
  EXPECT_FALSE(IsOpen(meetingWindow));
  EXPECT_TRUE(IsOpen(unreadableWindow));
  EXPECT_TRUE(Messages().empty());
}

// Each wrapper is looked up again under its own key; one that is not there is a failure of
// the walk, reported, and no window is closed.
TEST_F(InspectorClosedTest, AWrapperNotUnderItsOwnKeyIsReported) {
  const auto meeting = outlook.AddItem(Calendar(), outlook::olAppointment, "Meeting");
  const auto window = OpenWindow(meeting);
  // "0" is the key AddInsp gave this first wrapper. Moving the wrapper under "7" makes the lookup
  // by its own key fail, which raises error 5, leaves the window open and returns false.
  auto& wrappers = basOutlInsp::Data().gInspectorWrappers;
  const std::shared_ptr<clsInspWrap> wrapper = wrappers.Item("0");
  wrappers.Remove("0");
  wrappers.Add(wrapper, "7");

  EXPECT_FALSE(modProcess::InspectorClosed(meeting->EntryID(), Calendar()->StoreID()));
  EXPECT_TRUE(IsOpen(window));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("[16] modProcess.InspectorClosed - Scribbet: Error 5: ", 0), 0u)
      << Messages()[0];
}

TEST_F(InspectorClosedTest, WithNoWindowOpenNothingHappens) {
  const auto meeting = outlook.AddItem(Calendar(), outlook::olAppointment, "Meeting");
  // With no wrapped window open, the walk finds nothing and still returns true without a box.
  EXPECT_TRUE(modProcess::InspectorClosed(meeting->EntryID(), Calendar()->StoreID()));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
