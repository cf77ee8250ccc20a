// The stand-in's conversions between plain, HTML and rich-text bodies.
#include <gtest/gtest.h>

#include <string>

#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/rtf_text.h"

namespace {

using html::HtmlFromText;
using outlook::memory::RtfFromText;
using html::TextFromHtml;
using outlook::memory::TextFromRtf;

TEST(OutlookBodyText, HtmlReadsAsThePersonSeesIt) {
  struct Case {
    const char* html;
    const char* text;
  } cases[] = {
      {"<html><head><style>p {color: red}</style><title>T</title></head><body>Hi</body></html>",
       "Hi"},
      {"<p>One</p>\r\n<p>Two</p>", "One\r\nTwo"},
      {"a<br>b<BR/>c", "a\r\nb\r\nc"},
      {"  spread \r\n  over   lines ", "spread over lines"},
      {"&lt;tag&gt; &amp; &quot;q&quot; &#65;&#x42;&nbsp;end", "<tag> & \"q\" AB end"},
      {"<div>x</div><div>y</div><ul><li>1</li><li>2</li></ul>", "x\r\ny\r\n1\r\n2"},
      {"AT&T &unknown; fish & chips", "AT&T &unknown; fish & chips"},
      {"<!-- a > b --><b>bold</b>", "bold"},
      // Hidden elements end at their closing tag in any letter case, or run to the end.
      {"<b>x</b><STYLE>p {}</Style>y<Script>a < b</SCRIPT>z", "xyz"},
      // What follows </body> is the body's still, as browsers read it.
      {"<BODY class=a>in<style>x</STYLE>!</Body>after", "in!after"},
      {"before<style>never closed", "before"},
      {"<bodyx>a</bodyx><body>b</body>", "b"},  // the body starts after its tag
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.html;
}

// A table reads as plain text of a table does: its cells apart by tabs, its rows on lines of
// their own; nothing follows a row's last cell, and an empty cell keeps the ones after it in
// their columns.
TEST(OutlookBodyText, HtmlTablesReadAsCellsAndRows) {
  struct Case {
    const char* name;
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"a quote's table",
       "<p>Our offer:</p>\r\n<table border=1>\r\n"
       "  <tr><th>Item</th><th>Qty</th><th>Price</th></tr>\r\n"
       "  <tr><td>Chair Ergo</td><td>40</td><td>\u20ac 129,00</td></tr>\r\n"
       "</table>\r\n<p>Regards</p>",
       "Our offer:\r\nItem\tQty\tPrice\r\nChair Ergo\t40\t\u20ac 129,00\r\nRegards"},
      {"letter case and blanks around cells",
       "<TABLE><TR>\n <TD> Chair  Ergo </TD>\n <Td>40</tD>\n</TR></TABLE>", "Chair Ergo\t40"},
      {"empty cells", "<table><tr><td></td><td>b</td><td></td><td>d</td><td></td></tr></table>",
       "\tb\t\td"},
      {"an empty paragraph for a cell", "<tr><td>a</td><td><p></p></td><td>c</td></tr>", "a\t\tc"},
      {"cells with markup", "<tr><td><b>A</b> &amp; <i>B</i></td><td>&#8364;&nbsp;5</td></tr>",
       "A & B\t\u20ac 5"},
      {"a line break inside a cell", "<tr><td>a<br>b</td><td>c</td></tr>", "a\r\nb\tc"},
      {"paragraphs in cells, as word processors write them",
       "<tr><td><p class=MsoNormal>Item</p></td><td><p>Qty</p><p>each</p></td>"
       "<td><div><p>Price</p></div></td></tr><tr><td><p>Chair</p></td></tr>",
       "Item\tQty\r\neach\tPrice\r\nChair"},
      {"text after a table", "<table><tr><td>a</td><td>b</td></tr></table>after", "a\tb\r\nafter"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextFromHtml(c.html), c.text) << c.name;
}

TEST(OutlookBodyText, TextSurvivesTheTripThroughHtmlAndRtf) {
  for (const char* text :
       {"", "Dear [FirstName]\r\n\r\nRegards", "<b> & {braces} \\ caf\u00e9 \u20ac \U0001F600"}) {
    EXPECT_EQ(TextFromHtml(HtmlFromText(text)), text);
    EXPECT_EQ(TextFromRtf(RtfFromText(text)), text);
  }
  EXPECT_EQ(HtmlFromText("a\nb"), "<html><body>a<br>b</body></html>");
  EXPECT_EQ(TextFromRtf(RtfFromText("tab\there")), "tab\there");  // HTML makes it a blank
}

TEST(OutlookBodyText, RtfDropsItsTablesAndReadsEscapes) {
  const char* rtf =
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss "
      "Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\*\\generator Writer;}\\f0\\fs20 Gr\\'fc\\'dfe\\line Zeile\\tab zwei\\par \\u8364?5 "
      "\\{x\\}}";
  EXPECT_EQ(TextFromRtf(rtf), "Gr\u00fc\u00dfe\r\nZeile\tzwei\r\n\u20ac5 {x}");
}

// A control word's number of any length reads without failing: one out of the range of a
// character is ignored as a word the reader does not know, so the fallback after it shows.
TEST(OutlookBodyText, RtfNumbersOutOfRangeAreIgnoredAndTheBodyReads) {
  const std::string longDigits(1000, '7');
  struct Case {
    const char* name;
    std::string rtf;
    std::string text;
  };
  const Case cases[] = {
      {"beyond 64 bits", "{\\rtf1 Hello \\u12345678901234567890?}", "Hello ?"},
      {"far below", "{\\rtf1 a\\u-12345678901234567890?b}", "a?b"},
      {"a long run of digits", "{\\rtf1 a\\u" + longDigits + "?b}", "a?b"},
      {"beyond the last character", "{\\rtf1 a\\u1114112?b}", "a?b"},
      {"below a 16-bit unit", "{\\rtf1 a\\u-32769?b}", "a?b"},
      {"a lone second half of a pair", "{\\rtf1 a\\u-9216?b}", "a\uFFFDb"},
      {"lowest unit", "{\\rtf1 \\u-32768?}", "\u8000"},
      {"highest unit, written negative", "{\\rtf1 \\u-1?}", "\uFFFF"},
      {"a character written whole", "{\\rtf1 \\u128512?}", "\U0001F600"},
      {"font beyond 64 bits", "{\\rtf1 \\f99999999999999999999 x}", "x"},
      {"fallback count beyond 64 bits", "{\\rtf1 \\uc99999999999999999999 \\u8364?5}", "\u20ac5"},
      {"size of a long run", "{\\rtf1 \\fs" + longDigits + " y}", "y"},
      {"escape without hex digits", "{\\rtf1 a\\'zzb}", "ab"},
      {"escape cut short", "{\\rtf1 a\\'f", "a"},
      {"escape of three hex digits", "{\\rtf1 \\'e9f}", "\u00e9f"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromRtf(each.rtf), each.text) << each.name;
  }
}

// A numeric character reference that names no character reads as U+FFFD, however many digits
// it has; the others as before.
TEST(OutlookBodyText, HtmlNumbersOutOfRangeReadAsTheReplacementCharacter) {
  struct Case {
    std::string html;
    std::string text;
  };
  const Case cases[] = {
      {"a&#1234567890123456789012345;b", "a\uFFFDb"},
      {"a&#x110000;b", "a\uFFFDb"},
      {"a&#xFFFFFFFFFFFFFFFFFFFF;b", "a\uFFFDb"},
      {"a&#0;b", "a\uFFFDb"},
      {"a&#xD800;b", "a\uFFFDb"},
      {"a&#" + std::string(1000, '9') + ";b", "a\uFFFDb"},
      {"&#x10FFFF;&#65;&#X42;&#0000000067;", "\U0010FFFFABC"},
      // No digits, no number; a number needs no ";" and ends at its last digit.
      {"&#; &#x; &#a; &#12a; &#65", "&#; &#x; &#a; a; A"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(TextFromHtml(each.html), each.text) << each.html.substr(0, 40);
  }
}

}  // namespace

// Where a reply puts its header block into a rich-text original: after the document's opening
// words and header groups, before its first paragraph.
TEST(OutlookBodyText, RtfTextStartsAfterTheDocumentsHeaderGroups) {
  struct Case {
    std::string rtf;
    std::size_t start;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Hi}", 39},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 A;}}\r\n{\\colortbl;\\red1\\green2\\blue3;}"
       "{\\*\\generator Pad;}{\\b Bold} text}",
       81},
      {"{\\rtf1 plain}", 7},                               // no header groups
      {"{\\rtf1{\\fonttbl{\\f0 \\{odd\\} name;}}x}", 35},  // escaped braces inside a group
      {"{\\rtf1{\\fonttbl{\\f0 A;}", 23},                  // never closed: the end
      {"plain text", std::string::npos},
      {"", std::string::npos},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.rtf);
    EXPECT_EQ(outlook::memory::RtfTextStart(each.rtf), each.start);
  }
}
