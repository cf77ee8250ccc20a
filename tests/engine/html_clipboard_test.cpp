/*
 * Exercises the HTML clipboard code. SplitFragment cuts a page into the context before the
 * fragment, the fragment, and the context after it. CopyHTMLToClipBoard replaces tags in the
 * fragment from a names item, writes header, markers and fragment under the registered HTML
 * format, and returns the fragment. MergeHTMLIntoBody puts that fragment at the top of a target
 * page's body. The fixture fixes today's date and adds two address-book people, so expected [Date]
 * and name values are known. Byte-exact results are compared with golden files kept beside this
 * source.
 */
#include "engine/html_clipboard.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/recipient_names.h"
#include "platform/vb/date.h"
#include "platform/win/machine.h"

namespace {

using html_clip::kEndFragmentMarker;
using html_clip::kStartFragmentMarker;

// Reads the file from the golden folder next to this source file as raw bytes, so line ends and
// UTF-8 bytes are compared unchanged. A missing file fails the test and yields an empty string.
std::string Golden(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "missing golden file " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The number after the label in the header.
std::size_t HeaderOffset(const std::string& data, const std::string& label) {
  // The search includes the colon, so "StartFragment" finds the header field and never the
  // <!--StartFragment --> marker, which has a blank where the colon would be. Ten characters are
  // read because each offset is written with ten digits. An absent label gives 0.
  const std::size_t at = data.find(label + ":");
  return at == std::string::npos ? 0 : std::stoul(data.substr(at + label.size() + 1, 10));
}

class HtmlClipboardTest : public addin_test::AddinTest {
 protected:
  HtmlClipboardTest() {
    // Fixing Now makes a replaced [Date] tag come out as 05-Mar-2024 in the expected strings
    // below.
    vb::SetNow(vb::DateSerial(2024, 3, 5));
    // Zoë's display name puts the surname first, but her given name and surname are set as
    // separate properties. Carl gets no such properties, which the mode cases below rely on.
    auto zoe = outlook.SmtpUser("Ünal, Zoë", "zoe@example.com");
    zoe->SetProperty(basGlobals::PR_GIVEN_NAME, "Zoë");
    zoe->SetProperty(basGlobals::PR_SURNAME, "Ünal");
    outlook.SmtpUser("Carl Diaz", "carl@example.com");
  }

  win::Clipboard& Clipboard() { return machine->Clipboard(); }
  std::string HtmlData() { return Clipboard().GetData(html_clip::GetHTMLFormat()); }

  // Builds a draft addressed to each given person, wrapped in a safe item. An empty list gives a
  // draft with no recipients, which the forward case that expects no name uses.
  std::shared_ptr<redemption::SafeMailItem> MailTo(const std::vector<std::string>& people) {
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    for (const std::string& person : people) mail->Recipients()->Add(person);
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(mail);
    return safe;
  }
  // Builds a received mail from Bob, wrapped in a safe item; it serves as the names item in the
  // mode cases.
  std::shared_ptr<redemption::SafeMailItem> FromBob() {
    auto bob = outlook.SmtpUser("Bob Sender", "bob@example.org");
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(
        outlook.AddReceivedMail(mailbox->DefaultFolder(outlook::olFolderInbox), bob, "Q"));
    return safe;
  }
};

TEST_F(HtmlClipboardTest, AsciiFragmentByteForByte) {
  Clipboard().SetText("old text");
  std::string html = "<html><body bgcolor=white>\r\nHello [Date]\r\n</body></html>";
  bool forward = false;
  // The html argument is rewritten in place to the returned fragment, as the check two lines down
  // shows.
  const std::string fragment = html_clip::CopyHTMLToClipBoard(html, nullptr, "", forward);

  EXPECT_EQ(fragment, "\r\nHello [Date]\r\n");  // without a names item no tag is replaced
  EXPECT_EQ(html, fragment);
  // The stored data is the golden bytes followed by ten NUL bytes. These lie past the EndHTML
  // offset, which the next test checks equals the size less ten.
  EXPECT_EQ(HtmlData(), Golden("html_clipboard_ascii.bin") + std::string(10, '\0'));
  EXPECT_FALSE(Clipboard().HasFormat(win::kTextFormat));  // the HTML format alone
}

TEST_F(HtmlClipboardTest, NonAsciiFragmentCountsUtf8Bytes) {
  std::string html =
      "<HTML><HEAD><meta charset=utf-8></HEAD><BODY lang=DE>Grüße, [FirstName] – ☃</BODY></HTML>";
  bool forward = false;
  const std::string fragment =
      html_clip::CopyHTMLToClipBoard(html, MailTo({"zoe@example.com"}), "Recipient", forward);

  // The Recipient mode takes Zoë's given name from the draft's addressee, and the UTF-8 text
  // around it is kept byte for byte.
  EXPECT_EQ(fragment, "Grüße, Zoë – ☃");
  const std::string data = HtmlData();
  EXPECT_EQ(data, Golden("html_clipboard_non_ascii.bin") + std::string(10, '\0'));
  // The offsets count bytes, so each multi-byte character (ü, ß, ë, the dash, the snowman) moves
  // them by more than one. The checks below confirm they still land on the markers.
  const std::size_t start = HeaderOffset(data, "StartFragment");
  const std::size_t end = HeaderOffset(data, "EndFragment");
  // A substr starting at the marker's position with length start runs to the end of the data. So
  // this equality holds only if the start marker ends exactly at the StartFragment offset.
  EXPECT_EQ(data.substr(start - std::string(kStartFragmentMarker).size(), start),
            std::string(kStartFragmentMarker) + data.substr(start));
  // An rfind at position 0 tests that the text at the EndFragment offset begins with the end
  // marker.
  EXPECT_EQ(data.substr(end).rfind(kEndFragmentMarker, 0), 0u);
  EXPECT_EQ(HeaderOffset(data, "EndHTML"), data.size() - 10);
}

TEST_F(HtmlClipboardTest, FragmentIsCutAtTheBodyTags) {
  struct Case {
    std::string name;
    std::string html;
    std::string contextStart;
    std::string fragment;
    std::string contextEnd;
  };
  // Each case gives the three parts SplitFragment must return; in every case below, joined in
  // order they rebuild the input. In "end tags whole", </bodyx> and </htmlx> are not closing tags,
  // so the fragment runs on, past the </BODY> between them, up to the final </html>.
  const std::vector<Case> cases = {
      {"body tag with attributes", "<html><body lang=EN style='x'>Hi</body></html>",
       "<html><body lang=EN style='x'>", "Hi", "</body></html>"},
      {"no body tag: all of it is the fragment", "<p>Hi</p>", "", "<p>Hi</p>", ""},
      {"letter case ignored", "<BoDy>Hi</bOdY >", "<BoDy>", "Hi", "</bOdY >"},
      // Markup never closed runs to the end, as the body's text is read: nothing shows.
      {"a body tag that never closes", "<body Hi", "<body Hi", "", ""},
      {"a body tag inside a comment is none", "<html><head><!-- <body> --></head><body>x</body></html>",
       "<html><head><!-- <body> --></head><body>", "x", "</body></html>"},
      // A word processor declares its smart tags in the head: the fragment still starts after
      // the body tag, the head's style sheet left in the context.
      {"elements of the writer's own in the head",
       "<html><head><o:SmartTagType name=\"PersonName\"/><style>p {}</style></head>"
       "<body lang=EN-US><p>Hi</p></body></html>",
       "<html><head><o:SmartTagType name=\"PersonName\"/><style>p {}</style></head>"
       "<body lang=EN-US>",
       "<p>Hi</p>", "</body></html>"},
      {"a comment never closed after the closing tags",
       "<html><body>y</body></html><!-- <!-- c -->", "<html><body>", "y",
       "</body></html><!-- <!-- c -->"},
      {"no body tag: the head stays in the context",
       "<head><style>p {}</style></head><p>Hi</p>", "<head><style>p {}</style></head>",
       "<p>Hi</p>", ""},
      {"a byte order mark is no text", "\xEF\xBB\xBF<p>Hi</p>", "\xEF\xBB\xBF", "<p>Hi</p>", ""},
      {"no closing body tag", "<body>Hi", "<body>", "Hi", ""},
      // A writer may put the letter after </body>: it is the fragment's, as browsers read it.
      {"text after the end tag of body",
       "<html><body>Header</body>\r\n<p>Letter</p>\r\n</html>\r\n", "<html><body>",
       "Header</body>\r\n<p>Letter</p>\r\n", "</html>\r\n"},
      {"closing tags with blanks and comments", "<body>Hi</body>\r\n<!-- saved -->\r\n</html>",
       "<body>", "Hi", "</body>\r\n<!-- saved -->\r\n</html>"},
      {"end tags whole", "<body>a</bodyx>b</BODY></htmlx>c</html>", "<body>",
       "a</bodyx>b</BODY></htmlx>c", "</html>"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // SCOPED_TRACE names the failing case, since all cases share these three checks.
    const html_clip::HtmlParts parts = html_clip::SplitFragment(each.html);
    EXPECT_EQ(parts.contextStart, each.contextStart);
    EXPECT_EQ(parts.fragment, each.fragment);
    EXPECT_EQ(parts.contextEnd, each.contextEnd);
  }
}

TEST_F(HtmlClipboardTest, WithoutABodyTheDataIsHeaderMarkersAndFragment) {
  std::string fragment = "<b>x</b>";
  std::string start;
  std::string end;
  // PutHTMLClipboard fills start and end with the two markers it wrapped the fragment in.
  html_clip::PutHTMLClipboard(fragment, start, end);
  EXPECT_EQ(start, kStartFragmentMarker);
  EXPECT_EQ(end, kEndFragmentMarker);
  // The header is 105 bytes: 13 for the version line, then 22, 20, 26 and 24 for the four offset
  // lines, so StartHTML is 105. The 21-byte start marker brings StartFragment to 126, the 8-byte
  // fragment brings EndFragment to 134, and the 19-byte end marker brings EndHTML to 153, before
  // the ten NUL bytes.
  EXPECT_EQ(HtmlData(),
            "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000000153\r\n"
            "StartFragment:0000000126\r\nEndFragment:0000000134\r\n<!--StartFragment -->"
            "<b>x</b><!--EndFragment -->" +
                std::string(10, '\0'));
}

TEST_F(HtmlClipboardTest, TagsFollowModeAndForwardSwitch) {
  struct Case {
    std::string name;
    bool namesItem;
    std::string mode;
    bool forward;
    std::vector<std::string> replyTo;
    std::string expected;
  };
  // Without a names item no tag is replaced, [Date] included. The mode "Recipient" takes the names
  // item's addressee, and forward takes the reply's addressee when it has one. In the reply case,
  // the addressee's given name is used when set (Zoë) and the sender's otherwise (Bob, as Carl has
  // none). The mode is compared with its letter case, so "recipient" falls to the reply path.
  const std::vector<Case> cases = {
      {"no names item: not even the date",
       false,
       "Recipient",
       false,
       {"Carl Diaz"},
       "[FirstName] [Date]"},
      {"Recipient: the names item's addressee",
       true,
       "Recipient",
       false,
       {"Carl Diaz"},
       "Jane 05-Mar-2024"},
      {"forward with addressees: the reply's", true, "", true, {"Carl Diaz"}, "Carl 05-Mar-2024"},
      {"forward without addressees: the date only", true, "", true, {}, "[FirstName] 05-Mar-2024"},
      {"reply: the reply's addressee, with no name data the sender's name",
       true,
       "",
       false,
       {"Carl Diaz"},
       "Bob 05-Mar-2024"},
      {"Recipient matches with its exact letter case only",
       true,
       "recipient",
       false,
       {"zoe@example.com"},
       "Zoë 05-Mar-2024"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::string html = "<body>[FirstName] [Date]</body>";
    bool forward = each.forward;
    // Each case builds fresh items. The names item is null when the case has none, and MailTo
    // supplies the reply each time.
    const auto names = each.namesItem ? FromBob() : nullptr;
    EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, names, each.mode, forward, MailTo(each.replyTo)),
              each.expected);
  }
}

TEST_F(HtmlClipboardTest, TagValuesAreEscapedInTheFragment) {
  // A display name holding &, < and > must reach the fragment as entities, since the fragment is
  // HTML.
  outlook.SmtpUser("Tom & <Jerry>", "tom@example.com");
  std::string html = "<body>Dear [FullName]</body>";
  bool forward = false;
  EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, MailTo({"tom@example.com"}), "Recipient", forward),
            "Dear Tom &amp; &lt;Jerry&gt;");
}

TEST_F(HtmlClipboardTest, ABusyClipboardKeepsItsContentsSilently) {
  Clipboard().SetText("old text");
  Clipboard().SetBusy(true);
  std::string html = "<body>New<BR>\r\n<BR>text</body>";
  bool forward = false;
  // A busy clipboard cannot take the data, yet the copy still returns its fragment and the merge
  // still merges. The checks after SetBusy(false) confirm nothing was written and no message box
  // was shown.
  EXPECT_EQ(html_clip::CopyHTMLToClipBoard(html, nullptr, "", forward), "New<BR>\r\n<BR>text");
  std::string again = "<body>New</body>";
  EXPECT_EQ(html_clip::MergeHTMLIntoBody(again, "<html><body>Old</body></html>", nullptr, forward),
            "<html><body>NewOld</body></html>");
  Clipboard().SetBusy(false);
  EXPECT_EQ(Clipboard().GetText(), "old text");
  EXPECT_FALSE(Clipboard().HasFormat(html_clip::GetHTMLFormat()));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(HtmlClipboardTest, MergePutsTheFragmentAtTheTopOfTheTarget) {
  struct Case {
    std::string name;
    std::string templateHtml;
    std::string target;
    std::string merged;
  };
  // The fragment goes right after the target's body tag, before the old content; with no body tag
  // it goes at the very start. Two upper-case <BR> tags around a CRLF become one <p
  // class=Msonormal>, while lower-case breaks stay as they were.
  const std::vector<Case> cases = {
      {"after the target's body tag", "<html><body>New<BR>\r\n<BR>Para</body></html>",
       "<html><BODY lang=EN>Old</BODY></html>",
       "<html><BODY lang=EN>New<p class=Msonormal>ParaOld</BODY></html>"},
      {"after the body tag of a target with elements of its own in the head", "<body>New</body>",
       "<head><o:SmartTagType name=\"PersonName\"/></head><body>Old</body>",
       "<head><o:SmartTagType name=\"PersonName\"/></head><body>NewOld</body>"},
      {"a target without a body tag", "<body>New</body>", "<p>Old</p>", "New<p>Old</p>"},
      {"lower-case breaks are left alone", "<body>a<br>\r\n<br>b</body>", "<body></body>",
       "<body>a<br>\r\n<br>b</body>"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::string templateHtml = each.templateHtml;
    bool forward = false;
    EXPECT_EQ(html_clip::MergeHTMLIntoBody(templateHtml, each.target, nullptr, forward),
              each.merged);
    // The template string is rewritten in place to its fragment, the same one SplitFragment cuts
    // from the original page.
    EXPECT_EQ(templateHtml, html_clip::SplitFragment(each.templateHtml).fragment);
    const std::string data = HtmlData();
    // The merge also leaves that fragment on the clipboard between the two markers.
    EXPECT_NE(data.find(kStartFragmentMarker + templateHtml + kEndFragmentMarker),
              std::string::npos);
  }
}

TEST_F(HtmlClipboardTest, TheFormatIsRegisteredOnceAndKept) {
  // The id must be nonzero and the same on every call. The machine's clipboard hands back that id
  // when the name is registered again in lower case.
  const unsigned format = html_clip::GetHTMLFormat();
  EXPECT_NE(format, 0u);
  EXPECT_EQ(Clipboard().RegisterFormat("html format"), format);
  EXPECT_EQ(html_clip::GetHTMLFormat(), format);
}

}  // namespace
