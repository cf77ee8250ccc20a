// The resumable reading of a body's characters, as an editor's caret keeps it: read to a
// character's bound and then on, it gives the characters of one reading; looking ahead from there
// leaves the characters read as they were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/html/body.h"
#include "platform/html/visible_text.h"

namespace {

using html::VisibleCharacter;
using html::VisibleTextReader;

// Bodies with what the reading holds between characters: blanks that a line's end takes back,
// the tabs of cells, preformatted text and the line break it drops, raw text, references, and
// markup never closed, blocks that show nothing.
const char* const kBodies[] = {
    ("<html><body><p>Dear  Anna,</p>\r\n<p>the offer &amp; <b>terms</b>:<br>caf&eacute; "
     "&#8364;5 </p></body></html>"),
    "<table><tr><td>a</td><td> </td><td><p>c</p></td></tr><tr><td>d </td></tr></table>after",
    "<pre>\nA  b\r\n\r\n c</pre> x <listing>y</listing>",
    "a<style>p {}</style> b<xmp> <i>x</i> </xmp>c<textarea>\n&amp; d</textarea>e",
    "a <br> b <div> c </div> d <p> </p> e",
    "<ul><li>one<li>two</ul><blockquote>q</blockquote><h1>T</h1>z",
    "a<!-- x -->b c<p",
    "x<plaintext>a <b> c",
    "<div><blockquote><div>a<br></div> </blockquote>\n</div><div><div><p>b</p></div></div>c",
    "<p>a</p><p> </p><div><p><!-- x --></p><img src=x></div><P></P><h2>b</h2><p><br></p>c",
    // Cells and rows whose end tags are left out, and cell tags where no table is open.
    "<table><tr><td>a<td><p>b<td>c<tr><td>d<table><td>e<td>f</table>g<td></table>x</td><td>y",
};

std::vector<std::string> Described(const std::vector<VisibleCharacter>& characters) {
  std::vector<std::string> described;
  for (const VisibleCharacter& each : characters) {
    described.push_back(std::to_string(each.offset) + "+" + std::to_string(each.length) + " [" +
                        each.text + "]" + (each.madeByMarkup ? " by markup" : "") +
                        (each.blank ? " blank" : ""));
  }
  return described;
}

// Where characters start and end within the content: where an editor's caret reads to.
std::vector<std::size_t> CharacterBounds(const std::vector<VisibleCharacter>& characters,
                                         html::HtmlSpan content) {
  std::vector<std::size_t> bounds{content.begin};
  for (const VisibleCharacter& each : characters) {
    bounds.push_back(each.offset);
    bounds.push_back(each.offset + each.length);
  }
  bounds.push_back(content.end);
  return bounds;
}

TEST(HtmlVisibleTextReader, ReadInTwoStepsReadsAsInOne) {
  for (const std::string_view html : kBodies) {
    SCOPED_TRACE(html);
    const html::HtmlSpan content = html::BodyContent(html);
    std::vector<VisibleCharacter> once;
    VisibleTextReader(content.begin).Read(html, content.end, once);
    ASSERT_FALSE(once.empty());
    for (const std::size_t bound : CharacterBounds(once, content)) {
      SCOPED_TRACE(bound);
      VisibleTextReader reader(content.begin);
      std::vector<VisibleCharacter> characters;
      reader.Read(html, bound, characters);
      EXPECT_EQ(reader.Offset(), bound);
      reader.Read(html, content.end, characters);
      EXPECT_EQ(Described(characters), Described(once));
    }
  }
}

TEST(HtmlVisibleTextReader, LookingAheadLeavesTheCharactersAsTheyWere) {
  for (const std::string_view html : kBodies) {
    SCOPED_TRACE(html);
    const html::HtmlSpan content = html::BodyContent(html);
    std::vector<VisibleCharacter> once;
    VisibleTextReader(content.begin).Read(html, content.end, once);
    for (const std::size_t bound : CharacterBounds(once, content)) {
      SCOPED_TRACE(bound);
      VisibleTextReader reader(content.begin);
      std::vector<VisibleCharacter> characters;
      reader.Read(html, bound, characters);
      const std::vector<std::string> before = Described(characters);
      for (const bool wantReaderBeforeNext : {false, true}) {
        const VisibleTextReader::Ahead ahead =
            reader.LookAhead(html, content.end, content.end, characters, wantReaderBeforeNext);
        EXPECT_EQ(Described(characters), before);
        // Read as far as a letter or the content's end, unless it takes back what was read.
        EXPECT_TRUE(ahead.settled || ahead.takesBack);
        // Where the next character starts, the reading goes on as it would have.
        if (ahead.readerBeforeNext) {
          std::vector<VisibleCharacter> fromNext = characters;
          VisibleTextReader next = *ahead.readerBeforeNext;
          next.Read(html, content.end, fromNext);
          EXPECT_EQ(Described(fromNext), Described(once));
        }
      }
      EXPECT_EQ(reader.Offset(), bound);
      reader.Read(html, content.end, characters);
      EXPECT_EQ(Described(characters), Described(once));
    }
  }
}

}  // namespace
