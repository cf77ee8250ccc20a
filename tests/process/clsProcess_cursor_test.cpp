/*
 * Tests the event cursor of clsProcess against an in-memory mail whose body holds the process as
 * rows. The fixture binds a fresh process object to a seeded mail, and helpers add events through
 * AddNew and Update. A second object bound to the same mail then reads back what was actually
 * stored. Events walks positions 1 to Count through SetAbsolutePosition, so every read moves the
 * same cursor the tests use. Swap changes only memory until Save, while Update, Delete and
 * DeleteAll write to the mail at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/memory/folder.h"
#include "platform/vb/error.h"
#include "process/clsProcess.h"
#include "process/process_seeds.h"
#include "shell/shell_globals.h"
#include "platform/transcript/transcript.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every test starts from one open process mail with no events. `process` is the object under test;
// other clsProcess objects only read back the stored body.
class ProcessCursorTest : public addin_test::AddinTest {
 protected:
  // The recordset classes are registered before any body is opened. The seed's "Welcome" comes
  // back later as strPNotes, which shows event writes leave the process notes alone.
  // ProcessMailOpen must succeed here, because each test assumes the rows are already loaded into
  // the cursor.
  ProcessCursorTest() {
    ado::RegisterClasses();
    folder = outlook.AddFolder(mailbox->RootFolder(), "Process");
    mail = outlook.AddMail(folder, "Onboarding", process_seeds::NewProcess("Welcome"));
    process.BindProcessEmail(mail);
    EXPECT_TRUE(process.ProcessMailOpen());
  }

  // Adds an event numbered Count + 1, as the event editor does.
  void AddEvent(const std::string& subject, clsProcess& target) {
    // Count() + 1 is a free number only while the numbers run 1..Count with no gap. Delete
    // renumbers the rest, which keeps this true (see DeletingAnEventNumbersTheRestAgain...).
    target.lngEventNum = target.Count() + 1;
    target.strSubject = subject;
    // Kind 3 is days, hours and minutes, as TheValuesStoredForEachTimingKind in the editor tests
    // shows.
    target.intTime = 3;
    target.lngDays = 1;
    target.strStartTime = "09:00 AM";
    target.strEndTime = "10:00 AM";
    // The reminder parts go in through setters. Their getters parse stored text, and on a new
    // object they throw.
    target.SetReminderMinutes(15);
    target.SetReminderHours(0);
    target.SetReminderDays(0);
    target.strENotes = "notes of " + subject;
    // AddNew puts the object in add mode, and Update appends the row to the mail.
    target.AddNew();
    // An ASSERT inside a void helper returns only from the helper. The calling test keeps running
    // with the failure recorded.
    ASSERT_TRUE(target.Update());
  }
  void AddEvents(const std::vector<std::string>& subjects) {
    for (const std::string& subject : subjects) AddEvent(subject, process);
  }

  // "number:subject" of every event, in position order.
  static std::vector<std::string> Events(clsProcess& target) {
    std::vector<std::string> events;
    const vb::Long count = target.Count();
    for (vb::Long position = 1; position <= count; ++position) {
      // The position goes in as text because SetAbsolutePosition parses it, and refuses "abc" as
      // well as out-of-range numbers.
      target.SetAbsolutePosition(std::to_string(position));
      events.push_back(std::to_string(target.lngEventNum) + ":" + target.strSubject);
    }
    return events;
  }

  // The events as another object reads them from the stored e-mail.
  std::vector<std::string> StoredEvents() {
    clsProcess reader;
    reader.BindProcessEmail(mail);
    EXPECT_TRUE(reader.ProcessMailOpen());
    return Events(reader);
  }

  // Boxes are joined line by line so that HasSubstr can match any single recorded box.
  std::string Messages() const {
    std::string all;
    for (const std::string& text : Recorded("msgbox")) all += text + "\n";
    return all;
  }

  std::shared_ptr<outlook::memory::Folder> folder;
  std::shared_ptr<outlook::Item> mail;
  clsProcess process;
};

// Without a bound mail there is no current row, so Edit and Delete refuse and report why. The
// reminder and process-name getters throw because they have no number or name to read. Swap of
// positions 1 and 2 fails with zero rows.
TEST(ProcessObjectTest, ANewObjectHoldsNothing) {
  clsProcess process;
  EXPECT_EQ(process.Count(), 0);
  EXPECT_EQ(process.ErrorReport, "");
  EXPECT_FALSE(process.Edit());
  EXPECT_EQ(process.ErrorReport, "Cannot go to Edit mode as there is no current record");
  EXPECT_FALSE(process.Delete());
  EXPECT_EQ(process.ErrorReport, "No active record to delete");
  // The reminder texts of a new object are empty, which is no number.
  EXPECT_THROW(process.lngReminderMinutes(), vb::Error);
  EXPECT_THROW(process.strProcessName(), vb::Error);
  EXPECT_FALSE(process.Swap(1, 2));
}

TEST_F(ProcessCursorTest, UpdateWithoutAModeWritesNothing) {
  // The body is compared byte for byte, which shows a refused Update writes nothing at all.
  const std::string before = mail->Body();
  process.strSubject = "Call";
  EXPECT_FALSE(process.Update());
  EXPECT_EQ(process.ErrorReport, "AddNew or Edit method must be done before the Update");
  EXPECT_EQ(mail->Body(), before);
  EXPECT_EQ(process.Count(), 0);
}

TEST_F(ProcessCursorTest, UpdateKeepsItsModeSoASecondUpdateAddsASecondRow) {
  process.lngEventNum = 1;
  process.strSubject = "Call";
  process.intTime = 2;
  process.SetReminderMinutes(30);
  process.SetReminderHours(1);
  process.SetReminderDays(2);
  process.blnReminder = true;
  process.blnEmail = true;
  process.strTemplateStoreId = "store";
  process.strTemplateEntryId = "entry";
  // One AddNew followed by two Updates appends the same values twice, both numbered 1, because
  // Update keeps the add mode.
  process.AddNew();
  EXPECT_TRUE(process.Update());
  EXPECT_TRUE(process.Update());
  EXPECT_THAT(StoredEvents(), ElementsAre("1:Call", "1:Call"));

  clsProcess reader;
  reader.BindProcessEmail(mail);
  ASSERT_TRUE(reader.ProcessMailOpen());
  // The second copy carries every field, including the ones the fixture's AddEvent never sets.
  reader.SetAbsolutePosition("2");
  EXPECT_EQ(reader.intTime, 2);
  EXPECT_TRUE(reader.blnReminder);
  EXPECT_TRUE(reader.blnEmail);
  EXPECT_EQ(reader.lngReminderMinutes(), 30);
  EXPECT_EQ(reader.lngReminderHours(), 1);
  EXPECT_EQ(reader.lngReminderDays(), 2);
  EXPECT_EQ(reader.strTemplateStoreId, "store");
  EXPECT_EQ(reader.strTemplateEntryId, "entry");
  EXPECT_EQ(reader.strPNotes, "Welcome");
}

TEST_F(ProcessCursorTest, EditChangesTheCurrentEventAndSaves) {
  AddEvents({"Call", "Visit"});
  // SetAbsolutePosition loads row 2 into the fields. Subject is assigned after that, and Edit,
  // called after the assignment, keeps the new text rather than reloading the row.
  process.SetAbsolutePosition("2");
  EXPECT_EQ(process.AbsolutePosition(), "2");
  process.strSubject = "Visit the office";
  ASSERT_TRUE(process.Edit());
  ASSERT_TRUE(process.Update());
  EXPECT_THAT(StoredEvents(), ElementsAre("1:Call", "2:Visit the office"));
}

TEST_F(ProcessCursorTest, ABadPositionShowsTheBoxAndLeavesEveryFieldAsItWas) {
  AddEvents({"Call", "Visit"});
  // "0" lies below the range, "3" is past Count 2, and "abc" is no number.
  for (const std::string position : {"0", "3", "abc"}) {
    SCOPED_TRACE(position);
    // Each case starts on row 1 with an empty transcript, so only this position's box is matched
    // and row 1's values can be checked afterwards.
    process.SetAbsolutePosition("1");
    transcript::Current().Clear();
    process.SetAbsolutePosition(position);
    EXPECT_NE(process.ErrorReport, "");
    // The box text ends with the same ErrorReport the object keeps.
    EXPECT_THAT(Messages(), HasSubstr("[48] AbsolutePosition Get Error - Scribbet: " +
                                      process.ErrorReport));
    EXPECT_EQ(process.lngEventNum, 1);
    EXPECT_EQ(process.strSubject, "Call");
  }
}

TEST_F(ProcessCursorTest, ARowThatDoesNotConvertIsCopiedNotAtAll) {
  // A hand-edited body: the second event's timing kind does not fit its 16 bits, which is
  // only found after the number and the subject could have been copied.
  AddEvents({"Call", "Visit"});
  std::string body = mail->Body();
  const std::size_t visit = body.find("strSubject='Visit'");
  ASSERT_NE(visit, std::string::npos);
  // "intTime='3'" appears in both rows. Searching back from Visit's subject to its row start makes
  // the next find hit Visit's row.
  const std::size_t rowStart = body.rfind("<z:row", visit);
  const std::size_t time = body.find("intTime='3'", rowStart);
  // 11 is the length of "intTime='3'". 70000 is above 32767, the largest signed 16-bit value.
  body.replace(time, 11, "intTime='70000'");
  mail->SetBody(body);
  // Reopening makes the cursor read the edited body.
  ASSERT_TRUE(process.ProcessMailOpen());

  process.SetAbsolutePosition("1");
  // The move to row 2 fails on the kind. Number, subject and kind all still hold row 1's values,
  // so nothing of row 2 was copied.
  process.SetAbsolutePosition("2");
  EXPECT_NE(process.ErrorReport, "");
  EXPECT_EQ(process.lngEventNum, 1);
  EXPECT_EQ(process.strSubject, "Call");
  EXPECT_EQ(process.intTime, 3);
}

TEST_F(ProcessCursorTest, SwapExchangesPlacesAndNumbersInMemoryOnly) {
  AddEvents({"A", "B", "C", "D"});
  const std::string stored = mail->Body();
  // B at 2 and C at 3 trade places and numbers, so C becomes number 2.
  EXPECT_TRUE(process.Swap(2, 3));
  EXPECT_THAT(Events(process), ElementsAre("1:A", "2:C", "3:B", "4:D"));
  EXPECT_EQ(mail->Body(), stored);
  ASSERT_TRUE(process.Save());
  EXPECT_THAT(StoredEvents(), ElementsAre("1:A", "2:C", "3:B", "4:D"));
}

// Up in the process editor swaps the selected position with the one before it. Each moved
// event keeps its own values; nothing is stored until Save, which stores the new order.
TEST_F(ProcessCursorTest, SwapUpwardsIsStoredBySaveInTheNewOrder) {
  struct UpCase {
    vb::Long from;
    std::vector<std::string> order;
  };
  // Each case swaps `from` with the position above it. For example, from 4 swaps D and C, giving
  // "3:D", "4:C".
  const std::vector<UpCase> cases = {
      {2, {"1:B", "2:A", "3:C", "4:D"}},
      {3, {"1:A", "2:C", "3:B", "4:D"}},
      {4, {"1:A", "2:B", "3:D", "4:C"}},
  };
  AddEvents({"A", "B", "C", "D"});
  const std::string original = mail->Body();
  for (const UpCase& up : cases) {
    SCOPED_TRACE("up from " + std::to_string(up.from));
    // Restoring the body and reopening makes each swap start from A, B, C, D again.
    mail->SetBody(original);
    ASSERT_TRUE(process.ProcessMailOpen());

    EXPECT_TRUE(process.Swap(up.from, up.from - 1));
    EXPECT_EQ(Events(process), up.order);
    EXPECT_EQ(mail->Body(), original);

    ASSERT_TRUE(process.Save());
    EXPECT_EQ(StoredEvents(), up.order);
    clsProcess reader;
    reader.BindProcessEmail(mail);
    ASSERT_TRUE(reader.ProcessMailOpen());
    // Save keeps the process notes, and the loop below checks that each event's notes moved with
    // its subject.
    EXPECT_EQ(reader.strPNotes, "Welcome");
    for (vb::Long position = 1; position <= reader.Count(); ++position) {
      reader.SetAbsolutePosition(std::to_string(position));
      EXPECT_EQ(reader.strENotes, "notes of " + reader.strSubject);
    }
  }
}

TEST_F(ProcessCursorTest, DeletingAnEventNumbersTheRestAgainSoSwapAndAddStillWork) {
  AddEvents({"A", "B", "C", "D"});
  process.SetAbsolutePosition("2");
  // Deleting B renumbers C and D to 2 and 3.
  ASSERT_TRUE(process.Delete());
  EXPECT_THAT(StoredEvents(), ElementsAre("1:A", "2:C", "3:D"));

  AddEvent("E", process);  // numbered Count + 1 = 4: free
  // Events(process) is called after the swap, so the cursor's last position does not matter here.
  // The swap exchanges D at 3 and E at 4.
  EXPECT_TRUE(process.Swap(3, 4));
  EXPECT_THAT(Events(process), ElementsAre("1:A", "2:C", "3:E", "4:D"));

  // Events left the cursor on 4, so it is moved back before deleting A. Deleting A renumbers the
  // rest 1..3.
  process.SetAbsolutePosition("1");
  ASSERT_TRUE(process.Delete());
  EXPECT_THAT(StoredEvents(), ElementsAre("1:C", "2:E", "3:D"));
}

TEST_F(ProcessCursorTest, DeleteAllLeavesOnlyTheHeaderRow) {
  AddEvents({"A", "B", "C"});
  process.DeleteAll();
  EXPECT_EQ(process.Count(), 0);
  EXPECT_THAT(StoredEvents(), ElementsAre());
  const std::string body = mail->Body();
  // Exactly one row element remains: the row numbered 0, which Count does not include.
  const std::size_t row = body.find("<z:row");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(body.find("<z:row", row + 1), std::string::npos);
  EXPECT_THAT(body, HasSubstr("lngEventNum='0'"));
}

TEST_F(ProcessCursorTest, TextsLongerThanTheirColumnAreRefusedBeforeAnythingIsWritten) {
  AddEvents({"A"});
  const std::string stored = mail->Body();
  struct Case {
    std::string name;
    std::string* field;
    std::size_t fits;
  };
  // Pointers into `process` let one loop overfill a different field each time. `fits` is that
  // column's limit.
  const std::vector<Case> cases = {
      {"title", &process.strSubject, 255},
      {"notes", &process.strENotes, 255},
      {"start time", &process.strStartTime, 50},
      {"end time", &process.strEndTime, 50},
      {"template's entry id", &process.strTemplateEntryId, 255},
  };
  for (const Case& text : cases) {
    SCOPED_TRACE(text.name);
    transcript::Current().Clear();
    // Row 1 is reloaded before each case, so only this case's field is too long.
    process.SetAbsolutePosition("1");
    *text.field = std::string(text.fits + 1, 'x');
    process.AddNew();
    EXPECT_FALSE(process.Update());
    EXPECT_THAT(Messages(), HasSubstr("The event's " + text.name + " is longer than the " +
                                      std::to_string(text.fits) + " characters"));
    // The refusal comes before any write: Count stays 1 and the body is unchanged.
    EXPECT_EQ(process.Count(), 1);
    EXPECT_EQ(mail->Body(), stored);
  }
  // Exactly the column's size is kept; letters beyond ASCII count as one character each.
  process.SetAbsolutePosition("1");
  std::string longest;
  // 255 two-byte letters make 510 bytes but 255 characters. The limit counts characters, so this
  // text is kept.
  for (int letter = 0; letter < 255; ++letter) longest += "\xC3\xA9";  // é
  process.strSubject = longest;
  process.AddNew();
  EXPECT_TRUE(process.Update());
  // AddNew appended it as the second row.
  process.SetAbsolutePosition("2");
  EXPECT_EQ(process.strSubject, longest);
}

TEST_F(ProcessCursorTest, RenamingAndNotesAreStoredBySave) {
  AddEvents({"A"});
  // The renamed subject and the notes, with quotes, ampersand and angle brackets, must come back
  // unchanged through the stored body.
  process.SetSubject("Onboarding (new staff)");
  process.strPNotes = "Notes with 'quotes' & <marks>";
  ASSERT_TRUE(process.Save());
  clsProcess reader;
  reader.BindProcessEmail(mail);
  // LoadList alone is enough to read the process name, the notes and the event count.
  ASSERT_TRUE(reader.LoadList());
  EXPECT_EQ(reader.strProcessName(), "Onboarding (new staff)");
  EXPECT_EQ(reader.strPNotes, "Notes with 'quotes' & <marks>");
  EXPECT_EQ(reader.Count(), 1);
}

TEST_F(ProcessCursorTest, BindingToADeletedMailFailsAndLeavesOutlookAlone) {
  const std::string storeId = mail->Parent()->StoreID();
  const std::string entryId = mail->EntryID();
  mail->Delete();
  // The shell's application object is captured so the check below shows a failed bind does not
  // replace it.
  const auto app = shell::Data().gOutlookApp;
  clsProcess other;
  EXPECT_FALSE(other.SetProcessEmail(storeId, entryId));
  EXPECT_THAT(Messages(), HasSubstr("SetMailItemError - ScribbetPro"));
  EXPECT_EQ(shell::Data().gOutlookApp, app);
  EXPECT_FALSE(other.ProcessMailOpen());
}

TEST_F(ProcessCursorTest, BindingToAnItemThatIsNoMailFailsAndUnbinds) {
  const auto task = outlook.AddItem(folder, outlook::olTask, "Call back");
  clsProcess other;
  other.BindProcessEmail(mail);
  transcript::Current().Clear();
  // The task exists but is not a mail. The failed bind also drops the mail bound just before.
  EXPECT_FALSE(other.SetProcessEmail(folder->StoreID(), task->EntryID()));
  EXPECT_THAT(Messages(), HasSubstr("[48] SetMailItemError - ScribbetPro: "));
  EXPECT_EQ(other.BoundProcessEmail(), nullptr);
}

}  // namespace
