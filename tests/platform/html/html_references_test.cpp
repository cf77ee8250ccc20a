// Character references in HTML text, read by HTML's rules: the whole table of names, the
// legacy names without ";", and numbers.
#include "platform/html/references.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"

namespace {

using html::EntityLength;
using html::TextFromHtml;

struct Case {
  std::string html;
  std::string text;
};

// Every name HTML defines reads, letter case counting; the mail of a Greek writer converted by
// a word processor reads as Greek, and an accent stays an accent when it goes on as text.
TEST(HtmlReferences, EveryNamedReferenceReads) {
  const Case cases[] = {
      {"caf&eacute; &mdash; 5&euro; &hellip; it&rsquo;s hy&shy;phen",
       "caf\u00e9 \u2014 5\u20ac \u2026 it\u2019s hy\u00adphen"},
      {"&Alpha;&gamma;&alpha;&pi;&eta;&tau;&eacute; &Kappa;&upsilon;&rho;&iota;&alpha;",
       "\u0391\u03b3\u03b1\u03c0\u03b7\u03c4\u00e9 \u039a\u03c5\u03c1\u03b9\u03b1"},
      {"&Eacute;&eacute; &AMP;&amp; &EACUTE; &Amp;", "\u00c9\u00e9 && &EACUTE; &Amp;"},
      {"&CounterClockwiseContourIntegral;|&nvlt;|&fjlig;|&ThickSpace;|",
       "\u2233|<\u20d2|fj|\u205f\u200a|"},
      {"&lt;tag&gt; &quot;q&quot; &apos;a&apos;", "<tag> \"q\" 'a'"},
      {"AT&T &unknown; fish & chips &; &abcdefghijklmnopqrstuvwxyzabcdefghij;",
       "AT&T &unknown; fish & chips &; &abcdefghijklmnopqrstuvwxyzabcdefghij;"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.html;
}

// The names HTML reads without their ";" read so, as the longest that starts the text; others
// need their ";".
TEST(HtmlReferences, LegacyNamesReadWithoutTheirSemicolon) {
  const Case cases[] = {
      {"caf&eacute bar", "caf\u00e9 bar"},
      {"&copy2024 &amp &ltb&gt", "\u00a92024 & <b>"},
      {"&notit; &notin; &not", "\u00acit; \u2209 \u00ac"},
      {"&Alpha &alpha &hellip", "&Alpha &alpha &hellip"},
      {"&AMPx &Ampx", "&x &Ampx"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.html;
}

// Numbers read with or without ";"; those of 0x80 to 0x9F as pages mean them, in
// Windows-1252; the five that code page leaves out stay themselves.
TEST(HtmlReferences, NumbersReadAsBrowsersReadThem) {
  const Case cases[] = {
      {"&#65&#x42&#X43;", "ABC"},
      {"&#128; &#x96; &#150; &#x9F; &#x92;", "\u20ac \u2013 \u2013 \u0178 \u2019"},
      {"&#x81;&#x8D;&#x8F;&#x90;&#x9D;", "\u0081\u008d\u008f\u0090\u009d"},
      {"&#x7F;&#xFFFE;&#xA0;end", "\u007f\ufffe end"},  // a plain body has no hard blanks
      {"&#12a; b", "a; b"},  // a form feed, and so a blank; the letter is text
      {"a&#32;&#9; &#10;b", "a b"},
      {"&#; &#x; &#a; &#xg;", "&#; &#x; &#a; &#xg;"},
  };
  for (const Case& each : cases) EXPECT_EQ(TextFromHtml(each.html), each.text) << each.html;
}

// A numeric character reference that names no character reads as U+FFFD, however many digits
// it has; the others as before.
TEST(HtmlReferences, NumbersOutOfRangeReadAsTheReplacementCharacter) {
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

// The editor steps over a reference as one character: its length is what HTML reads of it.
TEST(HtmlReferences, LengthIsWhatTheReferenceTakes) {
  struct LengthCase {
    std::string html;
    std::size_t length;
    std::string text;
  };
  const LengthCase cases[] = {
      {"&eacute;x", 8, "\u00e9"},  {"&eacutex", 7, "\u00e9"},   {"&notin;", 7, "\u2209"},
      {"&notit;", 4, "\u00ac"},    {"&#65;", 5, "A"},            {"&#65x", 4, "A"},
      {"&#x;", 0, ""},             {"&Alpha", 0, ""},            {"&", 0, ""},
      {"&amp", 4, "&"},            {"&a", 0, ""},
  };
  for (const LengthCase& each : cases) {
    std::string text;
    EXPECT_EQ(EntityLength(each.html, 0, text), each.length) << each.html;
    if (each.length > 0) {
      EXPECT_EQ(text, each.text) << each.html;
    }
  }
}

}  // namespace
