// The tags replaced in one pass must come out as replacing one tag after another does, also
// where a value put in completes another tag, and on the clipboard's path through HTML.
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/html_clipboard.h"
#include "engine/recipient_names.h"
#include "engine/template_tags.h"
#include "platform/vb/date.h"

namespace {

class TagReplacementTest : public addin_test::AddinTest {
 protected:
  TagReplacementTest() { vb::SetNow(vb::DateSerial(2024, 3, 5)); }

  // A draft to someone with these name properties (empty ones left unset).
  std::shared_ptr<redemption::SafeMailItem> MailTo(const std::string& given,
                                                   const std::string& surname) {
    const std::string address = "person" + std::to_string(++people_) + "@example.com";
    auto entry = outlook.SmtpUser("", address);
    if (!given.empty()) entry->SetProperty(basGlobals::PR_GIVEN_NAME, given);
    if (!surname.empty()) entry->SetProperty(basGlobals::PR_SURNAME, surname);
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    mail->Recipients()->Add(address);
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(mail);
    return safe;
  }

 private:
  int people_ = 0;
};

TEST_F(TagReplacementTest, AValueThatCompletesATagIsReplacedAgain) {
  struct Case {
    std::string name;
    std::string given;
    std::string surname;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no names: the brackets around a name tag close on a date tag", "", "", "[Da[FullName]te]",
       "05-Mar-2024"},
      {"no names: two name tags leave the first name tag", "", "",
       "[Fir[FullName]st[FirstName]Name]", "[FirstName]"},
      {"a first name that is itself a tag", "[Date]", "Lee", "Hi [FirstName]!", "Hi 05-Mar-2024!"},
      {"a first name that ends a tag", "te]", "", "[Da[FirstName]", "05-Mar-2024"},
      {"an open bracket with a closing one between stays", "", "", "[Da]x[FullName]te]",
       "[Da]xte]"},
      {"ordinary names", "Ann", "Lee", "[FULLNAME], [firstname] [Date]",
       "Ann Lee, Ann 05-Mar-2024"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::string plain = each.text;
    basGlobals::ReplaceTemplateTag(plain, MailTo(each.given, each.surname), "Recipient", false);
    EXPECT_EQ(plain, each.expected);

    std::string html = "<body>" + each.text + "</body>";
    bool forward = false;
    EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, MailTo(each.given, each.surname), "Recipient",
                                             forward),
              each.expected);
  }
}

TEST_F(TagReplacementTest, ALongBodyGetsEveryTag) {
  std::string text;
  std::string expected;
  for (int line = 0; line < 400; ++line) {
    const std::string padding(static_cast<std::size_t>(line % 13), '.');
    text += padding + "Dear [FirstName], [fullname] on [DATE] & [Date]\r\n";
    expected += padding + "Dear Ann, Ann Lee &amp; Co on 05-Mar-2024 & 05-Mar-2024\r\n";
  }
  std::string html = "<html><body>" + text + "</body></html>";
  bool forward = false;
  EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, MailTo("Ann", "Lee & Co"), "Recipient", forward),
            expected);
}

TEST_F(TagReplacementTest, TheClipboardPathRepairsSplitTagsWithinTheBodyTags) {
  // An end tag in front of the body tag is not where the fragment ends.
  std::string html =
      "</body><html><body lang=EN>Dear [<span class=SpellE>FirstName</span>] "
      "[<span>Update</span>]</body></html>";
  bool forward = false;
  EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, MailTo("Carl", "Diaz"), "Recipient", forward),
            "Dear Carl [<span>Update</span>]");
  const std::string data = machine->Clipboard().GetData(html_clip::GetHTMLFormat());
  EXPECT_NE(data.find("</body><html><body lang=EN><!--StartFragment -->Dear Carl "
                      "[<span>Update</span>]<!--EndFragment --></body></html>"),
            std::string::npos);
}

}  // namespace
