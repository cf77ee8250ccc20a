/*
 * Exercises the basGlobals item tests (sent, received, sent-or-unreadable, encrypted, sender
 * address) over a table of item kinds built in an in-memory mailbox. It then checks the
 * sender-address rules by address type and proxy list, the values the tests fall back to when
 * Redemption objects cannot be created, and the subject check run before an open item is saved as
 * a template. Each case clears the transcript first, so Recorded("msgbox") holds only that case's
 * message boxes. The template tests type the subject into an open window, so it exists only in the
 * editor until the check saves the item.
 */
#include "engine/item_tests.h"

#include <functional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"

namespace {

// Exact recorded text of the box SenderEmail shows when it finds no address, bracketed number
// included; comparisons are whole-string, so the wording must match the engine character for
// character.
constexpr char kNoAddressMessage[] =
    "[48] Invalid E-mail Address: E-mail address cannot be resolved. Please check e-mail address.";
// Exact recorded text of the box ValidateTemplateSubject shows on refusal; the trailing blank is
// part of the text.
constexpr char kNoSubjectMessage[] =
    "[64] No Subject Entered - Scribbet: You must enter the subject and the body for the Scribbet "
    "Template.\r\n\r\nNote: If you have already entered the subject and this message is "
    "displayed, click OK and then move the cursor to the body of the e-mail. Then click Save "
    "Template again. ";

class ItemTestsTest : public addin_test::AddinTest {
 protected:
  std::shared_ptr<outlook::memory::Folder> Folder(outlook::OlDefaultFolders role) {
    return mailbox->DefaultFolder(role);
  }
  // Builds an Exchange sender whose proxy list each test chooses; the order matters because
  // SenderEmail takes the last SMTP proxy in the list.
  std::shared_ptr<outlook::memory::AddressEntry> ExchangeSender(
      std::vector<std::string> proxyAddresses) {
    return outlook.ExchangeUser("Ken Ito", "/o=Example/ou=First/cn=Recipients/cn=kito",
                                std::move(proxyAddresses));
  }
};

// One row of expected answers, one field per item test; make builds the item against the fixture,
// and senderMessage says whether exactly one no-address box is expected.
struct ItemCase {
  std::string name;
  std::function<std::shared_ptr<outlook::memory::Item>(ItemTestsTest&)> make;
  bool sent;
  bool received;
  bool sentOrUnreadable;
  bool encrypted;
  std::string sender;
  bool senderMessage;
};

TEST_F(ItemTestsTest, AnswersEachTestForEachKindOfItem) {
  const auto inbox = Folder(outlook::olFolderInbox);
  const auto sentItems = Folder(outlook::olFolderSentMail);
  const auto drafts = Folder(outlook::olFolderDrafts);
  outlook.SmtpUser("John Doe", "john.doe@example.com");
  const auto bob = outlook.SmtpUser("Bob Lee", "bob.lee@example.org");
  const auto ken =
      ExchangeSender({"X400:c=US;a= ;p=Example;o=First;s=Ito;g=Ken;", "SMTP:ken.ito@example.com",
                      "smtp:ken@example.co.uk", "FAX:+44 20 7946 0000"});

  // The sent case expects an address this test never creates, so it comes from the fixture's
  // mailbox. A draft is false everywhere with an empty sender and no box. A post is "sent or
  // unreadable" though neither sent nor received.
  const std::vector<ItemCase> cases = {
      {"sent", [&](auto&) { return outlook.AddSentMail(sentItems, {"John Doe"}, "Offer"); }, true,
       false, true, false, "jane.smith@example.com", false},
      {"received from an SMTP sender",
       [&](auto&) { return outlook.AddReceivedMail(inbox, bob, "Question"); }, true, true, true,
       false, "bob.lee@example.org", false},
      {"draft, never sent nor received", [&](auto&) { return outlook.AddMail(drafts, "Draft"); },
       false, false, false, false, "", false},
      {"received from an Exchange sender: the last SMTP proxy wins",
       [&](auto&) { return outlook.AddReceivedMail(inbox, ken, "Meeting"); }, true, true, true,
       false, "ken@example.co.uk", false},
      {"post: no Sent to read",
       [&](auto&) { return outlook.AddItem(inbox, outlook::olPost, "Notice"); }, false, false, true,
       false, "", false},
      {"unreadable (encrypted)",
       [&](auto&) {
         // Making EntryID, Sent, Fields and Sender fail with kObjectNotFound turns the item
         // unreadable. It then counts as encrypted and sent-or-unreadable but not sent, and
         // SenderEmail returns "" with the no-address box.
         auto mail = outlook.AddReceivedMail(inbox, bob, "Secret");
         for (const char* member : {"EntryID", "Sent", "Fields", "Sender"}) {
           mail->Faults().Inject(member, outlook::kObjectNotFound);
         }
         return mail;
       },
       false, false, true, true, "", true},
  };
  for (const ItemCase& each : cases) {
    SCOPED_TRACE(each.name);
    transcript::Current().Clear();
    const auto item = each.make(*this);
    // Taken after make, so only the five test calls below add to the count.
    const long cleanupsBefore = redemption->CleanupCount();

    // Five tests run per case and the count below expects 8: four of them each clean up twice.
    EXPECT_EQ(basGlobals::IsSentMail(item), each.sent);
    EXPECT_EQ(basGlobals::IsReceivedMail(item), each.received);
    EXPECT_EQ(basGlobals::IsSentOrUnreadable(item), each.sentOrUnreadable);
    EXPECT_EQ(basGlobals::IsEncryptedEmail(item), each.encrypted);
    EXPECT_EQ(basGlobals::SenderEmail(item), each.sender);

    // Redemption is cleaned up before and after each use of a safe item; the entry-id test
    // does not use one.
    EXPECT_EQ(redemption->CleanupCount() - cleanupsBefore, 4 * 2);
    // Only the unreadable case shows a box; the draft and post get an empty sender silently.
    EXPECT_EQ(Recorded("msgbox"), each.senderMessage ? std::vector<std::string>{kNoAddressMessage}
                                                     : std::vector<std::string>{});
  }
}

TEST_F(ItemTestsTest, SenderEmailGoesByTheAddressTypeInAnyLetterCase) {
  const auto inbox = Folder(outlook::olFolderInbox);
  const auto bob = outlook.SmtpUser("Bob Lee", "bob.lee@example.org");
  const struct {
    std::string name;
    std::shared_ptr<outlook::memory::AddressEntry> sender;
    std::string addressType;  // "": the sender's own
    std::string address;
  } cases[] = {
      {"smtp in lower case", bob, "smtp", "bob.lee@example.org"},
      {"fax", bob, "FAX", ""},
      {"X.400", bob, "X400", ""},
      {"primary SMTP entry last",
       ExchangeSender({"smtp:ken@example.co.uk", "SMTP:ken.ito@example.com"}), "",
       "ken.ito@example.com"},
      {"ex in lower case", ExchangeSender({"SMTP:ken.ito@example.com"}), "ex",
       "ken.ito@example.com"},
      {"Exchange sender without an SMTP proxy", ExchangeSender({"X400:c=US;s=Ito;"}), "", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const auto mail = outlook.AddReceivedMail(inbox, each.sender, "Hello");
    // An empty addressType leaves the type the received mail already has.
    if (!each.addressType.empty()) mail->SetProperty(outlook::PR_SENDER_ADDRTYPE, each.addressType);
    EXPECT_EQ(basGlobals::SenderEmail(mail), each.address);
  }
  // Even the Exchange sender with only an X400 proxy gives "" without a box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ItemTestsTest, SenderEmailSaysSoWhenTheExchangeSenderHasNoProxyAddresses) {
  const auto mail =
      outlook.AddReceivedMail(Folder(outlook::olFolderInbox), ExchangeSender({}), "Hello");
  // Empties the proxy property itself, not just the SMTP entries; that case, unlike an X400-only
  // list, shows the no-address box.
  mail->Sender()->SetProperty(outlook::PR_EMS_AB_PROXY_ADDRESSES, outlook::PropertyValue{});
  EXPECT_EQ(basGlobals::SenderEmail(mail), "");
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNoAddressMessage});
}

// Each pass makes one Redemption class impossible to create. Every test then gives its failure
// value, and across the five calls only one no-address box is shown.
TEST_F(ItemTestsTest, WithoutRedemptionTheTestsGiveTheirFailureValues) {
  const auto mail =
      outlook.AddReceivedMail(Folder(outlook::olFolderInbox),
                              outlook.SmtpUser("Bob Lee", "bob.lee@example.org"), "Question");
  for (const char* progId : {redemption::kSafeMailItem, redemption::kMAPIUtils}) {
    SCOPED_TRACE(progId);
    transcript::Current().Clear();
    redemption->ClearCreationFaults();
    // Clearing first means only this pass's class fails to be created.
    redemption->InjectCreationFault(progId, vb::kCannotCreateObject);

    EXPECT_FALSE(basGlobals::IsSentMail(mail));
    EXPECT_FALSE(basGlobals::IsReceivedMail(mail));
    EXPECT_FALSE(basGlobals::IsSentOrUnreadable(mail));
    EXPECT_FALSE(basGlobals::IsEncryptedEmail(mail));
    EXPECT_EQ(basGlobals::SenderEmail(mail), "");
    EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNoAddressMessage});
  }
  // The last pass left MAPIUtils uncreatable, and with that state RedemptionCleanup raises
  // vb::Error instead of returning.
  EXPECT_THROW(basGlobals::RedemptionCleanup(), vb::Error);
}

// A null item counts as encrypted.
TEST_F(ItemTestsTest, IsEncryptedEmailIsTrueForNothing) {
  EXPECT_TRUE(basGlobals::IsEncryptedEmail(nullptr));
}

// --- The subject check before an open item is saved as a template.

class ValidateTemplateSubjectTest : public ItemTestsTest {
 protected:
  // A new mail open in its window, with the subject typed there (not saved yet).
  std::shared_ptr<outlook::memory::Item> OpenNewMail(const std::string& typedSubject) {
    // Display makes the new item's window the active inspector, which is where the subject is
    // typed.
    auto mail = std::dynamic_pointer_cast<outlook::memory::Item>(
        outlook.App()->CreateItem(outlook::olMailItem));
    mail->Display();
    auto window =
        std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
    window->Editor().Focus(outlook::memory::EditorField::Subject);
    window->Editor().Type(typedSubject);
    return mail;
  }
};

// The check saves the open item, which gives it an EntryID, and takes the subject typed in the
// window.
TEST_F(ValidateTemplateSubjectTest, SavesTheOpenItemAndAcceptsATypedSubject) {
  const auto mail = OpenNewMail("Weekly report");
  EXPECT_TRUE(basGlobals::ValidateTemplateSubject());
  EXPECT_FALSE(mail->EntryID().empty()) << "saved";
  EXPECT_EQ(mail->Subject(), "Weekly report");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ValidateTemplateSubjectTest, RefusesABlankSubjectAfterSavingTheItem) {
  // Empty and all-blank subjects are both refused, yet the item is saved before the refusal.
  for (const std::string typed : {"", "   "}) {
    SCOPED_TRACE("\"" + typed + "\"");
    transcript::Current().Clear();
    const auto mail = OpenNewMail(typed);
    EXPECT_FALSE(basGlobals::ValidateTemplateSubject());
    EXPECT_FALSE(mail->EntryID().empty()) << "saved all the same";
    EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNoSubjectMessage});
  }
}

TEST_F(ValidateTemplateSubjectTest, RefusesWhenTheSubjectCannotBeHad) {
  const struct {
    std::string name;
    std::function<void()> arrange;
  } cases[] = {
      {"no item window", [] {}},
      {"subject unreadable",
       [&] { OpenNewMail("Weekly report")->Faults().Inject("Subject", outlook::kObjectNotFound); }},
      {"no Redemption",
       [&] {
         redemption->InjectCreationFault(redemption::kSafeMailItem, vb::kCannotCreateObject);
       }},
      {"no Outlook", [] { shell::Data().gOutlookApp = nullptr; }},
  };
  // Arrangements are not undone between cases, so later cases also carry earlier state; for
  // example, "no Outlook" runs with SafeMailItem creation still failing.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    transcript::Current().Clear();
    each.arrange();
    EXPECT_FALSE(basGlobals::ValidateTemplateSubject());
    EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{kNoSubjectMessage});
  }
}

}  // namespace
