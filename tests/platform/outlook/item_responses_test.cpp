// Reply, ReplyAll and Forward as Outlook makes them, and as another add-in may cancel them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "error_number.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Names the three response methods, so that a single table of cases can drive all of them through
// Respond.
enum class Action { Reply, ReplyAll, Forward };

// Dispatches to the matching Item method. The return after the switch is reached only for a value
// outside the three enumerators.
std::shared_ptr<outlook::Item> Respond(outlook::Item& item, Action action) {
  switch (action) {
    case Action::Reply:
      return item.Reply();
    case Action::ReplyAll:
      return item.ReplyAll();
    case Action::Forward:
      return item.Forward();
  }
  return nullptr;
}

// Members are initialised in declaration order: the desktop first, then the builder, its mailbox,
// the folders taken from it, and two SMTP address entries. Received resolves recipient names
// against those entries.
class OutlookResponses : public ::testing::Test {
 protected:
  // Anna's mail to the current user (Jane Smith) and Carl, copied to Dora, blind to Eve.
  std::shared_ptr<memory::Item> Received(const std::string& subject) {
    // AddReceivedMail makes the sender entry the mail's sender. The To line names the current
    // user, whom ReplyAll leaves out.
    auto mail = outlook.AddReceivedMail(inbox, anna, subject, "Can you check?");
    mail->SetTo("Jane Smith; Carl Dunn");
    mail->SetCC("dora@example.com");
    mail->SetBCC("eve@example.com");
    // Resolving ties the names to address-book entries. The recipients test compares a Reply's
    // first recipient with the sender entry object itself.
    mail->Recipients()->ResolveAll();
    return mail;
  }

  forms::ScopedDesktop desktop;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  // Drafts is fetched through the session and the inbox through the store. Tests compare a
  // response's Parent with drafts by pointer.
  std::shared_ptr<outlook::Folder> drafts =
      outlook.App()->Session()->GetDefaultFolder(outlook::olFolderDrafts);
  std::shared_ptr<memory::Folder> inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  std::shared_ptr<memory::AddressEntry> anna =
      outlook.SmtpUser("Anna Berg", "anna.berg@example.com");
  std::shared_ptr<memory::AddressEntry> carl = outlook.SmtpUser("Carl Dunn", "carl@example.com");
};

TEST_F(OutlookResponses, SubjectsTakeTheirPrefixOnceAndKeepAnyOtherPrefix) {
  struct Case {
    Action action;
    std::string subject;
    std::string expected;
  };
  const Case cases[] = {
      {Action::Reply, "Budget", "RE: Budget"},
      {Action::ReplyAll, "Budget", "RE: Budget"},
      {Action::Forward, "Budget", "FW: Budget"},
      {Action::Reply, "RE: Budget", "RE: Budget"},
      {Action::Reply, "re: Budget", "re: Budget"},  // any letter case counts as there
      {Action::Forward, "FW: Budget", "FW: Budget"},
      {Action::Reply, "FW: Budget", "RE: FW: Budget"},  // the other prefix stays
      {Action::Forward, "RE: Budget", "FW: RE: Budget"},
      {Action::Forward, "Fwd: Budget", "FW: Fwd: Budget"},
      {Action::Reply, "Rent due", "RE: Rent due"},  // "Re" without a colon is no prefix
      {Action::Reply, "", "RE: "},
  };
  // Each case builds its own original from its subject, so one case's responses cannot affect the
  // next. The trace names the subject of a failing case.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.subject);
    const auto original = Received(each.subject);
    EXPECT_EQ(Respond(*original, each.action)->Subject(), each.expected);
  }
}

TEST_F(OutlookResponses, RecipientsAreTheSenderOrEveryoneButTheUserAndNeverTheBlindCopies) {
  struct Case {
    Action action;
    std::string to;
    std::string cc;
  };
  // Reply goes to the sender alone. ReplyAll keeps the sender and the other To names but drops the
  // current user, and it keeps the CC line. Forward starts with no recipients. Every response has
  // an empty BCC.
  const Case cases[] = {
      {Action::Reply, "Anna Berg", ""},
      {Action::ReplyAll, "Anna Berg; Carl Dunn", "dora@example.com"},
      {Action::Forward, "", ""},
  };
  // One original serves all three cases, because making a response leaves the original unchanged.
  const auto original = Received("Budget");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.to);
    const auto response = Respond(*original, each.action);
    EXPECT_EQ(response->To(), each.to);
    EXPECT_EQ(response->CC(), each.cc);
    EXPECT_EQ(response->BCC(), "");
    // Only the plain Reply is checked at the address-entry level.
    if (each.action == Action::Reply) {
      EXPECT_EQ(response->Recipients()->Item(1)->AddressEntry(), anna);
    }
  }
}

TEST_F(OutlookResponses, TheOriginalIsQuotedInItsOwnFormatUnderTheHeaderBlock) {
  // The quoted block every response carries. Its From line is the sender's display name, the blind
  // copy is absent, and its lines end in CR LF.
  const std::string header =
      "-----Original Message-----\r\nFrom: Anna Berg\r\nTo: Jane Smith; Carl Dunn\r\n"
      "Cc: dora@example.com\r\nSubject: Budget";
  struct Case {
    outlook::OlBodyFormat format;
    std::string wanted;  // in the response's body of that format
  };
  // For plain text, wanted is the whole body. For HTML it is the required start of HTMLBody. For
  // RTF it is the group that is inserted between the original's tables and its text.
  const Case cases[] = {
      {outlook::olFormatPlain, "\r\n\r\n" + header + "\r\n\r\nCan you check?"},
      {outlook::olFormatHTML, "<html><body><br><br><hr>-----Original Message-----<br>"},
      {outlook::olFormatRichText, "{\\pard\\uc1\\par\\par -----Original Message-----\\par\r\n"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.format));
    const auto original = Received("Budget");
    // SetHTMLBody and SetRTFBody switch the format themselves, as the item tests show, so only the
    // plain case needs SetBodyFormat.
    switch (each.format) {
      case outlook::olFormatHTML:
        original->SetHTMLBody("<html><body><p>Can you <b>check</b>?</p></body></html>");
        break;
      case outlook::olFormatRichText:
        original->SetRTFBody(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
            "\\pard\\f0 Can you {\\b check}?}");
        break;
      default:
        original->SetBodyFormat(outlook::olFormatPlain);
    }
    for (const Action action : {Action::Reply, Action::ReplyAll, Action::Forward}) {
      const auto response = Respond(*original, action);
      EXPECT_EQ(response->BodyFormat(), each.format);
      // Whatever the format, the plain Body of the response is the same two blank lines, the
      // header block and the original's text.
      EXPECT_EQ(response->Body(), "\r\n\r\n" + header + "\r\n\r\nCan you check?");
      switch (each.format) {
        case outlook::olFormatHTML:
          // A find result of 0 means the HTML body starts with the blank lines, the rule and the
          // block's first line.
          EXPECT_EQ(response->HTMLBody().find(each.wanted), 0u);
          // The original's own markup follows unchanged after the block.
          EXPECT_NE(response->HTMLBody().find("<p>Can you <b>check</b>?</p></body></html>"),
                    std::string::npos);
          break;
        case outlook::olFormatRichText:
          // After the original's fonts and colours, which its own text goes on using.
          EXPECT_EQ(
              response->RTFBody(),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}" +
                  each.wanted +
                  "From: Anna Berg\\par\r\nTo: Jane Smith; Carl Dunn\\par\r\n"
                  "Cc: dora@example.com\\par\r\nSubject: Budget\\par\\par}"
                  "\\pard\\f0 Can you {\\b check}?}");
          break;
        default:
          EXPECT_EQ(response->Body(), each.wanted);
      }
    }
  }
}

// A rich-text original as word processors write it reads once under the header block: text
// that starts with a "\u" stays below the block, and the block's own letters beyond ASCII read
// once whatever stand-in count the original's opening words set.
TEST_F(OutlookResponses, ARichTextOriginalAndTheHeaderBlockReadEachLetterOnce) {
  struct Case {
    const char* name;
    std::string subject;
    std::string rtf;
    std::string text;  // the original's
  };
  const Case cases[] = {
      {"text starting with \\u", "\u00c9t\u00e9", "{\\rtf1\\ansi\\u201?t\\u233? ici}",
       "\u00c9t\u00e9 ici"},
      {"two stand-ins per \\u", "Caf\u00e9 cr\u00e8me",
       "{\\rtf1\\ansi\\ansicpg1252\\uc2{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\u233\\'c3\\'a9 "
       "cr\\u232\\'c3\\'a8me}",
       "Caf\u00e9 cr\u00e8me"},
      {"no stand-in", "Zo\u00eb", "{\\rtf1\\ansi\\uc0 Zo\\u235 !}", "Zo\u00eb!"},
      {"as a word processor writes it", "Caf\u00e9",
       "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Calibri;}}\\pard\\f0 Caf\\u233\\'e9 "
       "cr\\u232\\'e8me\\par}",
       "Caf\u00e9 cr\u00e8me"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto original = Received(each.subject);
    original->SetRTFBody(each.rtf);
    // The original's Body is checked first, so a misreading of the original shows up apart from a
    // fault in the reply.
    EXPECT_EQ(original->Body(), each.text);
    const auto response = Respond(*original, Action::Reply);
    // Each accented letter must appear once, in the subject line and in the quoted text alike.
    EXPECT_EQ(response->Body(),
              "\r\n\r\n-----Original Message-----\r\nFrom: Anna Berg\r\n"
              "To: Jane Smith; Carl Dunn\r\nCc: dora@example.com\r\nSubject: " +
                  each.subject + "\r\n\r\n" + each.text);
  }
}

TEST_F(OutlookResponses, AResponseIsUnsentUnsavedAndOpensWithTheCaretAtTheTopOfTheBody) {
  const auto original = Received("Budget");
  original->SetBodyFormat(outlook::olFormatPlain);
  for (const Action action : {Action::Reply, Action::ReplyAll, Action::Forward}) {
    const auto response = Respond(*original, action);
    // Each response starts unsent and read, with no entry ID and no sender name, and has Drafts as
    // its Parent without being stored there.
    EXPECT_FALSE(response->Sent());
    EXPECT_FALSE(response->UnRead());
    EXPECT_EQ(response->EntryID(), "");
    EXPECT_EQ(response->SenderName(), "");
    EXPECT_EQ(response->Parent(), drafts);
    EXPECT_EQ(drafts->Items()->Count(), 0);

    response->Display();
    // The cast to memory::Inspector gives access to the editor state that the public interface
    // does not expose.
    auto window = std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentItem(), response);
    EXPECT_EQ(window->Editor().FocusedField(), memory::EditorField::Body);
    // Caret 0 with the body focused puts typing at the very top, above the quoted block.
    EXPECT_EQ(window->Editor().Caret(), 0);
    forms::SendKeys("Done.", true);
    // Closing with olDiscard throws away the typed text. That is why Drafts stays empty after the
    // loop and the original's body is unchanged.
    window->Close(outlook::olDiscard);
  }
  EXPECT_EQ(drafts->Items()->Count(), 0);
  EXPECT_EQ(original->Body(), "Can you check?");
}

TEST_F(OutlookResponses, WhatIsTypedAtOnceStandsAboveTheQuotedOriginal) {
  const auto original = Received("Budget");
  original->SetHTMLBody("<html><body><p>Can you check?</p></body></html>");
  const auto reply = original->Reply();
  reply->Display();
  // The typed text lands where the caret opened, at the top of the body.
  forms::SendKeys("Checked.", true);
  reply->Save();
  // After Save the HTML starts with the typed text followed by the block's breaks and rule, and
  // Save puts the reply into Drafts.
  EXPECT_EQ(reply->HTMLBody().find("<html><body>Checked.<br><br><hr>"), 0u);
  EXPECT_EQ(drafts->Items()->Count(), 1);
}

TEST_F(OutlookResponses, AResponseAnotherAddInCancelsFailsAndMayLeaveItsOwnWindowInFront) {
  const auto original = Received("Budget");
  original->Display();

  // With false, the cancelled Reply fails with kOperationAborted and opens no window, so the
  // original's window stays active.
  original->CancelByAnotherAddIn("Reply", false);
  EXPECT_EQ(ErrorNumberOf([&] { original->Reply(); }), outlook::kOperationAborted);
  EXPECT_EQ(outlook.App()->ActiveInspector()->CurrentItem(), original);  // nothing opened
  EXPECT_EQ(original->ReplyAll()->Subject(), "RE: Budget");              // the others still work

  // With true, the cancelling add-in opens its own reply-all window, which becomes the active
  // inspector and the foreground window. Its item has no entry ID and is never stored in Drafts.
  original->CancelByAnotherAddIn("ReplyAll", true);
  EXPECT_EQ(ErrorNumberOf([&] { original->ReplyAll(); }), outlook::kOperationAborted);
  const auto window = outlook.App()->ActiveInspector();
  const auto itsReply = window->CurrentItem();
  EXPECT_NE(itsReply, original);
  EXPECT_EQ(itsReply->Subject(), "RE: Budget");
  EXPECT_EQ(itsReply->CC(), "dora@example.com");  // a reply to all, made as Outlook makes it
  EXPECT_EQ(itsReply->EntryID(), "");
  EXPECT_EQ(desktop->ForegroundTitle(), "RE: Budget - Mail");
  EXPECT_EQ(drafts->Items()->Count(), 0);

  // It goes on cancelling, each time with a window of its own, until it stops.
  EXPECT_EQ(ErrorNumberOf([&] { original->ReplyAll(); }), outlook::kOperationAborted);
  // Three windows: the original's, plus one opened by the add-in on each of the two cancelled
  // ReplyAll calls.
  EXPECT_EQ(outlook.App()->Inspectors()->Count(), 3);
  original->StopCancelling();
  // After StopCancelling the Reply succeeds and opens no window, so the count stays at three.
  EXPECT_EQ(original->Reply()->To(), "Anna Berg");
  EXPECT_EQ(outlook.App()->Inspectors()->Count(), 3);

  // Only response names are accepted; "Send" is refused with kInvalidProcedureCall.
  EXPECT_EQ(ErrorNumberOf([&] { original->CancelByAnotherAddIn("Send", true); }),
            vb::kInvalidProcedureCall);
}

TEST_F(OutlookResponses, ACancelledResponseOfAKindWithoutItStillFailsWith438) {
  const auto appointment = outlook.App()->CreateItem(outlook::olAppointmentItem);
  // The cast reaches the in-memory item, because CancelByAnotherAddIn is not part of the public
  // Item interface.
  auto* item = dynamic_cast<memory::Item*>(appointment.get());
  ASSERT_NE(item, nullptr);
  item->CancelByAnotherAddIn("Reply", true);
  // An appointment has no Reply, so the call raises 438, the same number the item tests name k438,
  // even though a cancellation is registered. No window is opened.
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Reply(); }), 438);
  EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0);
}

}  // namespace
