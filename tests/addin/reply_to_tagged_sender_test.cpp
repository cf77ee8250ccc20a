// A reply with a template to a sender whose name holds the template's tags, as a person makes it:
// the mail selected in the main window, "Reply using template" in the ribbon, the template picked
// and "Insert (with format)" clicked. The name is put in once, as it is: none of its tags is
// replaced, and the reply stays the size of the template plus the name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connected_addin_fixture.h"
#include "platform/outlook/explorer.h"
#include "platform/vb/date.h"

namespace {

class ReplyToTaggedSenderTest : public addin_test::ConnectedAddinTest {
 protected:
  ReplyToTaggedSenderTest() { vb::SetNow(vb::DateSerial(2024, 3, 5)); }

  // The reply the person gets to a mail from the sender of that name.
  ItemPtr ReplyWithTemplateTo(const std::string& senderName, const std::string& address) {
    const auto sender = outlook.SmtpUser(senderName, address);
    const auto mail = outlook.AddReceivedMail(Inbox(), sender, "Chairs", "Please send a quote.");
    explorer->Select({mail});
    driver.Then([](forms::Form& form) {
      auto& window = dynamic_cast<frmEmail&>(form);
      for (int row = 0; row < window.lstEmails.ListCount(); ++row) {
        if (window.lstEmails.List(row).rfind("Greeting", 0) == 0) {
          window.lstEmails.UserSelect(row);
          window.cmdInsertWithFormat.UserClick();
          return;
        }
      }
      ADD_FAILURE() << "the template is not listed";
      window.Unload();
    });
    ribbons->Host().Click(std::static_pointer_cast<outlook::Explorer>(explorer),
                          "cbbEReplyUsingTempl");
    return FrontItem();
  }

  // The reply to a sender with an ordinary name of the same length: what the reply is made of
  // besides the name.
  std::size_t ReplySizeWithoutTags(std::size_t nameSize) {
    const ItemPtr reply = ReplyWithTemplateTo(std::string(nameSize, 'x'), "plain@example.com");
    const std::size_t size = reply->HTMLBody().size();
    reply->GetInspector()->Close(outlook::olDiscard);
    return size;
  }
};

TEST_F(ReplyToTaggedSenderTest, TheSendersNameIsPutInOnceAsItIs) {
  outlook.AddMail(TemplatesFolder(), "Greeting", "Hello [FullName]");
  std::string manyTags;
  for (int tag = 0; tag < 400; ++tag) manyTags += "[FirstName]";
  const std::vector<std::string> names = {"[Date]", "[fullname]", manyTags};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 20));
    const std::size_t plainSize = ReplySizeWithoutTags(name.size());

    const ItemPtr reply = ReplyWithTemplateTo(name, "tagged@example.com");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Subject(), "RE: Chairs");
    const std::string html = reply->HTMLBody();
    EXPECT_NE(html.find("Hello " + name), std::string::npos) << html.substr(0, 400);
    EXPECT_EQ(html.find("05-Mar-2024"), std::string::npos) << "the name's date tag was replaced";
    EXPECT_EQ(html.size(), plainSize);
    reply->GetInspector()->Close(outlook::olDiscard);
  }
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

}  // namespace
