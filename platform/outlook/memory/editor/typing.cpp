// Typed text, Enter included, put in at the caret of an HTML body (TypeIntoHtml, html_edit.h).
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/html/element_stack.h"
#include "platform/html/from_text.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/enter.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/link_edge.h"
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

// The places between `from` and `to` where tokens meet, `insertAt` first, then the nearest.
std::vector<std::size_t> PlacesByNearness(std::string_view html, std::size_t from, std::size_t to,
                                          std::size_t insertAt) {
  std::vector<std::size_t> places{from};
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to);
       token.kind != html::TokenKind::kEnd && places.size() < 4 * kMostPlaces;
       token = tokens.Next(html, to)) {
    if (token.end > places.back()) places.push_back(token.end);
  }
  if (places.back() != to) places.push_back(to);
  if (std::find(places.begin(), places.end(), insertAt) == places.end()) {
    places.push_back(insertAt);
  }
  const auto distance = [&](std::size_t at) {
    return at > insertAt ? at - insertAt : insertAt - at;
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

// Typed text put in at the caret, in steps: what it shows as and how it is written, where
// Enter starts a new line, then the ways tried, a hard blank before it made plain again first,
// then at each place between the characters beside the caret, nearest first, up the ladder of
// mending.
class Typing {
 public:
  Typing(std::string& html, KeyPlace& place, std::string_view typed, bool intoEmptiedCell)
      : html_(html),
        place_(place),
        characters_(place.characters),
        caret_(place.caret),
        typed_(typed),
        intoEmptiedCell_(intoEmptiedCell) {}

  std::size_t Type(bool softenHardBlank) {
    ShowEmptiedCellsTabsAgain();
    WriteTypedText();
    FindNewLine();
    const std::size_t unchanged = place_.first + caret_;
    if (newLine_ && !newLine_->open.empty() && newLine_->takenAway) {
      return EnterLeavingList(html_, place_, *newLine_, blockSources_, rest_);
    }
    const std::size_t after = unchanged + shown_.size();
    Attempts attempts(html_, place_, caret_, caret_, std::move(shown_));
    if (!softenHardBlank || TrySoftenedHardBlank(attempts) == Tried::kNotKept) {
      TryAtPlacesByNearness(attempts);
    }
    return attempts.CaretAfterEdit(after, unchanged);
  }

 private:
  // What the text shows as. The emptied cell's tab shows again before what is typed into it,
  // and so do those of the empty cells before it, which went with it; before a line break they
  // are tabs at a line's end, which the check reads past as it does a row's last cells.
  void ShowEmptiedCellsTabsAgain() {
    shown_ = ShownCharacters(typed_);
    if (!intoEmptiedCell_ || (!shown_.empty() && shown_.front() == kLineBreak)) return;
    const std::size_t cellsFrom = caret_ > 0 ? EndOf(characters_[caret_ - 1]) : place_.contentStart;
    shown_.insert(shown_.begin(),
                  std::max<std::size_t>(1, CellEndsBetween(html_, cellsFrom, place_.insertAt)),
                  "\t");
  }

  // How the text is written, in the order tried. A <br> that ends a paragraph, a cell or the
  // text shows nothing: a second one holds the new line, as editors of HTML write it.
  void WriteTypedText() {
    const bool afterSpace =
        intoEmptiedCell_ || caret_ == 0 || SwallowsBlanksAfter(characters_[caret_ - 1]);
    const std::string plain = html::HtmlFromTyped(typed_, afterSpace);
    sources_ = {plain};
    if (plain.ends_with("<br>")) sources_.push_back(plain + "<br>");
  }

  // Enter at the end of a line's text goes past a link or a heading that ends there; in a block
  // of its own after a heading, whose start makes the typed line break; in a list item, in a new
  // item: what is typed after the line break is written in that block.
  void FindNewLine() {
    if (intoEmptiedCell_) return;
    newLine_ = EnterStartsNewLineAt(html_, place_, typed_);
    if (!newLine_ || newLine_->open.empty()) return;
    rest_ = typed_.substr(typed_.starts_with("\r\n") ? 2 : 1);
    const std::string first = rest_.empty() ? "<br>" : html::HtmlFromTyped(rest_, true);
    // An empty list item shows its line: Enter alone writes nothing in it.
    if (rest_.empty() && newLine_->emptyLineShows) blockSources_.emplace_back();
    blockSources_.push_back(first);
    if (first.ends_with("<br>")) blockSources_.push_back(first + "<br>");
  }

  // Where the text goes by the caret's reading, or where Enter starts its new line.
  std::size_t InsertAt() const { return newLine_ ? newLine_->at : place_.insertAt; }

  // A hard blank the editor wrote after a letter, so that a blank typed last showed, is a plain
  // blank again once a letter follows it, as it then shows as one.
  Tried TrySoftenedHardBlank(Attempts& attempts) {
    const std::size_t insertAt = InsertAt();
    if (caret_ < 2 || typed_.empty() || html::IsSpace(typed_.front()) ||
        !IsHardBlank(html_, characters_[caret_ - 1]) ||
        SwallowsBlanksAfter(characters_[caret_ - 2]) ||
        EndOf(characters_[caret_ - 2]) != characters_[caret_ - 1].offset ||
        insertAt != EndOf(characters_[caret_ - 1])) {
      return Tried::kNotKept;
    }
    const Changes softened{{characters_[caret_ - 1].offset, insertAt, " "},
                           {insertAt, insertAt, html::HtmlFromTyped(typed_, true)}};
    return attempts.Try(softened, insertAt, 1);
  }

  // Each place between the characters beside the caret, nearest where it goes first. With
  // nothing before or after the caret, typed text may go anywhere before or after the content
  // that shows it (a body whose head was never closed).
  void TryAtPlacesByNearness(Attempts& attempts) {
    const std::size_t insertAt = InsertAt();
    const std::size_t from = caret_ > 0 ? EndOf(characters_[caret_ - 1]) : 0;
    const std::size_t to = caret_ < characters_.size() ? characters_[caret_].offset : html_.size();
    if (!newLine_) {
      linkEdgeSpace_ = WhiteSpaceAtLinkEdge(html_, from, insertAt,
                                            caret_ > 0 && !SwallowsBlanksAfter(characters_[caret_ - 1]));
    }
    for (const std::size_t offset :
         PlacesByNearness(html_, std::min(from, insertAt), std::max(to, insertAt), insertAt)) {
      if (TryAt(attempts, offset, from) != Tried::kNotKept) return;
    }
  }

  // The text at one place, written each way up the ladder of mending.
  Tried TryAt(Attempts& attempts, std::size_t offset, std::size_t from) {
    // (In the cell Backspace emptied, the text goes back where that cell's text stood.)
    std::optional<StrayAmongRows> stray;
    if (!intoEmptiedCell_) stray = StrayAmongRowsAt(html_, offset, place_.contentEnd);
    // The end tag of a table never closed is written only where one is open.
    if (stray && stray->tableLeftOpen &&
        !html::ElementStack::At(html_, offset, place_.start).IsOpen("table")) {
      stray.reset();
    }
    const std::vector<std::pair<std::string_view, std::string_view>> cells =
        CellsAround(offset, from, stray.has_value());
    const bool inNewBlock = newLine_ && offset == newLine_->at && !newLine_->open.empty();
    const EditSides sides{
        offset, IndexIf(caret_ > 0 && EndOf(characters_[caret_ - 1]) <= offset, caret_ - 1),
        IndexIf(caret_ < characters_.size() && characters_[caret_].offset >= offset, caret_)};
    const auto tryWith = [&](int mending, Mends mends) {
      // At a link's edge the white space beside it that showed nothing goes with the text.
      if (offset == place_.insertAt) {
        mends.last.insert(mends.last.end(), linkEdgeSpace_.begin(), linkEdgeSpace_.end());
      }
      for (const std::string& source : inNewBlock ? blockSources_ : sources_) {
        for (const auto& [cellStart, cellEnd] : cells) {
          std::string text = WrittenWith(source, mending);
          text = std::string(cellStart) + text + std::string(cellEnd);
          if (inNewBlock) text = newLine_->open + text + newLine_->close;
          if (newLine_ && offset == newLine_->at) text.insert(0, newLine_->linkEnd);
          const Tried tried = TryText(attempts, offset, std::move(text), stray, mends);
          if (tried != Tried::kNotKept) return tried;
        }
      }
      return Tried::kNotKept;
    };
    return ClimbMendings(html_, characters_, sides, tryWith);
  }

  // The cell's tags the text is written in at `offset`: none, or where it stands among a row's
  // cells, which is no cell's (HTML moves it to before the table), a cell of its own, its end
  // tag written or the end tag of a cell that follows taken. (A line break typed there makes no
  // cell, nor does text typed before text that stands there, which HTML moves with it; and a
  // cell's end tag is taken only where it follows at once, so that the cells after read as they
  // did. A row's tag that no table holds, which HTML ignores, leaves no cells: there the text
  // goes as typed.)
  std::vector<std::pair<std::string_view, std::string_view>> CellsAround(std::size_t offset,
                                                                         std::size_t from,
                                                                         bool stray) const {
    const bool typedLineBreak = typed_.find_first_of("\r\n") != std::string_view::npos;
    const bool amongCells = !stray && !typedLineBreak &&
                            LeavesTheCellsBetween(html_, std::min(from, offset), offset) &&
                            !Follows(html_, offset, place_.contentEnd, IsText) &&
                            html::ElementStack::At(html_, offset, place_.start).IsOpen("table");
    if (!amongCells) return {{"", ""}};
    std::vector<std::pair<std::string_view, std::string_view>> cells{{"<td>", "</td>"}};
    if (Follows(html_, offset, place_.contentEnd, IsCellEnd)) cells.emplace_back("<td>", "");
    cells.emplace_back("", "");
    return cells;
  }

  // A way of writing the text at a level of mending: a blank typed last, or every blank, hard.
  static std::string WrittenWith(std::string text, int mending) {
    if (mending >= kLastBlankHard && (text.ends_with(' ') || text.ends_with('\t'))) {
      text.replace(text.size() - 1, 1, kHardBlank);
    }
    if (mending >= kEveryBlankHard) text = AllBlanksHard(text);
    return text;
  }

  // The text put in at `offset`, with what mending writes beside it. Among a table's rows it
  // goes after the table, and what stood there with it (after a table never closed, the table's
  // end tag written before them).
  Tried TryText(Attempts& attempts, std::size_t offset, std::string text,
                const std::optional<StrayAmongRows>& stray, const Mends& mends) {
    Changes changes = mends.first;
    const std::size_t typedText = changes.size();
    std::size_t at = offset;
    if (stray) {
      changes.push_back({offset, stray->strayEnd, {}});
      text += html_.substr(offset, stray->strayEnd - offset);
      if (stray->tableLeftOpen) text.insert(0, "</table>");
      at = stray->tableEnd;
    }
    changes.insert(changes.begin() + static_cast<std::ptrdiff_t>(typedText), {at, at, text});
    changes.insert(changes.end(), mends.last.begin(), mends.last.end());
    return attempts.Try(changes, at, typedText);
  }

  std::string& html_;
  KeyPlace& place_;
  const std::vector<VisibleCharacter>& characters_;
  const std::size_t caret_;
  const std::string_view typed_;
  const bool intoEmptiedCell_;
  std::vector<std::string> shown_;
  std::vector<std::string> sources_;
  // Where Enter starts a new line, and what is typed after its line break, written for the
  // block it starts.
  std::optional<NewLinePlace> newLine_;
  std::string_view rest_;
  std::vector<std::string> blockSources_;
  // The white space beside the link's edge where the text goes, which then shows nothing
  // (link_edge.h).
  Changes linkEdgeSpace_;
};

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
  return Typing(html, place, typed, intoEmptiedCell).Type(softenHardBlank);
}

}  // namespace outlook::memory
