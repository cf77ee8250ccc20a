/*
 * Tests Redemption's safe items, made by ProgID through the COM registry. A SafeMailItem wraps an
 * Outlook item given with SetItem: it reads and writes through to that item, reads MAPI properties
 * through Fields, and resolves the sender to an address entry. Every member is refused until an
 * item is attached. The fixture registers the in-memory library over an Exchange mailbox with an
 * Inbox and a Templates folder, and the library also counts MAPIUtils Cleanup calls and can fail
 * creation for a chosen ProgID.
 */
#include "platform/redemption/safe_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/address_entry.h"
#include "platform/redemption/mapi_utils.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

class RedemptionSafeItem : public ::testing::Test {
 protected:
  // Every test that wraps an item goes through here, so SetItem runs before any other member is
  // used.
  std::shared_ptr<redemption::SafeMailItem> Wrap(const std::shared_ptr<outlook::Item>& item) {
    auto safe = std::dynamic_pointer_cast<redemption::SafeMailItem>(
        com::CreateObject(redemption::kSafeMailItem));
    safe->SetItem(item);
    return safe;
  }

  com::ScopedRegistry registry;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox();
  std::shared_ptr<memory::Folder> inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  std::shared_ptr<memory::Folder> templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
  std::shared_ptr<redemption::memory::Library> library = [this] {
    auto made = std::make_shared<redemption::memory::Library>(outlook.App());
    made->Register();
    return made;
  }();
};

// Subject and body set through the wrapper land on the Outlook item, and Save gives it an entry
// id. Move returns Outlook's own item, not a SafeItem, now in Templates with its body kept, and
// the Drafts count of 0 shows no copy is left there.
TEST_F(RedemptionSafeItem, StandsInForTheItemAndMoveReturnsTheMovedOutlookItem) {
  const auto mail = outlook.App()->CreateItem(outlook::olMailItem);
  const auto safe = Wrap(mail);
  EXPECT_EQ(safe->Item(), mail);
  safe->SetSubject("Follow Up to Phone Call (Sample)");
  safe->SetBody("Dear [FirstName]");
  safe->Save();
  EXPECT_EQ(mail->Subject(), "Follow Up to Phone Call (Sample)");
  EXPECT_FALSE(mail->EntryID().empty());

  const auto moved = safe->Move(templates);
  EXPECT_EQ(std::dynamic_pointer_cast<redemption::SafeItem>(moved), nullptr);  // Outlook's own item
  EXPECT_EQ(moved->Parent(), templates);
  EXPECT_EQ(moved->Body(), "Dear [FirstName]");
  EXPECT_EQ(mailbox->DefaultFolder(outlook::olFolderDrafts)->Items()->Count(), 0);
}

TEST_F(RedemptionSafeItem, FieldsReadTheMapiPropertiesAndSenderTheProxyAddresses) {
  // A user with a legacy Exchange address and three proxy addresses, two of them SMTP.
  const auto boss = outlook.ExchangeUser("Ben Ode", "/o=Example/ou=First/cn=Recipients/cn=bode",
                                         {"X400:c=US;a= ;p=Example;o=First;s=Ode;",
                                          "SMTP:ben.ode@example.com", "smtp:ben@example.com"});
  const auto received = outlook.AddReceivedMail(inbox, boss, "Budget");
  const auto safe = Wrap(received);
  // A received mail names the mailbox owner as the receiver, and its sender address type is EX, so
  // SenderEmailAddress gives the legacy address rather than an SMTP one.
  EXPECT_EQ(std::get<std::string>(safe->Fields(outlook::PR_RECEIVED_BY_NAME)), "Jane Smith");
  EXPECT_EQ(std::get<std::string>(safe->Fields(outlook::PR_SENDER_ADDRTYPE)), "EX");
  EXPECT_EQ(safe->SenderEmailAddress(), "/o=Example/ou=First/cn=Recipients/cn=bode");
  const auto sender = safe->Sender();
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(
      std::get<std::vector<std::string>>(sender->Fields(outlook::PR_EMS_AB_PROXY_ADDRESSES)).size(),
      3u);

  // A draft was never received and has no sender.
  const auto draft = Wrap(outlook.AddMail(templates, "Draft"));
  // A property the item lacks reads as std::monostate, not as an empty string; after SetFields
  // writes it, Fields returns the new value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(draft->Fields(outlook::PR_RECEIVED_BY_NAME)));
  EXPECT_EQ(draft->Sender(), nullptr);
  draft->SetFields(outlook::PR_RECEIVED_BY_NAME, std::string("Someone"));
  EXPECT_EQ(std::get<std::string>(draft->Fields(outlook::PR_RECEIVED_BY_NAME)), "Someone");
}

// An appointment has no Sent, so its member not supported error passes through the wrapper. Faults
// injected on the mail's Fields and Sent before wrapping come back unchanged through the wrapper.
TEST_F(RedemptionSafeItem, TheWrappedItemsShapeAndFaultsShowThrough) {
  const auto appointment = Wrap(outlook.AddItem(templates, outlook::olAppointment, "Meeting"));
  EXPECT_EQ(ErrorNumberOf([&] { appointment->Sent(); }), vb::kMemberNotSupported);
  EXPECT_EQ(appointment->Subject(), "Meeting");

  const auto mail = outlook.AddMail(templates, "Secret");
  mail->Faults().Inject("Fields", -2147221241);
  mail->Faults().Inject("Sent", -2147221241);
  const auto safe = Wrap(mail);
  EXPECT_EQ(ErrorNumberOf([&] { safe->Fields(outlook::PR_RECEIVED_BY_NAME); }), -2147221241);
  EXPECT_EQ(ErrorNumberOf([&] { safe->Sent(); }), -2147221241);
}

// A SafePostItem made without SetItem has a null Item, and its Subject and Fields raise
// kObjectNotSet.
TEST_F(RedemptionSafeItem, NothingWorksBeforeAnItemIsAttached) {
  auto post = std::dynamic_pointer_cast<redemption::SafePostItem>(
      com::CreateObject(redemption::kSafePostItem));
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->Item(), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { post->Subject(); }), vb::kObjectNotSet);
  EXPECT_EQ(ErrorNumberOf([&] { post->Fields(outlook::PR_SENDER_ADDRTYPE); }), vb::kObjectNotSet);
}

// A creation fault is kept per ProgID. Making a SafeMailItem raises a vb::Error with the injected
// number and description, while a SafePostItem is still made. ClearCreationFaults lets
// SafeMailItem be created again.
TEST_F(RedemptionSafeItem, CreatingAnyRedemptionObjectCanFail) {
  library->InjectCreationFault(redemption::kSafeMailItem, -2147221164, "Class not registered");
  try {
    com::CreateObject(redemption::kSafeMailItem);
    ADD_FAILURE() << "no error raised";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), -2147221164);
    EXPECT_EQ(error.Description(), "Class not registered");
  }
  EXPECT_NE(com::CreateObject(redemption::kSafePostItem), nullptr);
  library->ClearCreationFaults();
  EXPECT_NE(com::CreateObject(redemption::kSafeMailItem), nullptr);
}

// Cleanup calls are counted one by one and not merged, so two calls give 2.
TEST_F(RedemptionSafeItem, CleanupIsCounted) {
  auto utils =
      std::dynamic_pointer_cast<redemption::MAPIUtils>(com::CreateObject(redemption::kMAPIUtils));
  utils->Cleanup();
  utils->Cleanup();
  EXPECT_EQ(library->CleanupCount(), 2);
}

}  // namespace
