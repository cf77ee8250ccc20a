// A key pressed in an HTML body leaves every character the person did not touch in the block
// and inline elements it stood in, as a mail reader that builds the document by HTML's rules
// sees them: a Backspace that joins two lines moves the second into the first line's blocks
// with its own inline elements, a typed letter goes into the chain of its neighbour, Enter
// moves nothing. Backspace changes the body everywhere but where it keeps it, the places told from
// the tree too (backspace_kept_places.h), not from the editor's declaration. The judge is a tree
// builder apart from the program's own reader (html_tree_judge.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backspace_kept_places.h"
#include "editor_key_bodies.h"
#include "html_tree_judge.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/item_window.h"
#include "written_by_real_writers.h"

namespace {

namespace fs = std::filesystem;
namespace memory = outlook::memory;
using html_tree_judge::EditOfKey;
using html_tree_judge::EditOfSelection;
using html_tree_judge::JudgeEdit;
using html_tree_judge::Reach;
using html_tree_judge::ShownAlike;
using html_tree_judge::ShownByTree;
using outlook::memory::EditorField;

constexpr char kBackspace[] = "\b";
using html::kLineBreak;
// Enter and then the letter x, judged as the two keys at once.
constexpr char kEnterThenX[] = "\r\nx";

std::vector<std::string> EditorCharacters(const std::string& body) {
  std::vector<std::string> texts;
  for (const html::VisibleCharacter& each : html::VisibleCharacters(body)) {
    texts.push_back(each.text);
  }
  return texts;
}

std::string KeyName(const std::string& key) {
  return key == kBackspace     ? "Backspace"
         : key == kLineBreak   ? "Enter"
         : key == kEnterThenX ? "Enter then 'x'"
                               : "'" + key + "'";
}

// The shown characters each with a chain of its elements, "A:p B:ul>li", to compare in a table.
std::string WithChains(const std::vector<html_tree_judge::ShownCharacter>& shown,
                       std::vector<std::string> html_tree_judge::ShownCharacter::*chain) {
  std::string text;
  for (const auto& each : shown) {
    text += (text.empty() ? "" : " ") + each.text + ":";
    const std::vector<std::string>& elements = each.*chain;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      text += (i == 0 ? "" : ">") + elements[i];
    }
  }
  return text;
}

// The shown characters each with its blocks, "A:p B:ul>li".
std::string WithBlocks(const std::vector<html_tree_judge::ShownCharacter>& shown) {
  return WithChains(shown, &html_tree_judge::ShownCharacter::blocks);
}

// The judge itself: it must see the tree HTML's rules build, not the markup as written, or it
// would pass the very joins it is there to catch.
TEST(HtmlTreeJudge, SeesEachCharacterInTheBlocksTheTreeBuilderPutsItIn) {
  const struct {
    const char* html;
    const char* shown;
  } cases[] = {
      {"<p>A<ul><li>B</ul>C", "A:p B:ul>li C:"},  // a list ends the open paragraph
      {"<h1>A<h2>B", "A:h1 B:h2"},
      {"<blockquote><p>Q</blockquote>R", "Q:blockquote>p R:"},
      {"<p>AB</li><li>C</li></ul>", "A:p B:p C:li"},  // stray end tags are dropped
      {"<table><tr><td>x</td>y</tr></table>", "y: x:table>tbody>tr>td"},  // moved out of the row
      {"<p>a&amp;b&nbsp;c &copy2024</p>", "a:p &:p b:p c:p ©:p 2:p 0:p 2:p 4:p"},
      {"<title>T</title><style>s</style><script>x</script><template>t</template>B", "B:"},
      {"<pre> a\n b</pre><dialog>D</dialog><span>S</span>", "a:pre b:pre D:dialog S:"},
      {"<div>Ж<b>ü</b></div>", "Ж:div ü:div"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(WithBlocks(ShownByTree(each.html)), each.shown) << each.html;
  }
}

TEST(HtmlTreeJudge, NamesTheFirstCharacterAKeyLeftInTheWrongBlocks) {
  const std::vector<std::string> paragraphThenList = {"A", kLineBreak, "B", kLineBreak, "C"};
  const char* const before = "<p>A</p><ul><li>B</li><li>C</li></ul>";
  const struct {
    const char* after;
    std::size_t caret;
    const char* key;
    const char* fault;  // a part of the description, empty when the key is right
  } cases[] = {
      {"<p>AB</p><ul><li>C</li></ul>", 2, kBackspace, ""},
      // The first block's start tags and the second's end tags: C leaves its list.
      {"<p>AB</li><li>C</li></ul>", 2, kBackspace, "'C' (AB[C]) stands in li; it stood in ul > li"},
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", 2, kBackspace,
       "'B' (A[B]C) stands in ul > li; it moved up a line into the blocks of 'A' (shown "
       "character 1 before the key): p"},
      {"<p>A</p><ul><li>C</li></ul>", 2, kBackspace, "is 'C' where 'B' should be"},
      {"<p>A</p><ul><li></li><li>C</li></ul>", 3, kBackspace, ""},
      {"<p>A</p><ul><li>B</li><li></li></ul>", 3, kBackspace, "is 'B' where 'C' should be"},
      {"<p>A</p><ul><li>xB</li><li>C</li></ul>", 2, "x", ""},
      {"<p>A</p><p>x</p><ul><li>B</li><li>C</li></ul>", 2, "x",
       "'x' (A[x]BC) stands in p; it was typed into the chain of 'B' (shown character 2 "
       "before the key): ul > li"},
      {"<p>Ax</p><ul><li>B</li><li>C</li></ul>", 1, "x", ""},
      {"<p>A</p><ul><li>B</li></ul><p>C</p>", 4, kLineBreak,
       "'C' (AB[C]) stands in p; it stood in ul > li"},
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", 4, kLineBreak, ""},
      {"<p>A</p><ul><li>B</li><li>C</li></ul>x", 4, kLineBreak, "'x' is one too many"},
      {"<p>A</p><ul><li>B</li></ul>", 4, kLineBreak, "'C' is missing"},
  };
  for (const auto& each : cases) {
    const std::string fault =
        JudgeEdit(before, each.after, EditOfKey(paragraphThenList, each.caret, each.key));
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << KeyName(each.key) << " at " << each.caret << " to " << each.after;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos)
          << KeyName(each.key) << " at " << each.caret << " to " << each.after << ": " << fault;
    }
  }
}

// What a line moved by Backspace joins, and what a typed letter sits beside, is found on the
// editor's lines: never across a line break, and nothing is judged where that line shows none.
TEST(HtmlTreeJudge, TakesBlocksOnlyFromTheSameLine) {
  // An empty line between: the moved line's blocks are those of an empty block, unknown.
  const std::string emptyLine = "<p>A</p><p><br></p><ul><li>B</li></ul>";
  const std::vector<std::string> lines = {"A", kLineBreak, kLineBreak, "B"};
  EXPECT_EQ(JudgeEdit(emptyLine, "<p>A</p><p>B</p>", EditOfKey(lines, 3, kBackspace)), "");
  EXPECT_EQ(JudgeEdit(emptyLine, "<p>A</p><ul><li>B</li></ul>", EditOfKey(lines, 3, kBackspace)),
            "");
  EXPECT_EQ(JudgeEdit(emptyLine, "<p>A</p><p>x</p><ul><li>B</li></ul>", EditOfKey(lines, 2, "x")),
            "");
  // A cell's tab bounds a cell as a line break bounds a line: a letter typed at the end of a
  // cell's text sits beside that text, one typed into an empty cell is not judged.
  const std::string row = "<p>A</p><table><tr><td>y</td><td>z</td></tr></table>";
  const std::vector<std::string> cells = {"A", kLineBreak, "y", "\t", "z"};
  EXPECT_EQ(JudgeEdit(row, "<p>A</p><table><tr><td>yx</td><td>z</td></tr></table>",
                      EditOfKey(cells, 3, "x")),
            "");
  EXPECT_NE(JudgeEdit(row, "<p>Ax</p><table><tr><td>y</td><td>z</td></tr></table>",
                      EditOfKey(cells, 3, "x")),
            "");
  const std::string emptyCell = "<p>A</p><table><tr><td></td><td>y</td></tr></table>";
  EXPECT_EQ(JudgeEdit(emptyCell, "<p>A</p><table><tr><td>x</td><td>y</td></tr></table>",
                      EditOfKey({"A", kLineBreak, "\t", "y"}, 2, "x")),
            "");
  // A row's last cell that Backspace emptied shows no tab; what is typed into it stands in that
  // cell, not beside the text of the cell before, and the other characters are judged still.
  const std::string emptiedCell =
      "<table><tr><td><b>A</b></td><td></td></tr></table><p>E</p>";
  const std::vector<std::string> emptiedRow = {"A", kLineBreak, "E"};
  EXPECT_EQ(JudgeEdit(emptiedCell, "<table><tr><td><b>A</b></td><td>x</td></tr></table><p>E</p>",
                      html_tree_judge::EditOfKeyInEmptiedCell(emptiedRow, 1, "x")),
            "");
  EXPECT_NE(JudgeEdit(emptiedCell, "<table><tr><td><b>A</b></td><td>x</td></tr></table>E",
                      html_tree_judge::EditOfKeyInEmptiedCell(emptiedRow, 1, "x")),
            "");
  // A line moved up to a line that ends with a cell's tab goes after the tab, out of the cell
  // of any character before it: its blocks are unknown.
  const auto afterTheTab = EditOfKey({"y", "\t", kLineBreak, "B"}, 3, kBackspace);
  EXPECT_EQ(afterTheTab.movedTakeBlocksOf, std::nullopt);
  EXPECT_EQ(JudgeEdit("<th><p>y</p></th></p>B", "<th><p>y</p></th>B", afterTheTab), "");
}

// Each character's inline elements, "A:a href=\"x\">b".
std::string WithInlines(const std::vector<html_tree_judge::ShownCharacter>& shown) {
  return WithChains(shown, &html_tree_judge::ShownCharacter::inlines);
}

TEST(HtmlTreeJudge, SeesEachCharacterWithTheInlineElementsTheTreeBuilderPutsItIn) {
  const struct {
    const char* html;
    const char* shown;
  } cases[] = {
      {"<div><a href=\"http://x\" target=\"_blank\">A<br></a></div>B", "A:a href=\"http://x\" B:"},
      {"<p><span style=\"font-family:Arial\">H</span></p>", "H:span style=\"font-family:Arial\""},
      {"<font color=red face=Arial size=2 id=f>F</font>",
       "F:font color=\"red\" face=\"Arial\" size=\"2\""},
      {"<b><i>X</i></b><u class=c>Y</u><em>Z</em><strong>W</strong>",
       "X:b>i Y:u class=\"c\" Z:em W:strong"},
      {"<p><b>A</p><p>B", "A:b B:b"},  // the tree builder opens the bold again in the next paragraph
      {"<html><body><table><tr><td><sub>s</sub></td></tr></table></body></html>", "s:sub"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(WithInlines(ShownByTree(each.html)), each.shown) << each.html;
  }
}

// Planted wrong edits, each with its right one beside it: a judge that passes the wrong one
// would pass the editor's fault too.
TEST(HtmlTreeJudge, NamesACharacterAKeyTookIntoOrOutOfItsInlineElements) {
  const std::vector<std::string> twoLines = {"A", kLineBreak, "B"};
  const std::vector<std::string> hello = {"H", "e", "l", "l", "o"};
  const struct {
    const char* before;
    std::vector<std::string> characters;
    std::size_t caret;
    const char* key;
    const char* after;
    const char* fault;  // a part of the description, empty when the key is right
  } cases[] = {
      // A line joined into a link's line stays out of the link.
      {"<div><a href=\"http://x\">A<br></a></div><div>B</div>", twoLines, 2, kBackspace,
       "<div><a href=\"http://x\">A</a>B</div>", ""},
      {"<div><a href=\"http://x\">A<br></a></div><div>B</div>", twoLines, 2, kBackspace,
       "<div><a href=\"http://x\">AB</a></div>",
       "'B' (A[B]) stands in div with a href=\"http://x\"; it moved up a line into the blocks "
       "of 'A' (shown character 1 before the key): div, with no inline element of its own"},
      // A link to another place is another link.
      {"<p><a href=\"http://x\">A</a></p><p><a href=\"http://y\">B</a></p>", twoLines, 2,
       kBackspace, "<p><a href=\"http://x\">A</a><a href=\"http://y\">B</a></p>", ""},
      {"<p><a href=\"http://x\">A</a></p><p><a href=\"http://y\">B</a></p>", twoLines, 2,
       kBackspace, "<p><a href=\"http://x\">AB</a></p>",
       "with its own inline elements a href=\"http://y\""},
      // A moved line keeps its own inline elements.
      {"<p>A</p><p><i>B</i></p>", twoLines, 2, kBackspace, "<p>A<i>B</i></p>", ""},
      {"<p>A</p><p><i>B</i></p>", twoLines, 2, kBackspace, "<p>AB</p>", "'B' (A[B]) stands in p;"},
      // It may carry the style of a block it leaves, around its own, and no other.
      {"<p>A</p><div style=\"color:red\"><p><i>B</i></p></div>", twoLines, 2, kBackspace,
       "<p>A<span style=\"color:red\"><i>B</i></span></p>", ""},
      {"<p>A</p><p style=\"color:red\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"color:blue\"><i>B</i></span></p>",
       "'B' (A[B]) looks italic, colour blue; it moved up a line"},
      // Carrying nothing loses how the block's style made its letters look.
      {"<p>A</p><p style=\"color:red\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<i>B</i></p>", "'B' (A[B]) looks italic; it moved up a line into the blocks of 'A' "
       "(shown character 1 before the key): p, with its own inline elements i, which set it "
       "italic, colour red"},
      // A font shorthand carried in its parts, a colour written otherwise: they look alike.
      {"<p>A</p><p style=\"font: 13px/1.4 Arial, sans-serif; color:#333\">B</p>", twoLines, 2,
       kBackspace,
       "<p>A<span style=\"font-size: 13px; font-family: Arial,sans-serif; color: rgb(51, 51, "
       "51);\">B</span></p>",
       ""},
      {"<p>A</p><p style=\"font:italic bold 12pt/30pt Georgia\">B</p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"font-family:Georgia\">B</span></p>", "'B' (A[B]) looks face georgia;"},
      // A block's own look (a heading's size and weight) is not the line's to keep; the look of
      // the block it moves into is its own.
      {"<p>A</p><h2>B</h2>", twoLines, 2, kBackspace, "<p>AB</p>", ""},
      {"<p style=\"color:blue\">A</p><p>B</p>", twoLines, 2, kBackspace,
       "<p style=\"color:blue\">AB</p>", ""},
      // A character that stays looks as it looked: a paragraph split keeps its style on both.
      {"<p style=\"color:red\">AB</p>", {"A", "B"}, 1, kLineBreak,
       "<p style=\"color:red\">A</p><p style=\"color:red\">B</p>", ""},
      {"<p style=\"color:red\">AB</p>", {"A", "B"}, 1, kLineBreak,
       "<p style=\"color:red\">A</p><p>B</p>", "'B' (A[B]) looks plain; it stood in p"},

      {"<p>A</p><p style=\"color:red\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<i><span style=\"color:red\">B</span></i></p>", "'B' (A[B]) stands in p with i >"},
      // Only what styles letters, each with the value the block gave it: nothing of its box.
      {"<p>A</p><p style=\"margin-left:36pt;COLOR: red\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"COLOR:red\"><i>B</i></span></p>", ""},
      {"<p>A</p><p style=\"color:red;margin-left:36pt\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"color:red;margin-left:36pt\"><i>B</i></span></p>",
       "'B' (A[B]) stands in p with span style=\"color:red;margin-left:36pt\" > i;"},
      {"<p>A</p><p style=\"display:block\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"display:block\"><i>B</i></span></p>", "stands in p with span"},
      {"<p>A</p><p style=\"color:red;font-size:9pt\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"font-size:10pt\"><i>B</i></span></p>", "looks italic, size 10pt;"},
      {"<p>A</p><p style=\"background:yellow;padding:2pt\"><i>B</i></p>", twoLines, 2, kBackspace,
       "<p>A<span style=\"background-color:yellow\"><i>B</i></span></p>", ""},
      // An inline element that held the block it leaves holds the span that carries its style.
      {"<x-y>A<p style=\"color:red\"><i>B</i></p></x-y>", twoLines, 2, kBackspace,
       "<x-y>A<span style=\"color:red\"><i>B</i></span></x-y>", ""},
      {"<x-y>A<p style=\"color:red\"><i>B</i></p></x-y>", twoLines, 2, kBackspace,
       "<x-y>A</x-y><span style=\"color:red\"><x-y><i>B</i></x-y></span>",
       "'B' (A[B]) stands in (no block) with span style=\"color:red\" > x-y > i"},
      {"<p style=\"color:red\">A</p><p><i>B</i></p>", twoLines, 2, kBackspace,
       "<p style=\"color:red\">A<span style=\"color:red\"><i>B</i></span></p>",
       "'B' (A[B]) stands in p with span"},
      // A letter goes into its neighbour's inline elements.
      {"<p><b>A</b></p>", {"A"}, 1, "x", "<p><b>Ax</b></p>", ""},
      {"<p><b>A</b></p>", {"A"}, 1, "x", "<p><b>A</b>x</p>",
       "'x' (A[x]) stands in p; it was typed into the chain of 'A' (shown character 1 before the "
       "key): p with b"},
      {"<p><b>A</b>B</p>", {"A", "B"}, 0, "x", "<p><b>xA</b>B</p>", ""},
      {"<p><b>A</b>B</p>", {"A", "B"}, 0, "x", "<p>x<b>A</b>B</p>", "'x' ([x]AB) stands in p;"},
      // At a link's edge a letter may go into the link or stay out of it, as browsers keep it
      // out; inside a link or another inline element it goes in.
      {"<p><a href=\"http://x\">A</a></p>", {"A"}, 1, "x", "<p><a href=\"http://x\">Ax</a></p>", ""},
      {"<p><a href=\"http://x\">A</a></p>", {"A"}, 1, "x", "<p><a href=\"http://x\">A</a>x</p>", ""},
      {"<p><a href=\"http://x\">AB</a></p>", {"A", "B"}, 1, "x",
       "<p><a href=\"http://x\">A</a>x<a href=\"http://x\">B</a></p>", "'x' (A[x]B) stands in p;"},
      {"<p><b><a href=\"http://x\">A</a></b></p>", {"A"}, 1, "x",
       "<p><b><a href=\"http://x\">A</a></b>x</p>", "'x' (A[x]) stands in p;"},
      {"<p><a href=\"http://x\">A</a></p>", {"A"}, 1, "x",
       "<p><a href=\"http://x\">A</a><a href=\"http://y\">x</a></p>",
       "(or outside its link, at the link's edge)"},
      // A link to the same place on the line before is another link: a letter at the start of
      // this one may stand before it.
      {"<p><a href=\"http://x\">A</a></p><p><a href=\"http://x\">B</a></p>", twoLines, 2, "x",
       "<p><a href=\"http://x\">A</a></p><p>x<a href=\"http://x\">B</a></p>", ""},
      {"<p><a href=\"http://x\">A</a></p><p><a href=\"http://x\">B</a></p>", twoLines, 2, "x",
       "<p><a href=\"http://x\">A</a></p><p><b>x</b><a href=\"http://x\">B</a></p>",
       "'x' (A[x]B) stands in p with b;"},
      // Past a blank, whose chain the judge does not see, only the blocks are judged.
      {"<p><b>A</b> </p>", {"A", " "}, 2, "x", "<p><b>A</b> x</p>", ""},
      {"<p><b>A</b> </p>", {"A", " "}, 2, "x", "<p><b>A</b> </p><div>x</div>",
       "'x' (A[x]) stands in div; it was typed into the blocks of 'A'"},
      // So too past preformatted blanks that begin a line, before an inline element: the letter
      // may stand in the blanks' chain, not the element's; its blocks are still judged.
      {"<pre>A\n  <b>B</b></pre>", {"A", kLineBreak, " ", " ", "B"}, 4, "x",
       "<pre>A\n  x<b>B</b></pre>", ""},
      {"<pre>A\n  <b>B</b></pre>", {"A", kLineBreak, " ", " ", "B"}, 4, "x",
       "<pre>A\n  </pre><p>x<b>B</b></p>", "'x' (A[x]B) stands in p; it was typed into the blocks of 'B'"},
      // Enter at a line's end, then a letter: the new line stays in the paragraph and the font.
      {"<p><span style=\"font-family:Arial\">Hello</span></p>", hello, 5, kEnterThenX,
       "<p><span style=\"font-family:Arial\">Hello</span></p>"
       "<p><span style=\"font-family:Arial\">x</span></p>",
       ""},
      {"<p><span style=\"font-family:Arial\">Hello</span></p>", hello, 5, kEnterThenX,
       "<p><span style=\"font-family:Arial\">Hello</span></p><p>x</p>",
       "'x' (Hello[x]) stands in p; it was typed into the chain of 'o'"},
      {"<p><span style=\"font-family:Arial\">Hello</span></p>", hello, 5, kEnterThenX,
       "<p><span style=\"font-family:Arial\">Hello</span></p>x",
       "'x' (Hello[x]) stands in (no block); it was typed into the chain of 'o' (shown character "
       "5 before the key): p with span style=\"font-family:Arial\""},
      // Enter at a link's end, then a letter: the new line is outside the link, in the inline
      // elements around it; the old way, the letter in the link, fails.
      {"<p><b><a href=\"http://x\">A</a></b></p>", {"A"}, 1, kEnterThenX,
       "<p><b><a href=\"http://x\">A</a><br>x</b></p>", ""},
      {"<p><b><a href=\"http://x\">A</a></b></p>", {"A"}, 1, kEnterThenX,
       "<p><b><a href=\"http://x\">A<br>x<br></a></b></p>",
       "'x' (A[x]) stands in p with b > a href=\"http://x\"; it was typed into the chain of 'A' "
       "(shown character 1 before the key): p with b > a href=\"http://x\" (after Enter at its "
       "link's end: outside that link)"},
      {"<p><a href=\"http://x\">A</a></p><p>B</p>", {"A", kLineBreak, "B"}, 1, kEnterThenX,
       "<p><a href=\"http://x\">A</a></p><p>x</p><p>B</p>", ""},
      // Enter at a heading's end, then a letter: the new line is a block of body text after the
      // heading, in its font; the old way, the letter in the heading, fails, and so does one in a
      // heading of its own or out of the heading's font.
      {"<div><h1><font face=\"Arial\">A</font></h1></div>", {"A"}, 1, kEnterThenX,
       "<div><h1><font face=\"Arial\">A</font></h1><div><font face=\"Arial\">x</font></div></div>",
       ""},
      {"<div><h1><font face=\"Arial\">A</font></h1></div>", {"A"}, 1, kEnterThenX,
       "<div><h1><font face=\"Arial\">A<br>x<br></font></h1></div>",
       "'x' (A[x]) stands in div > h1 with font face=\"Arial\"; it was typed into the chain of 'A' "
       "(shown character 1 before the key): div > h1 with font face=\"Arial\" (after Enter at "
       "its heading's end: in a div or p instead)"},
      {"<h1>A</h1>", {"A"}, 1, kEnterThenX, "<h1>A</h1><h1>x</h1>", "'x' (A[x]) stands in h1;"},
      {"<div><h1><font face=\"Arial\">A</font></h1></div>", {"A"}, 1, kEnterThenX,
       "<div><h1><font face=\"Arial\">A</font></h1><div>x</div></div>", "'x' (A[x]) stands in div > div;"},
      // A rule in the heading after the caret: the caret is not at its end, and the new line
      // may stay in it, or stand in a heading of its own name.
      {"<h1>A<hr></h1><p>B</p>", {"A", kLineBreak, "B"}, 1, kEnterThenX,
       "<h1>A<br>x<br><hr></h1><p>B</p>", ""},
      {"<h1>A<hr></h1><p>B</p>", {"A", kLineBreak, "B"}, 1, kEnterThenX,
       "<h1>A</h1><h1>x<br><hr></h1><p>B</p>", ""},
      {"<h1>A<hr></h1><p>B</p>", {"A", kLineBreak, "B"}, 1, kEnterThenX,
       "<h1>A</h1><p>x</p><hr><p>B</p>", "'x' (A[x]B) stands in p;"},
      // Inside a heading that goes on past a <br>, the new line stays in it.
      {"<h2>A<br>B</h2>", {"A", kLineBreak, "B"}, 1, kEnterThenX, "<h2>A<br>x<br>B</h2>", ""},
      {"<h2>A<br>B</h2>", {"A", kLineBreak, "B"}, 1, kEnterThenX, "<h2>A</h2><p>x</p><h2>B</h2>",
       "'x' (A[x]B) stands in p;"},
      // Enter inside a line, then a letter: it starts the line after, before the next character.
      {"<p><b>He</b>llo</p>", hello, 2, kEnterThenX, "<p><b>He</b></p><p>xllo</p>", ""},
      {"<p><b>He</b>llo</p>", hello, 2, kEnterThenX, "<p><b>He</b></p><p><b>x</b>llo</p>",
       "it was typed into the chain of 'l'"},
      // A list's end dropped: the paragraph after it falls into the list.
      {"<ul><li>A</li></ul><p>B</p><p>C</p>", {"A", kLineBreak, "B", kLineBreak, "C"}, 4,
       kBackspace, "<ul><li>A</li></ul><p>BC</p>", ""},
      {"<ul><li>A</li></ul><p>B</p><p>C</p>", {"A", kLineBreak, "B", kLineBreak, "C"}, 4,
       kBackspace, "<ul><li>A</li><p>BC</p>", "'B' (A[B]C) stands in ul > p; it stood in p"},
  };
  for (const auto& each : cases) {
    const std::string fault =
        JudgeEdit(each.before, each.after, EditOfKey(each.characters, each.caret, each.key));
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << KeyName(each.key) << " at " << each.caret << " of " << each.before
                           << " to " << each.after;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos)
          << KeyName(each.key) << " at " << each.caret << " of " << each.before << " to "
          << each.after << ": " << fault;
    }
  }
}

// A key over a selection: what it replaces goes, the rest of its last line moves up with its
// own inline elements, typed text takes the chain of the selection's first letter.
// Where Enter leaves a list is told by the tree, not by the editor: on a list's empty last item
// (one holding a <br>, one whose end tag is left out, a list after a cell whose font the cell's
// end closed), and nowhere else; on a list's other empty items browsers split the list, which is
// not told. What is typed next stands after the list, outside its item's inline elements (but
// those the <br> that holds its line stands in, less a link, as browsers carry them), or in a
// new item of the very list it was typed in.
TEST(HtmlTreeJudge, TellsWhereEnterLeavesAListByTheTree) {
  using html_tree_judge::EnterAt;
  using html_tree_judge::EnterLine;
  const std::vector<std::string> lastEmpty = {"A", kLineBreak, kLineBreak, "E"};
  const struct {
    const char* html;
    std::vector<std::string> characters;
    std::size_t caret;
    EnterLine enter;
  } cases[] = {
      {"<ul><li>A</li><li></li></ul><p>E</p>", lastEmpty, 2, EnterLine::kLeavesList},
      {"<ul><li>A</li><li></li></ul><p>E</p>", lastEmpty, 1, EnterLine::kNewLine},
      {"<ol><li>A<li> <br> </ol><p>E</p>", lastEmpty, 2, EnterLine::kLeavesList},
      {"<ul><li>A</li><li><span></span></li></ul>E", lastEmpty, 2, EnterLine::kLeavesList},
      {"<ul><li>A</li><li></li><li>E</li></ul>", lastEmpty, 2, EnterLine::kUnknown},
      {"<ul><li>A</li><li><img src=x></li></ul><p>E</p>", lastEmpty, 2, EnterLine::kUnknown},
      {"<ul><li>A</li><li>&nbsp;</li></ul><p>E</p>", {"A", kLineBreak, "\xC2\xA0", kLineBreak, "E"}, 2,
       EnterLine::kNewLine},
      {"<div><li>A</li><li></li></div><p>E</p>", lastEmpty, 2, EnterLine::kNewLine},
      {"<p>A</p><p><br></p><p>E</p>", lastEmpty, 2, EnterLine::kNewLine},
      {"<ul><li>A</li><li></li></ul><p><br></p><p>E</p>",
       {"A", kLineBreak, kLineBreak, kLineBreak, "E"}, 2, EnterLine::kLeavesList},
      {"<ul><li>A</li><li></li></ul><p><br></p><p>E</p>",
       {"A", kLineBreak, kLineBreak, kLineBreak, "E"}, 3, EnterLine::kNewLine},
      // The editor shows another number of empty lines than the tree: which is the caret's is
      // not told.
      {"<ul><li>A</li><li></li></ul><p>E</p>", {"A", kLineBreak, kLineBreak, kLineBreak, "E"}, 2,
       EnterLine::kUnknown},
      {"<table><tr><td><font size=2>N</td></tr></table><ul><li>O</li><li></li></ul><p>E</p>",
       {"N", kLineBreak, "O", kLineBreak, kLineBreak, "E"}, 4, EnterLine::kLeavesList},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(EnterAt(each.html, each.characters, each.caret), each.enter)
        << each.html << " caret " << each.caret;
  }

  const struct {
    const char* before;
    std::vector<std::string> characters;
    std::size_t caret;
    const char* after;
    const char* fault;  // empty where none
  } typed[] = {
      {"<ul><li>A</li><li></li></ul><p>E</p>", lastEmpty, 2,
       "<ul><li>A</li></ul><div>x</div><p>E</p>", ""},
      {"<ul><li>A</li><li></li></ul><p>E</p>", lastEmpty, 2,
       "<ul><li>A</li><li></li><li>x</li></ul><p>E</p>",
       "'x' (A[x]E) stands in ul > li; it was typed after Enter on a list's empty last item, after "
       "the list: in (no block) and a div or p"},
      {"<blockquote><ul><li>A</li><li><b></b></li></ul></blockquote>E", lastEmpty, 2,
       "<blockquote><ul><li>A</li></ul><p>x</p></blockquote>E", ""},
      {"<blockquote><ul><li>A</li><li><b></b></li></ul></blockquote>E", lastEmpty, 2,
       "<blockquote><ul><li>A</li></ul></blockquote><p>x</p>E", "stands in p;"},
      // The letters' elements the item's <br> stands in go on, a link not.
      {"<ol><li>A<li><b><br></b></ol>E", lastEmpty, 2, "<ol><li>A</ol><div><b>x</b></div>E", ""},
      {"<ol><li>A<li><b><br></b></ol>E", lastEmpty, 2, "<ol><li>A</ol><div>x</div>E",
       "stands in div;"},
      // An empty inline element with no <br>: in it or not, the tree does not tell.
      {"<ol><li>A<li><i></i></ol>E", lastEmpty, 2, "<ol><li>A</ol><div><i>x</i></div>E", ""},
      {"<ol><li>A<li><i></i></ol>E", lastEmpty, 2, "<ol><li>A</ol><div>x</div>E", ""},
      {"<ol><li>A<li><b><a href=u><i><br></i></a></b></ol>E", lastEmpty, 2,
       "<ol><li>A</ol><div><b>x</b></div>E", ""},
      {"<ol><li>A<li><b><a href=u><br></a></b></ol>E", lastEmpty, 2,
       "<ol><li>A</ol><div><b><a href=u>x</a></b></div>E", "with b > a"},
      // A nested list's: an item of the list around it.
      {"<ol><li>A<ul><li></ul></li></ol>E", lastEmpty, 2,
       "<ol><li>A<ul><li></ul></li><li>x</li></ol>E", ""},
      {"<ol><li>A<ul><li></ul></li></ol>E", lastEmpty, 2,
       "<ol><li>A<ul><li></ul><div>x</div></li></ol>E", "stands in ol > li > div;"},
      // Where the outer item shows more after the nested list, a line in that item will do, as
      // browsers write it.
      {"<ol><li>A<ul><li></ul><p>B</p></li></ol>", lastEmpty, 2,
       "<ol><li>A<ul><li></ul><div>x</div><p>B</p></li></ol>", ""},
      {"<ol><li>A<ul><li></ul><p>B</p></li></ol>", lastEmpty, 2,
       "<ol><li>A<ul><li></li><li>x</li></ul><p>B</p></li></ol>", "stands in ol > li > ul > li;"},
      // The font a cell's end closed does not hold what is typed after the list.
      {"<table><tr><td><font size=2>N</td></tr></table><ul><li>O</li><li></li></ul><p>E</p>",
       {"N", kLineBreak, "O", kLineBreak, kLineBreak, "E"}, 4,
       "<table><tr><td><font size=2>N</td></tr></table><ul><li>O</li></ul><div>x</div><p>E</p>", ""},
      {"<table><tr><td><font size=2>N</td></tr></table><ul><li>O</li><li></li></ul><p>E</p>",
       {"N", kLineBreak, "O", kLineBreak, kLineBreak, "E"}, 4,
       "<table><tr><td><font size=2>N</td></tr></table><ul><li>O</li></ul><div><font size=2>x"
       "</font></div><p>E</p>",
       "with font size=\"2\"; it was typed after Enter"},
      // In an item of no list: a new item after it.
      {"<div><li>A</li><li></li></div><p>E</p>", lastEmpty, 2,
       "<div><li>A</li><li></li><li>x</li></div><p>E</p>", ""},
      // After Enter in an item, a new item of the very list, not of a new one.
      {"<ul><li>A</li></ul>", {"A"}, 1, "<ul><li>A</li><li>x</li></ul>", ""},
      {"<ul><li>A</li></ul>", {"A"}, 1, "<ul><li>A</li></ul><ul><li>x</li></ul>",
       "but not in the very blocks around 'A'"},
  };
  for (const auto& each : typed) {
    const std::string fault =
        JudgeEdit(each.before, each.after, EditOfKey(each.characters, each.caret, kEnterThenX));
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << each.before << " to " << each.after;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos)
          << each.before << " to " << each.after << ": " << fault;
    }
  }
}

TEST(HtmlTreeJudge, JudgesAKeyOverASelection) {
  const char* const before = "<p>A<b>BC</b></p><div>D<i>E</i>F</div>";
  const std::vector<std::string> characters = {"A", "B", "C", kLineBreak, "D", "E", "F"};
  const struct {
    std::size_t low;
    std::size_t high;
    const char* key;
    const char* after;
    const char* fault;  // a part of the description, empty when the key is right
  } cases[] = {
      // "C", the line break and "D".
      {2, 5, kBackspace, "<p>A<b>B</b><i>E</i>F</p>", ""},
      {2, 5, kBackspace, "<p>A<b>B</b></p><div><i>E</i>F</div>", "'E' (AB[E]F) stands in div"},
      {2, 5, kBackspace, "<p>A<b>BE</b>F</p>", "'E' (AB[E]F) stands in p with b;"},
      {2, 5, kBackspace, "<p>A<b>B</b><i>E</i></p>", "'F' is missing"},
      {2, 5, "x", "<p>A<b>Bx</b><i>E</i>F</p>", ""},
      {2, 5, "x", "<p>A<b>B</b>x<i>E</i>F</p>",
       "it was typed into the chain of 'C' (shown character 3 before the key): p with b"},
      {2, 5, kLineBreak, "<p>A<b>B</b></p><p><i>E</i>F</p>", ""},
      {2, 5, kLineBreak, "<p>A<b>B</b></p><div><i>E</i>F</div>", "'E' (AB[E]F) stands in div"},
      // "B" alone: what is typed over it takes its chain, not that of "A" beside it.
      {1, 2, "x", "<p>A<b>xC</b></p><div>D<i>E</i>F</div>", ""},
      {1, 2, "x", "<p>Ax<b>C</b></p><div>D<i>E</i>F</div>", "'x' (A[x]CDEF) stands in p;"},
      // "EF": from an italic letter on, italic text; "DE": from a plain letter on, plain text.
      {5, 7, "x", "<p>A<b>BC</b></p><div>D<i>x</i></div>", ""},
      {5, 7, "x", "<p>A<b>BC</b></p><div>Dx</div>", "'x' (ABCD[x]) stands in div;"},
      {4, 6, "x", "<p>A<b>BC</b></p><div>xF</div>", ""},
      {4, 6, "x", "<p>A<b>BC</b></p><div><i>x</i>F</div>", "'x' (ABC[x]F) stands in div with i;"},
      {1, 2, kBackspace, "<p>A<b>C</b></p><div>D<i>E</i>F</div>", ""},
      {1, 2, kBackspace, "<p>A<b>B</b></p><div>D<i>E</i>F</div>", "is 'B' where 'C' should be"},
      // From the first line's start through "D": what moves up has no blocks to take.
      {0, 5, kBackspace, "<div><i>E</i>F</div>", ""},
      {0, 5, kBackspace, "<div>EF</div>", "'E' ([E]F) stands in div;"},
  };
  for (const auto& each : cases) {
    const std::string fault =
        JudgeEdit(before, each.after, EditOfSelection(characters, each.low, each.high, each.key));
    const std::string where = KeyName(each.key) + " over [" + std::to_string(each.low) + ", " +
                              std::to_string(each.high) + ") to " + each.after;
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << where;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos) << where << ": " << fault;
    }
  }
  // Over a selection that starts in a link and ends past it, typed text may stand outside the
  // link, in the other elements of the first letter; over one that ends in the link, in it.
  const char* const link = "<p><a href=\"http://x/\"><b>Link</b></a> text</p>";
  const std::vector<std::string> linkCharacters = EditorCharacters(link);
  const struct {
    std::size_t low;
    std::size_t high;
    const char* after;
    const char* fault;
  } links[] = {
      {2, 7, "<p><a href=\"http://x/\"><b>Li</b></a><b>Q</b>xt</p>", ""},
      {2, 7, "<p><a href=\"http://x/\"><b>LiQ</b></a>xt</p>", ""},
      {2, 7, "<p><a href=\"http://x/\"><b>Li</b></a>Qxt</p>", "(or outside its link, in the"},
      {2, 4, "<p><a href=\"http://x/\"><b>LiQ</b></a> text</p>", ""},
      {1, 3, "<p><a href=\"http://x/\"><b>L</b></a><b>Q</b>k text</p>", "'Q' (L[Q]k"},
  };
  for (const auto& each : links) {
    const std::string fault =
        JudgeEdit(link, each.after, EditOfSelection(linkCharacters, each.low, each.high, "Q"));
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << each.after;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos) << each.after << ": " << fault;
    }
  }
  // Without a selection it is the key at the caret.
  for (const char* key : {kBackspace, kLineBreak, "x", kEnterThenX}) {
    for (std::size_t caret = 0; caret <= characters.size(); ++caret) {
      const auto atCaret = EditOfKey(characters, caret, key);
      const auto selection = key == std::string(kBackspace) && caret > 0
                                 ? EditOfSelection(characters, caret - 1, caret, key)
                                 : EditOfSelection(characters, caret, caret, key);
      EXPECT_EQ(JudgeEdit(before, before, atCaret), JudgeEdit(before, before, selection))
          << KeyName(key) << " at " << caret;
    }
  }
}

// The editor keeps bytes that are not UTF-8, controls and NULs as they stand; the tree builder
// shows U+FFFD for the first two and drops NUL. Both are read alike, so such bodies are judged,
// but not where an edit takes out an undecodable byte or brings one beside another: the bytes
// may then decode otherwise.
// Backspace right after a rule takes the rule away alone: one rule fewer just there, every
// character in its chain and every line as it was. A join, a key that changes nothing, another
// rule taken, or a line break left in its place are faults.
TEST(HtmlTreeJudge, JudgesABackspaceThatTakesARuleAwayAlone) {
  const char* const rules = "<p>A</p><hr><p>B</p><hr><p>C</p>";
  const char* const header = "<p>Hannes</p><hr>Date: Sun<br>From: carla";
  const std::vector<std::string> headerCharacters = EditorCharacters(header);
  const struct {
    const char* before;
    std::vector<std::string> characters;
    std::size_t caret;
    const char* after;
    const char* fault;  // a part of the description, empty when the key is right
  } cases[] = {
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 2, "<p>A</p><p>B</p><hr><p>C</p>", ""},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 2, "<p>AB</p><hr><p>C</p>",
       "the lines before shown character 2"},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 2, rules, "was not taken away alone"},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 2, "<p>A</p><hr><p>B</p><p>C</p>",
       "was not taken away alone"},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 2, "<p>A</p><br><p>B</p><hr><p>C</p>",
       "the lines before shown character 2"},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 4, "<p>A</p><hr><p>B</p><p>C</p>", ""},
      {rules, {"A", kLineBreak, "B", kLineBreak, "C"}, 4, "<p>A</p><p>B</p><hr><p>C</p>",
       "was not taken away alone"},
      {"<p>A</p><p>B</p>", {"A", kLineBreak, "B"}, 2, "<p>A</p><p>B</p>",
       "no rule stood before shown character 2"},
      // Before the first line no line is parted from another; nor is a cell of no table, whose
      // tab the tree builder does not see, from the one before.
      {"<hr><i>B</i>", {"B"}, 0, "<i>B</i>", ""},
      {"<td>x</td><td><hr>y</td>", {"x", "\t", "y"}, 2, "<td>x</td><td>y</td>", ""},
      {header, headerCharacters, 7, "<p>Hannes</p>Date: Sun<br>From: carla", ""},
      {header, headerCharacters, 7, "<p>HannesDate: Sun</p><hr>From: carla",
       "stands in p; it stood in (no block)"},
      {header, headerCharacters, 7, "<p>Hannes</p>Date: Sun From: carla",
       "the lines before shown character 15"},
  };
  for (const auto& each : cases) {
    const std::string fault =
        JudgeEdit(each.before, each.after,
                  html_tree_judge::EditOfRuleTaken(each.characters, each.caret));
    const std::string where =
        std::string(each.before) + " caret " + std::to_string(each.caret) + " to " + each.after;
    if (std::string(each.fault).empty()) {
      EXPECT_EQ(fault, "") << where;
    } else {
      EXPECT_NE(fault.find(each.fault), std::string::npos) << where << ": " << fault;
    }
  }
}

TEST(HtmlTreeJudge, ReadsTheEditorsCharactersAsTheTreeBuilderDecodesThem) {
  const std::vector<std::string> stray = {"a", "\xC3", "b", "\x01", "c", std::string(1, '\0'),
                                          "d", "\xE2\x82", "e"};
  const std::string body = "<p>a\xC3" "b\x01" "c" + std::string(1, '\0') + "d\xE2\x82" "e</p>";
  EXPECT_EQ(html_tree_judge::ShownAlike(body, stray), 9u);  // 8, and the ends agree
  const auto typedAtTheEnd = EditOfKey(stray, stray.size(), "x");
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced(body, stray, body, typedAtTheEnd),
            "shown character 9 'x' is missing after the key: a\uFFFD" "b\uFFFD" "cd\uFFFD" "e[]");
  const std::string typed = body.substr(0, body.size() - 4) + "x</p>";
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced(body, stray, typed, typedAtTheEnd), "");
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced(
                "<p>\xC3x\xA9</p>", {"\xC3", "x", "\xA9"}, "<p>\xC3\xA9</p>",
                EditOfKey({"\xC3", "x", "\xA9"}, 2, kBackspace)),
            std::nullopt);
  // The tree builder reads a sequence cut short as one U+FFFD, the editor may hold its bytes
  // as two characters.
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced("<p>a\xE2\x80" "b</p>", {"a", "\xE2", "\x80", "b"},
                                                  "<p>a\x80" "b</p>",
                                                  EditOfKey({"a", "\xE2", "\x80", "b"}, 2, kBackspace)),
            std::nullopt);
  // The tree builder moves text out of a table's row, before the table: a key at the row's
  // start cannot be placed among the tree's characters, nor a letter typed into an empty cell
  // before it, which the tree shows after that text.
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced("<table><tr><td></td>T</tr></table>",
                                                  {"\t", "T"}, "<table><tr><td>x</td>T</tr></table>",
                                                  EditOfKey({"\t", "T"}, 0, "x")),
            std::nullopt);
  EXPECT_EQ(html_tree_judge::ShownAlike("<p>AB</p>", {"A", "B"}), 3u);  // the ends agree
  EXPECT_EQ(html_tree_judge::ShownAlike("<p>AB</p>", {"A"}), 1u);
  const char* const table = "<table><tr><td>a</td>T</tr></table>";
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced(table, {"a", "\t", "T"}, table,
                                                  EditOfKey({"a", "\t", "T"}, 0, "x")),
            std::nullopt);
}

// The tree builder ends any element it has no name for at any end tag it has no name for,
// where HTML ends only one of that name ("<x>a<span></y>b" shows b in x and the span): past such
// an end tag its tree is not HTML's: a key reaching there is not placed, and no chain there is
// judged after a key.
TEST(HtmlTreeJudge, JudgesNothingPastAnEndTagTheTreeBuilderTookForAnotherElements) {
  EXPECT_EQ(html_tree_judge::ShownAlike("<x>a<span></y>b", {"a", "b"}), 1u);
  EXPECT_EQ(html_tree_judge::ShownAlike("<x>a<y>c</x>b", {"a", "c", "b"}), 2u);
  EXPECT_EQ(html_tree_judge::ShownAlike("<x>a<span></span></x>b", {"a", "b"}), 3u);
  const auto joined = EditOfKey({"a", "\r\n", "b"}, 2, kBackspace);
  EXPECT_EQ(html_tree_judge::JudgeEditWherePlaced("<x>a<pre><span></y>b", {"a", "\r\n", "b"},
                                                  "<x>a<span></y>b</span><pre><span>", joined),
            "");
  // Before such an end tag the chains are judged as ever.
  EXPECT_NE(JudgeEdit("<p>a</p><x>b<span></y>c", "<p><i>a</i></p><x>b<span></y>c", {}), "");
  EXPECT_EQ(JudgeEdit("<p>a</p><x>b<span></y>c", "<p>a</p><x>b<span></y><i>c</i>", {}), "");
}

// HTML's decoder drops a byte-order mark that begins the body, which the tree builder keeps as
// text: the judge reads the body as HTML does.
TEST(HtmlTreeJudge, ShowsNoByteOrderMarkThatBeginsTheBody) {
  const std::string body = "\xEF\xBB\xBF<p>A</p><p>B</p>";
  EXPECT_EQ(WithBlocks(ShownByTree(body)), "A:p B:p");
  const std::vector<std::string> characters = EditorCharacters(body);
  EXPECT_EQ(ShownAlike(body, characters), 3u);
  EXPECT_EQ(JudgeEdit(body, "\xEF\xBB\xBF<p>AB</p>", EditOfKey(characters, 2, kBackspace)), "");
  EXPECT_NE(JudgeEdit(body, "\xEF\xBB\xBF<p>A</p><div>B</div>", {}), "");
}

// The editor's declaration of where Backspace keeps the body: its own, or a planted wrong one.
using Declaration = bool (*)(std::string_view html, std::size_t caret);

std::string Judged(const std::string& before, std::size_t caret, const std::string& key,
                   const std::string& after, Declaration declared = memory::BackspaceKeepsAt);

class EditorStructure : public ::testing::Test {
 protected:
  // The saved body after the key at the caret, each character judged in its place by the tree
  // builder (a fault is reported).
  // Backspace at the caret: whether the editor declares that it keeps the body there, the body
  // after it, and the tree judge's verdict on it.
  void ExpectBackspace(const std::string& body, std::size_t caret, bool kept,
                       const std::string& expected) {
    EXPECT_EQ(memory::BackspaceKeepsAt(body, caret), kept) << body;
    const std::string after = AfterKey(body, caret, kBackspace);
    EXPECT_EQ(after, expected) << body;
    const std::string fault = Judged(body, caret, kBackspace, after);
    if (!fault.empty()) ADD_FAILURE() << fault;
  }

  std::string SavedAndJudged(const std::string& body, std::size_t caret, const std::string& key) {
    const std::string after = AfterKey(body, caret, key, /*saved=*/true);
    const std::string fault = Judged(body, caret, key, after);
    if (!fault.empty()) ADD_FAILURE() << fault;
    return after;
  }

  // The body a window shows after the key at the caret.
  std::string AfterKey(const std::string& body, std::size_t caret, const std::string& key,
                       bool saved = false) {
    const auto mail = outlook.AddMail(drafts, "Structure");
    mail->SetHTMLBody(body);
    mail->Display();
    const auto window =
        std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
    memory::Editor& editor = window->Editor();
    editor.SetCaret(static_cast<long>(caret));
    if (key == kBackspace) {
      editor.Backspace();
    } else if (key == kEnterThenX) {
      editor.Type(kLineBreak);
      editor.Type("x");
    } else {
      editor.Type(key);
    }
    std::string after = editor.Text(EditorField::Body);
    if (saved) {
      mail->Save();
      after = mail->HTMLBody();
    }
    window->Close(outlook::olDiscard);
    mail->Delete();
    return after;
  }

  memory::Builder outlook;
  std::shared_ptr<memory::Folder> drafts =
      outlook.AddFolder(outlook.ExchangeMailbox()->RootFolder(), "Drafts");
};

// Where a cut of the text starts or ends at `at` or before, between two characters of UTF-8.
std::size_t CharacterStart(const std::string& text, std::size_t at) {
  while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return std::min(at, text.size());
}

// A long body is shown around where the key changed it.
std::string Shown(const std::string& body, std::size_t changedAt) {
  constexpr std::size_t kLong = 600;
  constexpr std::size_t kAround = 200;
  if (body.size() <= kLong) return body;
  const std::size_t from = CharacterStart(body, changedAt > kAround ? changedAt - kAround : 0);
  const std::size_t to = CharacterStart(body, changedAt + kAround);
  return (from > 0 ? "…" : "") + body.substr(from, to - from) + (to < body.size() ? "…" : "");
}

// Empty when the key kept the structure; else the case and the judge's description.
std::string Reported(const std::string& before, std::size_t caret, const std::string& key,
                     const std::string& after, const std::string& fault) {
  if (fault.empty()) return "";
  const std::size_t changedAt = static_cast<std::size_t>(
      std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
      before.begin());
  return KeyName(key) + " at caret " + std::to_string(caret) + " of\n  " +
         Shown(before, changedAt) + "\nmade\n  " + Shown(after, changedAt) + "\n" + fault;
}

// Whether Backspace should keep the body at the caret: where the tree tells the kept places
// (backspace_kept_places.h), that, and a declaration otherwise is a fault; in the families it
// leaves to the editor, the declaration.
struct Keeping {
  bool kept = false;
  std::string wrongDeclaration;
};

Keeping KeepingAt(const backspace_kept_places::KeptPlaces& places, const std::string& body,
                  std::size_t caret, Declaration declared = memory::BackspaceKeepsAt) {
  const bool declares = declared(body, caret);
  // Right after a rule, where the editor declares it, Backspace takes the rule away: even at the
  // text's or a cell's start it does not keep the body.
  if (memory::BackspaceTakesRuleAt(body, caret)) {
    return {false, declares ? "the editor declares Backspace keeps the body where it takes a rule "
                              "away"
                            : ""};
  }
  switch (places.At(caret)) {
    case backspace_kept_places::Keeping::kKeeps:
      return {true, declares ? ""
                             : "the editor does not declare Backspace keeps the body where "
                               "word processors keep it"};
    case backspace_kept_places::Keeping::kChanges:
      return {false, declares ? "the editor declares Backspace keeps the body where nothing "
                                "keeps it"
                              : ""};
    case backspace_kept_places::Keeping::kEditorsWord:
      break;
  }
  return {declares, ""};
}

Keeping KeepingAt(const std::string& body, std::size_t caret,
                  Declaration declared = memory::BackspaceKeepsAt) {
  return KeepingAt(backspace_kept_places::KeptPlaces(body, html::VisibleCharacters(body)), body,
                   caret, declared);
}

// Where Backspace keeps the body, the body must stay; anywhere else a Backspace that changes
// nothing has failed to erase what the person meant.
std::string BackspaceFault(const Keeping& keeping, const std::string& before,
                           const std::string& after) {
  if (!keeping.wrongDeclaration.empty()) return keeping.wrongDeclaration;
  if (keeping.kept) {
    return after == before ? "" : "Backspace changed the body where it keeps it";
  }
  return after == before ? "Backspace changed nothing where the body does not stay" : "";
}

// Empty when the key kept the structure; else the case and the judge's description.
std::string Judged(const std::string& before, std::size_t caret, const std::string& key,
                   const std::string& after, Declaration declared) {
  if (key == kBackspace) {
    const Keeping keeping = KeepingAt(before, caret, declared);
    const std::string fault = BackspaceFault(keeping, before, after);
    if (!fault.empty() || keeping.kept) return Reported(before, caret, key, after, fault);
  }
  // Right after a rule, where the editor declares it, Backspace takes the rule away alone.
  const auto edit = key == kBackspace && memory::BackspaceTakesRuleAt(before, caret)
                        ? html_tree_judge::EditOfRuleTaken(EditorCharacters(before), caret)
                        : EditOfKey(EditorCharacters(before), caret, key);
  return Reported(before, caret, key, after, JudgeEdit(before, after, edit));
}

// The places where Backspace keeps the body, as the tree tells them: the text's start, a cell's
// start, the line after a row or a table, a table's first cell; not the line after a heading
// or a <br> in a cell; the editor's word where the tree does not show which line break is the
// table's, or the line holds a cell no table holds.
TEST(BackspaceKeptPlaces, TellsTheKeptPlacesFromTheTree) {
  using backspace_kept_places::Keeping;
  const struct {
    const char* html;
    std::size_t caret;
    Keeping keeping;
  } cases[] = {
      {"<p>AB</p>", 0, Keeping::kKeeps},
      {"<p>AB</p>", 2, Keeping::kChanges},
      {"<table><tr><td>x</td><td>y</td></tr></table>", 2, Keeping::kKeeps},
      {"<table><tr><td>x</td></tr><tr><td>y</td></tr></table>", 2, Keeping::kKeeps},
      {"<table><tr><td>x</td></tr></table><p>B</p>", 2, Keeping::kKeeps},
      {"<TABLE><TR><TD>x</TD></TR></TABLE><P>B</P>", 2, Keeping::kKeeps},
      {"<p>A</p><table><tr><td>x</td></tr></table>", 2, Keeping::kKeeps},
      {"<table><tr><td>x<table><tr><td>y</td></tr></table></td></tr></table>", 2, Keeping::kKeeps},
      {"<h1>A</h1><p>B</p>", 2, Keeping::kChanges},
      {"<table><tr><td>x<br>y</td></tr></table>", 2, Keeping::kChanges},
      {"<table><tr><td>x</td></tr></table><p><br></p><p>B</p>", 3, Keeping::kEditorsWord},
      {"<table><tr><td><br>d<td>h</table>", 1, Keeping::kEditorsWord},  // no table edge before
      {"<p>A</p>B</td><td>C", 2, Keeping::kChanges},  // no table: HTML takes the cells for nothing
      {"<p>A</p><p>B<td>C</p>", 2, Keeping::kChanges},  // that start tag shows no tab
      {"<p>A</p></tr><p>B</p>", 2, Keeping::kEditorsWord},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(backspace_kept_places::KeptPlaces(each.html, html::VisibleCharacters(each.html))
                  .At(each.caret),
              each.keeping)
        << each.html << " at " << each.caret;
  }
}

// The planted faults of Judged's own: a Backspace that changes nothing is a fault but where the
// editor keeps the body, and there a Backspace must change nothing.
TEST(EditorStructureJudge, ReportsABackspaceThatChangesNothingOutsideTheKeptPlaces) {
  const struct {
    const char* before;
    std::size_t caret;
    const char* after;
    bool fault;
  } cases[] = {
      {"<p>A</p><p>B</p>", 2, "<p>A</p><p>B</p>", true},  // a line start: the tree judge alone
      {"<p>A<br>B</p>", 2, "<p>A<br>B</p>", true},        // would pass this one, blocks alike
      {"<p>AB</p>", 2, "<p>AB</p>", true},
      {"<p>AB</p>", 2, "<p>A</p>", false},
      {"<p>AB</p>", 0, "<p>AB</p>", false},  // the text's start
      {"<table><tr><td>x</td><td>y</td></tr></table>", 2, "<table><tr><td>x</td><td>y</td></tr></table>",
       false},  // a cell's start
      {"<table><tr><td>x</td><td>y</td></tr></table>", 2, "<table><tr><td>xy</td></tr></table>",
       true},
      {"<table><tr><td>x</td></tr></table><p>B</p>", 2, "<table><tr><td>x</td></tr></table><p>B</p>",
       false},  // the line after a table
  };
  for (const auto& each : cases) {
    const std::string fault = Judged(each.before, each.caret, kBackspace, each.after);
    EXPECT_EQ(!fault.empty(), each.fault) << each.before << " at " << each.caret << ": " << fault;
  }
}

TEST_F(EditorStructure, BackspaceAtALineStartMovesTheLineIntoTheBlockBefore) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* text;  // as the body shows after the key
  } cases[] = {
      {"<blockquote><p>Q</p></blockquote><p>R</p><p>T</p>", 2, "QR\r\nT"},
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", 2, "AB\r\nC"},
      {"<h1>A</h1><p>B</p><p>C</p>", 2, "AB\r\nC"},
      {"<ul><li>A</li></ul><p>B</p><p>C</p>", 2, "AB\r\nC"},
      {"<p>wrote:</p><blockquote><p>Q1<br>Q2</p></blockquote><p>Bye</p>", 7,
       "wrote:Q1\r\nQ2\r\nBye"},
      // A last line that a <br> ends, as mail clients write their last paragraph.
      {"<p>A</p><p>B<br>\n</p>", 2, "AB"},
      {"<div>A</div><div>B<br></div>", 2, "AB"},
      {"<ul><li>A</li><li>B<br></li></ul>", 2, "AB"},
      // A blank after an inline start tag shows nothing at a line's start.
      {"<p>A</p><p><b> B</b></p>", 2, "AB"},
      // A quote after a paragraph whose end tag was left out.
      {"<p>A<blockquote>B</blockquote>C", 2, "AB\r\nC"},
      {"<div>A<blockquote>B</blockquote>C</div>", 2, "AB\r\nC"},
      {"<p>A<br>\n<div>B</div>C", 2, "AB\r\nC"},
      // Lines of one cell.
      {"<table><tr><td><p>A</p><p>B</p></td><td>y</td></tr></table>", 2, "AB\ty"},
      // Text no block of its own holds, up to the end of a row's last cell.
      {"<table><tr><td><p>A</p>\nB</td></tr><tr><td>C</td></tr></table>", 2, "AB\r\nC"},
      {"<table><tr><th><p>A</p>\nB\t\t</th>\n</tr><tr><td>C</td></tr></table>", 2, "AB\r\nC"},
      // The moved line keeps its own inline elements and takes none of the first line's.
      {"<div><a href=\"http://x\">A<br></a></div><div>B</div>", 2, "AB"},
      {"<p><b>A<br></b></p><p>B</p>", 2, "AB"},
      {"<p>A</p><b><p>B</p></b>", 2, "AB"},
      {"<div>A</div><div><font color=\"red\"><div>B</div></font></div>", 2, "AB"},
      // Lists and quotes left empty go, however their end was written.
      {"<p>A</p><ul><li>B</ul><p>C</p>", 2, "AB\r\nC"},
      {"<p>A</p><ul><li><p>B</ul>", 2, "AB"},
      {"<p>A</p><blockquote><p>B</blockquote>", 2, "AB"},
      {"<p>A</p><dl><dt>B</dl>", 2, "AB"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(html::TextFromHtml(after), each.text) << each.html << "\nmade\n  " << after;
  }
}

// Blocks whose ends nest three deep: the join writes what a browser's editor writes, and the
// nested end tags read as the one line break a browser shows, so the join reads as meant.
// Backspace at the start of the line after a rule takes the rule away alone, in whatever form
// it is written and wherever it stands before the caret; the lines stay apart, and the next
// Backspace joins them. A rule after the caret stays; one whose own line break the caret
// follows ("A<hr>B", where it is the only thing between the lines) goes with that line break.
TEST_F(EditorStructure, BackspaceRightAfterARuleTakesOnlyTheRule) {
  const struct {
    const char* body;
    std::size_t caret;
    const char* after;
  } cases[] = {
      {"<p>A</p><hr><p>B</p>", 2, "<p>A</p><p>B</p>"},
      {"<h1>A</h1><hr><p>B</p>", 2, "<h1>A</h1><p>B</p>"},
      {"<p>Hannes</p><hr>Date: Sun<br>From: carla", 7, "<p>Hannes</p>Date: Sun<br>From: carla"},
      {"<p>A</p><HR><p>B</p>", 2, "<p>A</p><p>B</p>"},
      {"<p>A</p><hr/><p>B</p>", 2, "<p>A</p><p>B</p>"},
      {"<p>A</p><hr size=2 width=\"100%\" align=center><p>B</p>", 2, "<p>A</p><p>B</p>"},
      {"<p>A</p><div><hr>B</div>", 2, "<p>A</p><div>B</div>"},
      {"<p>A</p>\n<!-- r --> <hr> <!-- s -->\n<p>B</p>", 2,
       "<p>A</p>\n<!-- r -->  <!-- s -->\n<p>B</p>"},
      {"<p>A</p><hr><hr><p>B</p>", 2, "<p>A</p><hr><p>B</p>"},
      {"A<br><hr>B", 2, "A<br>B"},
      // A rule that ends a paragraph left open: the paragraph's end tag takes its place.
      {"<p>A<br><hr>B", 2, "<p>A<br></p>B"},
      {"<hr><p>B</p>", 0, "<p>B</p>"},
      {"<table><tr><td>x</td><td><hr>y</td></tr></table>", 2,
       "<table><tr><td>x</td><td>y</td></tr></table>"},
      {"<table><tr><td>x</td><td><hr>y</td></tr>", 2, "<table><tr><td>x</td><td>y</td></tr>"},
      // A rule whose own line break the caret follows, where it ends a paragraph left open (HTML
      // ends one at a rule, and at a list's start, but not at an end tag of nothing open).
      {"<p>A<hr>B</p>", 2, "<p>A</p>B</p>"},
      {"<p>A\n<hr>\nB", 2, "<p>A\n</p>\nB"},
      {"<p>A<hr><hr>B", 2, "<p>A<hr>B"},
      {"<p>A</div><hr>B", 2, "<p>A</div></p>B"},
      {"<P>x<DL><DT>A<DD></DL><HR>This document<BR>Time: 17:57", 4,
       "<P>x<DL><DT>A<DD></DL>This document<BR>Time: 17:57"},
      {"<P>x<UL><LI>A</UL><HR>Z", 4, "<P>x<UL><LI>A</UL>Z"},
  };
  for (const auto& each : cases) {
    ExpectBackspace(each.body, each.caret, false, each.after);
    EXPECT_TRUE(memory::BackspaceTakesRuleAt(each.body, each.caret)) << each.body;
  }
  // The next Backspace joins the lines as any join.
  ExpectBackspace("<p>A</p><p>B</p>", 2, false, "<p>AB</p>");
  ExpectBackspace("<p>Hannes</p>Date: Sun<br>From: carla", 7,
                  false, "<p>HannesDate: Sun</p>From: carla");
  // No rule right before the caret: the letter before it, or the line break the rule makes.
  for (const auto& [body, caret] : {std::pair("<p>AB</p><hr>", 2), std::pair("A<hr>B", 2),
                                    std::pair("<p>A</p><hr><img src=x><p>B</p>", 2)}) {
    EXPECT_FALSE(memory::BackspaceTakesRuleAt(body, caret)) << body;
  }
  ExpectBackspace("<p>AB</p><hr>", 2, false, "<p>A</p><hr>");
  ExpectBackspace("A<hr>B", 2, false, "AB");
  // In a cell the rule goes with its line break before any other join would move the line.
  ExpectBackspace("<table><tr><td>A<hr>B</td></tr></table>", 2, false,
                  "<table><tr><td>AB</td></tr></table>");
  EXPECT_FALSE(memory::BackspaceTakesRuleAt("<table><tr><td>A<hr>B</td></tr></table>", 2));
  // A rule last in a division or a paragraph makes no empty line after it, as a browser lays it
  // out: the text's last place is the line's end before it, where Backspace takes the letter.
  for (const auto& [body, caret, after] :
       {std::tuple("<div>C<hr></div>", 1, "<div><hr></div>"),
        std::tuple("<p>C <hr></div>", 1, "<p> <hr></div>"),
        std::tuple("<p>B<hr/>C</p-> <H><hr></div>", 3, "<p>B<hr/><br></p-> <H><hr></div>")}) {
    EXPECT_EQ(html::VisibleCharacters(body).size(), static_cast<std::size_t>(caret)) << body;
    ExpectBackspace(body, caret, false, after);
  }
}

TEST_F(EditorStructure, BackspaceJoinsLinesWhoseBlocksEndThreeDeep) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* text;
    const char* saved;
  } cases[] = {
      // Blocks in a wrapper, and a block closed with two that hold it.
      {"<div><div><div>A</div></div><div>B</div></div>", 2, "AB",
       "<div><div><div>AB</div></div></div>"},
      {"<div><ul><li><div><p>B</p></div></li><li><p>C</p></li></ul></div>", 2, "BC",
       "<div><ul><li><div><p>BC</p></div></li></ul></div>"},
      {"<p>A</p><div><div><p>B</p></div></div>", 2, "AB", "<p>AB</p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(html::TextFromHtml(after), each.text) << each.html << "\nmade\n  " << after;
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// Every character keeps its inline elements: the moved line goes after the end tags of the
// links and styles the first line ends in, as a browser's editor writes it; and a list or quote
// the line leaves empty goes, whether its end tags were written or left out.
TEST_F(EditorStructure, BackspaceAtALineStartKeepsInlineElementsAndLeavesNoEmptyList) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      {"<div><a href=\"http://x\">A<br></a></div><div>B</div>", 2,
       "<div><a href=\"http://x\">A</a>B</div>"},
      {"<p><b>A<br></b></p><p>B</p>", 2, "<p><b>A</b>B</p>"},
      // Inline elements begun before the moved line's blocks go with it.
      {"<p>A</p><b><p>B</p></b>", 2, "<p>A<b>B</b></p>"},
      {"<div>A</div><div><font color=\"red\"><div>B</div></font></div>", 2,
       "<div>A<font color=\"red\">B</font></div>"},
      // One begun in a paragraph or entry that ends before the line's own ends with it; HTML
      // opens again only the formatting ones around the line.
      {"<p>A</p><div><p><span><p>B</p></span></p></div>", 2, "<p>AB</p>"},
      {"<p>A</p><div><p><b><p>B</p></b></p></div>", 2, "<p>A<b>B</b></p>"},
      {"<p>A</p><ul><li><span><li>B</ul>", 3, "<p>A</p><ul><li>B<span></li></ul>"},
      // Left empty before its block's end tag, such a one goes with the block the line leaves.
      {"<p>A</p><div><p><span><p>B</p></div>", 2, "<p>AB</p>"},
      {"<p>A</p><div><p><span><p>B</span></p></div>", 2, "<p>AB</span></p>"},
      {"<div><b>A</b></div><div><i>B</i>C</div>", 2, "<div><b>A</b><i>B</i>C</div>"},
      {"<p>A</p><p><b> B</b></p>", 2, "<p>A<b>B</b></p>"},
      // An inline element begun after the first line's text and left open holds nothing of it,
      // but for a formatting one, which HTML opens again in the blocks after it.
      {"<p>Two<span><ul><li>e</li></ul>", 4, "<p>Twoe<span></p>"},
      {"<p>Two<b><ul><li>e</li></ul>", 4, "<p>Two<b>e</p>"},
      // A formatting element the line leaves open at its block's end is opened again where the
      // block it leaves empty stood, so that the blocks after stay in it and no empty line shows.
      {"<p>A</p><p><font face=T>B</p><p>C</p>", 2,
       "<p>A<font face=T>B</font></p><font face=T><p>C</p>"},
      {"<p>A</p><p><b>B</p>C", 2, "<p>A<b>B</b></p><b>C"},
      // Inline elements after the line that hold nothing, and the end tags of those the line
      // left open, go with the block the line leaves empty, which would else show as a line.
      {"<p>A</p><div>B<br><span></div><p>C</p>", 2, "<p>AB</p><p>C</p>"},
      {"<p>A</p><div>B<br><span></span></div><p>C</p>", 2, "<p>AB</p><p>C</p>"},
      {"<p>A</p><div>B<s><t><br></t></div><p>C</p>", 2, "<p>AB<s><t></t></s></p><s><p>C</p>"},
      // A paragraph's end tag where none is open ends the line (HTML makes an empty paragraph
      // of it): it goes with the line, as it would hold an empty line once the line is gone.
      {"<p>A</p><div>B</p></div><p>C</p>", 2, "<p>AB</p><p>C</p>"},
      {"<p>A</p><div>B</p>", 2, "<p>AB</p>"},
      // A "</" that shows as it stands before the end tag of an element the line left open would
      // make markup of both: it is written as a reference.
      {"<p>A</p><p>P<t></", 2, "<p>AP<t>&lt;/</t></p><t>"},
      // Where no paragraph or entry it was begun in ends before the line, and no block around it
      // that is open, it holds the moved line: the line stays in it.
      {"A<span><p>B</p>", 2, "A<span>B"},
      {"A<span><ul><li>B</li></ul>", 2, "A<span>B"},
      {"A<span></p>B", 2, "A<span>B</p>"},
      {"A<span></div>B", 2, "A<span>B</div>"},
      // An inline element the first line ends in that HTML closes with its paragraph or entry
      // before the line held nothing of it: it ends before the moved line.
      {"<p><span>A<p>B", 2, "<p><span>A</span>B</p>"},
      {"<ul><li><span>A<li>B</ul>", 2, "<ul><li><span>A</span>B</li></ul>"},
      {"<ul><li><p><span>A</p><li>B</ul>", 2, "<ul><li><p><span>A</span>B</p></ul>"},
      {"<ul><li><span>A</ul><b>B", 2, "<ul><li><span>A</span><b>B</b></ul><b>"},
      // An entry's end tag ends no list begun in the entry.
      {"<li>A<ul>B</li>C", 2, "<li>AB<ul></li>C"},
      // Nor does it end an element begun in a list in the entry; a cell's end tag where no
      // table holds it ends nothing.
      {"<li><ul><span>A</li>B", 2, "<li><ul><span>AB</li>"},
      {"A<th><p><span></th></p>B", 2, "A<th>B<p><span></th></p>"},
      // Empty paragraphs between the lines show nothing: the line joins the one before them,
      // and they stay, showing nothing.
      {"A<p><p></p>B", 2, "AB<p><p></p>"},
      {"<div>A</div><p><p></p>B", 2, "<div>AB</div><p><p></p>"},
      // A cell's start tag where no table holds it ends no paragraph.
      {"<p><span>A<th><p>B", 2, "<p><span>A<th></span>B</p>"},
      {"<p>A<th><p></p>C", 2, "<p>A<th>C<p></p>"},
      // Nor does one in the moved line end it: it moves with the line.
      {"<p>A</p><p>B <td>C<p>D</p>", 2, "<p>AB <td>C</p><p>D</p>"},
      // An end tag after the line that is not of an element it leaves open ends none of them.
      {"<p>A</p><p><b><br></i>C</p>", 2, "<p>A<b></b></p><p><b></i>C</p>"},
      {"<p>A</p><ul><li>B</ul><p>C</p>", 2, "<p>AB</p><p>C</p>"},
      {"<p>A</p><ul><li><p>B</ul>", 2, "<p>AB</p>"},
      {"<p>A</p><blockquote><p>B</blockquote>", 2, "<p>AB</p>"},
      {"<p>A</p><dl><dt>B</dl>", 2, "<p>AB</p>"},
      // An entry whose end tag was left out ends at no end tag of a list that is not open: it
      // stays, and the list after stays in it.
      {"<p>A</p><li>B</ul><ul><li>C</li></ul>", 2, "<p>AB</p><li></ul><ul><li>C</li></ul>"},
      // White space that shows in preformatted text keeps the block that holds it.
      {"<p>Q</p><pre>As\n\t</pre><p>E</p>", 2, "<p>QAs</p><pre>\t</pre><p>E</p>"},
      {"<p>Q</p><pre>As\n  </pre>", 2, "<p>QAs</p><pre>  </pre>"},
      // An element the line leaves open ends with its block, which HTML opens again nowhere.
      {"<p>A</p><p>B<span>C</p><p>D</p>", 2, "<p>AB<span>C</span></p><p>D</p>"},
      // So does one the next block's start tag ends with the line's paragraph.
      {"<p>A</p><p>B<span><p>C</p>", 2, "<p>AB<span></span></p><p>C</p>"},
      {"<p>A</p><p>B<span><div>C</div>", 2, "<p>AB<span></span></p><div>C</div>"},
      {"<ul><li><p>A</p><li><p>B <dfn><a href=\"http://x\">C</a></p></ul>", 2,
       "<ul><li><p>AB <dfn><a href=\"http://x\">C</a></dfn></p></ul>"},
      {"<blockquote><p>A</p><div>B</blockquote><p>C</p>", 2,
       "<blockquote><p>AB</p></blockquote><p>C</p>"},
      {"<p>A<blockquote>B</blockquote>C", 2, "<p>AB</p>C"},
      {"<p>A<br>B<p></p>C", 4, "<p>A<br>BC<p></p>"},
      {"<li>A<li>B</li>C", 2, "<li>AB</li>C"},
      {"<li>A<p>B<p>C", 2, "<li>AB<p>C"},
      // A table part's tag where no table is open ends no paragraph; an entry's end tag where
      // none is open, read from the body's start, ends nothing.
      {"<p>A</td>B<p></p>C", 3, "<p>A</td>BC<p></p>"},
      {"<li><li>A</li><span></li>B", 3, "<li><li>A<span>B</span></li><span></li>"},
      {"<li><li>A</li><span>B</li>C", 3, "<li><li>A<span>B</span></li><span></li>C"},
      {"<div>A<blockquote>B</blockquote>C</div>", 2, "<div>AB<br>C</div>"},
      {"<p>A<br>\n<div>B</div>C", 2, "<p>AB</p>C"},
      {"<p>A</p><p>B<br>\n</p>", 2, "<p>AB</p>"},
      {"<table><tr><td><p>A</p><p>B</p></td><td>y</td></tr></table>", 2,
       "<table><tr><td><p>AB</p></td><td>y</td></tr></table>"},
      // In a row's last cell the row's line break stands for the line's paragraph's.
      {"<table><tr><td><p>A</p><p>B</p></td></tr><tr><td>C</td></tr></table>", 2,
       "<table><tr><td><p>AB</p></td></tr><tr><td>C</td></tr></table>"},
      {"<table><tr><td><p>A</p><p>B</p></td></tr></table><p>C</p>", 2,
       "<table><tr><td><p>AB</p></td></tr></table><p>C</p>"},
      // A table part's end tag where none of its name is open ends nothing: the line ends before
      // it, and it stays.
      {"<table><tr><td><p>A</p><p>B</th></td></tr><tr><td>C</td></tr></table>", 2,
       "<table><tr><td><p>AB</p></th></td></tr><tr><td>C</td></tr></table>"},
      {"<table><tr><td><p>A</p><p>B</th></td></tr></table>", 2,
       "<table><tr><td><p>AB</p></th></td></tr></table>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// Markup that shows nothing at a line's edges does not stop the join: a comment or an empty
// inline element before the line's block in what holds it, white space at the line's end that
// would show in preformatted text (a source wrapped over lines, a signature's "-- "), and a <br>
// ending a table's last line.
TEST_F(EditorStructure, BackspaceJoinsLinesPastMarkupThatShowsNothingAtTheirEdges) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      {"<p>A</p><div><!-- c --><p>B</p></div>", 2, "<p>AB</p>"},
      {"<p>A</p><div><span></span><p>B</p></div>", 2, "<p>AB</p>"},
      {"<P>A</P>\n<DIV> <!-- c --> <SPAN> </SPAN>\n<P>B</P></DIV>", 2, "<P>AB</P>"},
      {"<p>A</p><div><b></b><!----><p>B</p>C</div>", 2, "<p>AB</p><div><b></b><!---->C</div>"},
      {"<p>A</p><div><p>B</p><!-- c --><span></span></div><p>C</p>", 2, "<p>AB</p><p>C</p>"},
      {"<p>A</p><blockquote><i></i>\n<div><!----><p>B</p></div></blockquote>", 2, "<p>AB</p>"},
      {"<ul><li>A</li></ul><div><span><b></b></span><p>B</p></div><p>C</p>", 2,
       "<ul><li>AB</li></ul><p>C</p>"},
      {"<pre>a</pre><p>If\nre\n</p>", 2, "<pre>aIf re</pre>"},
      {"<pre>a</pre><p>If re </p>", 2, "<pre>aIf re</pre>"},
      {"<PRE>a</PRE><P>If\t re \n </P><P>C</P>", 2, "<PRE>aIf re</PRE><P>C</P>"},
      {"<pre>B</pre><div>x <br>C</div>", 2, "<pre>Bx</pre><div>C</div>"},
      {"<pre>B</pre><div>-- <br>C</div>", 2, "<pre>B--</pre><div>C</div>"},
      {"<pre>a</pre><p>\n If\n<b>re </b>\n</p>", 2, "<pre>aIf <b>re</b></pre>"},
      {"<pre>a</pre><p>If re<br>\n</p><p>C</p>", 2, "<pre>aIf re</pre><p>C</p>"},
      {"<table><tr><td><p>A</p>B<br></td></tr></table>C", 2,
       "<table><tr><td><p>AB</p></td></tr></table>C"},
      {"<table><tr><td><div>A</div><div>B<br></div></td></tr><tr><td>C</td></tr></table>", 2,
       "<table><tr><td><div>AB</div></td></tr><tr><td>C</td></tr></table>"},
      {"<table><tr><td><p>A</p><p>B<br></p></td></tr></table>C", 2,
       "<table><tr><td><p>AB</p></td></tr></table>C"},
      {"<TABLE><TR><TD><P>A</P><P>B <BR> </P></TD></TR></TABLE><P>C</P>", 2,
       "<TABLE><TR><TD><P>AB </P></TD></TR></TABLE><P>C</P>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// The moved line keeps the style of the block it leaves, as browsers' editors carry it onto
// the text; the value is written again as an attribute's, whatever quotes the source used.
TEST_F(EditorStructure, BackspaceCarriesTheStyleOfTheBlockThatGoesOntoTheMovedLine) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      {"<p>A</p><p style=\"color:#c00\">B</p>", 2,
       "<p>A<span style=\"color:#c00\">B</span></p>"},
      {"<p>A</p><P STYLE='font-family:\"X&amp;Y\"' class=q>B<br>C</P>", 2,
       "<p>A<span style=\"font-family:&quot;X&amp;Y&quot;\">B</span></p><P STYLE='font-family:\"X&amp;Y\"' class=q>C</P>"},
      {"<div>A</div><div style=color:red><b>B</b></div><p>C</p>", 2,
       "<div>A<span style=\"color:red\"><b>B</b></span></div><p>C</p>"},
      {"<p>A</p><div style=\"color:red\"><p style=\"font-size:9pt\">B</p></div>", 2,
       "<p>A<span style=\"color:red\"><span style=\"font-size:9pt\">B</span></span></p>"},
      {"<pre>a</pre><p style='color:red'>B</p>", 2, "<pre>a<span style=\"color:red\">B</span></pre>"},
      // Raw text holds no markup: the text goes into it bare.
      {"<xmp>A</xmp><p style=color:red>B</p>", 2, "<xmp>AB</xmp>"},
      // Classes carry nothing a mail's recipient is sure to see; nor does an empty style.
      {"<p>A</p><p class=red style=\"\">B</p>", 2, "<p>AB</p>"},
      // Nothing of the block's box: a style of only that gives no span.
      {"<p>A</p><div style=\"border-top:solid #E1E1E1 1.0pt;padding:3.0pt 0cm 0cm 0cm\"><p>B</p>"
       "</div>",
       2, "<p>AB</p>"},
      {"<p>A</p><p style=\"margin:0;font-family:&quot;A;B&quot;;mso-list:l0 level1 lfo1;"
       "font:bold 9pt/12pt X;background:url(a;b.png)\">B</p>",
       2,
       "<p>A<span style=\"font-family:&quot;A;B&quot;;font-family:X;font-size:9pt;"
       "font-weight:bold\">B</span></p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// A block that shows nothing is no line: Backspace at the line after it joins that line to the
// line before it, as a browser shows them, and what is typed there goes into a block that shows.
TEST_F(EditorStructure, KeysBesideABlockThatShowsNothing) {
  const struct {
    const char* html;
    const char* key;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      // The heading's line joins the paragraph, as "<p>A</p><h2>B</h2>" joins.
      {"<p>Hello</p><p></p><h2>Title</h2>", kBackspace, 6, "<p>HelloTitle</p><p></p>"},
      {"<p>A</p><p>\n</p><p>B</p>", kBackspace, 2, "<p>AB</p><p>\n</p>"},
      {"<p>A</p><div><p></p><!-- c --></div><P></P><p>B</p>", kBackspace, 2,
       "<p>AB</p><div><p></p><!-- c --></div><P></P>"},
      // Typed at a line's start after it, or at the end of the line before it.
      {"<p>A</p><p></p><p>B</p>", "x", 2, "<p>A</p><p></p><p>xB</p>"},
      {"<p>A</p><p></p><p>B</p>", "x", 1, "<p>Ax</p><p></p><p>B</p>"},
      {"<p>A</p><p></p><p>B</p>", kLineBreak, 1, "<p>A<br><br></p><p></p><p>B</p>"},
      {"<p>A</p><p></p>", "x", 1, "<p>Ax</p><p></p>"},
      {"<p></p><p>A</p>", "x", 0, "<p></p><p>xA</p>"},
      // A body of nothing but an empty paragraph: what is typed shows.
      {"<p></p>", "x", 0, "x<p></p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, each.key);
    EXPECT_EQ(after, each.saved) << each.html << " at " << each.caret << " " << KeyName(each.key);
  }
}

// Empty blocks nested very deep between two lines are no line: Backspace joins the lines across
// their tags, and costs what those tags do, however deep they nest (a look for a paragraph to end
// at each block's start passes over none of them).
TEST_F(EditorStructure, BackspaceJoinsLinesAcrossEmptyBlocksNestedDeep) {
  constexpr std::size_t kDepth = 100000;
  std::string divisions;
  for (std::size_t i = 0; i < kDepth; ++i) divisions += "<div>";
  for (std::size_t i = 0; i < kDepth; ++i) divisions += "</div>";
  EXPECT_EQ(AfterKey("<p>A</p>" + divisions + "<p>B</p>", 2, kBackspace, /*saved=*/true),
            "<p>AB</p>" + divisions);
}

// Paragraphs among a table's rows, after a row's end, where a cell's end tag ends nothing and a
// row's end tag none open: they join as any paragraphs, those tags staying. (HTML moves such
// paragraphs before the table, which the tree's judge cannot follow; the editor reads them where
// they are written.)
TEST_F(EditorStructure, BackspaceJoinsParagraphsAmongATablesRowsBeforeACellsStrayEndTag) {
  const struct {
    const char* html;
    const char* saved;
  } cases[] = {
      {"<table><tr><td>z</td></tr><p>A</p><p>B</td></tr></table>",
       "<table><tr><td>z</td></tr><p>AB</p></td></tr></table>"},
      {"<table><tr><td>z</td></tr><p>A</p><p>B</td></tr><tr><td>C</td></tr></table>",
       "<table><tr><td>z</td></tr><p>AB</p></td></tr><tr><td>C</td></tr></table>"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(AfterKey(each.html, 4, kBackspace, /*saved=*/true), each.saved) << each.html;
  }
}

// The document's own tags inside the body (a second document's, pasted in) are nothing to HTML
// and end no line: a line that holds them joins the line before, and they move with it.
TEST_F(EditorStructure, BackspaceMovesTheDocumentsOwnTagsWithTheLine) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      {"<p>A</p><p>B</head>C</p>", 2, "<p>AB</head>C</p>"},
      {"<p>A</p><div>B</body></html>C</div>", 2, "<p>AB</body></html>C</p>"},
      {"<ul><li>A</li>B<body>C<br>D</ul>", 2, "<ul><li>AB<body>C</li>D</ul>"},
      {"<p>A</p><p>B<html lang=en>C<br>D</p>", 2, "<p>AB<html lang=en>C</p><p>D</p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, kBackspace);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// Far from the body's start, where the key reads only around the caret, the join still reads
// which inline elements the line's blocks end: from the block's tag that began the first line,
// or, where that lies before what the key read, taking an element left open to end there.
TEST_F(EditorStructure, BackspaceAtALineStartFarIntoALongBodyKeepsInlineElements) {
  const std::string before(40000, 'a');
  const std::string words = "<p>" + before + "</p>";
  const struct {
    std::string html;
    std::string saved;
  } cases[] = {
      {words + "<p><span>A<p>B", words + "<p><span>A</span>B</p>"},
      {words + "<p>" + before + "A<span><p>B", words + "<p>" + before + "AB<span>"},
      {words + "<div>" + before + "A<b><p>B", words + "<div>" + before + "A<b>B"},
  };
  for (const auto& each : cases) {
    const std::size_t caret = html::VisibleCharacters(each.html).size() - 1;  // before B
    const std::string after = SavedAndJudged(each.html, caret, kBackspace);
    EXPECT_TRUE(after == each.saved) << Shown(after, words.size());
  }
}

// Far from the body's start the join asks the caret's reading which blocks and table parts are
// open, rather than reading the body before: it writes what it writes near the start.
TEST_F(EditorStructure, BackspaceFarIntoALongBodyJoinsAsNearItsStart) {
  const std::string words = "<p>" + std::string(40000, 'a') + "</p>";
  const char* const joins[] = {
      "<p>A</p><ul><li>B</ul>",
      "<p>A</p><ul><li><p>B</ul>",
      "<table><tr><td><p>A</p><p>B</p></td></tr></table>",
      "<table><tr><td><p>A</p><p>B</th></td></tr></table>",
      "<table><tr><td><table><tr><td>x</td></tr></table><p>A</p><p>B</p></td></tr></table>",
      "<p>A</p><div><div><p>B</div>",
      "<p>A</p><p>B</td><td>C</p>",
  };
  // And where the cell or list begins before the characters the key reads.
  const std::string text(5000, 'x');
  std::vector<std::string> withLongText(std::begin(joins), std::end(joins));
  withLongText.push_back("<table><tr><td>" + text + "<p>A</p><p>B</p></td></tr></table>");
  withLongText.push_back("<table><tr><td>" + text + "<p>A</p><p>B</th></td></tr></table>");
  withLongText.push_back("<ul><li>" + text + "<p>A</p><li><p>B</ul>");
  withLongText.push_back("<table><tr><td>" + text + "<p>A</p><p>B</p></td><td>y</td></tr></table>");
  withLongText.push_back("<table><tr><td>" + text + "<p>A</p><p>B</td></tr></table>");
  const auto beforeB = [](const std::string& body) {
    const auto characters = html::VisibleCharacters(body);
    return static_cast<std::size_t>(
        std::find_if(characters.begin(), characters.end(),
                     [](const auto& each) { return each.text == "B"; }) -
        characters.begin());
  };
  for (const std::string& join : withLongText) {
    const std::string near = SavedAndJudged(join, beforeB(join), kBackspace);
    ASSERT_NE(near, join) << join;
    const std::string far = words + join;
    EXPECT_TRUE(SavedAndJudged(far, beforeB(far), kBackspace) == words + near) << join;
  }
}

// Table tags where no table is open are nothing to HTML, nor to the editor's reading: no tab and
// no line of their own. Backspace joins the lines around them as any lines, the tags staying; one
// of a run of line breaks in preformatted text before them goes. In a table, the line joins as
// ever.
TEST_F(EditorStructure, BackspaceJoinsLinesAcrossTableTagsNoTableHolds) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* after;
  } cases[] = {
      {"<p>T</p><p>A</p></td><td><p>B</p></td>", 4, "<p>T</p><p>AB</p></td><td></td>"},
      {"<p>A</p>\n  </td>\n  <td width=\"33%\"><p>12</p>", 2,
       "<p>A12</p>\n  </td>\n  <td width=\"33%\">"},
      {"<pre>A\nBd\n</tr>\n</tbody>\n</table>\n<p>C</p>", 5,
       "<pre>A\nBd</tr>\n</tbody>\n</table>\n<p>C</p>"},
      {"<p>A</p>\n</td>\n<td>B", 2, "<p>AB</p>\n</td>\n<td>"},
      {"<div>A</div></td><td>B</td>", 2, "<div>AB</div></td><td></td>"},
      {"<p>A</p></td><td><p>B</p></td>", 2, "<p>AB</p></td><td></td>"},
      {"<p>A</p><p>B</td><td>C</p>", 2, "<p>AB</td><td>C</p>"},
      {"<p>A</p><p>B<td>C</p>", 2, "<p>AB<td>C</p>"},
      {"x<p>B<td>C", 2, "xB<td>C"},
      {"<ul><li>A</li></ul>B</td><td>C", 2, "<ul><li>AB</td><td>C</li></ul>"},
      {"<p>A</p>B</td><td>C", 2, "<p>AB</td><td>C</p>"},
      {"<table><tr><td><p>A</p><p>x</p></td><td>B</td></tr></table>", 2,
       "<table><tr><td><p>Ax</p></td><td>B</td></tr></table>"},
  };
  for (const auto& each : cases) {
    ExpectBackspace(each.html, each.caret, false, each.after);
  }
}

// A stray byte of UTF-8 shows as it stands; taking away the character after it would join it and
// the next byte into another character, so Backspace keeps the body there, as the editor declares.
TEST_F(EditorStructure, BackspaceKeepsACharacterWhoseGoingWouldJoinStrayBytes) {
  const struct {
    const char* html;
    std::size_t caret;
    bool kept;
    const char* after;
  } cases[] = {
      {"<p>A\xc3#\xbd B</p>", 3, true, "<p>A\xc3#\xbd B</p>"},
      {"<p>A\xe2\x80#\x94 B</p>", 4, true, "<p>A\xe2\x80#\x94 B</p>"},  // two bytes before
      {"<p>A\xe8#\xb7\xaf B</p>", 3, true, "<p>A\xe8#\xb7\xaf B</p>"},  // two bytes after
      {"<p>A\xc3#" "B</p>", 3, false, "<p>A\xc3" "B</p>"},  // nothing to join with
      {"<p>A\xc3#<b>\xbd</b></p>", 3, false, "<p>A\xc3<b>\xbd</b></p>"},  // a tag between
      // The line break between two lines, which the join takes away with its markup.
      {"\xe6<p>\xbb\x8a</p>", 2, true, "\xe6<p>\xbb\x8a</p>"},
      {"<p>A\xc3</p><p>\xbd B</p>", 3, true, "<p>A\xc3</p><p>\xbd B</p>"},
      {"<p>A\xc3</p><p>B</p>", 3, false, "<p>A\xc3" "B</p>"},
  };
  for (const auto& each : cases) {
    ExpectBackspace(each.html, each.caret, each.kept, each.after);
  }
}

// The text that begins a body with no body tag: once it is gone the body would begin further
// on, past a cell's end no table holds or at a body tag later in the text, and what stood
// between would no longer show. Backspace writes the body's start tag where it stood.
TEST_F(EditorStructure, BackspaceOfTheTextThatBeginsTheBodyKeepsWhereTheBodyBegins) {
  const struct {
    const char* html;
    const char* after;
  } cases[] = {
      {"\xf6</td>a", "</td>a"},  // the cell's end tag of no table is nothing, before the body too
      {"D<!#>\n</td>;i", "<!#>&nbsp;</td>;i"},
      {"D<b>x</b></td>a", "<b>x</b></td>a"},  // the body begins where it did: no tag needed
      {"<body>D</td>a", "<body></td>a"},
      // The line's only letter, before a body tag further on: a <br> holds its empty line.
      {"%<e><body><p>c", "<body><br><e><body><p>c"},
      {"><body><div>0", "<body><br><body><div>0"},
      // Where an element's tag stands before it, the body already began there: the check finds
      // the body's start again after any change up to the first character.
      {"<l><</><body><p>c", "<l><body><br></><body><p>c"},
  };
  for (const auto& each : cases) {
    const std::string after = AfterKey(each.html, 1, kBackspace);
    EXPECT_EQ(after, each.after) << each.html;
    const std::string fault = Judged(each.html, 1, kBackspace, after);
    if (!fault.empty()) ADD_FAILURE() << fault;
  }
}

// Raw text (an <xmp>'s) shows as written and holds no markup: a line joined out of it is
// written as it shows, "<" and "&" as references, and a line joined into it as it shows too.
// A line with markup of its own (an inline element, a <textarea>) cannot join it: no writing
// of the body shows that join, so Backspace keeps the body there, as the editor declares.
TEST_F(EditorStructure, BackspaceJoinsLinesIntoAndOutOfRawTextAsTheyShow) {
  const struct {
    const char* html;
    std::size_t caret;
    bool kept;
    const char* after;
  } cases[] = {
      {"<p>Hello</p><xmp><b>&amp;</xmp>", 6, false, "<p>Hello&lt;b>&amp;amp;</p>"},
      {"<p>A</p><xmp>B  C\nD</xmp>", 2, false, "<p>AB&nbsp;&nbsp;C</p><xmp>D</xmp>"},
      {"<xmp>A</xmp><p>B&lt;</p>", 2, false, "<xmp>AB<</xmp>"},
      {"<xmp>A</xmp>B &amp; C", 2, false, "<xmp>AB & C</xmp>"},
      {"<xmp>A</xmp><p><b>B</b></p>", 2, true, "<xmp>A</xmp><p><b>B</b></p>"},
      {"<xmp>A</xmp><textarea>t&lt;</textarea>", 2, true, "<xmp>A</xmp><textarea>t&lt;</textarea>"},
  };
  for (const auto& each : cases) {
    ExpectBackspace(each.html, each.caret, each.kept, each.after);
  }
}

// A tag in a row that is no cell's ("<tdC>", its name run into the text) holds no cell: HTML
// moves what stands after it to before the table. A letter typed where the editor reads that
// cell goes into a cell of its own, where both readings show it.
TEST_F(EditorStructure, TextTypedAmongARowsTagsGoesIntoACell) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* key;
    const char* saved;
  } cases[] = {
      // A cell's end tag where no cell is open is nothing: the next cell's text follows at once.
      {"<table><tr><td>A</td></tr><tr><tdC></td><td>D</td></tr></table>", 2, "x",
       "<table><tr><td>A</td></tr><tr><tdC></td><td>xD</td></tr></table>"},
      {"N<table><tr><td>A</td><td>B</td></tr><tr><tdC></td><td>D</td></tr></table><p>E</p>", 6,
       "x",
       "N<table><tr><td>A</td><td>B</td></tr><tr><tdC></td><td>xD</td></tr></table><p>E</p>"},
      // Typed before text that stands among the rows, it moves with that text.
      {"<p>T</p><table>\nQ<tr><td>B</td></tr></table>", 2, " ",
       "<p>T</p><table>\n&nbsp;Q<tr><td>B</td></tr></table>"},
      // Enter makes no cell: its line break stands with the text HTML moves before the table.
      {"<table><tr><td>A</td><td>B</td></tr><tr>dx<p>C</p></td></tr></table>", 4, kLineBreak,
       "<table><tr><td>A</td><td>B</td></tr><tr><br>dx<p>C</p></td></tr></table>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, each.key);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// Text with a line break pasted where a <textarea>'s raw text ends before a letter on its line:
// its last line starts the line that letter stands on, in that letter's elements, as after Enter.
TEST_F(EditorStructure, APastesLastLineAtTheEndOfRawTextGoesBeforeTheLetterAfterIt) {
  const struct {
    const char* html;
    std::size_t caret;
    const char* saved;
  } cases[] = {
      {"<p><textarea>t&lt;</textarea>z</p>", 2, "<p><textarea>t&lt;a\r\n</textarea>cz</p>"},
      {"<p><b><textarea>t</textarea></b><i>z</i></p>", 1,
       "<p><b><textarea>ta\r\n</textarea></b><i>cz</i></p>"},
      // Inside the raw text, the line stays in it.
      {"<p><textarea>tu</textarea>z</p>", 1, "<p><textarea>ta\r\ncu</textarea>z</p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, each.caret, "a\r\nc");
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// Enter before a <textarea>'s first character after a blank: HTML drops a line break first in
// the element, and the blank would end the line and vanish; the break shows and the blank stays.
TEST_F(EditorStructure, EnterFirstInATextareaAfterABlankShowsItsLineBreak) {
  const struct {
    const char* html;
    const char* saved;
  } cases[] = {
      {"a <textarea>b", "a&nbsp;<textarea>\n\r\nb"},
      {"/ <textarea>></textarea>", "/&nbsp;<textarea>\n\r\n></textarea>"},
      {"<p>a <b><textarea>bc</textarea></b></p>", "<p>a&nbsp;<b><textarea>\n\r\nbc</textarea></b></p>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(each.html, 2, kLineBreak);
    EXPECT_EQ(after, each.saved) << each.html;
  }
}

// A table inside preformatted text: the white space among its rows and cells shows nothing, and
// a key goes into a cell, where HTML keeps it.
TEST_F(EditorStructure, KeysInATableInsidePreformattedTextGoIntoItsCells) {
  const char* const body = "<pre><table>\n<tr><td>A</td>\n\t\t<td>B</td></tr>\n</table></pre>";
  const struct {
    std::size_t caret;
    const char* key;
    const char* saved;
  } cases[] = {
      {2, "x", "<pre><table>\n<tr><td>A</td>\n\t\t<td>xB</td></tr>\n</table></pre>"},
      {2, " ", "<pre><table>\n<tr><td>A</td>\n\t\t<td>&nbsp;B</td></tr>\n</table></pre>"},
      {1, "x", "<pre><table>\n<tr><td>Ax</td>\n\t\t<td>B</td></tr>\n</table></pre>"},
  };
  for (const auto& each : cases) {
    const std::string after = SavedAndJudged(body, each.caret, each.key);
    EXPECT_EQ(after, each.saved) << each.caret << " " << each.key;
  }
}

// NUL bytes among a table's rows show nothing, as HTML drops them: no caret stands among them,
// where typed text would stand among the rows and HTML would move it before the table.
TEST_F(EditorStructure, TextTypedBesideNulBytesAmongRowsGoesIntoACell) {
  using namespace std::string_literals;
  const std::string body = "<table><tr><td>A</td></tr>\0\0<tr><td>B</td></tr></table>"s;
  EXPECT_EQ(SavedAndJudged(body, 2, "a\r\nc"),
            "<table><tr><td>A</td></tr>\0\0<tr><td>a<br>cB</td></tr></table>"s);
}

// A blank whose white space NUL bytes split is one blank, as HTML drops them: Enter before it
// writes it so that it shows at the new line's start, all its white space with it.
TEST_F(EditorStructure, EnterBeforeABlankNulBytesSplitKeepsTheBlank) {
  using namespace std::string_literals;
  for (const std::string& body : {"ix \0 i"s, "ix\n\0\ni\n"s}) {
    const std::string after = SavedAndJudged(body, 2, kLineBreak);
    EXPECT_EQ(html::TextFromHtml(after), "ix\r\n i") << after;
  }
}

// Text among the rows of a table inside preformatted text shows with its white space, which
// HTML moves out of the table with it: a blank typed in it shows there.
TEST_F(EditorStructure, ABlankTypedInTextAmongTheRowsOfAPreformattedTableShows) {
  EXPECT_EQ(SavedAndJudged("<pre><table>#4744;", 1, " "), "<pre><table># 4744;");
  EXPECT_EQ(SavedAndJudged("<pre><table><tr><td>A</td></tr>x;</table></pre>", 3, " "),
            "<pre><table><tr><td>A</td></tr>x ;</table></pre>");
}

// White space among a preformatted table's rows shows nothing unless text stands with it: a
// letter typed right after it, with the caret kept from the placing, would make it show too (a
// line more), so the key takes the checked path: the table never closed, the letter goes after
// its end tag, written there, with what stood on its line.
TEST_F(EditorStructure, ALetterAfterWhiteSpaceAmongAPreformattedTablesRowsMakesItShowNowhere) {
  const std::string body = "<s style=\"white-space:pre\"><table></tr>\n<br>";
  EXPECT_EQ(SavedAndJudged(body, 1, "x"),
            "<s style=\"white-space:pre\"><table></tr>\n</table>x<br>");
}

// A row's tag that no table holds is no row: HTML ignores it, and text typed after it, at the
// first caret, shows there as typed, in no cell of its own.
TEST_F(EditorStructure, TextTypedAfterARowsTagNoTableHoldsShowsAsTyped) {
  EXPECT_EQ(SavedAndJudged("<pre><tr>\t", 0, " "), "<pre><tr>&nbsp;\t");
  EXPECT_EQ(SavedAndJudged("<pre><tr>\t", 0, "x"), "<pre><tr>x\t");
  EXPECT_EQ(SavedAndJudged("<pre><tbody>\t", 0, "x"), "<pre><tbody>x\t");
}

// A line among the rows of a table never closed: what is typed there goes after the table, with
// what stood there, the table's end tag written before them, where both readings show it.
TEST_F(EditorStructure, TextTypedAmongTheRowsOfATableNeverClosedGoesAfterIt) {
  const std::string body = "N<table><tr><td>A</td></tr><p><br></p>";
  EXPECT_EQ(SavedAndJudged(body, 4, "x"), "N<table><tr><td>A</td></tr><p></table>x<br></p>");
  EXPECT_EQ(SavedAndJudged(body, 4, "\r\nx"),
            "N<table><tr><td>A</td></tr><p></table><br>x<br></p>");
  EXPECT_EQ(SavedAndJudged(body + "</tbody>", 4, "x"),
            "N<table><tr><td>A</td></tr><p></tbody></table>x<br></p>");
  // Where the rows' end tag stands where no table is open, nothing is written but the text.
  EXPECT_EQ(SavedAndJudged("<p>A</p></tr><p><br></p>", 2, "x"), "<p>A</p></tr><p>x<br></p>");
}

// Enter at the text's end, in a link whose end tag never comes: the link ends first, with what it
// holds open, so that the new line stands outside it, as browsers start it.
TEST_F(EditorStructure, EnterAtTheEndOfALinkNeverClosedEndsTheLinkFirst) {
  const struct {
    const char* html;
    const char* saved;
  } cases[] = {
      {"<p><a href=\"x\">link", "<p><a href=\"x\">link</a><br>x<br>"},
      {"<div><a href=\"x\"><span>link</div>", "<div><a href=\"x\"><span>link</span></a><br>x<br></div>"},
      {"<p><b><a href=\"x\">link", "<p><b><a href=\"x\">link</a><br>x<br>"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(SavedAndJudged(each.html, 4, "\r\nx"), each.saved) << each.html;
  }
}

// Bodies whose lines start and end in links, fonts and spans: where a moved line or a typed
// letter must keep or take inline elements.
constexpr const char* kInlineBodies[] = {
    "<div><a href=\"http://x\">A<br></a></div><div>B</div>",
    "<p><a href=\"http://x\">link</a> and <b>bold</b></p><p><i>it</i> <a href=\"http://y\">y</a></p>",
    "<p><span style=\"font-family:Arial\">Hello</span></p><p><u>U</u>v</p>",
    "<div><font face=\"Arial\" color=\"red\">Red</font><br><span style=\"color:blue\">Blue</span></div>",
};

// The body with its tags' names in upper case, as older mail clients write them: <P>, <TABLE>,
// <FONT>, <BR>.
std::string WithUpperCaseTags(std::string body) {
  for (std::size_t at = body.find('<'); at != std::string::npos; at = body.find('<', at)) {
    ++at;
    if (at < body.size() && body[at] == '/') ++at;
    for (; at < body.size() && std::isalnum(static_cast<unsigned char>(body[at])); ++at) {
      body[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(body[at])));
    }
  }
  return body;
}

// The key bodies as written, and again with their tags in upper case.
std::vector<std::string> KeyBodiesInBothCases() {
  std::vector<std::string> bodies(std::begin(editor_key_bodies::kBodies),
                                  std::end(editor_key_bodies::kBodies));
  for (const char* body : editor_key_bodies::kBodies) bodies.push_back(WithUpperCaseTags(body));
  return bodies;
}

TEST(EditorKeyBodies, UpperCasesTheTagNamesAlone) {
  EXPECT_EQ(WithUpperCaseTags("<p>if a < b</p><table><tr><td class=x>&amp;</td></tr></table>"),
            "<P>if a < b</P><TABLE><TR><TD class=x>&amp;</TD></TR></TABLE>");
}

TEST_F(EditorStructure, EveryKeyAtEveryCaretKeepsTheOtherCharactersInTheirBlocks) {
  std::vector<std::string> bodies = KeyBodiesInBothCases();
  bodies.insert(bodies.end(), std::begin(kInlineBodies), std::end(kInlineBodies));
  for (const std::string& body : bodies) {
    const std::size_t count = html::VisibleCharacters(body).size();
    for (std::size_t caret = 0; caret <= count; ++caret) {
      for (const std::string key : {kBackspace, kLineBreak, "x", kEnterThenX}) {
        const std::string after = AfterKey(body, caret, key);
        const std::string fault = Judged(body, caret, key, after);
        if (!fault.empty()) ADD_FAILURE() << fault;
      }
    }
  }
}

// The HTML documents real writers wrote.
std::vector<fs::path> WrittenHtmlDocuments() {
  std::vector<fs::path> documents;
  std::error_code error;
  for (const auto& entry :
       fs::recursive_directory_iterator(written_by_real_writers::CorpusFolder(), error)) {
    if (entry.path().extension() == ".html") documents.push_back(entry.path());
  }
  std::sort(documents.begin(), documents.end());
  return documents;
}

// Where the body's lines start, as carets.
std::vector<std::size_t> LineStarts(const std::vector<std::string>& characters) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 1; at <= characters.size(); ++at) {
    if (characters[at - 1] == kLineBreak) starts.push_back(at);
  }
  return starts;
}

// Every line start of each document where the editor's reading and the tree builder show the
// same characters up to the line's end: unrtf writes text among a table's cells, which the tree
// moves before the table, so a few lines of its documents cannot be placed.
TEST_F(EditorStructure, BackspaceAtLineStartsOfRealWritersDocumentsKeepsTheirBlocks) {
  const std::vector<fs::path> documents = WrittenHtmlDocuments();
  ASSERT_GE(documents.size(), 100u) << "the corpus of real writers' documents is missing";
  std::size_t placed = 0;
  std::size_t unplaced = 0;
  for (const fs::path& path : documents) {
    const std::string body = written_by_real_writers::FileText(path);
    const std::vector<std::string> characters = EditorCharacters(body);
    const std::size_t alike = html_tree_judge::ShownAlike(body, characters);
    for (const std::size_t caret : LineStarts(characters)) {
      const auto edit = EditOfKey(characters, caret, kBackspace);
      const bool unplacedEdit = html_tree_judge::Reach(edit) > alike;
      ++(unplacedEdit ? unplaced : placed);
      if (unplacedEdit) continue;
      const std::string after = AfterKey(body, caret, kBackspace);
      const std::string fault = Judged(body, caret, kBackspace, after);
      if (!fault.empty()) {
        ADD_FAILURE() << fs::relative(path, written_by_real_writers::CorpusFolder()).string()
                      << ": " << fault;
      }
    }
  }
  // Had the two readings parted everywhere, nothing would have been judged.
  EXPECT_GT(placed, 10 * unplaced) << placed << " line starts judged, " << unplaced << " not";
}

// Backspace at a line's start changes the body everywhere but where it keeps it as it is (the
// line after a table or a row, a table's first cell), as the tree tells those places apart from
// the editor's declaration, which must agree: a key that finds no way to show as meant elsewhere
// is a join left undone. The places the tree leaves to the editor's word are few.
TEST_F(EditorStructure, BackspaceAtEveryLineStartChangesTheBodyWhereItIsNotKept) {
  std::vector<std::pair<std::string, std::string>> bodies;  // the name to report, the body
  for (const std::string& body : KeyBodiesInBothCases()) bodies.emplace_back(body, body);
  for (const fs::path& path : WrittenHtmlDocuments()) {
    bodies.emplace_back(fs::relative(path, written_by_real_writers::CorpusFolder()).string(),
                        written_by_real_writers::FileText(path));
  }
  std::size_t joined = 0;
  std::size_t leftToTheEditor = 0;  // where the tree does not tell whether the body stays
  for (const auto& [name, body] : bodies) {
    const backspace_kept_places::KeptPlaces places(body, html::VisibleCharacters(body));
    for (const std::size_t caret : LineStarts(EditorCharacters(body))) {
      leftToTheEditor += places.At(caret) == backspace_kept_places::Keeping::kEditorsWord;
      const Keeping keeping = KeepingAt(places, body, caret);
      if (!keeping.wrongDeclaration.empty()) {
        ADD_FAILURE() << name << " at caret " << caret << ": " << keeping.wrongDeclaration;
      }
      if (keeping.kept) continue;
      if (AfterKey(body, caret, kBackspace) != body) {
        ++joined;
        continue;
      }
      const std::size_t at = html::VisibleCharacters(body)[caret - 1].offset;
      ADD_FAILURE() << "Backspace at caret " << caret << " of " << name << " changed nothing:\n  "
                    << Shown(body, at);
    }
  }
  EXPECT_GT(joined, 100u);
  EXPECT_GT(joined, 10 * leftToTheEditor) << leftToTheEditor << " line starts left to the editor";
}

// A planted wrong declaration: the line after a heading's end kept too.
bool KeepsTheLineAfterAHeadingToo(std::string_view html, std::size_t caret) {
  const std::vector<html::VisibleCharacter> characters = html::VisibleCharacters(html);
  const bool afterHeading = caret > 0 && caret <= characters.size() &&
                            html.substr(characters[caret - 1].offset).starts_with("</h1>");
  return afterHeading || memory::BackspaceKeepsAt(html, caret);
}

// An editor that declared that place and kept the body there, as it declares, fails the judged
// Backspace at each line start of the key bodies: the kept places are told apart from the
// editor's declaration.
TEST_F(EditorStructure, AKeptPlaceDeclaredWronglyFailsTheJudgedBackspace) {
  std::size_t planted = 0;
  std::size_t faults = 0;
  for (const std::string body : editor_key_bodies::kBodies) {
    for (const std::size_t caret : LineStarts(EditorCharacters(body))) {
      const bool wrong =
          !memory::BackspaceKeepsAt(body, caret) && KeepsTheLineAfterAHeadingToo(body, caret);
      planted += wrong;
      const std::string after = wrong ? body : AfterKey(body, caret, kBackspace);
      faults += !Judged(body, caret, kBackspace, after, KeepsTheLineAfterAHeadingToo).empty();
    }
  }
  EXPECT_GT(planted, 0u);
  EXPECT_EQ(faults, planted);
}

// A key over a selection takes the selection away as browsers delete one, then goes in at the
// caret (typed text in the elements of the selection's first letter, a rule the selection spans
// gone with it): the text before and after the selection shows as it did, its lines join into
// the first (the rest of the last block moves into the first block), and across a table's cells
// their text goes while the table's tabs and line breaks stay.
class EditorSelection : public EditorStructure {
 protected:
  // The body a window shows after the key over length characters from start.
  std::string AfterKeyOverSelection(const std::string& body, std::size_t start, std::size_t length,
                                    const std::string& key, bool saved = false) {
    const auto mail = outlook.AddMail(drafts, "Selection");
    mail->SetHTMLBody(body);
    mail->Display();
    const auto window =
        std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
    memory::Editor& editor = window->Editor();
    editor.Select(static_cast<long>(start), static_cast<long>(length));
    if (key == kBackspace) {
      editor.Backspace();
    } else {
      editor.Type(key);
    }
    std::string after = editor.Text(EditorField::Body);
    if (saved) {
      mail->Save();
      after = mail->HTMLBody();
    }
    window->Close(outlook::olDiscard);
    mail->Delete();
    return after;
  }
};

// The text shown, less the tabs of a row's last cells that no text follows on their line: a key
// that empties such a cell takes its tab away (as Backspace does).
std::string WithoutLineEndTabs(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\t') {
      std::size_t next = i;
      while (next < text.size() && text[next] == '\t') ++next;
      if (next == text.size() || text.compare(next, 2, kLineBreak) == 0) {
        i = next - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

struct SelectionKey {
  std::string text;             // what shows after the key
  html_tree_judge::Edit edit;   // what the key does to the characters the tree shows
};

// What a key over the selection [low, high) should do: the selected characters go but a
// table's, the rest of the last line joins the first line where a line break of the text's own
// was the last selected, and the key goes in at `low`: typed text in the elements of the
// selection's first letter, else as at any caret.
SelectionKey ExpectedOverSelection(const std::string& body, std::size_t low, std::size_t high,
                                   const std::string& key) {
  const std::vector<std::string> before = EditorCharacters(body);
  // Whether Backspace keeps the character before a caret: a table's tab or its own line break.
  const backspace_kept_places::KeptPlaces places(body, html::VisibleCharacters(body));
  const auto shownCount = [](const std::string& text) {
    return html_tree_judge::ShownByEditor({text}).size();
  };
  // The characters after the selection is taken away: those kept are marked.
  std::vector<std::string> left(before.begin(), before.begin() + static_cast<long>(low));
  bool joins = false;  // the last selected line break goes, so the last line joins
  bool allJoin = true;  // every selected line break goes: the last line joins the first
  std::optional<std::size_t> keptTab;  // the last cell's tab the selection keeps
  for (std::size_t i = low; i < high; ++i) {
    const bool kept = KeepingAt(places, body, i + 1).kept;
    if (kept) left.push_back(before[i]);
    if (before[i] == kLineBreak) {
      joins = !kept;
      allJoin = allJoin && !kept;
    }
    // A cell's tab kept after it bounds the line: nothing after the selection moves.
    if (kept && before[i] == "\t") {
      joins = false;
      keptTab = i;
    }
  }
  const std::size_t keptCount = left.size() - low;
  left.insert(left.end(), before.begin() + static_cast<long>(high), before.end());

  SelectionKey expected;
  html_tree_judge::Edit& edit = expected.edit;
  for (std::size_t i = 0; i < low; ++i) edit.at += shownCount(before[i]);
  for (std::size_t i = low; i < high; ++i) edit.removed += shownCount(before[i]);
  const auto bounds = [](const std::string& each) { return each == kLineBreak || each == "\t"; };
  std::size_t shownBeforeOnLine = 0;
  for (std::size_t i = low; i-- > 0 && !bounds(before[i]);) shownBeforeOnLine += shownCount(before[i]);
  if (joins) {
    edit.movedBegin = edit.movedEnd = edit.at + edit.removed;
    // The moved line ends at its line break, or in a cell at the cell's tab.
    for (std::size_t i = high; i < before.size() && !bounds(before[i]); ++i) {
      edit.movedEnd += shownCount(before[i]);
    }
    // The first line ends at a cell's tab before it too: it is that cell's line.
    std::size_t onFirstLine = 0;
    bool afterTab = false;
    for (std::size_t i = low; i-- > 0 && before[i] != kLineBreak;) {
      if (before[i] == "\t") {
        afterTab = true;
        break;
      }
      onFirstLine += shownCount(before[i]);
    }
    // Where the line the last one joins starts among the selected characters: past a cell's tab
    // the selection keeps, or at the selection's start on a cell's line with nothing before it.
    std::optional<std::size_t> lineStart;
    if (keptTab) {
      lineStart = *keptTab + 1;
    } else if (afterTab && onFirstLine == 0) {
      lineStart = low;
    }
    if (allJoin && onFirstLine > 0 && !keptTab) edit.movedTakeBlocksOf = edit.at - 1;
    // There it takes the blocks of the first character selected on that line, where one shows.
    if (allJoin && lineStart) {
      std::size_t shownBefore = edit.at;
      for (std::size_t i = low; i < *lineStart; ++i) shownBefore += shownCount(before[i]);
      for (std::size_t i = *lineStart; i < high && !bounds(before[i]); ++i) {
        if (shownCount(before[i]) > 0) {
          edit.movedTakeBlocksOf = shownBefore;
          break;
        }
      }
    }
  }
  std::string text;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (i == low) text += key == kBackspace ? "" : key;
    text += left[i];
  }
  if (left.size() == low) text += key == kBackspace ? "" : key;
  expected.text = WithoutLineEndTabs(text);
  if (key != kBackspace && key != kLineBreak) {
    edit.inserted = key;
    std::size_t shownAfterOnLine = 0;
    for (std::size_t i = low; i < left.size() && !bounds(left[i]); ++i) {
      shownAfterOnLine += shownCount(left[i]);
    }
    if (keptCount == 0 || !bounds(before[low])) {
      // Typed text takes the chain the judge gives it: that of the selection's first letter,
      // else as typed at the caret the deletion leaves.
      const html_tree_judge::Edit judged = EditOfSelection(before, low, high, key);
      edit.insertedTakeBlocksOf = judged.insertedTakeBlocksOf;
      edit.insertedInlinesUnknown = judged.insertedInlinesUnknown;
    } else if (shownBeforeOnLine > 0) {
      edit.insertedTakeBlocksOf = edit.at - 1;
    } else if (shownAfterOnLine > 0 && !joins) {
      // The character after the selection, by its place before the key.
      edit.insertedTakeBlocksOf = edit.at + edit.removed;
    }
  }
  return expected;
}

std::string ShownText(const std::string& body) {
  std::string text;
  for (const std::string& each : EditorCharacters(body)) text += each;
  return WithoutLineEndTabs(text);
}

// The body less the tables a selection [low, high) holds whole (each from a character before
// its start tag to one after its end tag), which go with it entirely, as browsers take them; and
// where the selection ends in what is left.
struct TablesHeldWhole {
  std::string body;
  std::size_t high;
};

TablesHeldWhole WithoutTablesHeldWhole(const std::string& body, std::size_t low,
                                       std::size_t high) {
  const std::vector<html::VisibleCharacter> characters = html::VisibleCharacters(body);
  const std::size_t from = characters[low].offset;
  const std::size_t to = characters[high - 1].offset + characters[high - 1].length;
  std::string lower = body;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  TablesHeldWhole held{body, high};
  std::size_t taken = 0;
  for (std::size_t start = lower.find("<table", from); start < to;
       start = lower.find("<table", start)) {
    // Its end tag, past the tables nested in it.
    std::size_t depth = 0;
    std::size_t at = start;
    std::size_t end = std::string::npos;
    while (end == std::string::npos) {
      const std::size_t open = lower.find("<table", at);
      const std::size_t close = lower.find("</table>", at);
      if (close == std::string::npos) break;
      if (open < close) {
        ++depth;
        at = open + 6;
      } else if (--depth == 0) {
        end = close + 8;
      } else {
        at = close + 8;
      }
    }
    if (end == std::string::npos || end > to) break;
    held.body.erase(start - taken, end - start);
    taken += end - start;
    start = end;
  }
  if (taken == 0) return held;
  const std::vector<html::VisibleCharacter> left = html::VisibleCharacters(held.body);
  held.high = static_cast<std::size_t>(
      std::count_if(left.begin(), left.end(), [&](const html::VisibleCharacter& each) {
        return each.offset < to - taken;
      }));
  return held;
}

TEST_F(EditorSelection, EveryKeyOverEverySelectionTakesItAwayAndKeepsTheRestInItsBlocks) {
  for (const std::string& body : KeyBodiesInBothCases()) {
    const std::size_t count = html::VisibleCharacters(body).size();
    for (std::size_t low = 0; low < count; ++low) {
      for (std::size_t high = low + 1; high <= count; ++high) {
        for (const std::string key : {kBackspace, kLineBreak, "x"}) {
          const std::string after = AfterKeyOverSelection(body, low, high - low, key);
          // Enter on the list's empty last item the selection's removal leaves moves that line
          // out of the list, as the tree tells it: what shows is what the removal alone shows.
          // Where the tree does not tell, either.
          html_tree_judge::EnterLine enter = html_tree_judge::EnterLine::kNewLine;
          if (key == kLineBreak) {
            const std::string removed = AfterKeyOverSelection(body, low, high - low, kBackspace);
            enter = html_tree_judge::EnterAt(removed, EditorCharacters(removed), low);
          }
          // What the key does to the body less the tables the selection holds whole.
          const TablesHeldWhole judged = WithoutTablesHeldWhole(body, low, high);
          const bool leavesList =
              enter == html_tree_judge::EnterLine::kLeavesList ||
              (enter == html_tree_judge::EnterLine::kUnknown &&
               ShownText(after) ==
                   ExpectedOverSelection(judged.body, low, judged.high, kBackspace).text);
          const SelectionKey expected = ExpectedOverSelection(judged.body, low, judged.high,
                                                              leavesList ? kBackspace : key);
          const std::string name = KeyName(key) + " over " + std::to_string(low) + ".." +
                                   std::to_string(high) + " of\n  " + body + "\nmade\n  " + after;
          EXPECT_EQ(ShownText(after), expected.text) << name;
          const std::string fault = JudgeEdit(judged.body, after, expected.edit);
          if (!fault.empty()) ADD_FAILURE() << name << "\n" << fault;
        }
      }
    }
  }
}

// Selections that erasing their bytes from first to last character broke: the list's or the
// <pre>'s start went, or the table's end and the rest of the mail went into its last cell.
TEST_F(EditorSelection, NamedSelectionsShowAsBrowsersDeleteThem) {
  const struct {
    const char* html;
    std::size_t start;
    std::size_t length;
    const char* key;
    const char* body;  // the saved body
  } cases[] = {
      // Across a list's start, a <pre>'s start, a table's end.
      {"<p>A</p><ul><li>B</li><li>C</li></ul>", 1, 2, kBackspace, "<p>A</p><ul><li>C</li></ul>"},
      {"<p>x</p><pre>a\nb \n</pre>", 1, 2, kBackspace, "<p>x</p><pre>b \n</pre>"},
      {"<p>x</p><pre>a\nb \n</pre>", 1, 4, "y", "<p>xy&nbsp;\n</p>"},
      // The line after the table, which stays, holds a <br>: an empty paragraph shows none.
      {"<p>A</p><table><tr><td>x</td><td>y</td></tr></table><p>e</p>", 4, 3, kBackspace,
       "<p>A</p><table><tr><td>x</td><td></td></tr></table><p><br></p>"},
      {"<p>A</p><table><tr><td>x</td><td>y</td></tr></table><p>e</p>", 1, 4, "z",
       "<p>Az</p><table><tr><td></td><td></td></tr></table><p>e</p>"},
      // A row's last cell's bold run: what is typed over it goes into that cell, bold.
      {"<table><tr><td>a</td><td><b>bc</b></td></tr></table>", 2, 2, "x",
       "<table><tr><td>a</td><td><b>x</b></td></tr></table>"},
      // From a middle cell to past the row's end: what is typed goes into the first cell.
      {"<table><tr><td>a</td><td>b</td><td>c</td></tr></table><p>e</p>", 2, 5, "x",
       "<table><tr><td>a</td><td>x</td><td></td></tr></table><p><br></p>"},
      // A row's cells all emptied: their tabs go, and the next row's text stays.
      {"<table><tr><td>a</td><td>b</td><td>c</td></tr><tr><td>de</td></tr></table>", 0, 6,
       kBackspace, "<table><tr><td></td><td></td><td></td></tr><tr><td>de</td></tr></table>"},
      {"<p>A</p><table><tr><th><p>a</p></th><th><p>b</p></th><th><p>c</p></th></tr>"
       "<tr><td><p>de</p></td></tr></table>", 1, 7, kBackspace,
       "<p>A</p><table><tr><th><p></p></th><th><p></p></th><th><p></p></th></tr>"
       "<tr><td><p>de</p></td></tr></table>"},
      // Across two paragraphs, a quote's end, from inside a bold run to after it.
      {"<p>Dear Anna,</p><p>Regards</p>", 5, 8, kBackspace, "<p>Dear gards</p>"},
      {"<p>Dear Anna,</p><p>Regards</p>", 5, 8, kLineBreak, "<p>Dear&nbsp;<br>gards</p>"},
      {"<blockquote><p>Q1</p></blockquote><p>R2</p><p>T</p>", 1, 3, kBackspace,
       "<blockquote><p>Q2</p></blockquote><p>T</p>"},
      {"<blockquote><p>Q1</p><p>Q2</p></blockquote><p>R</p>", 4, 3, "x",
       "<blockquote><p>Q1</p><p>Qx</p></blockquote>"},
      {"<p>a <b>bold</b> c</p>", 4, 4, kBackspace, "<p>a <b>bo</b></p>"},
      {"<p>a <b>bold</b> c</p>", 4, 4, "x", "<p>a <b>box</b></p>"},
      // A bold run selected whole goes whole; the two blanks around it both keep showing.
      {"<p>a <b>bold</b> c</p>", 2, 4, kBackspace, "<p>a &nbsp;c</p>"},
      {"<p>a <b>bold</b> c</p>", 1, 6, kBackspace, "<p>ac</p>"},
      // Typed text takes the elements of the selection's first letter: from a bold letter on it
      // is bold, from a plain letter into bold it is plain; from a blank, the blank's.
      {"<p>a <b>bold</b> c</p>", 2, 4, "x", "<p>a <b>x</b> c</p>"},
      {"<p>a<b>bold</b>c</p><p>d</p>", 1, 6, "x", "<p>a<b>x</b>d</p>"},
      {"<div>Notes from the call:</div><div><b>Decision:</b> we keep</div>", 11, 18, "x",
       "<div>Notes from x<b>:</b> we keep</div>"},
      {"<p><b>bold</b> plain</p>", 0, 10, "x", "<p><b>x</b></p>"},
      {"<p><b>bold</b> plain</p>", 4, 3, "x", "<p><b>bold</b>xain</p>"},
      {"<p>a <b>bold</b> c</p>", 1, 3, "x", "<p>ax<b>ld</b> c</p>"},
      // Across a rule: the rule goes with the selection.
      {"<p>A</p><hr><p>B</p>", 1, 2, kBackspace, "<p>A</p>"},
      {"<p>A</p><hr><p>BC</p>", 0, 3, "x", "<p>xC</p>"},
  };
  for (const auto& each : cases) {
    const std::string after =
        AfterKeyOverSelection(each.html, each.start, each.length, each.key, /*saved=*/true);
    const std::string name = KeyName(each.key) + " over " + std::to_string(each.start) + ".." +
                             std::to_string(each.start + each.length) + " of " + each.html;
    EXPECT_EQ(after, each.body) << name;
    const SelectionKey expected =
        ExpectedOverSelection(each.html, each.start, each.start + each.length, each.key);
    EXPECT_EQ(ShownText(after), expected.text) << name;
    const std::string fault = JudgeEdit(each.html, after, expected.edit);
    if (!fault.empty()) ADD_FAILURE() << name << "\n" << fault;
  }
}

// Selections of many lengths in each document real writers wrote, wherever the editor's reading
// and the tree builder show the same characters through the selection's last line.
TEST_F(EditorSelection, KeysOverSelectionsOfRealWritersDocumentsKeepTheirBlocks) {
  std::size_t judged = 0;
  std::size_t unjudged = 0;
  for (const fs::path& path : WrittenHtmlDocuments()) {
    const std::string body = written_by_real_writers::FileText(path);
    const std::vector<std::string> characters = EditorCharacters(body);
    const std::size_t alike = ShownAlike(body, characters);
    const std::size_t count = characters.size();
    if (count < 2) continue;
    for (std::size_t k = 0; k < 6; ++k) {
      const std::size_t low = (k * 7919 + 13) % (count - 1);
      const std::size_t high = std::min(count, low + 1 + (k * 104729) % 300);
      for (const std::string key : {kBackspace, "x"}) {
        const SelectionKey expected = ExpectedOverSelection(body, low, high, key);
        ++(Reach(expected.edit) > alike ? unjudged : judged);
        if (Reach(expected.edit) > alike) continue;
        const std::string after = AfterKeyOverSelection(body, low, high - low, key);
        const std::string fault = JudgeEdit(body, after, expected.edit);
        if (!fault.empty()) {
          ADD_FAILURE() << fs::relative(path, written_by_real_writers::CorpusFolder()).string()
                        << ": " << KeyName(key) << " over " << low << ".." << high << "\n"
                        << fault;
        }
      }
    }
  }
  EXPECT_GT(judged, 4 * unjudged) << judged << " selections judged, " << unjudged << " not";
}

}  // namespace
