// Backspace at the caret of an HTML body (EraseBeforeInHtml, html_edit.h).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/backspace_keeps.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/line_join.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/paragraph_end_joins.h"
#include "platform/outlook/memory/editor/rule.h"
#include "platform/outlook/memory/editor/rule_removal.h"
#include "platform/outlook/memory/editor/white_space_changes.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// A <br> that is all its block holds ("<div><br></div>", an empty line), taken away with the
// block's tags, which would be left holding nothing the mail needs.
std::optional<Changes> EmptyLineAround(std::string_view html, std::size_t from, std::size_t to,
                                       std::size_t breakTag) {
  std::vector<html::Token> tokens;
  html::Tokenizer reader(from);
  for (html::Token token = reader.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = reader.Next(html, to)) {
    tokens.push_back(token);
    tokens.back().name = {};  // a view into the reader, gone at its next token
    tokens.back().text = {};
  }
  const auto isBreak = [&](const html::Token& token) { return token.begin == breakTag; };
  const auto found = std::find_if(tokens.begin(), tokens.end(), isBreak);
  if (found == tokens.end()) return std::nullopt;
  const auto nameOf = [&](const html::Token& token) {
    html::Tokenizer again(token.begin);
    return std::string(again.Next(html, html.size()).name);
  };
  const auto passable = [](const html::Token& token) {
    return token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment;
  };
  auto start = found;
  while (start != tokens.begin() && passable(*(start - 1))) --start;
  auto end = found + 1;
  while (end != tokens.end() && passable(*end)) ++end;
  if (start == tokens.begin() || end == tokens.end()) return std::nullopt;
  const html::Token& open = *(start - 1);
  const std::string openName = nameOf(open);
  if (open.kind != html::TokenKind::kTag || !html::IsBlockElement(openName) ||
      end->kind != html::TokenKind::kTag || nameOf(*end) != "/" + openName) {
    return std::nullopt;
  }
  return Changes{{open.begin, end->end, {}}};
}

}  // namespace

std::size_t EraseBeforeInHtml(std::string& html, KeyPlace& place,
                              std::optional<std::size_t>& emptiedCell) {
  emptiedCell.reset();
  if (TakeRuleBefore(html, place)) return place.first + place.caret;
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (place.first + caret == 0) return 0;
  if (caret == 0 || KeepsBefore(html, characters, caret, place.contentEnd, place.start.Tokens())) {
    return place.first + caret;
  }
  const VisibleCharacter& gone = characters[caret - 1];
  const std::size_t next = caret < characters.size() ? characters[caret].offset : place.contentEnd;
  const bool lineBreak = gone.text == kLineBreak;

  const std::size_t previousEnd = caret >= 2 ? EndOf(characters[caret - 2]) : place.contentStart;
  std::vector<Changes> ways;
  if (gone.madeByMarkup) {
    // The line break a rule makes after text is the rule's: it goes with the rule (rule.h),
    // before the lines are joined otherwise (which would move the line up past the rule).
    if (const std::optional<Change> rule = RuleBefore(html, gone.offset, EndOf(gone))) {
      ways.push_back({*rule});
    }
    for (Changes& join :
         LineJoins(html, characters, caret, place.contentEnd, place.start, place.first == 0)) {
      ways.push_back(std::move(join));
    }
    if (caret < characters.size() && !characters[caret].madeByMarkup) {
      if (auto join = ParagraphEndBeforeText(html, gone.offset, next)) {
        ways.push_back(*join);
        // White space before the end tag showed nothing at the line's end; before the joined
        // text it would show: it goes too.
        Changes withSpace = WhiteSpaceBetween(html, previousEnd, gone.offset);
        if (!withSpace.empty()) {
          withSpace.insert(withSpace.end(), join->begin(), join->end());
          ways.push_back(std::move(withSpace));
        }
      }
    }
    if (lineBreak && caret + 1 < characters.size() && characters[caret].madeByMarkup &&
        characters[caret].text == "\t") {
      const std::size_t after = characters[caret + 1].offset;
      if (auto join = ParagraphEndBeforeCell(html, gone.offset, next, after)) {
        ways.push_back(std::move(*join));
      }
    }
  } else if (gone.blank) {
    ways.push_back(BlankWhiteSpace(html, characters, caret - 1, ""));
  } else {
    ways.push_back({{gone.offset, EndOf(gone), {}}});
    // White space the source puts after a <br> ("<br>\n", and more between the tags up to the
    // next character) shows once the break is gone: it goes too.
    Changes withSpace = WhiteSpaceBetween(html, EndOf(gone), next);
    if (!withSpace.empty()) {
      withSpace.insert(withSpace.begin(), {gone.offset, EndOf(gone), {}});
      ways.push_back(std::move(withSpace));
    }
    // And white space before it, which its line's end took back and would show once it is gone.
    Changes allSpace = WhiteSpaceBetween(html, previousEnd, gone.offset);
    if (!allSpace.empty()) {
      allSpace.push_back({gone.offset, EndOf(gone), {}});
      const Changes after = WhiteSpaceBetween(html, EndOf(gone), next);
      allSpace.insert(allSpace.end(), after.begin(), after.end());
      ways.push_back(std::move(allSpace));
    }
    if (lineBreak) {
      if (auto empty = EmptyLineAround(html, previousEnd, next, gone.offset)) {
        ways.push_back(std::move(*empty));
      }
      // A <br> or a preformatted line break that a block's tag follows: that tag would make
      // the same line; the two lines join.
      for (Changes& join :
           LineJoins(html, characters, caret, place.contentEnd, place.start, place.first == 0)) {
        ways.push_back(std::move(join));
      }
    } else {
      // A line left empty keeps showing as a line where a <br> holds it, as editors of HTML
      // write it.
      ways.push_back({{gone.offset, EndOf(gone), "<br>"}});
      // In preformatted or raw text (<pre>, <xmp>) a line break of its own holds it.
      ways.push_back({{gone.offset, EndOf(gone), "\n"}});
    }
    // The text that began a body with no start tag of its own: once it is gone, the body would
    // begin further on (past a stray cell's end, or at a body tag later in the text), and what
    // stands between would no longer show. The body's start tag, written in its place, keeps
    // the body beginning there.
    if (place.first + caret == 1 && gone.offset == place.contentStart) {
      ways.push_back({{gone.offset, EndOf(gone), "<body>"}});
    }
  }

  // A character the next one repeats as written (a run of line breaks in preformatted text,
  // where tags that read otherwise once it goes follow it): the next goes instead, which shows
  // the same.
  if (!gone.madeByMarkup && !gone.blank && caret < characters.size() &&
      !characters[caret].madeByMarkup && characters[caret].text == gone.text &&
      html.substr(characters[caret].offset, characters[caret].length) ==
          html.substr(gone.offset, gone.length)) {
    ways.push_back({{characters[caret].offset, EndOf(characters[caret]), {}}});
  }
  Attempts attempts(html, place, caret - 1, caret, {});
  for (const Changes& way : ways) {
    const std::size_t at = way.front().begin;
    const EditSides sides{at, IndexIf(caret >= 2, caret - 2),
                          IndexIf(caret < characters.size(), caret)};
    ClimbMendings(html, characters, sides,
                  [&](int, const Mends& mends) { return attempts.Try(WithMends(way, mends), at); });
    if (attempts.Done()) break;
  }
  // Where no way shows as meant (markup broken past mending), nothing changes, as at a table's
  // edge: an edit that showed otherwise would change what the person did not touch.
  emptiedCell = attempts.CellEmptiedAt();
  return attempts.CaretAfterEdit(place.first + caret - 1, place.first + caret);
}

}  // namespace outlook::memory
