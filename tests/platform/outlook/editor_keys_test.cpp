// Every key typed into an HTML body does what the person sees: the body then shows what it
// showed with that one edit at the caret, and the caret stands just after it. Checked at every
// caret position of bodies that hold what HTML's rules make tricky: paragraphs, a table, <br>
// lines with line breaks in the source, an empty line, blanks at lines' ends, a list, references
// written without ";", preformatted text, a "<" shown as it stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor_key_bodies.h"
#include "html_tree_judge.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/item_window.h"

namespace {

namespace memory = outlook::memory;
using outlook::memory::EditorField;

constexpr char kBackspace[] = "\b";
using html::kLineBreak;

// What the person sees of the key: the characters typed (a line break as CR LF).
std::vector<std::string> Typed(const std::string& key) {
  std::vector<std::string> typed;
  for (std::size_t at = 0; at < key.size(); ++at) {
    if (key[at] == '\r' || key[at] == '\n') {
      if (key[at] == '\r' && key.substr(at, 2) == kLineBreak) ++at;
      typed.emplace_back(kLineBreak);
    } else {
      typed.emplace_back(1, key[at]);
    }
  }
  return typed;
}

std::string Visible(const std::vector<std::string>& characters) {
  std::string text;
  for (const std::string& each : characters) text += each == kLineBreak ? "⏎" : each == "\t" ? "⇥" : each;
  return text;
}

// Whether Backspace before this character changes nothing, as word processors leave a table's
// cells as they are: a cell's tab, a row's or table's line break at the edge of a table, a line
// break before a table's first cell (a <br> at the end of a cell's text goes as any character
// does).
bool KeptByBackspace(const std::string& html, const std::vector<html::VisibleCharacter>& shown,
                     std::size_t index) {
  const html::VisibleCharacter& character = shown[index];
  if (character.madeByMarkup && character.text == "\t") return true;
  if (character.text != kLineBreak) return false;
  const std::size_t next = index + 1 < shown.size() ? shown[index + 1].offset : html.size();
  const std::string between = html.substr(character.offset, next - character.offset);
  std::size_t first = std::string::npos;
  bool endTag = false;
  for (const char* part : {"<table", "</table", "<tr", "</tr", "<td", "</td", "<th", "</th"}) {
    const std::size_t at = between.find(part);
    if (at < first) {
      first = at;
      endTag = part[1] == '/';
    }
  }
  return first != std::string::npos && (character.madeByMarkup || !endTag);
}

void WithoutTabsBeforeLineEnds(std::vector<std::string>& characters, std::size_t& caret) {
  for (std::size_t i = characters.size(); i-- > 0;) {
    if (characters[i] == "\t" &&
        (i + 1 == characters.size() || characters[i + 1] == kLineBreak)) {
      characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < caret) --caret;
    }
  }
}

class EditorKeys : public ::testing::Test {
 protected:
  memory::Builder outlook;
  std::shared_ptr<memory::Folder> drafts =
      outlook.AddFolder(outlook.ExchangeMailbox()->RootFolder(), "Drafts");
};

TEST_F(EditorKeys, EveryKeyAtEveryCaretShowsItsOneEdit) {
  const std::vector<std::vector<std::string>> sequences = {
      {"x"},         {" "},        {kLineBreak},  {kLineBreak, "x"}, {kBackspace},
      {kBackspace, "x"}, {kBackspace, kBackspace}, {" ", "x"},  {kLineBreak, kLineBreak, "x"},
      {"a b \r\nc "},  // pasted: a blank at a line's end, and at the end
  };
  for (const std::string body : editor_key_bodies::kBodies) {
    const std::size_t count = html::VisibleCharacters(body).size();
    for (std::size_t caret = 0; caret <= count; ++caret) {
      for (const auto& keys : sequences) {
        const auto mail = outlook.AddMail(drafts, "Keys");
        mail->SetHTMLBody(body);
        mail->Display();
        const auto window =
            std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
        memory::Editor& editor = window->Editor();
        editor.SetCaret(static_cast<long>(caret));
        std::size_t expectedCaret = caret;
        std::string trace;
        // The last key emptied a row's last cell, whose tab then went: the caret stands in that
        // cell, where Backspace changes nothing and typed text shows after the tab again.
        bool inEmptiedCell = false;
        for (const std::string& key : keys) {
          const std::string before = editor.Text(EditorField::Body);
          const std::vector<html::VisibleCharacter> shownBefore = html::VisibleCharacters(before);
          std::vector<std::string> expected;
          for (const auto& each : shownBefore) expected.push_back(each.text);
          if (key == kBackspace) {
            // Right after a rule, where the editor declares it, only the rule goes.
            const bool ruleTaken =
                !inEmptiedCell && memory::BackspaceTakesRuleAt(before, expectedCaret);
            editor.Backspace();
            if (ruleTaken) {
              EXPECT_NE(editor.Text(EditorField::Body), before) << body << " caret " << caret;
            } else if (!inEmptiedCell && expectedCaret > 0 &&
                       !KeptByBackspace(before, shownBefore, expectedCaret - 1)) {
              expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(--expectedCaret));
              inEmptiedCell = html::VisibleCharacters(editor.Text(EditorField::Body)).size() + 2 ==
                              shownBefore.size();
            }
            trace += "{BS}";
          } else {
            // Enter on a list's empty last item moves its line out of the list, as the tree tells
            // it: what shows stays. Where the tree does not tell, either.
            const html_tree_judge::EnterLine enter =
                key == kLineBreak && !inEmptiedCell
                    ? html_tree_judge::EnterAt(before, expected, expectedCaret)
                    : html_tree_judge::EnterLine::kNewLine;
            editor.Type(key);
            std::vector<std::string> typed = Typed(key);
            const bool noLineMore =
                html::VisibleCharacters(editor.Text(EditorField::Body)).size() == expected.size();
            if (enter == html_tree_judge::EnterLine::kLeavesList ||
                (enter == html_tree_judge::EnterLine::kUnknown && noLineMore)) {
              typed.clear();
            }
            if (std::exchange(inEmptiedCell, false)) typed.insert(typed.begin(), "\t");
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(expectedCaret),
                            typed.begin(), typed.end());
            expectedCaret += typed.size();
            trace += key == kLineBreak ? "{ENTER}" : key;
          }
          std::vector<std::string> shown;
          const std::string after = editor.Text(EditorField::Body);
          for (const auto& each : html::VisibleCharacters(after)) shown.push_back(each.text);
          // A row's last cells that no text follows keep no tab, as its last cell has none: a
          // key that empties such a cell takes its tab away too. Tabs before a line's end are
          // left out of both, the caret counted without them.
          std::size_t shownCaret = static_cast<std::size_t>(editor.Caret());
          std::size_t modelCaret = expectedCaret;
          WithoutTabsBeforeLineEnds(expected, modelCaret);
          WithoutTabsBeforeLineEnds(shown, shownCaret);
          ASSERT_EQ(Visible(shown), Visible(expected))
              << body << " caret " << caret << " keys " << trace << "\n  became " << after;
          ASSERT_EQ(shownCaret, modelCaret)
              << body << " caret " << caret << " keys " << trace << "\n  became " << after;
          expectedCaret = static_cast<std::size_t>(editor.Caret());
        }
        window->Close(outlook::olDiscard);
        mail->Delete();
      }
    }
  }
}

// The end of a body shows alike to the preview and to the caret: what the last line's end, a
// blank, a row's empty cells and a <pre> left open after the closing tags make shows nothing;
// an empty last line is a place for the caret, not a line of the plain text.
TEST(EditorCharacters, TheEndReadsAlikeForThePreviewAndTheCaret) {
  const struct {
    const char* html;
    const char* characters;
  } cases[] = {
      {"<pre></td></html> ", ""},
      {"A<br>", "A"},
      {"A<br><br>", "A⏎"},
      {"<p>A</p>", "A"},
      {"<p>A</p><p><br></p>", "A⏎"},
      {"<p>A</p><p></p>", "A"},  // an empty paragraph shows no line
      // A <br> that ends the last paragraph shows no line, however deep its divisions.
      {"<div><p><span>A<br></span></p></div>", "A"},
      {"<div><p><span>A<br><br></span></p></div>", "A⏎"},
      {"A <b> </b>", "A"},
      {"<table><tr><td>a</td><td></td></tr></table>", "a"},
      {"<table><tr><td>x<br><br></td><td>y</td></tr></table>", "x⏎⇥y"},
      {"<td>x<br><br></td><td>y</td>", "x⏎⏎y"},  // no table: HTML takes the cells for nothing
      {"<pre>a\n</html>\n", "a"},
  };
  for (const auto& each : cases) {
    std::vector<std::string> shown;
    const auto characters = html::VisibleCharacters(each.html);
    for (const auto& character : characters) shown.push_back(character.text);
    EXPECT_EQ(Visible(shown), each.characters) << each.html;
    EXPECT_EQ(html::PlainTextOf(characters), html::TextFromHtml(each.html)) << each.html;
  }
}

}  // namespace
