// The tags are replaced in one pass over the template's own text: a value put in is never
// searched for tags, so a name holding tags is put in once and as it is, on the plain path and
// on the clipboard's path through HTML alike.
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

TEST_F(TagReplacementTest, OnlyTheTemplatesOwnTagsAreReplaced) {
  struct Case {
    std::string name;
    std::string given;
    std::string surname;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no names: brackets around a name tag make no date tag", "", "", "[Da[FullName]te]",
       "[Date]"},
      {"no names: two name tags leave the first name tag", "", "",
       "[Fir[FullName]st[FirstName]Name]", "[FirstName]"},
      {"a first name that is itself a tag", "[Date]", "Lee", "Hi [FirstName]!", "Hi [Date]!"},
      {"a first name that ends a tag", "te]", "", "[Da[FirstName]", "[Date]"},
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

// A full name holding a tag is put in once, verbatim (escaped in HTML); the other tags of the
// template are replaced as ever.
TEST_F(TagReplacementTest, ANameHoldingATagIsPutInOnceAsItIs) {
  struct Case {
    std::string name;
    std::string surname;  // the full name is "Ann " and this
    std::string html;     // the full name as the HTML gets it
  };
  const std::vector<Case> cases = {
      {"the first name tag", "[FirstName]", "Ann [FirstName]"},
      {"the date tag", "[Date]", "Ann [Date]"},
      {"the full name tag", "[FullName]", "Ann [FullName]"},
      {"a tag in other letter case", "[fullname][DATE][firstNAME]",
       "Ann [fullname][DATE][firstNAME]"},
      {"a split tag", "[<span class=SpellE>Date</span>]",
       "Ann [&lt;span class=SpellE&gt;Date&lt;/span&gt;]"},
      {"tags among stray brackets", "[Da [FirstName][Date]te] [", "Ann [Da [FirstName][Date]te] ["},
  };
  const std::string text = "Hello [FullName], [FirstName] on [Date]";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::string fullName = "Ann " + each.surname;
    std::string plain = text;
    basGlobals::ReplaceTemplateTag(plain, MailTo("Ann", each.surname), "Recipient", false);
    EXPECT_EQ(plain, "Hello " + fullName + ", Ann on 05-Mar-2024");

    std::string html = "<body>" + text + "</body>";
    bool forward = false;
    EXPECT_EQ(
        html_clip::CopyHTMLToClipBoard(html, MailTo("Ann", each.surname), "Recipient", forward),
        "Hello " + each.html + ", Ann on 05-Mar-2024");
  }
}

// A name of 4,000 first name tags (44 KB) once made each of them the whole name again: 176 MB.
TEST_F(TagReplacementTest, ANameOfManyTagsAddsItsOwnSizeOnce) {
  std::string name;
  for (int tag = 0; tag < 4000; ++tag) name += "[FirstName]";
  const std::string text = "Hello [FullName]";
  const std::size_t expectedSize = text.size() - std::string("[FullName]").size() + name.size();

  std::string plain = text;
  basGlobals::ReplaceTemplateTag(plain, MailTo(name, ""), "Recipient", false);
  EXPECT_EQ(plain.size(), expectedSize);
  EXPECT_TRUE(plain == "Hello " + name);  // not printed: 176 MB when it fails

  std::string html = "<body>" + text + "</body>";
  bool forward = false;
  const std::string fragment =
      html_clip::CopyHTMLToClipBoard(html, MailTo(name, ""), "Recipient", forward);
  EXPECT_EQ(fragment.size(), expectedSize);
  EXPECT_TRUE(fragment == "Hello " + name);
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
