/*
 * Checks the plain text to HTML helpers against the Outlook version the fake application reports.
 * For versions 9 and 11, ConvertPlainTextToHtml and SetParagraphSpacing return the text unchanged;
 * for 12 and 14 they build MsoNormal paragraphs. GetHtmlFromBody gives the same page for every
 * version. A version that cannot be read returns the text and shows one error box per call.
 */
#include "engine/html_conversion.h"

#include <string>
#include <vector>

#include "addin_fixture.h"

namespace {

constexpr char kTwoLines[] = "First line\r\n\r\nSecond line";

class HtmlConversionTest : public addin_test::AddinTest {
 protected:
  void UseOutlook(const std::string& version) { outlook.App()->SetVersion(version); }
};

TEST_F(HtmlConversionTest, PlainTextToHtmlByOutlookVersion) {
  struct Case {
    std::string version;
    std::string paragraphs;  // ConvertPlainTextToHtml
    std::string spacing;     // SetParagraphSpacing
  };
  // Traced for kTwoLines: the text is wrapped in <p> and </p>, each CRLF becomes </P><P
  // class=MsoNormal>, and the empty middle line is filled with <o:p>&nbsp;</o:p>.
  const std::string msoParagraphs =
      "<p>First line</P><P class=MsoNormal><o:p>&nbsp;</o:p></P><P class=MsoNormal>Second "
      "line</p>";
  // SetParagraphSpacing only replaces each CRLF with </p><p class=MsoNormal>. It adds no outer
  // tags and no filler in the empty paragraph.
  const std::string msoSpacing =
      "First line</p><p class=MsoNormal></p><p class=MsoNormal>Second line";
  const std::vector<Case> cases = {
      {"9.0.0.2416", kTwoLines, kTwoLines},
      {"11.0.0.6515", kTwoLines, kTwoLines},
      {"12.0.0.4518", msoParagraphs, msoSpacing},
      {"14.0.0.4760", msoParagraphs, msoSpacing},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.version);
    UseOutlook(each.version);
    EXPECT_EQ(basGlobals::ConvertPlainTextToHtml(kTwoLines), each.paragraphs);
    EXPECT_EQ(basGlobals::SetParagraphSpacing(kTwoLines), each.spacing);
    // Each CRLF becomes <BR> and a newline, whatever the version.
    EXPECT_EQ(basGlobals::GetHtmlFromBody(kTwoLines),
              "<HTML><BODY>First line<BR>\n<BR>\nSecond line</BODY></HTML>");
  }
}

TEST_F(HtmlConversionTest, PlainTextIsEscapedAsItEntersHtml) {
  UseOutlook("12.0.0.4518");
  // The second line looks like a paragraph tag but is plain text, so it is escaped rather than
  // taken for markup.
  const std::string text = "a<b & c>d\r\n<P class=MsoNormal></P>";
  EXPECT_EQ(basGlobals::ConvertPlainTextToHtml(text),
            "<p>a&lt;b &amp; c&gt;d</P><P class=MsoNormal>&lt;P class=MsoNormal&gt;&lt;/P&gt;</p>");
  EXPECT_EQ(basGlobals::GetHtmlFromBody("a<b & c"), "<HTML><BODY>a&lt;b &amp; c</BODY></HTML>");
  // Its input is HTML already.
  EXPECT_EQ(basGlobals::SetParagraphSpacing("<P>a &amp; b</p>"),
            "<p class=MsoNormal>a &amp; b</p>");
}

TEST_F(HtmlConversionTest, EmptyLinesMatchIgnoringCaseAndSpacingTakesAnyCaseOfP) {
  UseOutlook("14.0.0.4760");
  EXPECT_EQ(basGlobals::ConvertPlainTextToHtml("a\r\n\r\n\r\nb"),
            "<p>a</P><P class=MsoNormal><o:p>&nbsp;</o:p></P><P class=MsoNormal><o:p>&nbsp;</o:p>"
            "</P><P class=MsoNormal>b</p>");
  EXPECT_EQ(basGlobals::SetParagraphSpacing("<P>x<p>y"),
            "<p class=MsoNormal>x<p class=MsoNormal>y");
  // Empty text yields one empty paragraph with no filler.
  EXPECT_EQ(basGlobals::ConvertPlainTextToHtml(""), "<p></p>");
}

TEST_F(HtmlConversionTest, AnUnreadableVersionIsReportedAndTheTextComesBack) {
  UseOutlook("unknown");
  EXPECT_EQ(basGlobals::ConvertPlainTextToHtml(kTwoLines), kTwoLines);
  EXPECT_EQ(basGlobals::SetParagraphSpacing(kTwoLines), kTwoLines);
  const auto boxes = Recorded("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  // Each box starts with the routine that failed, so the two calls are told apart by prefix.
  EXPECT_EQ(boxes[0].rfind("[16] basGlobals.ConvertPlainTextToHtml - Scribbet: Error ", 0), 0u)
      << boxes[0];
  EXPECT_EQ(boxes[1].rfind("[16] basGlobals.SetParagraphSpacing - Scribbet: Error ", 0), 0u)
      << boxes[1];
}

}  // namespace
