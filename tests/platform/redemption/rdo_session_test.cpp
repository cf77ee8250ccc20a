/*
 * Tests the in-memory RDO session, created through the COM registry, against a built profile with
 * an Exchange mailbox and a personal folders store holding a Templates folder. The session refuses
 * Stores until SetMAPIOBJECT or Logon connects it. It then lists the profile's stores and finds
 * folders by entry and store id. Faults injected on a store come back through the session's calls
 * with their numbers unchanged.
 */
#include "platform/redemption/rdo_session.h"

#include <gtest/gtest.h>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/memory/rdo_session.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// The stores and the Templates folder are built before the library registers, and session is
// created last from the ProgID that Register made known.
class RedemptionRdoSession : public ::testing::Test {
 protected:
  com::ScopedRegistry registry;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> exchange = outlook.ExchangeMailbox("Mailbox - Jane Smith");
  std::shared_ptr<memory::Store> personal = outlook.PersonalFolders(
      "Personal Folders", "C:\\Users\\jsmith\\Documents\\Outlook Files\\Personal.pst");
  std::shared_ptr<memory::Folder> templates =
      outlook.AddFolder(personal->RootFolder(), "Templates");
  std::shared_ptr<redemption::memory::Library> library = [this] {
    auto made = std::make_shared<redemption::memory::Library>(outlook.App());
    made->Register();
    return made;
  }();
  std::shared_ptr<redemption::RDOSession> session =
      std::dynamic_pointer_cast<redemption::RDOSession>(com::CreateObject(redemption::kRDOSession));
};

TEST_F(RedemptionRdoSession, SharesOutlooksSessionThroughMapiObject) {
  // Any store access before logging on raises kNotLoggedOn.
  EXPECT_EQ(ErrorNumberOf([&] { session->Stores(); }),
            redemption::memory::RDOSession::kNotLoggedOn);
  session->SetMAPIOBJECT(outlook.App()->Session()->MAPIOBJECT());
  EXPECT_EQ(session->GetFolderFromID(templates->EntryID(), templates->StoreID()), templates);
  // An id that matches no folder raises kObjectNotFound, and a null MAPIOBJECT raises a type
  // mismatch.
  EXPECT_EQ(ErrorNumberOf([&] { session->GetFolderFromID("00000000DEAD"); }),
            outlook::kObjectNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { session->SetMAPIOBJECT(nullptr); }), vb::kTypeMismatch);
}

TEST_F(RedemptionRdoSession, LogonOpensTheProfile) {
  session->Logon();
  EXPECT_EQ(session->Stores()->Count(), 2);
}

// Stores are listed in the order they were built: the mailbox at 1 and the personal store at 2.
// Only the personal store answers PstPath, and the mailbox raises member not supported. A fault
// injected on PstPath surfaces unchanged.
TEST_F(RedemptionRdoSession, OnlyAPersonalFoldersStoreHasAPstPath) {
  session->Logon();
  const auto stores = session->Stores();
  ASSERT_EQ(stores->Count(), 2);
  EXPECT_EQ(stores->Item(1)->Name(), "Mailbox - Jane Smith");
  EXPECT_EQ(stores->Item(1)->StoreKind(), redemption::skPrimaryExchangeMailbox);
  EXPECT_EQ(ErrorNumberOf([&] { stores->Item(1)->PstPath(); }), vb::kMemberNotSupported);
  EXPECT_EQ(stores->Item(2)->StoreKind(), redemption::skPstUnicode);
  EXPECT_EQ(stores->Item(2)->PstPath(),
            "C:\\Users\\jsmith\\Documents\\Outlook Files\\Personal.pst");

  personal->Faults().Inject("PstPath", -2147467259);
  EXPECT_EQ(ErrorNumberOf([&] { stores->Item(2)->PstPath(); }), -2147467259);
}

// A fault on the store's own GetFolderFromID passes through the session's GetFolderFromID with the
// same number.
TEST_F(RedemptionRdoSession, AStoreThatCannotBeReachedRefusesItsFolders) {
  session->Logon();
  personal->Faults().Inject("GetFolderFromID", -2147221219);
  EXPECT_EQ(
      ErrorNumberOf([&] { session->GetFolderFromID(templates->EntryID(), templates->StoreID()); }),
      -2147221219);
}

}  // namespace
