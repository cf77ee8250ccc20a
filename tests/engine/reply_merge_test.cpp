/*
 * Checks ReplyUsingTemplate, which answers or forwards a mail using a template item, against an
 * in-memory Outlook. The tests cover merged text and placeholders, body format, the clipboard
 * paste path, Word as the editor, replies another add-in cancels, template recipients, attachments
 * and malformed input. The fixture registers the add-in, fixes the current date and sets up
 * Templates, Inbox and Drafts with three known users. Cy Dunn sends every received mail, so
 * [FirstName] becomes Cy and [Date] becomes 05-Mar-2024. Each test runs a merge, then inspects the
 * item in front, the Drafts count, the answered mail and the recorded message boxes.
 */
#include "engine/reply_merge.h"

#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_fixture.h"
#include "addin_on_version_fixture.h"
#include "engine/reply_recipients.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/date.h"
#include "platform/win/clipboard.h"
#include "platform/win/registry.h"

namespace {

using Texts = std::vector<std::string>;
using basGlobals::kForwardAction;
using basGlobals::kReplyAction;
using basGlobals::kReplyAllAction;

// A paragraph style that HtmlReplyTest looks for in the merged HTML to tell whether the merge
// removed it on a given version.
constexpr char kAutoMarginStyle[] = "style='mso-margin-top-alt:auto;mso-margin-bottom-alt:auto'";

class ReplyMergeTest : public addin_test::AddinTest {
 protected:
  // SetNow fixes the date behind every [Date] expansion in the expected strings. Ann Lee and Bob
  // Stone exist only so that template recipients given by name or address can resolve.
  ReplyMergeTest() {
    registration::RegisterAddin();
    vb::SetNow(vb::DateSerial(2024, 3, 5));
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
    drafts = mailbox->DefaultFolder(outlook::olFolderDrafts);
    cy = outlook.SmtpUser("Cy Dunn", "cy@example.com");
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
    outlook.SmtpUser("Bob Stone", "bob.stone@example.com");
  }

  std::shared_ptr<outlook::memory::Item> ReceivedPlain(const std::string& body) {
    return outlook.AddReceivedMail(inbox, cy, "Question", body);
  }
  // The HTML body is set after the mail is created and then saved, so the stored mail carries
  // exactly that HTML.
  std::shared_ptr<outlook::memory::Item> ReceivedHtml(const std::string& html) {
    const auto mail = outlook.AddReceivedMail(inbox, cy, "Question");
    mail->SetHTMLBody(html);
    mail->Save();
    return mail;
  }
  std::shared_ptr<outlook::memory::Item> HtmlTemplate(const std::string& html) {
    const auto item = outlook.AddMail(templates, "Answer");
    item->SetHTMLBody(html);
    item->Save();
    return item;
  }

  // Every fixture merge passes empty strings for the last two arguments. fromInspector is true
  // only where a test answers from the mail's own window.
  void Merge(const std::shared_ptr<outlook::Item>& templateItem,
             const std::shared_ptr<outlook::Item>& mail, bool withFormat, vb::Integer action,
             bool fromInspector = false) {
    basGlobals::ReplyUsingTemplate(templateItem, mail, withFormat, action, fromInspector, "", "");
  }

  // The item of the window in front, as the person sees it.
  std::shared_ptr<outlook::Item> InFront() const {
    // Answers null when no inspector is open, so tests assert on null before using the item.
    const auto inspector = outlook.App()->ActiveInspector();
    return inspector ? inspector->CurrentItem() : nullptr;
  }

  // What the person sees in the window in front once they save it.
  std::string SavedByThePerson() const {
    // The item is saved before its body is read, and a null front item is not checked here.
    const auto item = InFront();
    item->Save();
    return item->Body();
  }

  static win::Clipboard& Clipboard() { return win::CurrentMachine().Clipboard(); }

  std::shared_ptr<outlook::memory::Folder> templates;
  std::shared_ptr<outlook::memory::Folder> inbox;
  std::shared_ptr<outlook::memory::Folder> drafts;
  std::shared_ptr<outlook::memory::AddressEntry> cy;
};

// --- The HTML merge with formatting, by version.

struct HtmlVersionCase {
  const char* version;
  // True where the merged HTML must no longer contain kAutoMarginStyle.
  bool marginStyleRemoved;
};

class HtmlReplyTest : public ReplyMergeTest,
                      public ::testing::WithParamInterface<HtmlVersionCase> {};

TEST_P(HtmlReplyTest, TheTemplateStandsAfterTheBodyTagSavedAndShown) {
  // The version is set before the mails are made and merged, so the whole run happens on that
  // version.
  outlook.App()->SetVersion(GetParam().version);
  const auto mail = ReceivedHtml("<html><body><p>Can you help?</p></body></html>");
  const auto templateItem = HtmlTemplate(std::string("<html><body><p ") + kAutoMarginStyle +
                                         ">Dear [FirstName], [Date]</p></body></html>");

  Merge(templateItem, mail, true, kReplyAction);

  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->Subject(), "RE: Question");
  // One item in Drafts shows the reply was saved, not only shown.
  EXPECT_EQ(drafts->Items()->Count(), 1) << "saved";
  const std::string html = reply->HTMLBody();
  const auto body = html.find("<body>");
  // Both placeholders expand: [FirstName] from the sender Cy Dunn, and [Date] from the fixed date
  // in day-month-year form.
  const auto answer = html.find("Dear Cy, 05-Mar-2024");
  const auto quoted = html.find("Can you help?");
  ASSERT_NE(body, std::string::npos) << html;
  ASSERT_NE(answer, std::string::npos) << html;
  EXPECT_LT(answer, quoted) << "the template stands above the quoted mail";
  EXPECT_EQ(html.find(kAutoMarginStyle) == std::string::npos, GetParam().marginStyleRemoved)
      << html;
  EXPECT_EQ(mail->HTMLBody(), "<html><body><p>Can you help?</p></body></html>")
      << "the answered mail is untouched";
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

// Only the 11.0 row keeps the margin style. The 12.0 and 14.0 rows expect it removed.
INSTANTIATE_TEST_SUITE_P(Versions, HtmlReplyTest,
                         ::testing::Values(HtmlVersionCase{"11.0.0.8312", false},
                                           HtmlVersionCase{"12.0.0.6504", true},
                                           HtmlVersionCase{"14.0.0.4760", true}));

// --- The paste path: a reply without formatting into an HTML or rich-text mail.

TEST_F(ReplyMergeTest, AReplyWithoutFormattingIsPastedAtTheCursorAndTheClipboardEmptied) {
  const auto mail = ReceivedHtml("<html><body><p>Can you help?</p></body></html>");
  const auto templateItem = HtmlTemplate("<html><body><p>Dear <b>[FirstName]</b></p></body></html>");
  // Text already on the clipboard shows that the merge takes over the clipboard and leaves it
  // empty afterwards.
  Clipboard().SetText("what the person copied before");

  Merge(templateItem, mail, false, kReplyAction);

  EXPECT_EQ(Clipboard().GetText(), "") << "the clipboard's previous contents are replaced";
  const std::string body = SavedByThePerson();
  // rfind with position 0 tests only whether the body starts with the given text. The same idiom
  // recurs below.
  EXPECT_EQ(body.rfind("Dear Cy", 0), 0u) << body;
  EXPECT_NE(body.find("Can you help?"), std::string::npos) << body;
  EXPECT_EQ(InFront()->HTMLBody().find("<b>"), std::string::npos) << "without the formatting";
  EXPECT_EQ(mail->Body().find("Dear"), std::string::npos);
}

// --- Plain-text and rich-text forwards.

TEST_F(ReplyMergeTest, APlainForwardPutsTheTemplateInFrontWithTheDateAlone) {
  const auto mail = ReceivedPlain("Original text");
  mail->SetBodyFormat(outlook::olFormatPlain);
  mail->Save();
  // On a plain-text forward, [FullName] stays as written while [Date] expands. The template goes
  // in front of the original-message separator with one blank line between.
  const auto templateItem = outlook.AddMail(templates, "FYI", "Hi [FullName], [Date]");

  Merge(templateItem, mail, false, kForwardAction);

  const auto forward = InFront();
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(forward->Subject(), "FW: Question");
  EXPECT_EQ(forward->Body().rfind("Hi [FullName], 05-Mar-2024\r\n\r\n-----Original Message-----", 0),
            0u)
      << forward->Body();
}

// With recipients in the template, the name placeholders come from the first of them rather than
// from the sender. The forward therefore greets Ann and is addressed to Ann Lee.
TEST_F(ReplyMergeTest, AForwardWithTemplateRecipientsTakesTheNamesFromTheFirstOfThem) {
  const auto mail = ReceivedPlain("Original text");
  mail->SetBodyFormat(outlook::olFormatPlain);
  mail->Save();
  const auto templateItem = outlook.AddMail(templates, "FYI", "Hi [FirstName]");
  templateItem->Recipients()->Add("ann.lee@example.com");
  templateItem->Recipients()->ResolveAll();
  templateItem->Save();

  Merge(templateItem, mail, false, kForwardAction);

  EXPECT_EQ(InFront()->Body().rfind("Hi Ann", 0), 0u) << InFront()->Body();
  EXPECT_EQ(InFront()->To(), "Ann Lee");
}

TEST_F(ReplyMergeTest, ARichTextForwardTakesTheTextAtTheCursorThroughTheSafeInspector) {
  const auto mail = ReceivedPlain("Original text");
  // An RTF body makes the mail rich text, and the forward keeps that format, as the first check
  // below shows.
  mail->SetRTFBody("{\\rtf1\\ansi Original text\\par}");
  mail->Save();
  const auto templateItem = outlook.AddMail(templates, "FYI", "See below, [Date]");

  Merge(templateItem, mail, true, kForwardAction);

  const auto forward = InFront();
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(forward->BodyFormat(), outlook::olFormatRichText);
  EXPECT_EQ(forward->Body().rfind("See below, 05-Mar-2024", 0), 0u) << forward->Body();
  EXPECT_NE(forward->Body().find("Original text"), std::string::npos);
  // The active inspector is cast to the memory type to reach its editor. An unmodified editor
  // means the item was saved after the template text went in.
  EXPECT_FALSE(std::dynamic_pointer_cast<outlook::memory::Inspector>(
                   outlook.App()->ActiveInspector())->Editor().Modified())
      << "saved after the text went in";
}

// --- Word as the editor before Outlook 2007.

struct WordCase {
  const char* name;
  bool withFormat;
  std::string expectedStart;
};

class WordEditorReplyTest : public ReplyMergeTest,
                            public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordEditorReplyTest, TheAddInPastesTheClipboardIntoWordsDocument) {
  // Version 11.0 with this editor preference value and WordMail on routes the reply through Word.
  // Both rows start with Dear Cy, and only the formatted one keeps <b>Cy</b>.
  outlook.App()->SetVersion("11.0.0.8312");
  machine->Registry().SetValue(
      "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\Options\\Mail",
      "EditorPreference", win::RegistryValue::Number(131073));
  outlook.App()->SetWordMail(true);
  const auto mail = ReceivedHtml("<html><body><p>Can you help?</p></body></html>");
  const auto templateItem = HtmlTemplate("<html><body><p>Dear <b>[FirstName]</b></p></body></html>");

  Merge(templateItem, mail, GetParam().withFormat, kReplyAction);

  EXPECT_EQ(Recorded("msgbox"), Texts{});
  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  reply->Save();
  EXPECT_EQ(reply->Body().rfind(GetParam().expectedStart, 0), 0u) << reply->Body();
  EXPECT_EQ(reply->HTMLBody().find("<b>Cy</b>") != std::string::npos, GetParam().withFormat)
      << reply->HTMLBody();
}

INSTANTIATE_TEST_SUITE_P(Formats, WordEditorReplyTest,
                         ::testing::Values(WordCase{"WithFormat", true, "Dear Cy"},
                                           WordCase{"WithoutFormat", false, "Dear Cy"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// On version 9.0 with Word as the editor, the template's text is not merged into the reply, but
// its CC recipient Bob Stone still is.
TEST_F(ReplyMergeTest, OnOutlook2000WithWordNoTextIsMergedButRecipientsAre) {
  outlook.App()->SetVersion("9.0.0.2416");
  outlook.App()->SetWordMail(true);
  const auto mail = ReceivedPlain("Original text");
  const auto templateItem = outlook.AddMail(templates, "Answer", "Dear [FirstName]");
  templateItem->Recipients()->Add("bob.stone@example.com")->SetType(outlook::olCC);
  templateItem->Recipients()->ResolveAll();
  templateItem->Save();

  Merge(templateItem, mail, true, kReplyAction);

  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->Body().find("Dear"), std::string::npos) << reply->Body();
  EXPECT_EQ(reply->CC(), "Bob Stone");
}

// --- A reply that another add-in cancels.

TEST_F(ReplyMergeTest, ACancelledReplyGoesIntoTheOtherAddInsReplyWindow) {
  const auto mail = ReceivedPlain("Original text");
  mail->SetBodyFormat(outlook::olFormatPlain);
  mail->Save();
  // The other add-in cancels the Reply but opens a reply window of its own (second argument true).
  // The merge writes into that window: the front item is not the answered mail, starts with Dear
  // Cy and a line break, and is the one draft saved.
  mail->CancelByAnotherAddIn("Reply", true);
  const auto templateItem = outlook.AddMail(templates, "Answer", "Dear [FirstName]\r\n");

  Merge(templateItem, mail, false, kReplyAction);

  EXPECT_EQ(Recorded("msgbox"), Texts{});
  const auto theirs = InFront();
  ASSERT_NE(theirs, nullptr);
  EXPECT_NE(theirs, std::static_pointer_cast<outlook::Item>(mail));
  EXPECT_EQ(theirs->Body().rfind("Dear Cy\r\n", 0), 0u) << theirs->Body();
  EXPECT_EQ(drafts->Items()->Count(), 1) << "saved";
  EXPECT_EQ(mail->Body(), "Original text");
}

struct CancelledCase {
  const char* name;
  vb::Integer action;
  // When true, the mail's own window is displayed and the merge is told it came from an inspector.
  bool answeredMailInFront;
  // Whether the cancelling add-in opens a reply window of its own.
  bool otherAddInsWindow;
  const char* report;
};

class CancelledReplyTest : public ReplyMergeTest,
                           public ::testing::WithParamInterface<CancelledCase> {};

// Each row expects exactly the given report, no new draft, and the answered mail's body and
// recipient count unchanged. The template has a recipient, so any change to the mail's recipients
// would show.
TEST_P(CancelledReplyTest, IsReportedAndChangesNothing) {
  const CancelledCase& c = GetParam();
  const auto mail = ReceivedPlain("Original text");
  mail->SetBodyFormat(outlook::olFormatPlain);
  mail->Save();
  if (c.answeredMailInFront) mail->Display();  // the person answers from the mail's window
  mail->CancelByAnotherAddIn(c.action == kReplyAction ? "Reply" : "ReplyAll",
                             c.otherAddInsWindow);
  const auto templateItem = outlook.AddMail(templates, "Answer", "Dear [FirstName]");
  templateItem->Recipients()->Add("ann.lee@example.com");
  templateItem->Recipients()->ResolveAll();
  templateItem->Save();
  const std::size_t recipientsBefore = mail->RecipientEntries().size();

  Merge(templateItem, mail, false, c.action, c.answeredMailInFront);

  EXPECT_EQ(Recorded("msgbox"), Texts{c.report});
  EXPECT_EQ(mail->Body(), "Original text");
  EXPECT_EQ(mail->RecipientEntries().size(), recipientsBefore);
  EXPECT_EQ(drafts->Items()->Count(), 0) << "nothing is created";
}

constexpr char kReplyReport[] =
    "[64] Reply cancelled - Scribbet: Scribbet was not able to do a Reply on the selected "
    "e-mail.\r\n\r\nThis may be due to another add-in cancelling the current Reply.";
constexpr char kReplyAllReport[] =
    "[64] Reply to All cancelled - Scribbet: Scribbet was not able to do a Reply to All on the "
    "selected e-mail.\r\n\r\nThis may be due to another add-in cancelling the current Reply To "
    "All.";

// The Reply All row cancels with the other add-in's window open and is still reported. So only a
// cancelled Reply uses that window, as the test above shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledReplyTest,
    ::testing::Values(CancelledCase{"NoWindow", kReplyAction, false, false, kReplyReport},
                      CancelledCase{"AnsweredMailInFront", kReplyAction, true, false, kReplyReport},
                      CancelledCase{"ReplyAllHasNoFallBack", kReplyAllAction, false, true,
                                    kReplyAllReport}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A displayed sent mail is in front when the Reply is cancelled. The merge reports the
// cancellation instead of writing into that window, and the sent mail's body stays as it was.
TEST_F(ReplyMergeTest, ASentMailInFrontIsNoFallBackForACancelledReply) {
  const auto mail = ReceivedPlain("Original text");
  const auto sent = outlook.AddSentMail(mailbox->DefaultFolder(outlook::olFolderSentMail),
                                        {"ann.lee@example.com"}, "Earlier", "Sent text");
  sent->Display();
  mail->CancelByAnotherAddIn("Reply", false);
  Merge(outlook.AddMail(templates, "Answer", "Dear [FirstName]"), mail, false, kReplyAction);
  EXPECT_EQ(Recorded("msgbox"), Texts{kReplyReport});
  EXPECT_EQ(sent->Body(), "Sent text");
}

// --- Recipients.

TEST_F(ReplyMergeTest, TemplateRecipientsAreMergedByAddressInTheirOwnTypes) {
  const auto mail = ReceivedPlain("Original text");
  const auto templateItem = outlook.AddMail(templates, "Answer", "Dear [FirstName]");
  const auto recipients = templateItem->Recipients();
  recipients->Add("CY@EXAMPLE.COM")->SetType(outlook::olCC);  // the sender again, other case
  recipients->Add("Ann Lee")->SetType(outlook::olCC);
  recipients->Add("Bob Stone")->SetType(outlook::olBCC);
  recipients->Add("dan@example.com");                          // address equals the name
  recipients->ResolveAll();
  recipients->Add("Nobody Known");                             // no address entry
  templateItem->Save();

  Merge(templateItem, mail, false, kReplyAction);

  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->To(), "Cy Dunn; dan@example.com; Nobody Known");
  EXPECT_EQ(reply->CC(), "Ann Lee");
  EXPECT_EQ(reply->BCC(), "Bob Stone");
  EXPECT_EQ(reply->Recipients()->Count(), 5) << "the sender is not added a second time";
}

TEST_F(ReplyMergeTest, EmailAlreadyReciptMatchesResolvedAddressesOnly) {
  const auto mail = outlook.AddMail(templates, "Draft");
  mail->Recipients()->Add("Ann Lee");
  mail->Recipients()->ResolveAll();
  mail->Recipients()->Add("bob.stone@example.com");  // not resolved
  // Ann's resolved address matches in any letter case. The unresolved bob.stone address does not
  // match, and an empty address answers false.
  EXPECT_TRUE(basGlobals::EmailAlreadyRecipt(mail, "ANN.LEE@example.com"));
  EXPECT_FALSE(basGlobals::EmailAlreadyRecipt(mail, "bob.stone@example.com"));
  EXPECT_FALSE(basGlobals::EmailAlreadyRecipt(mail, ""));
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

// --- Attachments.

TEST_F(ReplyMergeTest, AttachmentsAndInlinePicturesAreCopiedIntoTheReply) {
  const auto mail = ReceivedHtml("<html><body><p>Can you help?</p></body></html>");
  const auto templateItem =
      HtmlTemplate("<html><body><p>See <img src=\"cid:logo@x\"></p></body></html>");
  auto list = std::dynamic_pointer_cast<outlook::memory::AttachmentList>(templateItem->Attachments());
  list->AddBytes("prices.pdf", "pdf bytes");
  // The second attachment carries the content id the template's img tag refers to. In the reply
  // both attachments keep their order, and the reference is rewritten to cid:logo.png, the
  // attachment's name.
  list->AddBytes("logo.png", "png bytes")->SetProperty(outlook::PR_ATTACH_CONTENT_ID, "logo@x");
  templateItem->Save();

  Merge(templateItem, mail, true, kReplyAction);

  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  ASSERT_EQ(reply->Attachments()->Count(), 2);
  EXPECT_EQ(reply->Attachments()->Item(1)->DisplayName(), "prices.pdf");
  EXPECT_EQ(reply->Attachments()->Item(2)->DisplayName(), "logo.png");
  EXPECT_NE(reply->HTMLBody().find("cid:logo.png"), std::string::npos) << reply->HTMLBody();
}

// --- A forward of the explorer's selection.

TEST_F(ReplyMergeTest, AForwardOfSeveralSelectedMailsForwardsTheFirst) {
  const auto first = ReceivedPlain("First");
  const auto second = ReceivedPlain("Second");
  const auto explorer = outlook.OpenExplorer(inbox);
  explorer->Select({first, second});
  // With no mail passed, the forward takes the explorer's selection, and of two selected mails it
  // forwards the first.
  Merge(outlook.AddMail(templates, "FYI", "Note"), nullptr, false, kForwardAction);
  ASSERT_NE(InFront(), nullptr);
  EXPECT_NE(InFront()->Body().find("First"), std::string::npos) << InFront()->Body();
}

// --- Bad input: each merge finishes, and only the new message changes.

struct BadInputCase {
  const char* name;
  std::string templateHtml;
};

class BadInputTest : public ReplyMergeTest, public ::testing::WithParamInterface<BadInputCase> {};

// For each of the six format and action combinations, a fresh mail and template are made. The
// template recipients contain quotes, angle brackets, a script tag, and one left unresolved. Every
// run must leave the answered mail's HTML as it was, save exactly one new draft, put it in front
// and show no message.
TEST_P(BadInputTest, EveryPathFinishesWithoutTouchingTheAnsweredMail) {
  const std::string original = "<html><body><p>Can you help?</p></body></html>";
  for (const bool withFormat : {true, false}) {
    for (const vb::Integer action : {kReplyAction, kReplyAllAction, kForwardAction}) {
      SCOPED_TRACE(std::to_string(action) + (withFormat ? " with format" : " without"));
      const auto mail = ReceivedHtml(original);
      const auto templateItem = HtmlTemplate(GetParam().templateHtml);
      const auto recipients = templateItem->Recipients();
      recipients->Add("\"<script>alert(1)</script>\" <evil@example.com>");
      recipients->Add("O'Brien, \"Q\" <q@example.com>")->SetType(outlook::olCC);
      recipients->ResolveAll();
      recipients->Add("<script>, \"quoted\"");
      templateItem->Save();
      // Drafts is counted before each run because all six runs share the one folder.
      const auto before = drafts->Items()->Count();

      Merge(templateItem, mail, withFormat, action);

      EXPECT_EQ(mail->HTMLBody(), original);
      EXPECT_EQ(drafts->Items()->Count(), before + 1);
      const auto made = InFront();
      ASSERT_NE(made, nullptr);
      EXPECT_NE(made, std::static_pointer_cast<outlook::Item>(mail));
      EXPECT_EQ(Recorded("msgbox"), Texts{});
    }
  }
}

// The bodies are an empty template, one megabyte of text in a paragraph, and 2000 unclosed nested
// tags followed by a stray body tag and an unterminated comment.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BadInputTest,
    ::testing::Values(BadInputCase{"Empty", ""},
                      BadInputCase{"OneMegabyte", "<html><body><p>" + std::string(1 << 20, 'x') +
                                                      "</p></body></html>"},
                      BadInputCase{"MarkUpHeavy", [] {
                                     std::string html = "<html><body>";
                                     for (int n = 0; n < 2000; ++n) html += "<b><i><span>[";
                                     html += "</body><body></html><!--";
                                     return html;
                                   }()}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Word as the editor before Outlook 2007 with the add-in connected, as the host runs it: Outlook
// 2000 reads the template's format from its own window, which Outlook hands the add-in as a new
// item window. The template stays as it was and out of sight; the reply comes up in front.
// Outlook 2000 merges no text when Word edits (its editor stands in for the format).
struct ConnectedWordReplyCase {
  const char* name;
  const char* version;
  bool withFormat;
  // Whether Dear Cy appears in the reply. It is false for both 9.0 rows, whatever withFormat says.
  bool textMerged;
};

class ConnectedWordReplyTest : public addin_test::AddinOnVersionTest,
                               public ::testing::WithParamInterface<ConnectedWordReplyCase> {};

TEST_P(ConnectedWordReplyTest, TheTemplateStaysAsItWasAndTheReplyComesUpInFront) {
  const ConnectedWordReplyCase& test = GetParam();
  ConnectOn(test.version, true);
  // This fixture does not derive from ReplyMergeTest, so it makes its own Templates folder and
  // sender.
  const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  const auto cy = outlook.SmtpUser("Cy Dunn", "cy@example.com");
  const auto mail = outlook.AddReceivedMail(inbox, cy, "Question", "Can you help?");
  const auto templateItem = outlook.AddMail(templates, "Answer");
  templateItem->SetHTMLBody("<html><body><p>Dear <b>[FirstName]</b></p></body></html>");
  templateItem->Recipients()->Add("Bob Stone")->SetType(outlook::olCC);
  templateItem->Save();
  // The template's HTML is kept so it can be compared after its window is closed with saving.
  const std::string templateHtml = templateItem->HTMLBody();

  basGlobals::ReplyUsingTemplate(templateItem, mail, test.withFormat, kReplyAction, false, "", "");

  EXPECT_FALSE(WindowOpenOn(templateItem)) << "the template's window came up";
  const auto reply = InFront();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->Subject(), "RE: Question");
  reply->Save();
  EXPECT_EQ(reply->CC(), "Bob Stone");
  EXPECT_EQ(reply->Body().find("Dear Cy") != std::string::npos, test.textMerged) << reply->Body();
  EXPECT_EQ(Recorded("msgbox"), Texts{});
  EXPECT_EQ(mail->Body(), "Can you help?");
  // Whatever went into the template's window is stored when that window is closed saving.
  templateItem->GetInspector()->Close(outlook::olSave);
  EXPECT_EQ(templateItem->HTMLBody(), templateHtml);
  EXPECT_EQ(templateItem->CC(), "Bob Stone");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ConnectedWordReplyTest,
    ::testing::Values(
        ConnectedWordReplyCase{"Outlook2000WithFormat", "9.0.0.2416", true, false},
        ConnectedWordReplyCase{"Outlook2000WithoutFormat", "9.0.0.2416", false, false},
        ConnectedWordReplyCase{"Outlook2003WithFormat", "11.0.0.8312", true, true},
        ConnectedWordReplyCase{"Outlook2003WithoutFormat", "11.0.0.8312", false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
