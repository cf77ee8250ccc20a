// A run of characters on one line erased as one edit (EraseRunInHtml, html_edit.h).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/white_space_changes.h"

namespace outlook::memory {

namespace {

// Where the run stands in the body: its first character's start, its last one's end, where the
// character after it starts, and where its reading starts (LeadOf).
struct Run {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
  std::size_t lead;
};

// Where the character before the run ends; at the body's first character, where the inline
// elements the run opens in start, so that they go with it there as they go after any other
// character (a selection's steps would else leave those of each line they join there).
std::size_t LeadOf(std::string_view html, const KeyPlace& place, std::size_t from,
                   std::size_t begin) {
  if (from > 0) return std::min(EndOf(place.characters[from - 1]), begin);
  return place.first == 0 && place.contentStart <= begin
             ? InlineStartTagsBefore(html, place.contentStart, begin)
             : begin;
}

Run RunAt(std::string_view html, const KeyPlace& place, std::size_t from) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  const std::size_t begin = characters[from].offset;
  return {begin, EndOf(characters[caret - 1]),
          caret < characters.size() ? characters[caret].offset : place.contentEnd,
          LeadOf(html, place, from, begin)};
}

// A token of the source around the run, or the part of a text token within it or beside it;
// whether it is text, and whether it goes.
struct SourceSpan {
  std::size_t begin;
  std::size_t end;
  bool text;
  bool gone;
};

// The source around the run, token by token, what goes marked: the text between the run's first
// and last character; its tags and comments stay, so no element the run crosses loses a start or
// an end. An inline element that holds only the run's text goes whole, its tags next to the run
// too, as it would show nothing (and be read at every key after).
std::vector<SourceSpan> SpansAround(std::string_view html, const Run& run) {
  std::vector<SourceSpan> pieces;
  std::vector<std::pair<std::string, std::size_t>> open;  // a start tag's name and piece
  html::Tokenizer tokens(run.lead, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, run.next); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, run.next)) {
    if (token.kind == html::TokenKind::kText) {
      // Only the run's own text goes; what stands beside it stays.
      const std::size_t goneBegin = std::max(token.begin, run.begin);
      const std::size_t goneEnd = std::min(token.end, run.end);
      if (goneBegin < goneEnd) pieces.push_back({goneBegin, goneEnd, true, true});
      if (token.begin < goneBegin || goneEnd < token.end || goneBegin >= goneEnd) {
        pieces.push_back({token.begin, token.end, true, false});
      }
      continue;
    }
    pieces.push_back({token.begin, token.end, false, false});
    if (token.kind != html::TokenKind::kTag) continue;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = html::ElementNameOf(token.name);
    if (html::IsBlockElement(name) || html::IsTablePart(name) || html::IsVoid(name)) continue;
    if (!endTag) {
      open.emplace_back(std::string(name), pieces.size() - 1);
      continue;
    }
    if (open.empty() || open.back().first != name) continue;
    const std::size_t start = open.back().second;
    open.pop_back();
    const bool empty =
        std::all_of(pieces.begin() + static_cast<std::ptrdiff_t>(start) + 1, pieces.end() - 1,
                    [](const SourceSpan& each) { return each.gone; });
    if (empty) pieces[start].gone = pieces.back().gone = true;
  }
  return pieces;
}

// What goes, two ways: the run's text alone, and all that goes (the inline elements it empties
// too), runs side by side taken as one.
struct WhatGoes {
  Changes text;
  Changes whole;
};

WhatGoes GoneOf(const std::vector<SourceSpan>& pieces) {
  WhatGoes gone;
  for (const SourceSpan& piece : pieces) {
    if (!piece.gone) continue;
    if (piece.text) gone.text.push_back({piece.begin, piece.end, {}});
    if (!gone.whole.empty() && gone.whole.back().end == piece.begin) {
      gone.whole.back().end = piece.end;
    } else {
      gone.whole.push_back({piece.begin, piece.end, {}});
    }
  }
  return gone;
}

// The ways of the edit, in the order they are tried: each of what goes, alone, with the white
// space after it, and with what holds a line it leaves empty.
std::vector<Changes> RunWays(std::string_view html, const Run& run, const WhatGoes& taken) {
  std::vector<Changes> ways;
  for (const Changes& gone : {taken.whole, taken.text}) {
    ways.push_back(gone);
    // White space the source puts after the run up to the next character shows once it is gone.
    Changes withSpace = WhiteSpaceBetween(html, run.end, run.next);
    if (!withSpace.empty()) {
      withSpace.insert(withSpace.begin(), gone.begin(), gone.end());
      ways.push_back(std::move(withSpace));
    }
    // A line left empty keeps showing where a <br> holds it, or a line break of its own in
    // preformatted text.
    for (const char* holder : {"<br>", "\n"}) {
      Changes held = gone;
      held.push_back({gone.front().begin, gone.front().begin, holder});
      ways.push_back(std::move(held));
    }
  }
  return ways;
}

// Tries each way in turn, each up the ladder of mending; where none shows as meant, nothing
// changes and the caret stays.
std::size_t TryInTurn(std::string& html, KeyPlace& place, std::size_t from, const Run& run,
                      const std::vector<Changes>& ways, std::optional<std::size_t>& emptiedCell,
                      std::size_t* runAt) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  Attempts attempts(html, place, from, caret, {});
  const EditSides sides{run.begin, IndexIf(from >= 1, from - 1),
                        IndexIf(caret < characters.size(), caret)};
  for (const Changes& way : ways) {
    ClimbMendings(html, characters, sides, [&](int, const Mends& mends) {
      const Changes changes = WithMends(way, mends);
      // (Where the way takes tags before the run away too, its content stood where they did.)
      const Tried tried = attempts.Try(changes, way.front().begin);
      if (tried == Tried::kShowsAsMeant && runAt != nullptr) {
        *runAt = ShiftedBy(changes, way.front().begin, std::string::npos);
      }
      return tried;
    });
    if (attempts.Done()) break;
  }
  emptiedCell = attempts.CellEmptiedAt();
  return attempts.CaretAfterEdit(place.first + from, place.first + caret);
}

}  // namespace

std::size_t InlineStartTagsBefore(std::string_view html, std::size_t from, std::size_t offset) {
  std::size_t start = from;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, offset); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, offset)) {
    const std::string_view name = html::ElementNameOf(token.name);
    const bool inlineStart = token.kind == html::TokenKind::kTag && !token.name.starts_with('/') &&
                             !html::IsBlockElement(name) && !html::IsTablePart(name) &&
                             !html::IsVoid(name);
    if (!inlineStart) start = token.end;
  }
  return std::min(start, offset);
}

std::size_t EraseRunInHtml(std::string& html, KeyPlace& place, std::size_t from,
                           std::optional<std::size_t>& emptiedCell, std::size_t* runAt) {
  emptiedCell.reset();
  if (from >= place.caret) return place.first + place.caret;
  const Run run = RunAt(html, place, from);
  const WhatGoes taken = GoneOf(SpansAround(html, run));
  if (taken.text.empty()) return place.first + place.caret;
  return TryInTurn(html, place, from, run, RunWays(html, run, taken), emptiedCell, runAt);
}

}  // namespace outlook::memory
