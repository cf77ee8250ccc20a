// The stand-in RDO session's messages: a message file read into a message of no folder, new
// messages made in a default folder, opened again by id and filled with CopyTo.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/message_file.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/rdo_session.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

// Fixture: a scoped machine whose file system holds the message file, a scoped COM registry, an
// in-memory Outlook with an Exchange mailbox, and the Redemption library registered so
// CreateObject can make an RDOSession. Field order matters: library needs outlook's App, and
// session is created by ProgID only after Register has run in the earlier initializer.
class RedemptionRdoMessages : public ::testing::Test {
 protected:
  // The constructor body runs after every field is set, so session exists here. Handing it
  // Outlook's MAPIOBJECT puts it on Outlook's session, which GetDefaultFolder and GetMessageFromID
  // use.
  RedemptionRdoMessages() { session->SetMAPIOBJECT(outlook.App()->Session()->MAPIOBJECT()); }

  // Writes the whole text to kPath, replacing any earlier content; tests call it before
  // GetMessageFromMsgFile.
  void PutFile(const std::string& text) { machine->Files().WriteAll(kPath, text); }

  static constexpr char kPath[] = "C:\\Intro.msg";
  win::ScopedMachine machine;
  com::ScopedRegistry registry;
  memory::Builder outlook;
  std::shared_ptr<memory::Store> mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
  std::shared_ptr<redemption::memory::Library> library = [this] {
    auto made = std::make_shared<redemption::memory::Library>(outlook.App());
    made->Register();
    return made;
  }();
  std::shared_ptr<redemption::RDOSession> session =
      std::dynamic_pointer_cast<redemption::RDOSession>(com::CreateObject(redemption::kRDOSession));
};

// A message read from a file carries the file's fields but has an empty EntryID, since it lives in
// no folder. A new Inbox item is saved to get an id and is opened again by that id. CopyTo then
// fills it, and after Save the Inbox holds one more item with the subject, body and categories
// from the file, a plain body format, and the Sent flag set before the copy.
TEST_F(RedemptionRdoMessages, AMessageFileIsCopiedOntoANewInboxMessage) {
  PutFile(R"({"subject": "Hello", "body": "Line one\r\nLine two", "categories": "Tips"})");
  const auto message = session->GetMessageFromMsgFile(kPath);
  EXPECT_EQ(message->Subject(), "Hello");
  EXPECT_EQ(message->EntryID(), "");

  const auto inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
  // Counting first lets the new item be found at before + 1 whatever the Inbox already held.
  const vb::Long before = inbox->Items()->Count();
  const auto added = session->GetDefaultFolder(outlook::olFolderInbox)->Items()->Add("IPM.Note");
  added->SetSent(true);
  added->Save();
  const auto reopened = session->GetMessageFromID(added->EntryID());
  message->CopyTo(reopened);
  reopened->Save();

  ASSERT_EQ(inbox->Items()->Count(), before + 1);
  const auto item = inbox->Items()->Item(before + 1);
  EXPECT_EQ(item->Subject(), "Hello");
  EXPECT_EQ(item->Body(), "Line one\r\nLine two");
  EXPECT_EQ(item->BodyFormat(), outlook::olFormatPlain);
  EXPECT_EQ(item->Categories(), "Tips");
  EXPECT_TRUE(item->Sent());
}

// Before any PutFile nothing exists at kPath, which raises 53. Each text after that fails as
// corrupt: empty, not JSON, an array, a numeric subject, a string for sent, an empty recipients
// list and an unknown body format.
TEST_F(RedemptionRdoMessages, TextThatIsNoMessageFileIsRefused) {
  EXPECT_EQ(ErrorNumberOf([&] { session->GetMessageFromMsgFile(kPath); }), 53);
  for (const char* text : {"", "not json", "[]", R"({"subject": 5})", R"({"sent": "yes"})",
                           R"({"recipients": []})", R"({"bodyFormat": "pdf"})"}) {
    // Labels any failure with the text that caused it.
    SCOPED_TRACE(text);
    PutFile(text);
    EXPECT_EQ(ErrorNumberOf([&] { session->GetMessageFromMsgFile(kPath); }),
              memory::kMessageFileCorrupt);
  }
}

// A message read from a file has no folder, and Save on it raises an error; the test does not pin
// the number.
TEST_F(RedemptionRdoMessages, AMessageFromAFileCannotBeSaved) {
  PutFile(R"({"subject": "Hello"})");
  const auto message = session->GetMessageFromMsgFile(kPath);
  EXPECT_NE(ErrorNumberOf([&] { message->Save(); }), 0);
}

}  // namespace

namespace {

// The introduction message shipped beside the add-in must be one the reader takes.
TEST(ShippedMessageFiles, TheIntroductionMessageIsAReadableMessageFile) {
  // Reads the shipped file from the resources folder set at build time, in binary mode so its
  // bytes are not changed, and parses it with ReadMessageFile directly, without a session.
  std::ifstream file(std::string(SCRIBBET_RESOURCES_DIR) + "/Introducing_Scribbet_Quenlo.msg",
                     std::ios::binary);
  ASSERT_TRUE(file);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const outlook::memory::ItemContent content = outlook::memory::ReadMessageFile(text);
  EXPECT_FALSE(content.subject.empty());
  EXPECT_FALSE(content.bodies.Plain().empty());
}

}  // namespace
