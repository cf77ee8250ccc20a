// A key pressed in an HTML body leaves every character the person did not touch in the block
// and inline elements it stood in, as a mail reader that builds the document by HTML's rules
// sees them: a Backspace that joins two lines moves the second into the first line's blocks
// with its own inline elements, a typed letter goes into the chain of its neighbour, Enter
// moves nothing. Backspace changes the body everywhere but where the editor declares it keeps
// it. The judge is a tree builder apart from the program's own reader (html_tree_judge.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor_key_bodies.h"
#include "html_tree_judge.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor.h"
#include "platform/outlook/memory/editor_html_edit.h"
#include "platform/outlook/memory/item_window.h"
#include "written_by_real_writers.h"

namespace {

namespace fs = std::filesystem;
namespace memory = outlook::memory;
using html_tree_judge::EditOfKey;
using html_tree_judge::EditOfSelection;
using html_tree_judge::JudgeEdit;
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

// The shown characters each with its blocks, "A:p B:ul>li", to compare in a table.
std::string WithBlocks(const std::vector<html_tree_judge::ShownCharacter>& shown) {
  std::string text;
  for (const auto& each : shown) {
    text += (text.empty() ? "" : " ") + each.text + ":";
    for (std::size_t i = 0; i < each.blocks.size(); ++i) {
      text += (i == 0 ? "" : ">") + each.blocks[i];
    }
  }
  return text;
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
}

// Each character's inline elements, "A:a href=\"x\">b", to compare in a table.
std::string WithInlines(const std::vector<html_tree_judge::ShownCharacter>& shown) {
  std::string text;
  for (const auto& each : shown) {
    text += (text.empty() ? "" : " ") + each.text + ":";
    for (std::size_t i = 0; i < each.inlines.size(); ++i) {
      text += (i == 0 ? "" : ">") + each.inlines[i];
    }
  }
  return text;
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
      // Past a blank, whose chain the judge does not see, only the blocks are judged.
      {"<p><b>A</b> </p>", {"A", " "}, 2, "x", "<p><b>A</b> x</p>", ""},
      {"<p><b>A</b> </p>", {"A", " "}, 2, "x", "<p><b>A</b> </p><div>x</div>",
       "'x' (A[x]) stands in div; it was typed into the blocks of 'A'"},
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
// own inline elements, typed text takes the chain of the first character it replaces.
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
      // "B" alone: what is typed over it is bold as it was.
      {1, 2, "x", "<p>A<b>xC</b></p><div>D<i>E</i>F</div>", ""},
      {1, 2, "x", "<p>Ax<b>C</b></p><div>D<i>E</i>F</div>", "'x' (A[x]CDEF) stands in p;"},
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

class EditorStructure : public ::testing::Test {
 protected:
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

// Where the editor declares that Backspace keeps the body, the body must stay; anywhere else a
// Backspace that changes nothing has failed to erase what the person meant.
std::string BackspaceFault(const std::string& before, std::size_t caret,
                           const std::string& after) {
  if (memory::BackspaceKeepsAt(before, caret)) {
    return after == before ? "" : "Backspace changed the body where the editor keeps it";
  }
  return after == before ? "Backspace changed nothing where the editor does not keep the body"
                         : "";
}

// Empty when the key kept the structure; else the case and the judge's description.
std::string Judged(const std::string& before, std::size_t caret, const std::string& key,
                   const std::string& after) {
  if (key == kBackspace) {
    const std::string fault = BackspaceFault(before, caret, after);
    if (!fault.empty() || memory::BackspaceKeepsAt(before, caret)) {
      return Reported(before, caret, key, after, fault);
    }
  }
  const auto edit = EditOfKey(EditorCharacters(before), caret, key);
  return Reported(before, caret, key, after, JudgeEdit(before, after, edit));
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
  };
  for (const auto& each : cases) {
    const std::string after = AfterKey(each.html, each.caret, kBackspace, /*saved=*/true);
    EXPECT_EQ(html::TextFromHtml(after), each.text) << each.html << "\nmade\n  " << after;
    const std::string fault = Judged(each.html, each.caret, kBackspace, after);
    if (!fault.empty()) ADD_FAILURE() << fault;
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

TEST_F(EditorStructure, EveryKeyAtEveryCaretKeepsTheOtherCharactersInTheirBlocks) {
  std::vector<std::string> bodies(std::begin(editor_key_bodies::kBodies),
                                  std::end(editor_key_bodies::kBodies));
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

}  // namespace
