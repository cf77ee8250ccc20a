/*
 * Drives InsertTemplateAtCursor through the fake Outlook: a template item is put into the open
 * item's window at its cursor, with or without its formatting. The fixture registers the add-in,
 * makes a Templates folder and the address-book person Ann Lee, and puts known text on the
 * clipboard. The tests cover mails, posts, appointments and tasks, a cursor outside the body, a
 * slow editor, a window that loses the front, refused item kinds, and bad template bodies. They
 * also cover Outlook 2003 with Word as the editor, where reading the template may open its own
 * window. Results are read from bodies, attachments and recorded message boxes.
 */
#include "engine/insertion_at_cursor.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_fixture.h"
#include "addin_on_version_fixture.h"
#include "engine/insertion_marker.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/date.h"
#include "platform/win/clipboard.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Texts = std::vector<std::string>;
namespace memory = outlook::memory;

// kMarker is the marker text the insertion types at the cursor to find its place in the saved
// body. Tests check it is gone afterwards, or plant it in the body beforehand.
const std::string kMarker(basGlobals::kInsertionMarker);

class InsertionTest : public addin_test::AddinTest {
 protected:
  InsertionTest() {
    registration::RegisterAddin();
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
    // Known clipboard text, which a test compares against to see whether the insertion replaced
    // it.
    win::CurrentMachine().Clipboard().SetText("what the person copied before");
  }

  std::shared_ptr<memory::Item> PlainTemplate(const std::string& body) {
    return outlook.AddMail(templates, "Thanks", body);
  }
  // The format is set before the HTML body, and the item is saved, so the template read back holds
  // the HTML.
  std::shared_ptr<memory::Item> HtmlTemplate(const std::string& html) {
    auto item = outlook.AddMail(templates, "Thanks");
    item->SetBodyFormat(outlook::olFormatHTML);
    item->SetHTMLBody(html);
    item->Save();
    return item;
  }

  // A new mail to Ann, opened in its window with the cursor in the body at `caret`.
  std::shared_ptr<outlook::Item> OpenMail(outlook::OlBodyFormat format, const std::string& body,
                                          long caret) {
    // The recipient is resolved and the mail saved before it opens, so names can be taken from
    // Ann. A caret of 5 lands right after "Hello" in the bodies used below.
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetBodyFormat(format);
    if (format == outlook::olFormatHTML) {
      mail->SetHTMLBody(body);
    } else {
      mail->SetBody(body);
    }
    mail->SetSubject("Order");
    mail->Recipients()->Add("ann.lee@example.com");
    mail->Recipients()->ResolveAll();
    mail->Save();
    Open(mail)->Editor().SetCaret(caret);
    return mail;
  }

  // Display makes the item's window the active inspector, which is cast to the in-memory kind to
  // reach its editor.
  std::shared_ptr<memory::Inspector> Open(const std::shared_ptr<outlook::Item>& item) {
    item->Display();
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }
  std::shared_ptr<memory::Inspector> Window() const {
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }

  // As the template window's Insert does; counts the times the template window stepped aside.
  void InsertTemplate(const std::shared_ptr<outlook::Item>& templateItem, bool withFormat) {
    // The callback runs when the template window is to step aside. Tests that refuse the item
    // expect hidden to stay 0.
    basGlobals::InsertTemplateAtCursor(templateItem, withFormat, [this] { ++hidden; });
  }

  // Adds the bytes as an attachment and saves, so the template read later carries it.
  static void Attach(const std::shared_ptr<memory::Item>& item, const std::string& name) {
    auto list = std::dynamic_pointer_cast<memory::AttachmentList>(item->Attachments());
    list->AddBytes(name, "bytes of " + name);
    item->Save();
  }

  std::shared_ptr<memory::Folder> templates;
  int hidden = 0;
};

TEST_F(InsertionTest, AnHtmlTemplateWithFormatTakesTheMarkersPlaceInAnHtmlMail) {
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  Attach(templateItem, "prices.pdf");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, true);

  // The template window was asked to step aside exactly once.
  EXPECT_EQ(hidden, 1);
  EXPECT_THAT(mail->HTMLBody(), HasSubstr("Hello<b>Dear Ann</b> there"));
  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr(kMarker)));
  // The template's attachment follows it into the mail.
  EXPECT_EQ(mail->Attachments()->Count(), 1);
  // With format, the text the person had on the clipboard is no longer there.
  EXPECT_NE(win::CurrentMachine().Clipboard().GetText(), "what the person copied before");
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, WithoutFormatThePlainTextIsPastedAndTheAttachmentsFollow) {
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  templateItem->SetBody("Dear [FirstName]");
  templateItem->Save();
  Attach(templateItem, "prices.pdf");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, false);

  // Without format no markup of the template enters the mail. The plain body, with [FirstName]
  // replaced, is pasted and stays on the clipboard.
  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr("<b>")));
  EXPECT_THAT(mail->Body(), HasSubstr("Dear Ann"));
  EXPECT_EQ(mail->Attachments()->Count(), 1);
  EXPECT_EQ(win::CurrentMachine().Clipboard().GetText(), "Dear Ann");
}


TEST_F(InsertionTest, TheCursorInTheSubjectLeavesTheBodyAloneAndSaysSo) {
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);
  const std::string bodyBefore = mail->HTMLBody();
  Window()->Editor().Focus(memory::EditorField::Subject);

  InsertTemplate(templateItem, true);

  // Body and subject stay as they were, and one message box says why.
  EXPECT_EQ(mail->HTMLBody(), bodyBefore);
  EXPECT_EQ(mail->Subject(), "Order");
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_THAT(Recorded("msgbox")[0], HasSubstr("the cursor was not in the body"));
}

TEST_F(InsertionTest, ABodyAlreadyHoldingTheMarkerTextGetsTheTemplateWhereTheCursorIs) {
  const auto templateItem = HtmlTemplate("<html><body><b>T</b></body></html>");
  // The body already holds the marker text before the cursor. The insertion must still go to the
  // cursor and leave that text in place.
  const auto mail = OpenMail(outlook::olFormatHTML,
                             "<html><body>" + kMarker + " Hello there</body></html>", 24 + 5);

  InsertTemplate(templateItem, true);

  EXPECT_THAT(mail->HTMLBody(), HasSubstr(kMarker + " Hello<b>T</b> there"));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, TheMarkerInTheSubjectWhileTheBodyHoldsTheMarkerTextChangesNeither) {
  const auto templateItem = HtmlTemplate("<html><body><b>T</b></body></html>");
  const auto mail =
      OpenMail(outlook::olFormatHTML, "<html><body>" + kMarker + "</body></html>", 0);
  const std::string bodyBefore = mail->HTMLBody();
  // Finding the marker text in the body must not count as the cursor's place while the subject has
  // the focus, so nothing changes.
  Window()->Editor().Focus(memory::EditorField::Subject);

  InsertTemplate(templateItem, true);

  EXPECT_EQ(mail->HTMLBody(), bodyBefore);
  EXPECT_EQ(mail->Subject(), "Order");
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
}

// A slow editor: the typed marker reaches the saved body only after some yields. Up to 51 the
// insertion waits; beyond, nothing is erased (a backspace could only hit the person's text)
// and the person is told.
TEST_F(InsertionTest, ASlowEditorIsWaitedForUpTo51Yields) {
  // The editor passes typed text to the saved body only after 51 yields, the most the insertion
  // still waits for.
  outlook.App()->SetEditorCommitDelay(51);
  const auto templateItem = HtmlTemplate("<html><body><b>T</b></body></html>");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, true);

  EXPECT_THAT(mail->HTMLBody(), HasSubstr("Hello<b>T</b> there"));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, AMarkerNeverSeenErasesNothingAndIsReported) {
  // 200 yields is past that limit.
  outlook.App()->SetEditorCommitDelay(200);
  const auto templateItem = HtmlTemplate("<html><body><b>T</b></body></html>");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, true);

  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_THAT(Recorded("msgbox")[0], HasSubstr("did not take the typed text in time"));
  // The window still shows the person's text with the marker typed in it, nothing erased.
  EXPECT_EQ(Window()->Editor().Text(memory::EditorField::Body),
            "<html><body>Hello" + kMarker + " there</body></html>");
  // The template never reached the saved body.
  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr("<b>T</b>")));
}

TEST_F(InsertionTest, AWindowThatLeftTheFrontGetsNoKeys) {
  const auto templateItem = HtmlTemplate("<html><body><b>T</b></body></html>");
  const auto other = outlook.App()->CreateItem(outlook::olMailItem);
  other->SetBody("Someone else's words");
  other->Save();
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);
  // While the program yields, the person opens another mail.
  desktop->QueueInput([&] { other->Display(); });
  // This is read before the insertion, since the queued Display runs only once the insertion
  // yields.
  const std::string otherBefore = other->Body();
  Window()->Editor().Focus(memory::EditorField::Subject);  // the marker misses the body

  InsertTemplate(templateItem, true);

  // Saving puts what the other window holds into its Body before the check.
  other->Save();
  EXPECT_EQ(other->Body(), otherBefore);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_THAT(Recorded("msgbox")[0], HasSubstr("no longer in front"));
}

TEST_F(InsertionTest, NoItemWindowIsSaid) {
  // With no inspector open, the insertion stops before the template window is touched.
  InsertTemplate(PlainTemplate("T"), false);

  EXPECT_EQ(hidden, 0);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_THAT(Recorded("msgbox")[0], HasSubstr("There is no open item"));
}

TEST_F(InsertionTest, AReceivedMailIsRefusedButSaved) {
  const auto sender = outlook.SmtpUser("Bob Stone", "bob.stone@example.com");
  const auto received = outlook.AddReceivedMail(mailbox->DefaultFolder(outlook::olFolderInbox),
                                                sender, "Hi", "Their words");
  Open(received);
  // Typing into the received mail's window works, so the refusal comes from the item kind. The
  // typed text is still saved with the item, as its body then shows.
  forms::SendKeys("typed ", true);

  InsertTemplate(PlainTemplate("T"), false);

  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[64] Scribbet: You can only insert text into mails that are to be sent out."});
  EXPECT_EQ(received->Body(), "typed Their words");
  EXPECT_EQ(hidden, 0);
}

TEST_F(InsertionTest, AContactIsRefused) {
  const auto contact = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderContacts),
                                       outlook::olContact, "Ann");
  Open(contact);

  InsertTemplate(PlainTemplate("T"), false);

  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[64] Scribbet: You can only insert text into items that has mails."});
  EXPECT_EQ(hidden, 0);
}


// Word before 12: a probe letter tells whether the cursor is in the body.
TEST_F(InsertionTest, WordBefore12ProbesTheCaretInToThenInTheBody) {
  outlook.App()->SetVersion("11.0.0.6353");
  outlook.App()->SetWordMail(true);
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);
  const std::string bodyBefore = mail->HTMLBody();
  // In Word before 12 with the cursor in To, the probe letter typed there must be taken back,
  // leaving To as "Ann Lee". The body stays unchanged and no message appears.
  Window()->Editor().Focus(memory::EditorField::To);

  InsertTemplate(templateItem, true);

  EXPECT_EQ(Window()->Editor().Text(memory::EditorField::To), "Ann Lee");
  EXPECT_EQ(mail->HTMLBody(), bodyBefore);
  EXPECT_EQ(Recorded("msgbox"), Texts{});

  // With the caret back in the body, the same call inserts the template.
  Window()->Editor().Focus(memory::EditorField::Body);
  Window()->Editor().SetCaret(5);
  InsertTemplate(templateItem, true);

  EXPECT_THAT(mail->HTMLBody(), HasSubstr("<b>Dear Ann</b>"));
  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr(kMarker)));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

// Fails today with error 438 from the post path; left for the next round.
TEST_F(InsertionTest, APostTakesThePlainTextAndTheTemplatesAttachments) {
  // A post has nobody to take names from: only the date is put in.
  vb::SetNow(vb::DateSerial(2024, 3, 5));
  const auto templateItem = PlainTemplate("Dear [FirstName], [Date]");
  Attach(templateItem, "plan.pdf");
  const auto post = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderInbox),
                                    outlook::olPost, "Notice", "Hello there");
  Open(post)->Editor().SetCaret(5);

  InsertTemplate(templateItem, false);

  // The plain template lands at offset 5 with only [Date] replaced, and the attachment is added.
  EXPECT_EQ(post->Body(), "HelloDear [FirstName], 05-Mar-2024 there");
  EXPECT_EQ(post->Attachments()->Count(), 1);
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, AnHtmlPostWithFormatTakesTheTemplateWithOnlyTheDateReplaced) {
  vb::SetNow(vb::DateSerial(2024, 3, 5));
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName], [Date]</b></body></html>");
  auto post = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderInbox), outlook::olPost,
                              "Notice");
  post->SetBodyFormat(outlook::olFormatHTML);
  post->SetHTMLBody("<html><body>Hello there</body></html>");
  post->Save();
  Open(post)->Editor().SetCaret(5);

  InsertTemplate(templateItem, true);

  // The bold tags show the formatting came along; [FirstName] is left because a post has no names
  // to take.
  EXPECT_THAT(post->HTMLBody(), HasSubstr("<b>Dear [FirstName], 05-Mar-2024</b>"));
  EXPECT_THAT(post->HTMLBody(), Not(HasSubstr(kMarker)));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, AnAppointmentTakesTheNamesOfItsFirstAttendee) {
  const auto templateItem = PlainTemplate("Dear [FirstName]");
  auto meeting = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderCalendar),
                                 outlook::olAppointment, "Meeting", "Agenda");
  // The attendee is resolved and saved so Ann's given name can be read. A caret of 6 is the end of
  // "Agenda".
  meeting->Recipients()->Add("ann.lee@example.com");
  meeting->Recipients()->ResolveAll();
  meeting->Save();
  Open(meeting)->Editor().SetCaret(6);

  InsertTemplate(templateItem, false);

  EXPECT_EQ(meeting->Body(), "AgendaDear Ann");
}

// Tasks and appointments: pasted, with or without format, never with attachments.
class TaskInsertionTest : public InsertionTest,
                          public ::testing::WithParamInterface<outlook::OlObjectClass> {};

TEST_P(TaskInsertionTest, ThePlainTextIsPastedWithoutAttachments) {
  const auto templateItem = PlainTemplate("Bring [Date]");
  Attach(templateItem, "plan.pdf");
  // The item is made in the Inbox whatever its kind; GetParam gives task or appointment.
  const auto item = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderInbox), GetParam(),
                                    "Meeting", "Agenda");
  Open(item)->Editor().SetCaret(6);
  // Setting Now just before the insertion is enough for the [Date] value.
  vb::SetNow(vb::DateSerial(2024, 3, 5));

  InsertTemplate(templateItem, false);

  EXPECT_EQ(item->Body(), "AgendaBring 05-Mar-2024");
  // The template's attachment is not carried over to these kinds.
  EXPECT_EQ(item->Attachments()->Count(), 0);
}

TEST_P(TaskInsertionTest, WithFormatAnHtmlTemplateIsPasted) {
  const auto templateItem = HtmlTemplate("<html><body><b>Bring it</b></body></html>");
  const auto item = outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderInbox), GetParam(),
                                    "Meeting", "Agenda");
  Open(item)->Editor().SetCaret(6);

  InsertTemplate(templateItem, true);

  EXPECT_THAT(item->Body(), HasSubstr("AgendaBring it"));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, TaskInsertionTest,
                         ::testing::Values(outlook::olTask, outlook::olAppointment));

// Bad input: each body finishes, into the open mail only.
struct BodyCase {
  const char* name;
  std::string templateHtml;
};

class BadBodyTest : public InsertionTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BadBodyTest, FinishesIntoTheOpenMailOnly) {
  // A saved mail outside the open window, whose body must stay untouched whatever the template
  // holds.
  const auto bystander = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderInbox),
                                         "Other", "Untouched");
  const auto templateItem = HtmlTemplate(GetParam().templateHtml);
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, true);

  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr(kMarker)));
  EXPECT_THAT(mail->HTMLBody(), HasSubstr("Hello"));
  EXPECT_EQ(bystander->Body(), "Untouched");
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

// Repeats a short paragraph with a tag and an entity until the page reaches 1 MiB (1,048,576
// bytes), then closes the page.
std::string Huge() {
  std::string html = "<html><body>";
  while (html.size() < 1024 * 1024) html += "<p>line [FirstName] &amp; more</p>";
  return html + "</body></html>";
}

// The last argument names each instance after its case, so case names must be unique and valid as
// test names.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BadBodyTest,
    ::testing::Values(
        BodyCase{"Empty", ""}, BodyCase{"OneMegabyte", Huge()},
        BodyCase{"MarkUpHeavy",
                 "<html><body><script>alert('x')</script><!-- <body> --><div><span "
                 "style=\"a:b\"><b><i>[FirstName]</i></b></span></div></body></html>"}),
    [](const ::testing::TestParamInfo<BodyCase>& testCase) { return testCase.param.name; });

// Outlook 2003 with Word as the e-mail editor and the add-in connected, as the host runs it.
// Reading the template's editor makes Outlook hand the add-in the template's own window; the
// template must stay as it was and out of sight, and the person's mail take the template, or
// the person be told. Another add-in that shows every window it is given brings the template's
// window to the front all the same: then nothing may be pasted anywhere.
struct WordInsertionCase {
  const char* name;
  outlook::OlBodyFormat mailFormat;
  bool anotherAddInShowsEveryWindow;
};

class ConnectedWordInsertionTest : public addin_test::AddinOnVersionTest,
                                   public ::testing::WithParamInterface<WordInsertionCase> {
 protected:
  ConnectedWordInsertionTest() {
    // Connects the add-in on the given version, then makes the Templates folder and Ann as the
    // other fixture does.
    ConnectOn("11.0.0.8312", true);
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
  }

  std::shared_ptr<memory::Folder> templates;
};

TEST_P(ConnectedWordInsertionTest, TheTemplateStaysAsItWasAndTheMailTakesItOrThePersonIsTold) {
  const WordInsertionCase& test = GetParam();
  const auto templateItem = outlook.AddMail(templates, "Thanks");
  templateItem->SetBodyFormat(outlook::olFormatHTML);
  templateItem->SetHTMLBody("<html><body><b>Dear [FirstName]</b></body></html>");
  templateItem->Save();
  const std::string templateHtml = templateItem->HTMLBody();
  const std::string templateText = templateItem->Body();

  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  mail->SetBodyFormat(test.mailFormat);
  mail->SetSubject("Order");
  mail->Recipients()->Add("ann.lee@example.com");
  mail->Recipients()->ResolveAll();
  mail->Display();
  // Types into the new mail so it has text of its own beside the insertion.
  forms::SendKeys("Hello", true);
  // Holding the connection keeps the handler attached for the rest of the test; it stays empty
  // when no other add-in is simulated.
  com::Connection showsEveryWindow;
  if (test.anotherAddInShowsEveryWindow) {
    // Shows every new inspector as soon as it is created, the template's included.
    showsEveryWindow = outlook.App()->Inspectors()->NewInspector().Connect(
        [](const std::shared_ptr<outlook::Inspector>& window) { window->Display(); });
  }

  basGlobals::InsertTemplateAtCursor(templateItem, true, [] {});

  if (!test.anotherAddInShowsEveryWindow) {
    // Checked only without the handler, since the handler brings the template's window up anyway.
    EXPECT_FALSE(WindowOpenOn(templateItem)) << "the template's window came up";
  }
  // Saving makes the mail's Body reflect its window.
  mail->Save();
  if (test.anotherAddInShowsEveryWindow) {
    // With the template's window in front nothing may be pasted, so the mail keeps only what was
    // typed.
    EXPECT_EQ(mail->Body(), "Hello");
    ASSERT_EQ(Recorded("msgbox").size(), 1u);
    EXPECT_THAT(Recorded("msgbox")[0], HasSubstr("no longer in front"));
  } else {
    EXPECT_EQ(InFront(), mail);
    EXPECT_THAT(mail->Body(), HasSubstr("Dear Ann"));
    EXPECT_THAT(mail->Body(), HasSubstr("Hello"));
    EXPECT_THAT(mail->Body(), Not(HasSubstr(kMarker)));
    EXPECT_EQ(Recorded("msgbox"), Texts{});
  }
  // Whatever went into the template's window is stored when that window is closed saving, as
  // a person answering Yes to "Do you want to save changes?" stores it.
  templateItem->GetInspector()->Close(outlook::olSave);
  // Both the HTML and the plain body of the template must match what they were before the
  // insertion.
  EXPECT_EQ(templateItem->HTMLBody(), templateHtml);
  EXPECT_EQ(templateItem->Body(), templateText);
}

// Each of the two mail formats is run with and without the window-showing handler.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectedWordInsertionTest,
    ::testing::Values(WordInsertionCase{"HtmlMail", outlook::olFormatHTML, false},
                      WordInsertionCase{"RichTextMail", outlook::olFormatRichText, false},
                      WordInsertionCase{"HtmlMailTemplateWindowShown", outlook::olFormatHTML, true},
                      WordInsertionCase{"RichTextMailTemplateWindowShown",
                                        outlook::olFormatRichText, true}),
    [](const ::testing::TestParamInfo<WordInsertionCase>& testCase) {
      return testCase.param.name;
    });

}  // namespace
