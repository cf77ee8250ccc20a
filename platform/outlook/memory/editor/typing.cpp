// Typed text, Enter included, put in at the caret of an HTML body (TypeIntoHtml, html_edit.h).
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/html/from_text.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/enter.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/mendings.h"
#include "platform/outlook/memory/editor/table_stray.h"
#include "platform/outlook/memory/editor/white_space_changes.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;
// How many places between two characters typed text is tried at.
constexpr std::size_t kMostPlaces = 12;

bool IsCellEnd(const html::Token& token) {
  return token.kind == html::TokenKind::kTag && (token.name == "/td" || token.name == "/th");
}

// How many end tags of cells stand in [from, to).
std::size_t CellEndsBetween(std::string_view html, std::size_t from, std::size_t to) {
  std::size_t ends = 0;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (IsCellEnd(token)) ++ends;
  }
  return ends;
}

// The places between `from` and `to` where tokens meet, `preferred` first, then the nearest.
std::vector<std::size_t> PlacesByNearness(std::string_view html, std::size_t from, std::size_t to,
                                          std::size_t preferred) {
  std::vector<std::size_t> places{from};
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to);
       token.kind != html::TokenKind::kEnd && places.size() < 4 * kMostPlaces;
       token = tokens.Next(html, to)) {
    if (token.end > places.back()) places.push_back(token.end);
  }
  if (places.back() != to) places.push_back(to);
  if (std::find(places.begin(), places.end(), preferred) == places.end()) {
    places.push_back(preferred);
  }
  const auto distance = [&](std::size_t at) {
    return at > preferred ? at - preferred : preferred - at;
  };
  std::stable_sort(places.begin(), places.end(),
                   [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  if (places.size() > kMostPlaces) places.resize(kMostPlaces);
  return places;
}

// Whether what follows at `offset`, past white space and comments only, is `wanted` (a token).
template <typename Wanted>
bool Follows(std::string_view html, std::size_t offset, std::size_t to, Wanted wanted) {
  html::Tokenizer tokens(offset);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    return wanted(token);
  }
  return false;
}

bool IsText(const html::Token& token) {
  return token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kReference;
}

}  // namespace

std::vector<std::string> ShownCharacters(std::string_view typed) {
  std::vector<std::string> shown;
  for (std::size_t at = 0; at < typed.size();) {
    if (typed[at] == '\r' || typed[at] == '\n') {
      at += typed.substr(at, 2) == kLineBreak ? 2 : 1;
      shown.emplace_back(kLineBreak);
      continue;
    }
    const std::size_t length = vb::DecodeUtf8(typed, at).size;
    shown.emplace_back(typed.substr(at, length));
    at += length;
  }
  return shown;
}

std::size_t TypeIntoHtml(std::string& html, KeyPlace& place, std::string_view typed,
                         bool softenHardBlank, bool intoEmptiedCell) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  std::vector<std::string> shown = ShownCharacters(typed);
  // The emptied cell's tab shows again before what is typed into it, and so do those of the
  // empty cells before it, which went with it; before a line break they are tabs at a line's
  // end, which the check reads past as it does a row's last cells.
  if (intoEmptiedCell && (shown.empty() || shown.front() != kLineBreak)) {
    const std::size_t cellsFrom = caret > 0 ? EndOf(characters[caret - 1]) : place.contentStart;
    shown.insert(shown.begin(),
                 std::max<std::size_t>(1, CellEndsBetween(html, cellsFrom, place.preferred)), "\t");
  }
  const std::size_t after = place.first + caret + shown.size();
  const std::size_t unchanged = place.first + caret;
  const bool afterSpace =
      intoEmptiedCell || caret == 0 || SwallowsBlanksAfter(characters[caret - 1]);
  const std::string plain = html::HtmlFromTyped(typed, afterSpace);
  // A <br> that ends a paragraph, a cell or the text shows nothing: a second one holds the
  // new line, as editors of HTML write it.
  std::vector<std::string> sources{plain};
  if (plain.ends_with("<br>")) sources.push_back(plain + "<br>");

  const bool typedLineBreak = typed.find_first_of("\r\n") != std::string_view::npos;
  // With nothing before or after the caret, typed text may go anywhere before or after the
  // content that shows it (a body whose head was never closed).
  const std::size_t from = caret > 0 ? EndOf(characters[caret - 1]) : 0;
  const std::size_t to = caret < characters.size() ? characters[caret].offset : html.size();
  // Enter at the end of a line's text goes past a link or a heading that ends there; in a block
  // of its own after a heading, whose start makes the typed line break; in a list item, in a new
  // item.
  const std::optional<NewLinePlace> newLine =
      intoEmptiedCell ? std::nullopt : EnterStartsNewLineAt(html, place, typed);
  std::vector<std::string> blockSources;
  if (newLine && !newLine->open.empty()) {
    const std::string_view rest = typed.substr(typed.starts_with("\r\n") ? 2 : 1);
    const std::string first = rest.empty() ? "<br>" : html::HtmlFromTyped(rest, true);
    // An empty list item shows its line: Enter alone writes nothing in it.
    if (rest.empty() && newLine->emptyLineShows) blockSources.emplace_back();
    blockSources.push_back(first);
    if (first.ends_with("<br>")) blockSources.push_back(first + "<br>");
    if (newLine->takenAway) {
      return EnterLeavingList(html, place, *newLine, blockSources, rest);
    }
  }
  const std::size_t preferred = newLine ? newLine->at : place.preferred;
  Attempts attempts(html, place, caret, caret, std::move(shown));
  // A hard blank the editor wrote after a letter, so that a blank typed last showed, is a plain
  // blank again once a letter follows it, as it then shows as one.
  if (softenHardBlank && caret >= 2 && !typed.empty() && !html::IsSpace(typed.front()) &&
      IsHardBlank(html, characters[caret - 1]) && !SwallowsBlanksAfter(characters[caret - 2]) &&
      EndOf(characters[caret - 2]) == characters[caret - 1].offset &&
      preferred == EndOf(characters[caret - 1])) {
    const Changes softened{{characters[caret - 1].offset, preferred, " "},
                           {preferred, preferred, html::HtmlFromTyped(typed, true)}};
    if (attempts.Try(softened, preferred, 1) != Tried::kNotKept) {
      return attempts.CaretAfterEdit(after, unchanged);
    }
  }
  for (const std::size_t offset :
       PlacesByNearness(html, std::min(from, preferred), std::max(to, preferred), preferred)) {
    // (In the cell Backspace emptied, the text goes back where that cell's text stood.)
    std::optional<StrayAmongRows> stray;
    if (!intoEmptiedCell) stray = StrayAmongRowsAt(html, offset, place.contentEnd);
    // Text among a row's cells is no cell's: HTML moves it to before the table. There it goes
    // into a cell of its own, its end tag written or the end tag of a cell that follows taken.
    // (A line break typed there makes no cell, nor does text typed before text that stands
    // there, which HTML moves with it; and a cell's end tag is taken only where it follows at
    // once, so that the cells after read as they did. A row's tag that no table holds, which
    // HTML ignores, leaves no cells: there the text goes as typed.)
    const bool amongCells = !stray && !typedLineBreak &&
                            LeavesTheCellsBetween(html, std::min(from, offset), offset) &&
                            !Follows(html, offset, place.contentEnd, IsText);
    std::vector<std::pair<std::string_view, std::string_view>> cells{{"", ""}};
    if (amongCells) {
      cells = {{"<td>", "</td>"}};
      if (Follows(html, offset, place.contentEnd, IsCellEnd)) cells.emplace_back("<td>", "");
      cells.emplace_back("", "");
    }
    const bool inNewBlock = newLine && offset == newLine->at && !newLine->open.empty();
    const EditSides sides{
        offset, IndexIf(caret > 0 && EndOf(characters[caret - 1]) <= offset, caret - 1),
        IndexIf(caret < characters.size() && characters[caret].offset >= offset, caret)};
    const auto tryWith = [&](int mending, const Mends& mends) {
      for (const std::string& source : inNewBlock ? blockSources : sources) {
        for (const auto& [cellStart, cellEnd] : cells) {
          Changes changes = mends.first;
          std::string text = source;
          if (mending >= kLastBlankHard && (text.ends_with(' ') || text.ends_with('\t'))) {
            text.replace(text.size() - 1, 1, kHardBlank);
          }
          if (mending >= kEveryBlankHard) text = AllBlanksHard(text);
          text = std::string(cellStart) + text + std::string(cellEnd);
          if (inNewBlock) text = newLine->open + text + newLine->close;
          const std::size_t typedText = changes.size();
          std::size_t at = offset;
          if (stray) {
            // Among a table's rows it goes after the table, and what stood there with it.
            changes.push_back({offset, stray->strayEnd, {}});
            text += html.substr(offset, stray->strayEnd - offset);
            at = stray->tableEnd;
          }
          changes.insert(changes.begin() + static_cast<std::ptrdiff_t>(typedText), {at, at, text});
          changes.insert(changes.end(), mends.last.begin(), mends.last.end());
          const Tried tried = attempts.Try(changes, at, typedText);
          if (tried != Tried::kNotKept) return tried;
        }
      }
      return Tried::kNotKept;
    };
    if (ClimbMendings(html, characters, sides, tryWith) != Tried::kNotKept) {
      return attempts.CaretAfterEdit(after, unchanged);
    }
  }
  return attempts.CaretAfterEdit(after, unchanged);
}

}  // namespace outlook::memory
