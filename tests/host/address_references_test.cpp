// How the mailbox file's references find people of the address book: a name before an address,
// the first entry of several, letter case counting, and a typed address outside the book as a
// one-off entry; and which references the saving may write for an entry.
#include "host/mailbox/address_references.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/outlook/memory/address_book.h"

namespace {

using host::mailbox::AddressReferences;
namespace memory = outlook::memory;

class AddressReferencesTest : public ::testing::Test {
 protected:
  AddressReferencesTest() {
    ann_ = book_.AddSmtpUser("Ann", "ann@example.com");
    // Named as the first one's address.
    named_ = book_.AddSmtpUser("ann@example.com", "other@example.com");
    secondAnn_ = book_.AddSmtpUser("Ann", "ann2@example.com");
    bob_ = book_.AddExchangeUser("Bob", "/o=Example/cn=bob", {"SMTP:bob@example.com"});
  }

  memory::AddressBook book_;
  std::shared_ptr<memory::AddressEntry> ann_, named_, secondAnn_, bob_;
};

TEST_F(AddressReferencesTest, ANameComesBeforeAnAddressAndTheFirstEntryBeforeLaterOnes) {
  const AddressReferences references(book_);
  const struct {
    std::string text;
    std::shared_ptr<memory::AddressEntry> entry;
  } cases[] = {
      {"Ann", ann_},
      {"ann@example.com", named_},
      {"other@example.com", named_},
      {"ann2@example.com", secondAnn_},
      {"/o=Example/cn=bob", bob_},
      {"Bob", bob_},
      {"ann", nullptr},  // letter case counts
      {"Ann ", nullptr},
      {"Nobody", nullptr},
      {"", nullptr},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(references.EntryNamed(each.text), each.entry) << each.text;
  }
}

TEST_F(AddressReferencesTest, AnAddressNobodyHasIsAOneOffEntry) {
  const AddressReferences references(book_);
  // A proxy address is not the entry's address.
  for (const std::string address : {"new@example.org", "bob@example.com"}) {
    const auto entry = references.EntryNamed(address);
    ASSERT_NE(entry, nullptr) << address;
    EXPECT_EQ(entry->Name(), address);
    EXPECT_EQ(entry->Address(), address);
    EXPECT_EQ(entry->Type(), "SMTP");
    EXPECT_TRUE(references.TextNamesEntry(address, *entry)) << address;
  }
}

TEST_F(AddressReferencesTest, ATextNamesAnEntryOnlyWhenItFindsThatEntryAgain) {
  const AddressReferences references(book_);
  const auto oneOff =
      std::make_shared<memory::AddressEntry>("x@example.org", "x@example.org", "SMTP");
  const auto withProperty =
      std::make_shared<memory::AddressEntry>("y@example.org", "y@example.org", "SMTP");
  withProperty->SetProperty(0x3A06001E, std::string("Y"));
  const auto exchangeOneOff =
      std::make_shared<memory::AddressEntry>("z@example.org", "z@example.org", "EX");
  const auto namedLikeAnn =
      std::make_shared<memory::AddressEntry>("Ann", "ann@example.com", "SMTP");
  const struct {
    std::string text;
    const memory::AddressEntry* entry;
    bool names;
  } cases[] = {
      {"Ann", ann_.get(), true},
      {"ann@example.com", ann_.get(), false},  // that text finds the entry named so
      {"ann@example.com", named_.get(), true},
      {"Ann", secondAnn_.get(), false},
      {"ann2@example.com", secondAnn_.get(), true},
      {"Ann", namedLikeAnn.get(), false},
      {"x@example.org", oneOff.get(), true},
      {"X@example.org", oneOff.get(), false},
      {"y@example.org", withProperty.get(), false},
      {"z@example.org", exchangeOneOff.get(), false},
      // An entry of the book is never written as a one-off.
      {"new@example.org", ann_.get(), false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(references.TextNamesEntry(each.text, *each.entry), each.names)
        << each.text << " for " << each.entry->Name();
  }
}

}  // namespace
