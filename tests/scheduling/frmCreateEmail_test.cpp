// The create-e-mail dialog and the select-e-mail window over a process appointment whose event
// names the "Welcome" template, opened in its own window, with an Inbox of two mails and a
// contact.
#include "scheduling/frmCreateEmail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/user_property.h"
#include "platform/vb/date.h"
#include "process/appointment_creation.h"
#include "scheduling/frmSelectEmail.h"
#include "test_build_configuration.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ItemPtr = std::shared_ptr<outlook::Item>;

// The message box text as the transcript records it when the appointment's template cannot be
// found.
constexpr char kTemplateMissing[] =
    "[64] Template missing! - Scribbet: The email template associated with this Appointment has "
    "been moved or deleted.";

class CreateEmailTest : public addin_test::AddinTest {
 protected:
  // Each test starts with a "Welcome" mail in a Templates folder and a timed appointment that
  // points at it as its template, open in its own window. It also has an Inbox of two received
  // mails from one sender, plus a contact.
  CreateEmailTest() {
    const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    welcome = outlook.AddMail(templates, "Welcome", "Dear client, welcome.");
    AppointmentRecord record;
    record.strSubject = "Call the client";
    record.strStartDate = "12/10/2026";
    record.strStartTime = "09:00 AM";
    record.strEndDate = "12/10/2026";
    record.strEndTime = "09:30 AM";
    record.strID = "SP";
    // blnEmail, together with the template's entry and store IDs, ties the appointment to the
    // "Welcome" mail. DeleteForGood removes that mail to make the template missing.
    record.blnEmail = true;
    record.strTemplateEntryID = welcome->EntryID();
    record.strTemplateStoreID = welcome->Parent()->StoreID();
    std::string groupId;
    EXPECT_TRUE(modProcess::CreateAppointmentItem(record, groupId, 1));
    appointment = Calendar()->Items()->Item(1);
    // Displaying the appointment puts it in front, which MadeMail reads as no mail made yet.
    appointment->Display();

    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
    const auto client = outlook.SmtpUser("Jo Client", "jo@client.example");
    order = outlook.AddReceivedMail(inbox, client, "Order 1142", "Please send 3 boxes.");
    question = outlook.AddReceivedMail(inbox, client, "Question", "When?");
    contact = outlook.AddItem(inbox, outlook::olContact, "Jo Client");
    // Clearing here keeps messages from the setup out of Messages().
    transcript::Current().Clear();
  }
  // Several tests leave the select window loaded and waiting, so it is unloaded here.
  ~CreateEmailTest() override { UnloadSelectEmailWindow(); }

  std::shared_ptr<outlook::memory::Folder> Calendar() const {
    return mailbox->DefaultFolder(outlook::olFolderCalendar);
  }

  // Opens the dialog over the appointment; the person chooses an option and presses a button.
  void Choose(forms::OptionButton frmCreateEmail::*option,
              forms::CommandButton frmCreateEmail::*button) {
    // The action is queued before ShowCreateEmail so it runs on the dialog once shown. The member
    // pointers let one helper press any pair of option and button.
    driver.Then([option, button](forms::Form& form) {
      auto& dialog = dynamic_cast<frmCreateEmail&>(form);
      EXPECT_EQ(dialog.Caption(), "Create Email");
      EXPECT_TRUE(dialog.optCreateNewEmail.Value()) << "the dialog opens on a new e-mail";
      (dialog.*option).UserClick();
      (dialog.*button).UserClick();
    });
    // This returns after the queued action has pressed a button, and the dialog must be unloaded
    // by then whatever was chosen.
    ShowCreateEmail(appointment->EntryID(), Calendar()->StoreID());
    EXPECT_FALSE(CreateEmailWindow()->IsLoaded());
  }

  // The item in front, when it is not the appointment.
  ItemPtr MadeMail() const {
    // No inspector, or the appointment still in front, means no mail was made; anything else in
    // front is the new mail.
    const auto inspector = outlook.App()->ActiveInspector();
    if (!inspector) return nullptr;
    const ItemPtr item = inspector->CurrentItem();
    return item->EntryID() == appointment->EntryID() ? nullptr : item;
  }

  static std::string Property(const ItemPtr& item, const std::string& name) {
    const auto property = item->UserProperties()->Find(name);
    return property ? property->Value() : "<none>";
  }
  void ExpectMarked(const ItemPtr& mail) const {
    // ASSERT_NE ends the check at once on a null mail, before its properties are read.
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(Property(mail, "ZBAppointmentEntryID"), appointment->EntryID());
    EXPECT_EQ(Property(mail, "ZBAppointmentStoreID"), Calendar()->StoreID());
  }

  std::shared_ptr<outlook::memory::Explorer> OpenInbox() {
    // The cast lets tests call Select. The explorer opened here is also the main window the select
    // window reads the selection from.
    return std::dynamic_pointer_cast<outlook::memory::Explorer>(outlook.OpenExplorer(inbox));
  }

  std::vector<std::string> Messages() const { return Recorded("msgbox"); }

  void DeleteForGood(const ItemPtr& item) const {
    const std::string subject = item->Subject();
    // Delete moves the item to Deleted Items, so it is found there by subject and deleted again.
    item->Delete();
    const auto deleted = mailbox->DefaultFolder(outlook::olFolderDeletedItems)->Items();
    // Counting down from Count keeps the indices of the items not yet visited fixed as items are
    // deleted.
    for (vb::Long index = deleted->Count(); index >= 1; --index) {
      if (deleted->Item(index)->Subject() == subject) deleted->Item(index)->Delete();
    }
  }

  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  // 10:15:30 on 9 December 2026, the day before the appointment.
  vb::ScopedNow now{vb::DateSerial(2026, 12, 9) + vb::TimeSerial(10, 15, 30)};
  ItemPtr welcome, appointment, order, question, contact;
  std::shared_ptr<outlook::memory::Folder> inbox;
};

TEST_F(CreateEmailTest, NewEmailIsMadeFromTheTemplateAndMarked) {
  Choose(&frmCreateEmail::optCreateNewEmail, &frmCreateEmail::cmdOK);
  const ItemPtr mail = MadeMail();
  ExpectMarked(mail);
  EXPECT_EQ(mail->Class(), outlook::olMail);
  // The new mail's body carries the template's text.
  EXPECT_THAT(mail->Body(), HasSubstr("Dear client, welcome."));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CreateEmailTest, NewEmailWithTheTemplateGoneIsAPlainMarkedMailAfterOneMessage) {
  DeleteForGood(welcome);
  Choose(&frmCreateEmail::optCreateNewEmail, &frmCreateEmail::cmdOK);
  // Exactly one message is shown, and the mail is still made and marked, with empty subject and
  // body.
  EXPECT_THAT(Messages(), ElementsAre(kTemplateMissing));
  const ItemPtr mail = MadeMail();
  ExpectMarked(mail);
  EXPECT_EQ(mail->Subject(), "");
  EXPECT_EQ(mail->Body(), "");
}

TEST_F(CreateEmailTest, CancelInEitherWindowMakesNothing) {
  const auto explorer = OpenInbox();
  // Cancel in the first dialog never opens the select window.
  Choose(&frmCreateEmail::optCreateNewEmail, &frmCreateEmail::cmdCancel);
  EXPECT_EQ(MadeMail(), nullptr);
  EXPECT_FALSE(SelectEmailWindow()->IsLoaded());

  // With an order selected, Cancel in the select window still closes it and makes nothing.
  Choose(&frmCreateEmail::optReply, &frmCreateEmail::cmdOK);
  explorer->Select({order});
  SelectEmailWindow()->cmdCancel.UserClick();
  EXPECT_FALSE(SelectEmailWindow()->IsLoaded());
  EXPECT_EQ(MadeMail(), nullptr);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CreateEmailTest, ReplyToAllWaitsThroughNoSelectionAndAContactThenAnswersTheFirstMail) {
  const auto explorer = OpenInbox();
  Choose(&frmCreateEmail::optReplyToAll, &frmCreateEmail::cmdOK);
  const auto select = SelectEmailWindow();
  ASSERT_TRUE(select->IsLoaded());
  EXPECT_TRUE(select->Visible());
  EXPECT_EQ(select->Caption(), "Select Email ...");
  // The select window stays above other windows while the person picks a mail in the explorer.
  EXPECT_TRUE(machine->WindowBands().IsTopMost(select->Handle()));
  // The select window is handed the kind of answer, the appointment's mileage and its two IDs,
  // which are used when the answer is marked.
  EXPECT_EQ(select->intNew_Reply_ReplyAll_Forward, frmSelectEmail::kReplyToAll);
  EXPECT_EQ(select->strMileage, appointment->Mileage());
  EXPECT_EQ(select->strApptEntryID, appointment->EntryID());
  EXPECT_EQ(select->strApptStoreID, Calendar()->StoreID());

  select->cmdOK.UserClick();
  EXPECT_THAT(Messages(), ElementsAre("[64] No email selected! - Scribbet: Please select an email "
                                      "to respond to"));
  EXPECT_TRUE(select->Visible()) << "still waiting";

  transcript::Current().Clear();
  // A contact first in the selection fails even with a mail after it.
  explorer->Select({contact, order});
  select->cmdOK.UserClick();
  EXPECT_THAT(Messages(), ElementsAre("[64] Item selected is not email! - Scribbet: You can only "
                                      "respond to a mail item.\r\n\r\nPlease select an email to "
                                      "respond to"));
  EXPECT_TRUE(select->Visible());
  EXPECT_EQ(MadeMail(), nullptr);

  transcript::Current().Clear();
  // Both mails are selected: the answer goes to the first, "Question", and carries the template
  // text.
  explorer->Select({question, order});
  select->cmdOK.UserClick();
  EXPECT_FALSE(select->IsLoaded());
  const ItemPtr reply = MadeMail();
  ExpectMarked(reply);
  EXPECT_EQ(reply->Subject(), "RE: Question");
  EXPECT_THAT(reply->Body(), HasSubstr("Dear client, welcome."));
  EXPECT_TRUE(Messages().empty());
}

// Each answer with the template gone is the mail's own answer, marked, with no message.
TEST_F(CreateEmailTest, AnswersWithTheTemplateGoneAreMadeWithoutAWord) {
  DeleteForGood(welcome);
  struct Case {
    forms::OptionButton frmCreateEmail::*option;
    const char* subject;
  };
  const Case cases[] = {{&frmCreateEmail::optReply, "RE: Order 1142"},
                        {&frmCreateEmail::optReplyToAll, "RE: Order 1142"},
                        {&frmCreateEmail::optForward, "FW: Order 1142"}};
  const auto explorer = OpenInbox();
  // The selection stays on "Order 1142" for all three rounds.
  explorer->Select({order});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    // Bringing the appointment back in front each round means MadeMail cannot return the previous
    // round's answer.
    appointment->Display();
    Choose(c.option, &frmCreateEmail::cmdOK);
    SelectEmailWindow()->cmdOK.UserClick();
    EXPECT_FALSE(SelectEmailWindow()->IsLoaded());
    const ItemPtr answer = MadeMail();
    ExpectMarked(answer);
    EXPECT_EQ(answer->Subject(), c.subject);
    // Without a template, the body carries the answered mail's own text.
    EXPECT_THAT(answer->Body(), HasSubstr("Please send 3 boxes."));
  }
  EXPECT_TRUE(Messages().empty());
}

// Opened while Outlook shows no main window: OK says so and the window keeps waiting.
TEST_F(CreateEmailTest, OkWithNoMainWindowKeepsWaiting) {
  // No explorer is open yet, so OK has no window to read a selection from.
  Choose(&frmCreateEmail::optForward, &frmCreateEmail::cmdOK);
  const auto select = SelectEmailWindow();
  select->cmdOK.UserClick();
  EXPECT_THAT(Messages(), ElementsAre("[64] No Outlook window - Scribbet: Please open an Outlook "
                                      "window, select the email to respond to in it and then "
                                      "click OK."));
  EXPECT_TRUE(select->Visible());

  // Once an explorer shows the order, the same waiting window answers it.
  const auto explorer = OpenInbox();
  explorer->Select({order});
  select->cmdOK.UserClick();
  EXPECT_FALSE(select->IsLoaded());
  EXPECT_EQ(MadeMail()->Subject(), "FW: Order 1142");
}

}  // namespace
