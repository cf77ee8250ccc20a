// A selection's steps made on a stretch of the body (selection.h) write what the same steps
// write made on the body itself, byte for byte, and leave the caret where they leave it: on the
// editor's key bodies, on the documents real writers wrote and on generated bodies, with
// stretches as short as they may be (taken in a byte at a time past what the steps read), so
// that most steps stand near a stretch's end.
#include <gtest/gtest.h>

#include <cstddef>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor_key_bodies.h"
#include "html_tree_judge.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/caret.h"
#include "platform/outlook/memory/editor/selection.h"
#include "written_by_real_writers.h"

namespace {

namespace fs = std::filesystem;
using outlook::memory::CaretSpot;
using outlook::memory::SelectionErased;
using outlook::memory::StretchSize;

struct Outcome {
  std::string body;
  std::size_t position = 0;
  std::size_t offset = 0;
  std::optional<std::size_t> emptiedCell;
  bool blankMadeHard = false;
  bool onStretch = false;
  bool inOneMove = false;
};

// How the selection is taken away: by the line steps on the body itself (the reference), on a
// stretch of the given size, or as the editor takes it (in one move where that may be made).
enum class Way { kLineSteps, kStretch, kEditor };

// The selection [low, high) taken away, as the editor does after Select left its spot at the
// selection's end.
Outcome Erased(const std::string& html, std::size_t low, std::size_t high, Way way,
               const StretchSize& stretch = {}) {
  Outcome outcome;
  outcome.body = html;
  CaretSpot spot;
  spot.Place(outcome.body, true, high);
  const SelectionErased erased =
      way == Way::kStretch
          ? outlook::memory::EraseSelectionInHtml(outcome.body, spot, low, high, stretch)
      : way == Way::kEditor
          ? outlook::memory::EraseSelectionInHtml(outcome.body, spot, low, high)
          : outlook::memory::EraseSelectionInHtmlLineByLine(outcome.body, spot, low, high);
  outcome.position = spot.Position();
  outcome.offset = spot.Offset();
  outcome.emptiedCell = erased.emptiedCell;
  outcome.blankMadeHard = erased.blankMadeHard;
  outcome.onStretch = erased.madeOnStretch;
  outcome.inOneMove = erased.madeInOneMove;
  return outcome;
}

// The two bodies around where they first differ.
std::string WhereTheyDiffer(const std::string& expected, const std::string& actual) {
  const auto differ = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  const auto at = static_cast<std::size_t>(differ.first - expected.begin());
  const std::size_t from = at > 200 ? at - 200 : 0;
  return "at byte " + std::to_string(at) + "\nline steps: " + expected.substr(from, 400) +
         "\nother:      " + actual.substr(from, 400);
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  return a.body == b.body && a.position == b.position && a.offset == b.offset &&
         a.emptiedCell == b.emptiedCell && a.blankMadeHard == b.blankMadeHard;
}

// Compares both ways over the selection; counts where the stretch served.
class StretchAgainstLineSteps : public testing::Test {
 protected:
  void Compare(const std::string& name, const std::string& html, std::size_t low,
               std::size_t high) {
    const Outcome reference = Erased(html, low, high, Way::kLineSteps);
    const Outcome editors = Erased(html, low, high, Way::kEditor);
    ++editorCompared_;
    if (editors.inOneMove) ++inOneMove_;
    if (!SameOutcome(editors, reference)) {
      ADD_FAILURE() << name << ": selection " << low << ".." << high
                    << (editors.inOneMove ? " (in one move)" : "")
                    << "\n" << WhereTheyDiffer(reference.body, editors.body) << "\ncaret "
                    << reference.position << "/" << reference.offset << " against "
                    << editors.position << "/" << editors.offset;
    }
    for (const StretchSize size : {StretchSize{1, 320}, StretchSize{}}) {
      const Outcome stretched = Erased(html, low, high, Way::kStretch, size);
      ++compared_;
      if (stretched.onStretch) ++onStretch_;
      if (!SameOutcome(stretched, reference)) {
        ADD_FAILURE() << name << ": selection " << low << ".." << high << " (stretch of "
                      << size.bytes << " bytes)\nline steps: " << reference.body.substr(0, 600)
                      << "\nstretch:    " << stretched.body.substr(0, 600)
                      << "\ncaret " << reference.position << "/" << reference.offset
                      << " against " << stretched.position << "/" << stretched.offset;
      }
    }
  }

  // Whole, halves, a middle, and spans of pseudo-random starts and lengths.
  void CompareSelectionsOf(const std::string& name, const std::string& html,
                           std::size_t spans) {
    const std::size_t count = html::VisibleCharacters(html).size();
    if (count < 2) return;
    Compare(name, html, 0, count);
    Compare(name, html, 0, count / 2);
    Compare(name, html, count / 2, count);
    Compare(name, html, count / 4, 3 * count / 4);
    for (std::size_t k = 0; k < spans; ++k) {
      const std::size_t low = (k * 7919 + 13) % (count - 1);
      const std::size_t high = std::min(count, low + 1 + (k * 104729 + 31) % (count / 2 + 1));
      Compare(name, html, low, high);
    }
  }

  std::size_t compared_ = 0;
  std::size_t onStretch_ = 0;
  // The editor's own way, and how often it took the selection away in one move.
  std::size_t editorCompared_ = 0;
  std::size_t inOneMove_ = 0;
};

// The key bodies, each repeated in one body (with its own tag, as the stretch wants), so that
// a selection spans many of each and far more tokens than a stretch takes in at a time.
TEST_F(StretchAgainstLineSteps, KeyBodiesRepeated) {
  std::size_t index = 0;
  for (const char* each : editor_key_bodies::kBodies) {
    std::string html = "<html><body>";
    for (int copy = 0; copy < 40; ++copy) html += std::string(each) + "\r\n";
    html += "</body></html>";
    CompareSelectionsOf("key body " + std::to_string(index++), html, 6);
  }
  EXPECT_GT(onStretch_, compared_ * 3 / 4) << onStretch_ << " of " << compared_;
  EXPECT_GT(inOneMove_, 0u);
}

// Small bodies of the shapes the one move (selection_in_one_move.h) writes as the line steps do,
// beside those it must leave to them (blocks of other names or nested, styled blocks, empty
// lines, inline elements that end or start a line, emptied elements before the selection,
// comments, preformatted text, nested lists), every selection of each.
TEST_F(StretchAgainstLineSteps, EverySelectionOfSmallBodies) {
  const char* const bodies[] = {
      "<p>AB</p><p>CD</p><p>EF</p>",
      "<p>A<b>XB</b></p><p>CD</p>",
      "<p>AB</p><p><i>C<b>D</b></i>E</p>",
      "<p><b>AB</b></p><p>CD</p>",
      "<p>A B</p><p>C D</p>",
      "<p>AB</p><div>CD</div><p>EF</p>",
      "<div>A</div><div><br></div><div>B</div><div>C</div>",
      "<div><p>AB</p></div><p>CD</p>",
      "<p>AB</p><p style=\"color:red;margin:3px\">CD</p>",
      "<p>AB</p><p><span style=\"white-space:pre\">C\nD</span></p>",
      "<p>A<!-- x -->B</p><p>C<!--y-->D</p>",
      "<p>AB<span></span>C</p><p>DE</p>",
      "<p>A<font><font></font></font>B</p><p>CD</p>",
      "<font face=\"Arial\">Re</font><br>\n<font face=\"Arial\">Gd</font><br>\n",
      "<p>Dear <span style=\"x\">  An</span></p><p>Dear <span style=\"x\">  An</span></p>",
      "<p>AB<p>CD<p>EF",
      "<div>A<br>B<br>C</div>",
      // Lists and links: items of one list, links in paragraphs, lines of links, an item nested
      // or left open, inline elements starting each line from the body's start.
      "<ul><li>AB</li><li>CD</li><li>EF</li></ul>",
      "<ol><li>A<b>B</b></li><li><a href=\"x\">CD</a></li></ol><p>E</p>",
      "<p><a href=\"x\">AB</a></p><p><a href=\"y\">CD</a> e</p>",
      "<a href=\"x\">AB</a><br>\n<a href=\"y\">CD</a><br>\n",
      "<ul><li>A</li><li>B<ul><li>C</li></ul>D</li></ul>",
      "<ul><li>AB<li>CD</ul><p>E</p>",
      "<p><b>AB</b></p><p><b>CD</b></p>",
      "<a name=\"t\"></a><p><b>AB</b></p><p><b>CD</b></p>",
      "<div>A<br><div>B<br><div>C<br></div></div></div>",
      "<div>AB<div>CD<div>EF</div>\n</div> </div><p>G</p>",
      "<div>A<div>B</div>C</div>",
      "<div>A<br><div>B</div>C</div>",
      "<div>A<div>B<br>C</div></div>",
      "<div>A<div style=\"color:red\">B<div>C</div></div></div>",
      "<div>A<div><b>B<br>C</b></div></div>",
      "<div><b>A</b><div><i>B</i><div>C<b>D</b></div></div></div>",
      "<span style=\"color:red\"><b>A<br><span style=\"color:red\"><b>B<br>"
      "<span style=\"color:red\"><b>C<br></b></span></b></span></b></span>",
      "<p>A<b>B<br><i>C<br><u>D</u></i></b></p>",
  };
  for (const char* each : bodies) {
    const std::string html = std::string("<html><body>") + each + "</body></html>";
    const std::size_t count = html::VisibleCharacters(html).size();
    for (std::size_t low = 0; low < count; ++low) {
      for (std::size_t high = low + 1; high <= count; ++high) Compare(each, html, low, high);
    }
  }
  EXPECT_GT(inOneMove_, editorCompared_ / 4) << inOneMove_ << " of " << editorCompared_;
}

// Bodies made of the key bodies' pieces in a pseudo-random order: lines of every shape meet.
TEST_F(StretchAgainstLineSteps, GeneratedBodies) {
  const std::size_t pieces = std::size(editor_key_bodies::kBodies);
  for (std::size_t seed = 1; seed <= 12; ++seed) {
    std::string html = "<html><head><title>t</title></head><body class=x>";
    std::size_t state = seed;
    for (int piece = 0; piece < 80; ++piece) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      html += editor_key_bodies::kBodies[(state >> 33) % pieces];
      if ((state >> 20) % 3 == 0) html += "\n";
    }
    html += "</body></html>";
    CompareSelectionsOf("generated body " + std::to_string(seed), html, 8);
  }
  EXPECT_GT(onStretch_, compared_ / 2) << onStretch_ << " of " << compared_;
}

// Plain paragraphs, as a long mail is: the shape the stretch is for.
TEST_F(StretchAgainstLineSteps, LongMail) {
  std::string html = "<html><body>";
  for (int paragraph = 0; paragraph < 600; ++paragraph) {
    html += "<p class=MsoNormal>Thanks for the quote of the 40 chairs &amp; the <b>tables</b>.</p>\r\n";
  }
  html += "</body></html>";
  CompareSelectionsOf("long mail", html, 4);
  EXPECT_EQ(onStretch_, compared_);
  // Taken away in one move, but where it starts after a blank (which the steps make hard).
  EXPECT_GE(inOneMove_ + 1, editorCompared_) << inOneMove_ << " of " << editorCompared_;

}

// Divisions nested one in another and inline elements nested, a line each: selections from the
// first line (its start or middle) into the last (its middle or end) go in one move.
TEST_F(StretchAgainstLineSteps, NestedDivisionsAndInlineElements) {
  for (const std::string opening : {"<div>", "<span style=\"color:red\"><b>"}) {
    const std::string closing = opening == "<div>" ? "</div>" : "</b></span>";
    std::string html = "<html><body>";
    for (int depth = 0; depth < 40; ++depth) {
      html += opening + "Line " + std::to_string(depth) + ".<br>";
    }
    for (int depth = 0; depth < 40; ++depth) html += closing;
    html += "</body></html>";
    const std::size_t count = html::VisibleCharacters(html).size();
    for (const std::size_t low : {std::size_t{0}, std::size_t{2}}) {
      for (const std::size_t high : {count - 2, count}) Compare(opening, html, low, high);
    }
  }
  EXPECT_EQ(inOneMove_, editorCompared_);
}

// The documents real writers wrote (those with a body tag take the stretch).
TEST_F(StretchAgainstLineSteps, RealWritersDocuments) {
  std::vector<fs::path> documents;
  std::error_code error;
  for (const auto& entry :
       fs::recursive_directory_iterator(written_by_real_writers::CorpusFolder(), error)) {
    if (entry.path().extension() == ".html") documents.push_back(entry.path());
  }
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    CompareSelectionsOf(path.filename().string(), written_by_real_writers::FileText(path), 3);
  }
  EXPECT_GT(onStretch_, 0u);
}

// What the tree a reader builds shows of a body: each character with its blocks, its inline
// elements, its table and row, and which block it stands in.
std::string TreeOf(const std::string& html) {
  std::string described;
  for (const html_tree_judge::ShownCharacter& each : html_tree_judge::ShownByTree(html)) {
    described += each.text + ":";
    for (const std::string& block : each.blocks) described += block + "/";
    for (const std::string& element : each.inlines) described += element + "/";
    described += std::to_string(each.table) + "," + std::to_string(each.row) + "," +
                 std::to_string(each.tablesAndRowsBegun) + "," + std::to_string(each.block) + " ";
  }
  return described;
}

// What the editor shows of a body, line breaks too.
std::string ShownText(const std::string& html) {
  std::string shown;
  for (const auto& each : html::VisibleCharacters(html)) shown += each.text;
  return shown;
}

// The body made of pieces in the order a seeded generator picks them.
std::string GeneratedBody(std::size_t seed) {
  static constexpr std::string_view kPieces[] = {
      "<p>Dear Anna,</p>", "<div>Thanks</div>", "<p>Regards,<br>Henrik</p>",
      "<p>BC<br></p>", "<div>x<br></div>", "<div><br></div>", "<p>a <b>bold</b> c</p>",
      "<p><i>it<b>bi</b></i>e</p>", "<div>s <span style=\"color:red\">red</span></div>",
      "<font face=\"Arial\">Fa</font><br>\n", "<p style=\"color:#c00\">St</p>",
      "<div style=\"margin:0\">Bx</div>", "<div><div>Ne</div>st</div>", "<div>T<div>U</div>V</div>",
      "<p>x <a href=\"http://x/\">Link</a></p>", "<table><tr><td>C1</td><td>C2</td></tr></table>",
      "<ul><li>I1</li><li>I2</li></ul>", "<p>A&nbsp; B</p>", "<p>c<!-- n -->d</p>", "\n",
      "<blockquote><p>Q</p></blockquote>", "Loose <br>", "<p>Wi<span></span>de</p>",
      "<h2>Head</h2>", "<p>ab<br>cd<br>ef</p>", "<p class=MsoNormal>Ms<o:p></o:p></p>\r\n",
      "<div>Hello&#13;\n</div>", "<p>Li<br>\n</p>", "<div>Wr <b>ap<br>pe</b> d</div>",
      "<p><span style=\"font-size:9pt\">Sm<br></span></p>", "<div>  Sp  ace </div>",
      "<p>Un", "<div><span>In<br>ner</span><br></div>", "<p>q<br><br>r</p>",
      "<div>De<br><div>ep<br><div>er<br></div></div></div>",
      "<div>Ou<div>In<div>Mo</div>\n</div></div>",
      "<span style=\"color:red\"><b>Sp<br><span style=\"color:red\"><b>an<br></b></span></b></span>",
  };
  std::string html = "<html><body>";
  std::size_t state = seed;
  for (int piece = 0; piece < 14; ++piece) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    html += kPieces[(state >> 33) % std::size(kPieces)];
  }
  return html + "</body></html>";
}

// A selection taken away in one move (selection_in_one_move.h) shows what the line steps leave:
// the same characters and lines, each character in the same blocks (the same block, not only one
// of the same name) and inline elements of the tree a reader builds, the caret at the same
// character. Its bytes are theirs but for what shows nothing: white space at a block's end or
// an empty inline element that one of the two leaves and the other takes. On bodies made of
// pieces of every shape the one move meets or must leave alone (paragraphs, divisions, line
// breaks, styled letters, styled and nested blocks, empty lines, tables, lists, links, comments),
// from a fixed seed, with selections of random starts and lengths.
TEST(OneMoveAgainstLineSteps, ShowsTheSameInTheSameElementsOnGeneratedBodies) {
  std::size_t inOneMove = 0;
  std::size_t sameBytes = 0;
  std::size_t failures = 0;
  for (std::size_t seed = 1; seed <= 300 && failures < 10; ++seed) {
    const std::string html = GeneratedBody(seed);
    const std::size_t count = html::VisibleCharacters(html).size();
    std::size_t state = seed * 7919;
    for (int selection = 0; selection < 40 && count > 1; ++selection) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      const std::size_t low = (state >> 33) % (count - 1);
      const std::size_t high = low + 1 + (state >> 17) % std::min<std::size_t>(count - low, 30);
      const Outcome editors = Erased(html, low, high, Way::kEditor);
      if (!editors.inOneMove) continue;
      ++inOneMove;
      const Outcome reference = Erased(html, low, high, Way::kLineSteps);
      if (editors.body == reference.body) ++sameBytes;
      if (ShownText(editors.body) == ShownText(reference.body) &&
          TreeOf(editors.body) == TreeOf(reference.body) &&
          editors.position == reference.position) {
        continue;
      }
      ++failures;
      ADD_FAILURE() << html << "\nselection " << low << ".." << high << "\n"
                    << WhereTheyDiffer(reference.body, editors.body) << "\ncaret "
                    << reference.position << " against " << editors.position;
    }
  }
  EXPECT_GT(inOneMove, 1000u);
  // Nearly all of them the line steps' bytes (on 1,500 bodies, 8,363 of 8,399).
  EXPECT_GT(sameBytes * 100, inOneMove * 98) << sameBytes << " of " << inOneMove;
  RecordProperty("inOneMove", static_cast<int>(inOneMove));
  RecordProperty("sameBytes", static_cast<int>(sameBytes));
}

}  // namespace
