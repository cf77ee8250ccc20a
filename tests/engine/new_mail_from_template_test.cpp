/*
 * Drives oe_NewMail_UsingTempl over template kinds in an in-memory mailbox with the date fixed. An
 * unsent mail is copied into Drafts with its tags replaced. A sent, received or post item gives a
 * fresh, unsaved mail. Formatting, attachments and failures are checked. The parameterized suite
 * then runs the operation with Word as editor on named Outlook versions and checks that the
 * template is untouched and the new mail is in front.
 */
#include "engine/new_mail_from_template.h"

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "addin_on_version_fixture.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/attachment_fields.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"

namespace {

using Texts = std::vector<std::string>;

class NewMailTest : public addin_test::AddinTest {
 protected:
  NewMailTest() {
    // Fixing the date makes [Date] read 05-Mar-2024 in every expected body.
    vb::SetNow(vb::DateSerial(2024, 3, 5));
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    drafts = mailbox->DefaultFolder(outlook::olFolderDrafts);
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
    // These two users let the template's recipients resolve, which supplies [FirstName] and
    // [FullName].
    outlook.SmtpUser("Bob Stone", "bob.stone@example.com");
  }

  // Runs the operation as the template window's Insert does; the caller's variable is nothing
  // afterwards.
  void NewMail(std::shared_ptr<outlook::Item> templateItem, bool withFormat,
               bool noPrompt = false) {
    basGlobals::oe_NewMail_UsingTempl(templateItem, withFormat, noPrompt, "", "", true);
    // The operation takes its item argument by reference and sets it to nullptr; the helper's own
    // copy shows that.
    EXPECT_EQ(templateItem, nullptr);
  }

  static void Attach(const std::shared_ptr<outlook::memory::Item>& item, const std::string& name,
                     bool hidden) {
    auto list = std::dynamic_pointer_cast<outlook::memory::AttachmentList>(item->Attachments());
    auto attachment = list->AddBytes(name, "bytes of " + name);
    // The hidden flag is set through Redemption's attachment fields, the same place the HTML test
    // reads it back.
    redemption::SetAttachmentFields(*attachment, outlook::PR_ATTACHMENT_HIDDEN, hidden);
  }

  std::shared_ptr<outlook::Item> OnlyDraft() const {
    // Expects exactly one draft and returns nullptr otherwise, so callers' ASSERT_NE stops before
    // dereferencing.
    EXPECT_EQ(drafts->Items()->Count(), 1);
    return drafts->Items()->Count() == 1 ? drafts->Items()->Item(1) : nullptr;
  }

  std::shared_ptr<outlook::memory::Folder> templates;
  std::shared_ptr<outlook::memory::Folder> drafts;
};

TEST_F(NewMailTest, AnItemThatIsNeitherMailNorPostIsRefused) {
  for (const auto kind : {outlook::olAppointment, outlook::olContact, outlook::olTask}) {
    transcript::Current().Clear();
    // Appointments, contacts and tasks each get the refusal box, and nothing is made or displayed.
    NewMail(outlook.AddItem(templates, kind, "Not a mail"), true);
    EXPECT_EQ(Recorded("msgbox"),
              Texts{"[64] Non-mail item selected - Scribbet: New email can only be created using "
                    "mail or post item Templates.\r\n\r\nPlease select a mail/post item to create "
                    "a new email."});
  }
  EXPECT_EQ(drafts->Items()->Count(), 0);
  EXPECT_EQ(Recorded("item"), Texts{});
}

TEST_F(NewMailTest, AnUnsentMailIsCopiedWholeIntoDraftsWithItsTagsReplaced) {
  const auto templateItem = outlook.AddMail(
      templates, "Quote", "Dear [FirstName] ([FullName]), today is [Date].");
  templateItem->Recipients()->Add("ann.lee@example.com");
  templateItem->Recipients()->Add("bob.stone@example.com");
  // A third entry, Bob again as CC, is kept alongside the first two, so the copy has 3 recipients.
  templateItem->Recipients()->Add("bob.stone@example.com")->SetType(outlook::olCC);
  templateItem->Recipients()->ResolveAll();
  templateItem->SetCategories("Sales");
  Attach(templateItem, "prices.pdf", false);
  templateItem->Save();

  NewMail(templateItem, false);

  const auto draft = OnlyDraft();
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(draft->Subject(), "Quote");
  // The tags come from the first recipient, Ann Lee, and the fixed date.
  EXPECT_EQ(draft->Body(), "Dear Ann (Ann Lee), today is 05-Mar-2024.");
  EXPECT_EQ(draft->Recipients()->Count(), 3);
  EXPECT_EQ(draft->Categories(), "Sales");
  EXPECT_EQ(draft->Attachments()->Count(), 1);
  EXPECT_EQ(templates->Items()->Count(), 1) << "the template stays, alone";
  EXPECT_EQ(Recorded("item"), Texts{"displayed mail \"Quote\""});
}

TEST_F(NewMailTest, WithoutRecipientsOnlyTheDateIsReplaced) {
  NewMail(outlook.AddMail(templates, "Quote", "Dear [FirstName], [Date]"), false);
  const auto draft = OnlyDraft();
  ASSERT_NE(draft, nullptr);
  // Without recipients only [Date] is replaced; [FirstName] is left as typed.
  EXPECT_EQ(draft->Body(), "Dear [FirstName], 05-Mar-2024");
}

TEST_F(NewMailTest, ASentOrReceivedMailGivesAFreshMailAfterTheQuestion) {
  const auto received = outlook.AddReceivedMail(templates, outlook.SmtpUser("Cy", "cy@example.com"),
                                                "Thanks", "Hello [FirstName], [Date]");
  struct Case {
    std::string name;
    std::string answer;  // "" for no question (no prompt)
    bool made;
  };
  for (const Case& test : {Case{"Yes", "Yes", true}, Case{"No", "No", false},
                           Case{"no prompt", "", true}}) {
    SCOPED_TRACE(test.name);
    transcript::Current().Clear();
    // With an answer queued the question is asked; "No" makes nothing, while "Yes" or no prompt
    // displays one fresh mail.
    if (!test.answer.empty()) desktop->QueueAnswer(test.answer);
    NewMail(received, false, test.answer.empty());
    EXPECT_EQ(Recorded("msgbox").size(), test.answer.empty() ? 0u : 1u);
    EXPECT_EQ(Recorded("item").size(), test.made ? 1u : 0u);
  }
  // The fresh mail is left unsaved in its window, so Drafts stays empty.
  EXPECT_EQ(drafts->Items()->Count(), 0) << "a fresh mail is not copied into drafts";
  const auto fresh = outlook.App()->ActiveInspector()->CurrentItem();
  EXPECT_EQ(fresh->Subject(), "Thanks");
  EXPECT_EQ(fresh->Body(), "Hello [FirstName], 05-Mar-2024");
  // The fresh mail gets no recipients and keeps [FirstName], though the received mail has a
  // sender.
  EXPECT_EQ(fresh->Recipients()->Count(), 0);
}

TEST_F(NewMailTest, APostGivesAFreshMailWithoutAQuestion) {
  NewMail(outlook.AddItem(templates, outlook::olPost, "Notice", "Posted [Date]"), false);
  EXPECT_EQ(Recorded("msgbox"), Texts{});
  const auto fresh = outlook.App()->ActiveInspector()->CurrentItem();
  EXPECT_EQ(fresh->Subject(), "Notice");
  EXPECT_EQ(fresh->Body(), "Posted 05-Mar-2024");
}

TEST_F(NewMailTest, AnHtmlTemplateWithoutFormattingBecomesPlainAndShowsItsAttachments) {
  for (const int attachments : {1, 2}) {
    SCOPED_TRACE(attachments);
    const auto templateItem = outlook.AddMail(templates, "Offer");
    templateItem->SetHTMLBody("<html><body><p>Offer of [Date]</p></body></html>");
    // All attachments are added hidden.
    for (int n = 1; n <= attachments; ++n) Attach(templateItem, "pic" + std::to_string(n) + ".png", true);
    templateItem->Save();
    NewMail(templateItem, false);
    const auto draft = drafts->Items()->Item(drafts->Items()->Count());
    EXPECT_EQ(draft->BodyFormat(), outlook::olFormatPlain);
    EXPECT_NE(draft->Body().find("Offer of 05-Mar-2024"), std::string::npos) << draft->Body();
    for (vb::Long n = 1; n <= attachments; ++n) {
      // With one attachment the hidden flag survives; with two or more, every attachment is shown.
      EXPECT_EQ(redemption::AttachmentFields(*draft->Attachments()->Item(n),
                                             outlook::PR_ATTACHMENT_HIDDEN),
                outlook::PropertyValue(attachments == 1))
          << "one attachment keeps its hidden flag; several are all shown";
    }
  }
}

TEST_F(NewMailTest, APlainTemplateWithFormattingEndsPlainAgain) {
  NewMail(outlook.AddMail(templates, "Note", "Plain [Date]"), true);
  const auto draft = OnlyDraft();
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(draft->BodyFormat(), outlook::olFormatPlain);
  EXPECT_NE(draft->Body().find("Plain 05-Mar-2024"), std::string::npos) << draft->Body();
}

TEST_F(NewMailTest, ACopyThatCannotBeMovedToDraftsIsDeletedAndTheFailureGoesToTheCaller) {
  const auto templateItem = outlook.AddMail(templates, "Quote", "Text");
  // The copy carries the template's faults with it.
  templateItem->Faults().Inject("Move", -2147221233, "The folder is full.");
  std::shared_ptr<outlook::Item> variable = templateItem;
  // Move on the copy fails; the copy is deleted, and the vb::Error reaches the caller.
  EXPECT_THROW(basGlobals::oe_NewMail_UsingTempl(variable, false, false, "", "", true), vb::Error);
  // The variable is cleared even when the operation raises.
  EXPECT_EQ(variable, nullptr);
  EXPECT_EQ(templates->Items()->Count(), 1) << "no second template left behind";
  EXPECT_EQ(drafts->Items()->Count(), 0);
}

// Word as the editor before Outlook 2007 with the add-in connected, as the host runs it: Outlook
// 2000 reads the format of a template from its own window, which Outlook hands the add-in as a
// new item window. The template stays as it was and out of sight; the new mail comes up in front.
struct ConnectedWordNewMailCase {
  const char* name;
  const char* version;
  // Chooses how the template is built: an unsent mail, a received mail whose question is answered
  // "Yes", or a post.
  enum Kind { kUnsentMail, kReceivedMail, kPost } kind;
};

class ConnectedWordNewMailTest : public addin_test::AddinOnVersionTest,
                                 public ::testing::WithParamInterface<ConnectedWordNewMailCase> {};

TEST_P(ConnectedWordNewMailTest, TheTemplateStaysAsItWasAndTheNewMailComesUpInFront) {
  const ConnectedWordNewMailCase& test = GetParam();
  // Connects the add-in on the given Outlook version with Word as editor.
  ConnectOn(test.version, true);
  const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  std::shared_ptr<outlook::memory::Item> templateItem;
  switch (test.kind) {
    case ConnectedWordNewMailCase::kUnsentMail:
      templateItem = outlook.AddMail(templates, "Offer");
      break;
    case ConnectedWordNewMailCase::kReceivedMail:
      templateItem = outlook.AddReceivedMail(templates, outlook.SmtpUser("Cy", "cy@example.com"),
                                             "Offer");
      desktop->QueueAnswer("Yes");
      break;
    case ConnectedWordNewMailCase::kPost:
      templateItem = outlook.AddItem(templates, outlook::olPost, "Offer");
      break;
  }
  templateItem->SetHTMLBody("<html><body><p>Our offer</p></body></html>");
  templateItem->Save();
  const std::string templateHtml = templateItem->HTMLBody();

  std::shared_ptr<outlook::Item> variable = templateItem;
  basGlobals::oe_NewMail_UsingTempl(variable, true, false, "", "", true);

  // The template is opened only out of sight, so no window for it is found.
  EXPECT_FALSE(WindowOpenOn(templateItem)) << "the template's window came up";
  const auto newMail = InFront();
  ASSERT_NE(newMail, nullptr);
  EXPECT_NE(newMail, templateItem);
  EXPECT_EQ(newMail->Subject(), "Offer");
  // Even a post template yields a mail-class item.
  EXPECT_EQ(newMail->Class(), outlook::olMail);
  EXPECT_EQ(Recorded("error"), Texts{});
  // Whatever went into the template's window is stored when that window is closed saving.
  templateItem->GetInspector()->Close(outlook::olSave);
  // Saving the template's window on close leaves its HTML as before and adds no second item to
  // Templates.
  EXPECT_EQ(templateItem->HTMLBody(), templateHtml);
  EXPECT_EQ(templates->Items()->Count(), 1);
}

// Each instance is named from the case's name field, so failures name the version and template
// kind.
INSTANTIATE_TEST_SUITE_P(
    Templates, ConnectedWordNewMailTest,
    ::testing::Values(
        ConnectedWordNewMailCase{"Outlook2000UnsentMail", "9.0.0.2416",
                                 ConnectedWordNewMailCase::kUnsentMail},
        ConnectedWordNewMailCase{"Outlook2000ReceivedMail", "9.0.0.2416",
                                 ConnectedWordNewMailCase::kReceivedMail},
        ConnectedWordNewMailCase{"Outlook2000Post", "9.0.0.2416", ConnectedWordNewMailCase::kPost},
        ConnectedWordNewMailCase{"Outlook2003UnsentMail", "11.0.0.8312",
                                 ConnectedWordNewMailCase::kUnsentMail},
        ConnectedWordNewMailCase{"Outlook2003Post", "11.0.0.8312",
                                 ConnectedWordNewMailCase::kPost}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
