// Backspace at the caret of an HTML body (EraseBeforeInHtml, html_edit.h).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/backspace_keeps.h"
#include "platform/outlook/memory/editor/horizontal_rule.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/line_join.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/paragraph_end_joins.h"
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

// The ways of Backspace that takes the character before the caret away, in the order they are
// tried: what the character is (a line break the markup makes, a blank, a letter or a <br>)
// says which.
class BackspaceWays {
 public:
  BackspaceWays(std::string_view html, const KeyPlace& place)
      : html_(html),
        place_(place),
        characters_(place.characters),
        caret_(place.caret),
        gone_(characters_[caret_ - 1]),
        next_(caret_ < characters_.size() ? characters_[caret_].offset : place.contentEnd),
        previousEnd_(caret_ >= 2 ? EndOf(characters_[caret_ - 2]) : place.contentStart),
        lineBreak_(gone_.text == kLineBreak) {}

  // The ways in turn, and where the join's rest goes among them (written only where reached).
  struct InTurn {
    std::vector<Changes> ways;
    std::size_t restAt = SIZE_MAX;
    std::function<std::vector<Changes>()> rest;
  };

  InTurn Ways() {
    if (gone_.madeByMarkup) {
      RuleWithItsLineBreak();
      LinesJoined();
      ParagraphEndTakenBeforeText();
      ParagraphEndTakenBeforeCell();
    } else if (gone_.blank) {
      BlankTaken();
    } else {
      CharacterTaken();
      if (lineBreak_) {
        EmptyLineTaken();
        // A <br> or a preformatted line break that a block's tag follows: that tag would make
        // the same line; the two lines join.
        LinesJoined();
      } else {
        EmptiedLineHeld();
      }
      BodyStartKept();
    }
    RepeatedCharacterTaken();
    return {std::move(ways_), joinRestAt_, std::move(joinRest_)};
  }

 private:
  // The line break a rule makes after text is the rule's: it goes with the rule
  // (horizontal_rule.h), before the lines are joined otherwise (which would move the line up
  // past the rule).
  void RuleWithItsLineBreak() {
    if (const std::optional<Change> rule = RuleOfLineBreak(html_, gone_)) {
      ways_.push_back({*rule});
    }
  }

  void LinesJoined() {
    JoinWays join = LineJoins(html_, place_);
    for (Changes& way : join.first) ways_.push_back(std::move(way));
    if (join.rest && !joinRest_) {
      joinRestAt_ = ways_.size();
      joinRest_ = std::move(join.rest);
    }
  }

  void ParagraphEndTakenBeforeText() {
    if (caret_ >= characters_.size() || characters_[caret_].madeByMarkup) return;
    const std::optional<Changes> join = ParagraphEndBeforeText(html_, gone_.offset, next_);
    if (!join) return;
    ways_.push_back(*join);
    // White space before the end tag showed nothing at the line's end; before the joined text
    // it would show: it goes too.
    Changes withSpace = WhiteSpaceBetween(html_, previousEnd_, gone_.offset);
    if (!withSpace.empty()) {
      withSpace.insert(withSpace.end(), join->begin(), join->end());
      ways_.push_back(std::move(withSpace));
    }
  }

  void ParagraphEndTakenBeforeCell() {
    if (!lineBreak_ || caret_ + 1 >= characters_.size() || !IsCellTab(characters_[caret_])) {
      return;
    }
    const std::size_t after = characters_[caret_ + 1].offset;
    if (auto join = ParagraphEndBeforeCell(html_, gone_.offset, next_, after)) {
      ways_.push_back(std::move(*join));
    }
  }

  void BlankTaken() { ways_.push_back(BlankWhiteSpace(html_, characters_, caret_ - 1, "")); }

  // The character's own bytes, and with them the white space beside it that would show once it
  // is gone.
  void CharacterTaken() {
    const Change character{gone_.offset, EndOf(gone_), {}};
    ways_.push_back({character});
    // White space the source puts after a <br> ("<br>\n", and more between the tags up to the
    // next character) shows once the break is gone: it goes too.
    Changes withSpace = WhiteSpaceBetween(html_, EndOf(gone_), next_);
    if (!withSpace.empty()) {
      withSpace.insert(withSpace.begin(), character);
      ways_.push_back(std::move(withSpace));
    }
    // And white space before it, which its line's end took back and would show once it is gone.
    Changes allSpace = WhiteSpaceBetween(html_, previousEnd_, gone_.offset);
    if (!allSpace.empty()) {
      allSpace.push_back(character);
      const Changes after = WhiteSpaceBetween(html_, EndOf(gone_), next_);
      allSpace.insert(allSpace.end(), after.begin(), after.end());
      ways_.push_back(std::move(allSpace));
    }
  }

  void EmptyLineTaken() {
    if (auto empty = EmptyLineAround(html_, previousEnd_, next_, gone_.offset)) {
      ways_.push_back(std::move(*empty));
    }
  }

  // A line left empty keeps showing as a line where a <br> holds it, as editors of HTML write
  // it; in preformatted or raw text (<pre>, <xmp>), where a line break of its own holds it.
  void EmptiedLineHeld() {
    ways_.push_back({{gone_.offset, EndOf(gone_), "<br>"}});
    ways_.push_back({{gone_.offset, EndOf(gone_), "\n"}});
  }

  // The body's first character, where it began a body with no start tag of its own: once it is
  // gone, the body would begin further on (past a stray cell's end, or at a body tag later in
  // the text), and what stands between would no longer show. The body's start tag, written in
  // its place, keeps the body beginning there.
  void BodyStartKept() {
    if (place_.first + caret_ == 1) {
      ways_.push_back({{gone_.offset, EndOf(gone_), "<body>"}});
      // Where it was its line's only character, a <br> in the body holds the line it leaves.
      ways_.push_back({{gone_.offset, EndOf(gone_), "<body><br>"}});
    }
  }

  // A character the next one repeats as written (a run of line breaks in preformatted text,
  // where tags that read otherwise once it goes follow it): the next goes instead, which shows
  // the same.
  void RepeatedCharacterTaken() {
    if (gone_.madeByMarkup || gone_.blank || caret_ >= characters_.size()) return;
    const VisibleCharacter& next = characters_[caret_];
    if (!next.madeByMarkup && next.text == gone_.text &&
        html_.substr(next.offset, next.length) == html_.substr(gone_.offset, gone_.length)) {
      ways_.push_back({{next.offset, EndOf(next), {}}});
    }
  }

  std::string_view html_;
  const KeyPlace& place_;
  const std::vector<VisibleCharacter>& characters_;
  const std::size_t caret_;
  const VisibleCharacter& gone_;   // the character Backspace takes away
  const std::size_t next_;         // where the character after the caret starts
  const std::size_t previousEnd_;  // where the character before the one gone ends
  const bool lineBreak_;
  std::vector<Changes> ways_;
  std::size_t joinRestAt_ = SIZE_MAX;
  std::function<std::vector<Changes>()> joinRest_;
};

// Whether Backspace at the place's caret changes nothing (BackspaceKeepsAt).
bool KeepsAtCaret(std::string_view html, const KeyPlace& place) {
  return place.caret == 0 ||
         KeepsBefore(html, place.characters, place.caret, place.contentEnd, place.start);
}

// Tries each way in turn, each up the ladder of mending; where none shows as meant (markup
// broken past mending), nothing changes, as at a table's edge: an edit that showed otherwise
// would change what the person did not touch.
std::size_t TryInTurn(std::string& html, KeyPlace& place, const BackspaceWays::InTurn& inTurn,
                      std::optional<std::size_t>& emptiedCell) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  Attempts attempts(html, place, caret - 1, caret, {});
  const auto tryWay = [&](const Changes& way) {
    const std::size_t at = way.front().begin;
    const EditSides sides{at, IndexIf(caret >= 2, caret - 2),
                          IndexIf(caret < characters.size(), caret)};
    ClimbMendings(html, characters, sides,
                  [&](int, const Mends& mends) { return attempts.Try(WithMends(way, mends), at); });
  };
  const std::vector<Changes>& ways = inTurn.ways;
  for (std::size_t i = 0; i <= ways.size() && !attempts.Done(); ++i) {
    if (i == inTurn.restAt && inTurn.rest) {
      for (const Changes& way : inTurn.rest()) {
        tryWay(way);
        if (attempts.Done()) break;
      }
    }
    if (i < ways.size() && !attempts.Done()) tryWay(ways[i]);
  }
  emptiedCell = attempts.CellEmptiedAt();
  return attempts.CaretAfterEdit(place.first + caret - 1, place.first + caret);
}

}  // namespace

std::size_t EraseBeforeInHtml(std::string& html, KeyPlace& place,
                              std::optional<std::size_t>& emptiedCell) {
  emptiedCell.reset();
  if (TakeRuleBefore(html, place)) return place.first + place.caret;
  if (place.first + place.caret == 0) return 0;
  if (KeepsAtCaret(html, place)) return place.first + place.caret;
  return TryInTurn(html, place, BackspaceWays(html, place).Ways(), emptiedCell);
}

}  // namespace outlook::memory
