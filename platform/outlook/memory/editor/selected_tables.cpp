#include "platform/outlook/memory/editor/selected_tables.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/key_place.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

namespace {

// A span of the body's bytes, [begin, end).
using Span = std::pair<std::size_t, std::size_t>;

bool IsLetter(const VisibleCharacter& character) { return !SwallowsBlanksAfter(character); }

// The inline elements that only style the letters they hold, which the line steps take away
// with the letters of a cell they empty.
bool StylesLettersOnly(std::string_view name) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "b",     "i",   "u",   "s",   "em",     "strong", "span", "font",
      "small", "big", "sub", "sup", "strike", "o:p",    "ins"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool IsRowOrGroup(std::string_view name) {
  return name == "tr" || name == "tbody" || name == "thead" || name == "tfoot";
}

bool AllSpace(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return html::IsSpace(c); });
}

// The tables whose start tags stand in [from, to) and that end before `to`, in order.
std::vector<Span> WholeTablesIn(std::string_view body, std::size_t from, std::size_t to) {
  std::vector<Span> tables;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, to)) {
    if (token.kind != html::TokenKind::kTag || token.name != "table") continue;
    const std::optional<std::size_t> past = PastWholeTable(body, token.begin, to);
    // The rest of the selection lies inside a table it does not hold whole.
    if (!past) break;
    tables.emplace_back(token.begin, *past);
    tokens = html::Tokenizer(*past, html::Tokenizer::Detail::kMarkup);
  }
  return tables;
}

// Whether a cell's start tag ends right at `offset`.
bool AfterCellStartTag(std::string_view body, std::size_t offset) {
  if (offset == 0 || body[offset - 1] != '>') return false;
  const std::size_t open = body.rfind('<', offset - 1);
  if (open == std::string_view::npos) return false;
  html::Tokenizer tokens(open, html::Tokenizer::Detail::kMarkup);
  const html::Token tag = tokens.Next(body, offset);
  return tag.kind == html::TokenKind::kTag && tag.end == offset && html::IsCell(tag.name);
}

// Where a cell's end tag starts at `offset` or past end tags of inline elements that style
// letters there; none where anything else stands first.
std::optional<std::size_t> CellEndTagAt(std::string_view body, std::size_t offset) {
  html::Tokenizer tokens(offset, html::Tokenizer::Detail::kMarkup);
  for (html::Token tag = tokens.Next(body, body.size());
       tag.kind == html::TokenKind::kTag && tag.name.starts_with('/');
       tag = tokens.Next(body, body.size())) {
    if (tag.name == "/td" || tag.name == "/th") return tag.begin;
    if (!StylesLettersOnly(tag.name.substr(1))) break;
  }
  return std::nullopt;
}

// The contents of the cells in [first, end), the first starting at `first` and the last ending
// at `end`: text and the inline elements that style it, closed in their cell, with no white
// space at either edge (which the line steps leave); between the cells, only rows, their groups
// and white space. None where anything else stands there.
std::optional<std::vector<Span>> CellContents(std::string_view body, std::size_t first,
                                              std::size_t end) {
  std::vector<Span> contents;
  std::vector<std::string> open;
  bool inCell = true;
  std::size_t cellStart = first;
  // The cell's text so far, as written: whether it started with white space, and its last byte.
  bool textSeen = false;
  bool spaceAtEdge = false;
  bool lastTextSpace = false;
  const auto cellEnds = [&](std::size_t cellEnd) {
    if (!open.empty() || spaceAtEdge) return false;
    contents.emplace_back(cellStart, cellEnd);
    textSeen = false;
    return true;
  };
  html::Tokenizer tokens(first, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, end); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, end)) {
    if (token.kind != html::TokenKind::kTag) {
      if (token.kind == html::TokenKind::kComment) return std::nullopt;
      const std::string_view text = body.substr(token.begin, token.end - token.begin);
      if (!inCell) {
        if (!AllSpace(text)) return std::nullopt;
      } else if (!text.empty()) {
        if (!textSeen && html::IsSpace(text.front())) spaceAtEdge = true;
        textSeen = true;
        lastTextSpace = html::IsSpace(text.back());
      }
      continue;
    }
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = endTag ? token.name.substr(1) : token.name;
    if (!inCell) {
      if (html::IsCell(name) && !endTag) {
        inCell = true;
        cellStart = token.end;
      } else if (!IsRowOrGroup(name)) {
        return std::nullopt;
      }
      continue;
    }
    if (html::IsCell(name) && endTag) {
      if (lastTextSpace || !cellEnds(token.begin)) return std::nullopt;
      inCell = false;
    } else if (!StylesLettersOnly(name)) {
      return std::nullopt;
    } else if (!endTag) {
      open.emplace_back(name);
    } else if (open.empty() || open.back() != name) {
      return std::nullopt;
    } else {
      open.pop_back();
    }
  }
  if (!inCell || lastTextSpace || !cellEnds(end)) return std::nullopt;
  return contents;
}

// The body without the spans (in order, apart).
std::string Without(std::string_view body, const std::vector<Span>& spans) {
  std::string left;
  std::size_t taken = 0;
  for (const auto& [begin, end] : spans) taken += end - begin;
  left.reserve(body.size() - taken);
  std::size_t from = 0;
  for (const auto& [begin, end] : spans) {
    left.append(body, from, begin - from);
    from = end;
  }
  left.append(body, from);
  return left;
}

}  // namespace

std::optional<std::size_t> PastWholeTable(std::string_view body, std::size_t start,
                                          std::size_t limit) {
  std::size_t depth = 0;
  html::Tokenizer tokens(start, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, limit); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, limit)) {
    if (token.kind != html::TokenKind::kTag) continue;
    if (token.name == "table") {
      ++depth;
    } else if (token.name == "/table" && depth > 0 && --depth == 0) {
      return token.end;
    }
  }
  return std::nullopt;
}

std::size_t TakeAwayWholeTables(std::string& body, CaretSpot& spot, std::size_t low,
                                std::size_t high) {
  if (high <= low || spot.Reading() == nullptr || spot.Position() != low ||
      spot.ContentEnd() > body.size()) {
    return high;
  }
  const KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  if (place.first + place.caret != low || place.caret >= place.characters.size() ||
      place.contentEnd > body.size()) {
    return high;
  }
  const std::size_t first = place.characters[place.caret].offset;
  // Most selections hold no table: no reading of the selection for them.
  const std::string_view after = std::string_view(body).substr(first, place.contentEnd - first);
  if (after.find("<table") == std::string_view::npos &&
      after.find("<TABLE") == std::string_view::npos &&
      after.find("<Table") == std::string_view::npos) {
    return high;
  }
  // Where the selection's last character ends, settled by a letter read past it.
  html::VisibleTextReader reading = place.start;
  std::vector<VisibleCharacter> read;
  reading.ReadUntil(
      body, place.contentEnd, read,
      [&](const std::vector<VisibleCharacter>& characters) {
        return place.first + characters.size() > high && IsLetter(characters.back());
      },
      place.first);
  if (place.first + read.size() < high) return high;
  const std::size_t lastEnd = EndOf(read[high - 1 - place.first]);
  const std::vector<Span> tables = WholeTablesIn(body, first, lastEnd);
  if (tables.empty()) return high;
  std::size_t taken = 0;
  for (const auto& [begin, end] : tables) taken += end - begin;
  body = Without(body, tables);
  spot.MoveContentEnd(-static_cast<std::ptrdiff_t>(taken));
  // What the selection holds now: the characters before where its last one ends.
  const std::size_t newLastEnd = lastEnd - taken;
  reading = place.start;
  read.clear();
  reading.ReadUntil(
      body, place.contentEnd - taken, read,
      [&](const std::vector<VisibleCharacter>& characters) {
        return !characters.empty() && characters.back().offset >= newLastEnd &&
               IsLetter(characters.back());
      },
      place.first);
  const auto past = std::partition_point(
      read.begin(), read.end(),
      [&](const VisibleCharacter& each) { return each.offset < newLastEnd; });
  return place.first + static_cast<std::size_t>(past - read.begin());
}

bool EmptySelectedCellsInOneMove(std::string& body, CaretSpot& spot, std::size_t low,
                                 const SelectionEnd& end) {
  if (end.position <= low || spot.Reading() == nullptr || spot.Position() != low ||
      spot.ContentEnd() > body.size() || end.lastEnd > body.size()) {
    return false;
  }
  const KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  if (place.first + place.caret != low || place.caret >= place.characters.size()) return false;
  const VisibleCharacter& firstSelected = place.characters[place.caret];
  const std::size_t first = firstSelected.offset;
  // A cell after a tab may be its row's last to hold text: emptied, its tab goes too, and the
  // caret with it (the line steps' way).
  const bool afterTab = place.caret > 0 && place.characters[place.caret - 1].text == "\t";
  if (firstSelected.madeByMarkup || afterTab || end.lastEnd <= first ||
      !AfterCellStartTag(body, first)) {
    return false;
  }
  const std::optional<std::size_t> cellEnd = CellEndTagAt(body, end.lastEnd);
  if (!cellEnd) return false;
  const std::optional<std::vector<Span>> contents = CellContents(body, first, *cellEnd);
  if (!contents) return false;
  const std::size_t length = body.size();
  body = Without(body, *contents);
  const std::ptrdiff_t delta =
      static_cast<std::ptrdiff_t>(body.size()) - static_cast<std::ptrdiff_t>(length);
  spot.PlaceNear(body, low, delta, place.first, first);
  return true;
}

}  // namespace outlook::memory
