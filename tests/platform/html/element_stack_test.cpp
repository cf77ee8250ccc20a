// The elements open at an offset, as HTML's tree builder holds them open: a table of bodies
// (the offset marked "|") with the elements open there, and bodies made at random judged
// against a tree that gumbo builds by HTML's rules, letter by letter.
#include "platform/html/element_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "html_tree_judge.h"
#include "platform/html/element_kinds.h"
#include "platform/html/open_elements.h"
#include "platform/html/visible_text.h"

namespace {

// The names of the elements open, outermost first, apart by blanks.
std::string Names(const html::ElementStack& stack) {
  std::string names;
  for (const html::OpenElement& each : stack.Elements()) {
    if (!names.empty()) names += ' ';
    names += each.name;
  }
  return names;
}

// The body without its "|", and where that stood.
std::pair<std::string, std::size_t> Marked(std::string_view marked) {
  const std::size_t at = marked.find('|');
  std::string html(marked.substr(0, at));
  html += marked.substr(at + 1);
  return {html, at};
}

TEST(HtmlElementStack, ElementsOpenAtAnOffsetAsHtmlHoldsThem) {
  struct Case {
    std::string_view body;
    std::string_view open;
  };
  const Case cases[] = {
      // Real depth: blocks of one name nested are each open; their ends close one each.
      {"<div><div><div>A</div>|", "div div"},
      {"<blockquote><blockquote>A|</blockquote>", "blockquote blockquote"},
      // A block's start ends an open paragraph; so does a rule's and a list's; a table's does
      // not (mail has no document type).
      {"<p>A<div>B|", "div"},
      {"<p>A<hr>B|", ""},
      {"<P>x<DL><DT>A<DD></DL><HR>|", ""},
      {"<P>x<UL><LI>A|", "ul li"},
      {"<p>A<table><tr><td>B|", "p table tbody tr td"},
      {"<p>A<p>B|", "p"},
      {"<p>A<span>B<p>C|", "p"},
      // An entry ends the entry open in the same list, not one of a list around that.
      {"<ul><li>A<li>B|", "ul li"},
      {"<ul><li>A<ul><li>B|", "ul li ul li"},
      {"<ul><li>A<ul><li>B</ul><li>C|", "ul li"},
      {"<ul><li>A<div>B<li>C|", "ul li"},
      {"<dl><dt>A<dd>B|", "dl dd"},
      {"<dl><dd>A<dt>B|", "dl dt"},
      // An entry's end does not reach past a list begun in it.
      {"<ul><li>A<ol><li>B</ol></li>|", "ul"},
      {"<ul><li><ol>A</li>|", "ul li ol"},
      // A heading's start ends a heading that is innermost; any heading's end ends a heading.
      {"<h1>A<h2>B|", "h2"},
      {"<h1>A</h2>|", ""},
      // End tags close what was opened inside them; one whose element is not open ends nothing.
      {"<div><span>A</div>|", ""},
      {"<div>A</span>|", "div"},
      {"<div>A</p>|", "div"},
      // Formatting elements closed by a block's end are opened again after it.
      {"<p><b>A</p>|", "b"},
      {"<p><b><i>A</p><p>|", "p b i"},
      {"<p><b>A</p><h1>B<h2>|", "h1 b h2"},
      {"<b><i>A</b>|", "i"},
      {"<b><p>A</b>|", "p"},
      {"<div><span><b>A</div>|", "b"},
      // Cells and rows end the open ones; a row or cell opens what it needs; a table's end ends
      // all it holds; a table's parts where no table is open are nothing.
      {"<table><td>A<td>B|", "table tbody tr td"},
      {"<table><tr><td>A<tr><td>B|", "table tbody tr td"},
      {"<table><tr><td><div>A</table>|", ""},
      {"<table><tr><td><table><tr><td>A</td>|", "table tbody tr td table tbody tr"},
      {"<table><tr><td>A</div>|", "table tbody tr td"},
      {"<td>A<tr>B</td>|", ""},
      {"<table><tr><td>A</td></tr></table><td>|", ""},
      {"<table><tr><table>|", "table"},
      // A formatting element left open in a cell, a caption or an object ends with it, whether
      // its end tag or the next cell's start ends it; one begun before stays open.
      {"<table><tr><td><font size=2>A</td></tr></table>B|", ""},
      {"<table><tr><td><b>A<td>B|", "table tbody tr td"},
      {"<table><tr><td><b>A</table>B|", ""},
      {"<table><caption><i>A</caption><tr><td>B</table>C|", ""},
      {"<object><u>A</object>B|", ""},
      {"<p><b>A<object><i>B</object>C|", "p b"},
      {"<b><table><tr><td><i>A</table>B|", "b"},
      // Upper case, attributes and comments: a tag in a comment or an attribute is no tag.
      {"<DIV CLASS=x><P>A|", "div p"},
      {"<div><!-- <p> -->A|", "div"},
      {"<div title=\"a<p>b\">A|", "div"},
      {"<div><script>\"<p>\"</script>|", "div"},
      {"<textarea><p></textarea>|", ""},
      // The document's own tags count for nothing.
      {"<html><body><div>A|", "div"},
  };
  for (const Case& each : cases) {
    const auto [html, offset] = Marked(each.body);
    EXPECT_EQ(Names(html::ElementStack::At(html, offset)), each.open) << each.body;
  }
}

TEST(HtmlElementStack, DepthAndInnermostBlock) {
  const std::string html = "<div><div><p><b>A</b></p><blockquote><div>B";
  const html::ElementStack stack = html::ElementStack::At(html, html.size());
  EXPECT_EQ(stack.Depth("div"), 3u);
  EXPECT_EQ(stack.Depth("p"), 0u);
  EXPECT_TRUE(stack.IsOpen("blockquote"));
  EXPECT_FALSE(stack.IsOpen("b"));
  EXPECT_EQ(stack.InnermostBlockOrTablePart(), "div");
  EXPECT_EQ(html::ElementStack::At("<td><b>", 7).InnermostBlockOrTablePart(), "");
}

TEST(HtmlElementStack, OpenElementsKeepTheirStartTags) {
  const std::string html = "<p><font face=x>A</p><p>B";
  // The stack is kept: the elements' names are views into it.
  const html::ElementStack stack = html::ElementStack::At(html, html.size());
  const auto open = stack.Elements();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].name, "p");
  EXPECT_EQ(open[0].begin, 21u);
  // The font opened again in the next paragraph keeps the start tag it was opened by.
  EXPECT_EQ(open[1].name, "font");
  EXPECT_EQ(html.substr(open[1].begin, open[1].end - open[1].begin), "<font face=x>");
}

// Read partway, what was open before is not known: a block's end none of whose name is open
// ends a block begun before, holding all that was read; a table's parts stand in a table.
TEST(HtmlElementStack, ReadPartwayABlocksEndHoldsAllThatWasRead) {
  const auto read = [](std::string_view html) {
    html::ElementStack stack(html::ElementStack::Before::kUnknown);
    html::Tokenizer tokens;
    stack.ReadOn(tokens, html, html.size());
    return Names(stack);
  };
  EXPECT_EQ(read("<span><b>A</div><i>"), "b i");
  EXPECT_EQ(read("<span>A</p>"), "span");
  EXPECT_EQ(read("<td>A<td>B"), "td");
  EXPECT_EQ(read("<div>A</td>B"), "");
}

// Started from the blocks and table parts a reading of the visible text keeps open far into the
// body, the stack answers as one read from the body's start.
TEST(HtmlElementStack, StartedFromTheVisibleTextsReading) {
  const std::string head = "<div><blockquote><ul><li>A<table><tr><td>";
  const std::string html = head + "B<p>C</td><td>D";
  html::VisibleTextReader reader;
  std::vector<html::VisibleCharacter> characters;
  reader.Read(html, head.size(), characters);
  html::ElementStack stack = html::ElementStack::OfReading(reader.OpenBlocks());
  html::Tokenizer tokens = reader.Tokens();
  stack.ReadOn(tokens, html, html.size());
  EXPECT_EQ(Names(stack), Names(html::ElementStack::At(html, html.size())));
  EXPECT_EQ(Names(stack), "div blockquote ul li table tbody tr td");
}

TEST(HtmlElementStack, CostsAFewStepsATagHoweverDeep) {
  // Deeply nested formatting under blocks each ended: each end opens at most three of a name
  // again, so the reading stays linear; and deep blocks of one name are counted, not walked.
  std::string html;
  for (int i = 0; i < 20000; ++i) html += "<div>";
  for (int i = 0; i < 20000; ++i) html += "<b class=" + std::to_string(i) + ">";
  for (int i = 0; i < 20000; ++i) html += "</div><p>x";
  const html::ElementStack stack = html::ElementStack::At(html, html.size());
  EXPECT_EQ(stack.Depth("div"), 0u);
  EXPECT_EQ(stack.Depth("b"), 3u);
}

// Whether an element stands right inside a table, a group of its rows or a row though it is no
// table part: the tree builder puts it before the table (and what it holds), where the open
// elements do not tell its place.
bool MovedBeforeATable(const std::vector<html::OpenElement>& open) {
  for (std::size_t k = 1; k < open.size(); ++k) {
    const std::string_view holder = open[k - 1].name;
    const bool rows = holder == "table" || holder == "tbody" || holder == "thead" ||
                      holder == "tfoot" || holder == "tr";
    if (rows && !html::IsTablePart(open[k].name)) return true;
  }
  return false;
}

// More than three formatting elements of one name: HTML keeps three of each name and attributes
// to open again, this reading three of each name.
bool ManyOfAName(const std::vector<std::string>& inlines) {
  for (const std::string& each : inlines) {
    if (std::count(inlines.begin(), inlines.end(), each) > 3) return true;
  }
  return false;
}

// Bodies made at random of blocks, lists, tables, headings and inline elements, their end tags
// often left out or stray: at each letter, the blocks and inline elements open are those the
// tree built by HTML's rules from the body up to that letter puts around it (what follows may
// move what went before: a formatting element's end that crosses a block). Letters the tree
// moves out of a table (written among its rows) are not judged.
TEST(HtmlElementStack, AgreesWithATreeBuiltByHtmlsRules) {
  constexpr std::string_view kTags[] = {
      "div", "p",  "blockquote", "ul", "ol", "li", "dl", "dt", "dd", "h1", "h2", "pre",
      "table", "tr", "td", "th", "tbody", "b", "i", "span", "font", "a", "u", "hr", "br",
      "center", "address", "caption", "object", "DIV", "P", "LI", "B"};
  std::mt19937 random(58);
  std::size_t judged = 0;
  for (int body = 0; body < 3000; ++body) {
    std::string html;
    std::vector<std::pair<std::string, std::size_t>> letters;  // each letter, its offset
    const int pieces = 4 + static_cast<int>(random() % 20);
    for (int piece = 0; piece < pieces && letters.size() < 52; ++piece) {
      const std::string_view tag = kTags[random() % std::size(kTags)];
      switch (random() % 4) {
        case 0:
        case 1:
          html += "<" + std::string(tag) + ">";
          break;
        case 2:
          html += "</" + std::string(tag) + ">";
          break;
        default: {
          const std::size_t n = letters.size();
          const char letter = static_cast<char>(n < 26 ? 'a' + n : 'A' + (n - 26));
          letters.emplace_back(std::string(1, letter), html.size());
          html += letter;
        }
      }
    }
    for (const auto& [letter, offset] : letters) {
      const auto shown = html_tree_judge::ShownByTree(html.substr(0, offset + 1));
      if (shown.empty() || shown.back().text != letter) continue;
      const html::ElementStack stack = html::ElementStack::At(html, offset);
      const std::vector<html::OpenElement> open = stack.Elements();
      if (MovedBeforeATable(open) || ManyOfAName(shown.back().inlines)) continue;
      const std::string_view innermost = stack.InnermostBlockOrTablePart();
      if (innermost == "table" || innermost == "tbody" || innermost == "tr") continue;
      std::string blocks;
      std::string inlines;
      for (const html::OpenElement& each : open) {
        const bool block = (html::IsBlockElement(each.name) && each.name != "hr") ||
                           html::IsTablePart(each.name);
        (block ? blocks : inlines) += std::string(each.name) + " ";
      }
      std::string treeBlocks;
      for (const std::string& each : shown.back().blocks) treeBlocks += each + " ";
      std::string treeInlines;
      for (const std::string& each : shown.back().inlines) treeInlines += each + " ";
      EXPECT_EQ(blocks, treeBlocks) << html << " at " << letter;
      EXPECT_EQ(inlines, treeInlines) << html << " at " << letter;
      ++judged;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(judged, 8000u);
}

}  // namespace
