/*
 * Exercises basGlobals::ReplaceTemplateTag, which replaces [FullName], [FirstName] and [Date] in a
 * text in place and also returns the result. The names are taken from a names item or a reply
 * item, depending on the mode. Its helpers RemoveGrammarCheck and ReplaceTag are tested as well.
 * The fixture fixes the clock and fills the address book, and its Mail and Safe helpers build
 * drafts addressed to chosen people and wrap them in Redemption safe items. Names are escaped only
 * when the text kind is HTML.
 */
#include "engine/template_tags.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/recipient_names.h"
#include "platform/outlook/errors.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"

namespace {

using basGlobals::TextKind;

constexpr char kAllTags[] = "[FullName]|[FirstName]|[Date]";

class TemplateTagsTest : public addin_test::AddinTest {
 protected:
  TemplateTagsTest() {
    // The clock is fixed so that [Date] always becomes 05-Mar-2024; the time never appears in the
    // result.
    vb::SetNow(vb::DateSerial(2024, 3, 5) + vb::TimeSerial(14, 30, 0));
    // The first person's display name differs from their given-name and surname properties, the
    // second is ordinary, and the third has only an address, so that person's name tags come out
    // empty.
    Person("Lee, Ann (Sales)", "ann.lee@example.com", "Ann", "Lee");
    Person("Carl Diaz", "carl.diaz@example.com", "Carl", "Diaz");
    Person("", "nameless@example.com", "", "");
  }

  // Someone in the address book; empty name properties are left unset.
  std::shared_ptr<outlook::memory::AddressEntry> Person(const std::string& display,
                                                        const std::string& address,
                                                        const std::string& given,
                                                        const std::string& surname) {
    auto entry = outlook.SmtpUser(display, address);
    // Empty names are left unset rather than stored as empty, so the third person has no name data
    // at all.
    if (!given.empty()) entry->SetProperty(basGlobals::PR_GIVEN_NAME, given);
    if (!surname.empty()) entry->SetProperty(basGlobals::PR_SURNAME, surname);
    return entry;
  }

  // A draft addressed to the people named, To unless the name is given with "cc:".
  std::shared_ptr<outlook::memory::Item> Mail(const std::vector<std::string>& people) {
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    for (const std::string& person : people) {
      // rfind at position 0 can only match at the start, so this is a prefix test, and the prefix
      // is stripped before the name is added.
      const bool cc = person.rfind("cc:", 0) == 0;
      auto recipient = mail->Recipients()->Add(cc ? person.substr(3) : person);
      if (cc) recipient->SetType(outlook::olCC);
    }
    return mail;
  }

  std::shared_ptr<redemption::SafeMailItem> Safe(const std::shared_ptr<outlook::Item>& item) {
    // Each call creates a new safe item around the given item.
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(item);
    return safe;
  }

  // The answered mail: from Bob Sender, and the reply to it, to Carl Diaz.
  std::shared_ptr<redemption::SafeMailItem> Answered() {
    auto bob = outlook.SmtpUser("Bob Sender", "bob@example.org");
    // This received mail has a sender and is used as the names item in both modes.
    return Safe(outlook.AddReceivedMail(mailbox->DefaultFolder(outlook::olFolderInbox), bob, "Q"));
  }
};

struct ModeCase {
  std::string name;
  bool namesItem;
  std::string mode;
  bool dateOnly;
  std::vector<std::string> replyTo;  // the reply item's recipients
  std::string expected;
};

TEST_F(TemplateTagsTest, EachModeTakesTheNamesItsTableRowGives) {
  // Without a names item, only [Date] is replaced. Recipient mode matches any letter case and
  // ignores both dateOnly and the reply's recipients. Sender mode with dateOnly leaves the names
  // alone; otherwise it uses the reply's first To, falls back on the answered mail's sender when
  // that addressee has no name, and leaves the names when there is no addressee.
  const std::vector<ModeCase> cases = {
      {"no names item: the date only",
       false,
       "Recipient",
       false,
       {"Carl Diaz"},
       "[FullName]|[FirstName]|05-Mar-2024"},
      {"recipient mode: the names item's first To",
       true,
       "Recipient",
       false,
       {"Carl Diaz"},
       "Jane Smith|Jane|05-Mar-2024"},
      {"recipient mode ignores letter case and the switch",
       true,
       "rECIPIENT",
       true,
       {},
       "Jane Smith|Jane|05-Mar-2024"},
      {"sender mode, date only",
       true,
       "",
       true,
       {"Carl Diaz"},
       "[FullName]|[FirstName]|05-Mar-2024"},
      {"sender mode: the reply's first To",
       true,
       "",
       false,
       {"Carl Diaz"},
       "Carl Diaz|Carl|05-Mar-2024"},
      {"sender mode: a nameless addressee falls back on the sender",
       true,
       "Sender",
       false,
       {"nameless@example.com"},
       "Bob Sender|Bob|05-Mar-2024"},
      {"sender mode: no addressee leaves the names",
       true,
       "",
       false,
       {},
       "[FullName]|[FirstName]|05-Mar-2024"},
  };
  for (const ModeCase& each : cases) {
    SCOPED_TRACE(each.name);
    const auto namesItem = each.namesItem ? Answered() : nullptr;
    const auto replyItem = Safe(Mail(each.replyTo));
    std::string text = kAllTags;
    const std::string result =
        basGlobals::ReplaceTemplateTag(text, namesItem, each.mode, each.dateOnly, replyItem);
    EXPECT_EQ(result, each.expected);
    EXPECT_EQ(text, each.expected);
  }
}

TEST_F(TemplateTagsTest, RecipientModeTakesOnlyAResolvedToRecipient) {
  struct Case {
    std::string name;
    std::vector<std::string> people;
    std::string expected;
  };
  // In recipient mode without a reply item, the given-name and surname properties win over the
  // display name, and CC recipients are skipped. An unresolved To counts as no recipient at all,
  // and a To with no name data empties both tags.
  const std::vector<Case> cases = {
      {"name properties win over the display name",
       {"Lee, Ann (Sales)"},
       "Ann Lee|Ann|05-Mar-2024"},
      {"a CC recipient is never used",
       {"cc:Carl Diaz", "Lee, Ann (Sales)"},
       "Ann Lee|Ann|05-Mar-2024"},
      {"unresolved and CC only: names stay, the date goes",
       {"Nobody Known", "cc:Carl Diaz"},
       "[FullName]|[FirstName]|05-Mar-2024"},
      {"no name data at all: both name tags go", {"nameless@example.com"}, "||05-Mar-2024"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::string text = kAllTags;
    EXPECT_EQ(basGlobals::ReplaceTemplateTag(text, Safe(Mail(each.people)), "Recipient", false),
              each.expected);
  }
}

TEST_F(TemplateTagsTest, TagsMatchInAnyLetterCaseEveryTime) {
  std::string text = "[fullname] [FULLNAME] [FullName] [firstNAME] [date] [DATE]";
  basGlobals::ReplaceTemplateTag(text, Safe(Mail({"Carl Diaz"})), "Recipient", false);
  // Every spelling of each tag is replaced, whatever its letter case.
  EXPECT_EQ(text, "Carl Diaz Carl Diaz Carl Diaz Carl 05-Mar-2024 05-Mar-2024");

  std::string untagged = "Nothing to do here: [Full Name], [First], Date.";
  // Near-miss forms are not tags, so with no item and an empty mode the text comes back unchanged.
  EXPECT_EQ(basGlobals::ReplaceTemplateTag(untagged, nullptr, "", false), untagged);
}

TEST_F(TemplateTagsTest, NamesAreEscapedInHtmlAndKeptInPlainText) {
  // The new person is found by address through the draft's recipient.
  Person("Tom & \"Jerry\" <Co>", "tom@example.com", "", "");
  const std::string html = "<p title=\"[FullName]\">Dear [FirstName] &amp; [FullName],</p>";
  std::string text = html;
  basGlobals::ReplaceTemplateTag(text, Safe(Mail({"tom@example.com"})), "Recipient", false, nullptr,
                                 TextKind::kHtml);
  EXPECT_EQ(text,
            "<p title=\"Tom &amp; &quot;Jerry&quot; &lt;Co&gt;\">Dear Tom &amp; Tom &amp; "
            "&quot;Jerry&quot; &lt;Co&gt;,</p>");

  std::string plain = "Dear [FullName]";
  basGlobals::ReplaceTemplateTag(plain, Safe(Mail({"tom@example.com"})), "Recipient", false);
  // In plain text the same name is inserted exactly as it is.
  EXPECT_EQ(plain, "Dear Tom & \"Jerry\" <Co>");
}

TEST_F(TemplateTagsTest, SplitTagsAreRepairedBeforeTheyAreReplaced) {
  // The spans around the tag words are removed first, so that [FirstName] and [fullname] are found
  // and replaced.
  std::string text =
      "Dear [<span class=SpellE>FirstName</span>] [<span class=GramE>fullname</span>],";
  basGlobals::ReplaceTemplateTag(text, Safe(Mail({"Carl Diaz"})), "Recipient", false);
  EXPECT_EQ(text, "Dear Carl Carl Diaz,");
}

TEST_F(TemplateTagsTest, RepairTakesOnlyAStretchThatIsExactlyATag) {
  const std::string longUserText(5000, 'x');
  struct Case {
    std::string name;
    std::string text;
    std::string expected;
  };
  // A bracketed span stretch is reduced to a tag only when the text left after its mark-up is
  // removed is exactly a tag name, with mark-up in any letter case. Every other stretch, the text
  // after it and very long text stay as they are, and an opening bracket before a nested one is
  // not taken as part of the tag.
  const std::vector<Case> cases = {
      {"one split tag", "[<span class=SpellE>FullName</span>]", "[FullName]"},
      {"two split tags with a blank between",
       "[<span class=SpellE>FirstName</span>] [<span class=SpellE>Date</span>]",
       "[FirstName] [Date]"},
      {"mark-up in any letter case, word split in two spans",
       "[<SPAN lang=EN-GB>First</SPAN><span>name</span>]", "[FirstName]"},
      {"a word that merely holds Date stays", "[<span>Update</span>]", "[<span>Update</span>]"},
      {"a stretch without a tag stays and the text after it survives",
       "[<span>note</span>] kept text [<span>Date</span>]", "[<span>note</span>] kept text [Date]"},
      {"the user's long text holding a tag word survives",
       "[<span>Dear FullName, " + longUserText + "</span>] [<span>Date</span>]",
       "[<span>Dear FullName, " + longUserText + "</span>] [Date]"},
      {"an opening in front of a split tag is not part of it", "[<span>see [<span>FullName</span>]",
       "[<span>see [FullName]"},
      {"no closing: nothing to repair", "[<span>FullName", "[<span>FullName"},
      {"an ordinary tag is left alone", "[FullName] and <span>Date</span>",
       "[FullName] and <span>Date</span>"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::string text = each.text;
    // RemoveGrammarCheck also changes its argument in place.
    EXPECT_EQ(basGlobals::RemoveGrammarCheck(text, "[<span", "</span>]"), each.expected);
    EXPECT_EQ(text, each.expected);
  }
}

TEST_F(TemplateTagsTest, ReplaceTagReplacesEveryOccurrenceIgnoringCase) {
  std::string text = "[Date] [DATE] [date] [Dat]";
  // [Dat] is not a full tag, so it stays, and the three blanks that separated the replaced tags
  // remain.
  EXPECT_EQ(basGlobals::ReplaceTag(text, "[Date]", ""), "   [Dat]");
  EXPECT_EQ(text, "   [Dat]");
}

TEST_F(TemplateTagsTest, AnItemFailureGoesToTheCaller) {
  auto mail = Mail({"Carl Diaz"});
  // The Recipients fault makes the recipient read fail, and the error reaches the caller as
  // vb::Error without any message box.
  mail->Faults().Inject("Recipients", outlook::kObjectNotFound);
  std::string text = kAllTags;
  EXPECT_THROW(basGlobals::ReplaceTemplateTag(text, Safe(mail), "Recipient", false), vb::Error);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
