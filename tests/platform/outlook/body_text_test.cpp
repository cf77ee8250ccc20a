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
