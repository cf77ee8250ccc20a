#include "platform/outlook/memory/item_bodies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/rtf_text.h"

namespace {

using outlook::memory::Bodies;
using html::HtmlFromText;
using outlook::memory::RtfFromText;
using html::TextFromHtml;
using outlook::memory::TextFromRtf;
using Given = std::optional<std::string>;

constexpr char kRichHtml[] = "<html><body><p>Dear <b>Anna</b> &amp; Tom</p>See you</body></html>";
constexpr char kPlainHtml[] = "<html><body>Hi<br>there</body></html>";  // what "Hi\r\nthere" gives
constexpr char kRichRtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9\\par {\\b Bye}}";

// Bodies as given to an item or read from a file, in the combinations a file or the members
// produce: each alone, consistent pairs, and pairs that disagree.
struct Case {
  const char* name;
  Given plain;
  Given html;
  Given rtf;
};
const Case kCases[] = {
    {"nothing", std::nullopt, std::nullopt, std::nullopt},
    {"empty text", "", std::nullopt, std::nullopt},
    {"plain text", "Line one\r\nLine <two> & more", std::nullopt, std::nullopt},
    {"rich HTML", std::nullopt, kRichHtml, std::nullopt},
    {"HTML the plain text gives", std::nullopt, kPlainHtml, std::nullopt},
    {"rich RTF", std::nullopt, std::nullopt, kRichRtf},
    {"RTF the plain text gives", std::nullopt, std::nullopt, RtfFromText("Caf\u00e9\r\nBye")},
    {"HTML and the text it gives", TextFromHtml(kRichHtml), kRichHtml, std::nullopt},
    {"HTML and other text", "Something else", kRichHtml, std::nullopt},
    {"plain HTML beside rich RTF", std::nullopt, kPlainHtml, kRichRtf},
    {"rich HTML beside rich RTF", std::nullopt, kRichHtml, kRichRtf},
    {"RTF and the text it gives", TextFromRtf(kRichRtf), std::nullopt, kRichRtf},
    {"all three disagreeing", "Text", kRichHtml, kRichRtf},
};

// The three bodies worked out at once, every one from what was given.
struct Expected {
  std::string plain;
  std::string html;
  std::string rtf;
};
Expected WorkedOutAtOnce(const Case& c) {
  Expected bodies;
  bodies.plain = c.plain  ? *c.plain
                 : c.html ? TextFromHtml(*c.html)
                 : c.rtf  ? TextFromRtf(*c.rtf)
                          : "";
  bodies.html = c.html ? *c.html : HtmlFromText(bodies.plain);
  bodies.rtf = c.rtf ? *c.rtf : RtfFromText(bodies.plain);
  return bodies;
}

// Each body reads as the conversion of what was given, whichever is read first.
TEST(ItemBodies, EachBodyReadsTheSameWhateverIsReadFirst) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Expected expected = WorkedOutAtOnce(c);
    const Bodies plainFirst(c.plain, c.html, c.rtf);
    EXPECT_EQ(plainFirst.Plain(), expected.plain);
    EXPECT_EQ(plainFirst.Html(), expected.html);
    EXPECT_EQ(plainFirst.Rtf(), expected.rtf);
    const Bodies rtfFirst(c.plain, c.html, c.rtf);
    EXPECT_EQ(rtfFirst.Rtf(), expected.rtf);
    EXPECT_EQ(rtfFirst.Html(), expected.html);
    EXPECT_EQ(rtfFirst.Plain(), expected.plain);
  }
}

// Setting the format to plain text drops the formatting: the text stays, and the HTML and RTF
// bodies are its own again, whether or not they had been read before.
TEST(ItemBodies, DroppingTheFormattingKeepsTheTextAndRemakesTheOthersFromIt) {
  for (const Case& c : kCases) {
    for (const bool readBefore : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (readBefore ? ", read before" : ""));
      const std::string text = WorkedOutAtOnce(c).plain;
      Bodies bodies(c.plain, c.html, c.rtf);
      if (readBefore) {
        EXPECT_EQ(bodies.Html(), WorkedOutAtOnce(c).html);
        EXPECT_EQ(bodies.Rtf(), WorkedOutAtOnce(c).rtf);
      }
      bodies.DropFormatting();
      EXPECT_EQ(bodies.Plain(), text);
      EXPECT_EQ(bodies.Html(), HtmlFromText(text));
      EXPECT_EQ(bodies.Rtf(), RtfFromText(text));
      const Bodies::Essential essential = bodies.EssentialBodies();
      EXPECT_FALSE(essential.html);
      EXPECT_FALSE(essential.rtf);
      EXPECT_EQ(essential.plain, !text.empty());
    }
  }
}

// A file keeps a body unless it follows from the others: the HTML and RTF bodies when they are
// what the text gives, the text when it is what the richest body kept gives (empty when none
// is). Told by comparing the bodies themselves.
TEST(ItemBodies, AFileKeepsJustTheBodiesThatDoNotFollowFromTheOthers) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Expected all = WorkedOutAtOnce(c);
    const bool html = all.html != HtmlFromText(all.plain);
    const bool rtf = all.rtf != RtfFromText(all.plain);
    const std::string impliedText = html  ? TextFromHtml(all.html)
                                    : rtf ? TextFromRtf(all.rtf)
                                          : std::string();
    const auto impliedFormat = html  ? outlook::olFormatHTML
                               : rtf ? outlook::olFormatRichText
                                     : outlook::olFormatPlain;

    const Bodies::Essential essential = Bodies(c.plain, c.html, c.rtf).EssentialBodies();
    EXPECT_EQ(essential.html, html);
    EXPECT_EQ(essential.rtf, rtf);
    EXPECT_EQ(essential.plain, all.plain != impliedText);
    EXPECT_EQ(essential.impliedFormat, impliedFormat);
  }
}

}  // namespace
