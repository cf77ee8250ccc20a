#include "platform/outlook/memory/editor/html_edit.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/html/body.h"
#include "platform/html/element_kinds.h"
#include "platform/html/escape.h"
#include "platform/html/from_text.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/line_join.h"
#include "platform/outlook/memory/editor/new_line_place.h"
#include "platform/outlook/memory/editor/horizontal_rule.h"
#include "platform/outlook/memory/editor/table_stray.h"
#include "platform/outlook/memory/editor/text.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;
constexpr char kHardBlank[] = "&nbsp;";
// How many ways of one edit are tried at most, each checked by a reading of the whole body.
constexpr std::size_t kMostTries = 48;
// How many places between two characters typed text is tried at.
constexpr std::size_t kMostPlaces = 12;

// What shows, as texts, less the tabs of a row's last cells that no text follows before a
// line's end: a key that empties such a cell takes its tab away too, as the row's last cell
// has none.
std::vector<std::string_view> WithoutRowEndTabs(const std::vector<VisibleCharacter>& characters,
                                                std::size_t from, std::size_t to,
                                                const std::vector<std::string>& inserted) {
  std::vector<std::string_view> texts;
  std::vector<bool> cellTab;
  const auto add = [&](std::string_view text, bool tab) {
    texts.push_back(text);
    cellTab.push_back(tab);
  };
  for (std::size_t i = 0; i < from; ++i) {
    add(characters[i].text, IsCellTab(characters[i]));
  }
  for (const std::string& each : inserted) add(each, false);
  for (std::size_t i = to; i < characters.size(); ++i) {
    add(characters[i].text, IsCellTab(characters[i]));
  }
  std::vector<std::string_view> kept;
  for (std::size_t i = texts.size(); i-- > 0;) {
    const bool atLineEnd = kept.empty() || kept.back() == kLineBreak;
    if (!(cellTab[i] && atLineEnd)) kept.push_back(texts[i]);
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

// The white space a blank stands for, from its first byte to the next character, across the
// tags between, each run replaced: the first by `replacement`, the others by nothing.
Changes BlankWhiteSpace(std::string_view html, const std::vector<VisibleCharacter>& characters,
                        std::size_t index, std::string_view replacement) {
  const VisibleCharacter& blank = characters[index];
  const std::size_t limit =
      index + 1 < characters.size() ? characters[index + 1].offset : html.size();
  Changes changes;
  html::Tokenizer tokens(blank.offset);
  for (html::Token token = tokens.Next(html, limit); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, limit)) {
    if (!html::IsWhiteSpace(token) && token.begin != blank.offset) {
      // NUL bytes, which HTML drops, show nothing: the white space goes on past them.
      const std::string_view written = html.substr(token.begin, token.end - token.begin);
      const bool onlyNul = written.find_first_not_of('\0') == std::string_view::npos;
      if ((token.kind == html::TokenKind::kText && !onlyNul) ||
          token.kind == html::TokenKind::kReference) {
        break;
      }
      continue;
    }
    changes.push_back(
        {token.begin, token.end, changes.empty() ? std::string(replacement) : std::string()});
  }
  if (changes.empty()) changes.push_back({blank.offset, EndOf(blank), std::string(replacement)});
  return changes;
}

// The character of `characters` that starts at offset, if one does.
const VisibleCharacter* CharacterAt(const std::vector<VisibleCharacter>& characters,
                                    std::size_t offset) {
  const auto found = std::lower_bound(
      characters.begin(), characters.end(), offset,
      [](const VisibleCharacter& each, std::size_t at) { return each.offset < at; });
  return found != characters.end() && found->offset == offset ? &*found : nullptr;
}

// A "<" or "&" shown as it stands just before offset, or a reference written without its ";"
// there, that what comes to stand at offset could make markup of or lengthen: written so that
// it no longer can ("&lt;", "&amp;", the ";" added); it shows the same.
std::optional<Change> StrayMarkupMend(std::string_view html,
                                           const std::vector<VisibleCharacter>& characters,
                                           std::size_t offset) {
  const std::size_t stray = html::UnfinishedMarkupBefore(html, offset);
  if (stray == std::string_view::npos) return std::nullopt;
  const VisibleCharacter* shown = CharacterAt(characters, stray);
  if (shown == nullptr) return std::nullopt;
  if (shown->length == 1) {
    return Change{stray, stray + 1, html::EscapeHtml(html.substr(stray, 1))};
  }
  if (html[stray] == '&' && html[EndOf(*shown) - 1] != ';') {
    return Change{EndOf(*shown), EndOf(*shown), ";"};
  }
  return std::nullopt;
}

// Right after the start tag of <pre>, <listing> or <textarea> a line break is dropped: one more
// keeps a line break that comes to stand there.
std::optional<Change> LineBreakAfterPreformattedStart(std::string_view html, std::size_t offset) {
  if (offset == 0 || html[offset - 1] != '>') return std::nullopt;
  const std::size_t open = html.rfind('<', offset - 1);
  if (open == std::string_view::npos) return std::nullopt;
  html::Tokenizer tokens(open);
  const html::Token tag = tokens.Next(html, html.size());
  if (tag.kind != html::TokenKind::kTag || tag.end != offset ||
      (tag.name != "pre" && tag.name != "listing" && tag.name != "textarea")) {
    return std::nullopt;
  }
  return Change{offset, offset, "\n"};
}

// The first tag of a table in [from, to), if any ("td", "/tr").
std::optional<std::string> FirstTablePart(std::string_view html, std::size_t from,
                                          std::size_t to) {
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == html::TokenKind::kTag &&
        html::IsTablePart(token.name.starts_with('/') ? token.name.substr(1) : token.name)) {
      return std::string(token.name);
    }
  }
  return std::nullopt;
}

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

// The runs of white space between two offsets, and references to its characters ("&#13;"),
// taken away.
Changes WhiteSpaceBetween(std::string_view html, std::size_t from, std::size_t to) {
  Changes changes;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (html::IsWhiteSpace(token)) changes.push_back({token.begin, token.end, {}});
  }
  return changes;
}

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
  std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
    return distance(a) < distance(b);
  });
  if (places.size() > kMostPlaces) places.resize(kMostPlaces);
  return places;
}

std::string AllBlanksHard(std::string_view source) {
  std::string out;
  for (const char c : source) {
    if (c == ' ' || c == '\t') {
      out += kHardBlank;
    } else {
      out += c;
    }
  }
  return out;
}

// Where an offset of the body stands once the changes before it are made, those put in at it
// included (all but typed text's own, which goes at it: `typedText`).
std::size_t ShiftedBy(const Changes& changes, std::size_t offset, std::size_t typedText) {
  std::ptrdiff_t shift = 0;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const Change& change = changes[i];
    if (change.end <= offset && i != typedText) {
      shift += static_cast<std::ptrdiff_t>(change.text.size()) -
               static_cast<std::ptrdiff_t>(change.end - change.begin);
    }
  }
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + shift);
}

// Makes the changes, which must not overlap, in place (those at one offset in the order given,
// what is put in before what is replaced there); those that undo them, or none where two
// overlap (nothing is then changed).
std::optional<Changes> MakeInPlace(std::string& html, Changes changes) {
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.begin < b.begin || (a.begin == b.begin && a.end == a.begin && b.end != b.begin);
  });
  std::size_t at = 0;
  for (const Change& change : changes) {
    if (change.begin < at || change.end < change.begin || change.end > html.size()) {
      return std::nullopt;
    }
    at = change.end;
  }
  Changes undo;
  std::ptrdiff_t shift = 0;
  for (const Change& change : changes) {
    const auto begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(change.begin) + shift);
    undo.push_back({begin, begin + change.text.size(),
                    html.substr(change.begin, change.end - change.begin)});
    shift += static_cast<std::ptrdiff_t>(change.text.size()) -
             static_cast<std::ptrdiff_t>(change.end - change.begin);
  }
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    html.replace(change->begin, change->end - change->begin, change->text);
  }
  return undo;
}

void Undo(std::string& html, const Changes& undo) {
  for (auto change = undo.rbegin(); change != undo.rend(); ++change) {
    html.replace(change->begin, change->end - change->begin, change->text);
  }
}

// Tries the ways of an edit in order, each checked, and keeps the first that shows as meant;
// where none does, nothing changes. A way is checked by reading from the place's start, just
// after a letter, to the first letter past what it changed, before and after it: the reading
// then goes on as it did, so the rest of the body shows as it did.
class Attempts {
 public:
  Attempts(std::string& html, KeyPlace& place, std::size_t from, std::size_t to,
           std::vector<std::string> inserted)
      : html_(html), place_(place), from_(from), to_(to), inserted_(std::move(inserted)) {}

  // True once a way showed as meant, or no more may be tried (then Succeeded tells which).
  // `caretOffset`: where the caret stands in the body before the changes (typed text: where it
  // goes; Backspace: what goes).
  bool Try(const Changes& changes, std::size_t caretOffset,
           std::size_t typedText = std::string::npos) {
    if (done_) return true;
    // Ways that come to the same changes are read once.
    Changes made = changes;
    std::erase_if(made, [](const Change& each) { return each.begin == each.end && each.text.empty(); });
    std::stable_sort(made.begin(), made.end(), [](const Change& a, const Change& b) {
      return a.begin < b.begin || (a.begin == b.begin && a.end < b.end);
    });
    const auto same = [&](const Changes& tried) {
      return std::equal(tried.begin(), tried.end(), made.begin(), made.end(),
                        [](const Change& a, const Change& b) {
                          return a.begin == b.begin && a.end == b.end && a.text == b.text;
                        });
    };
    if (made.empty() || std::any_of(tried_.begin(), tried_.end(), same)) return false;
    tried_.push_back(made);
    if (tried_.size() > kMostTries) {
      done_ = true;
      return true;
    }
    // What lies before the place's start reads as it did only where nothing there changes. What
    // is put where the content starts may move its start (into a head left open): checked by
    // finding the start again, and where it moved, or a change lies before it, by a reading of
    // the whole body.
    std::size_t settleFrom = 0;
    bool beforeStart = false;
    bool atStart = false;
    for (const Change& change : made) {
      beforeStart = beforeStart || change.begin < place_.start.Offset() ||
                    change.begin < place_.contentStart;
      atStart = atStart || change.begin == place_.contentStart;
      settleFrom = std::max(settleFrom, change.end);
    }
    if (beforeStart) {
      if (place_.first > 0) return false;
      return TryWhole(changes, caretOffset, typedText);
    }
    const html::VisibleTextReader::Ahead& before = OriginalUpTo(settleFrom);
    const std::optional<Changes> undo = MakeInPlace(html_, changes);
    if (!undo) return false;
    if (atStart && html::BodyContentStart(html_) != place_.contentStart) {
      Undo(html_, *undo);
      return TryWhole(changes, caretOffset, typedText);
    }
    std::ptrdiff_t delta = 0;
    for (const Change& change : made) {
      delta += static_cast<std::ptrdiff_t>(change.text.size()) -
               static_cast<std::ptrdiff_t>(change.end - change.begin);
    }
    const auto shifted = [&](std::size_t offset) {
      return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + delta);
    };
    std::vector<VisibleCharacter> none;
    const html::VisibleTextReader::Ahead after =
        place_.start.LookAhead(html_, shifted(place_.contentEnd), shifted(place_.contentEnd), none,
                               false, shifted(settleFrom), place_.first);
    if (!ReadsAsMeant(before, after, delta)) {
      Undo(html_, *undo);
      return false;
    }
    done_ = succeeded_ = true;
    place_.changedFrom = made.front().begin;
    // Where a cell's tab went with the edit, the caret stands after what lies before it.
    if (after.shown.size() + (to_ - from_) != before.shown.size() + inserted_.size()) {
      const std::size_t editAt = ShiftedBy(changes, caretOffset, typedText);
      cellEmptiedAt_ = editAt;
      caretAfter_ = place_.first + inserted_.size() +
                    static_cast<std::size_t>(std::count_if(
                        after.shown.begin(), after.shown.end(),
                        [&](const VisibleCharacter& each) { return each.offset < editAt; }));
    }
    return true;
  }
  // Where the caret stands after the edit that showed as meant, when a cell's tab went with it.
  std::optional<std::size_t> CaretAfter() const { return caretAfter_; }
  // Where the edit stands in the body, when a cell's tab went with it.
  std::optional<std::size_t> CellEmptiedAt() const { return cellEmptiedAt_; }
  bool Succeeded() const { return succeeded_; }
  bool Done() const { return done_; }

 private:
  // The check by a reading of the whole body, before and after the changes.
  bool TryWhole(const Changes& changes, std::size_t caretOffset, std::size_t typedText) {
    if (!wholeBefore_) wholeBefore_ = html::VisibleCharacters(html_);
    const std::size_t from = place_.first + from_;
    const std::size_t to = place_.first + to_;
    const std::optional<Changes> undo = MakeInPlace(html_, changes);
    if (!undo) return false;
    const std::vector<VisibleCharacter> shown = html::VisibleCharacters(html_);
    if (to > wholeBefore_->size() || WithoutRowEndTabs(shown, shown.size(), shown.size(), {}) !=
                                         WithoutRowEndTabs(*wholeBefore_, from, to, inserted_)) {
      Undo(html_, *undo);
      return false;
    }
    done_ = succeeded_ = place_.changedBeforeStart = true;
    if (shown.size() + (to - from) != wholeBefore_->size() + inserted_.size()) {
      const std::size_t editAt = ShiftedBy(changes, caretOffset, typedText);
      cellEmptiedAt_ = editAt;
      caretAfter_ = inserted_.size() + static_cast<std::size_t>(std::count_if(
                                           shown.begin(), shown.end(),
                                           [&](const VisibleCharacter& each) {
                                             return each.offset < editAt;
                                           }));
    }
    return true;
  }

  // The body as it stands read from the place's start to the first letter from `settleFrom` on.
  const html::VisibleTextReader::Ahead& OriginalUpTo(std::size_t settleFrom) {
    const auto known = original_.find(settleFrom);
    if (known != original_.end()) return known->second;
    std::vector<VisibleCharacter> none;
    return original_
        .emplace(settleFrom, place_.start.LookAhead(html_, place_.contentEnd, place_.contentEnd,
                                                    none, false, settleFrom, place_.first))
        .first->second;
  }

  // Whether the changed body reads as the body did with the edit, up to where both read on alike.
  bool ReadsAsMeant(const html::VisibleTextReader::Ahead& before,
                    const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta) const {
    if (!ReadingsLineUp(before, after, delta) || before.shown.size() < to_) return false;
    return WithoutRowEndTabs(after.shown, after.shown.size(), after.shown.size(), {}) ==
           WithoutRowEndTabs(before.shown, from_, to_, inserted_);
  }

  std::string& html_;
  KeyPlace& place_;
  std::size_t from_;
  std::size_t to_;
  std::vector<std::string> inserted_;
  std::map<std::size_t, html::VisibleTextReader::Ahead> original_;
  std::optional<std::size_t> caretAfter_;
  std::optional<std::size_t> cellEmptiedAt_;
  std::optional<std::vector<VisibleCharacter>> wholeBefore_;
  std::vector<Changes> tried_;
  bool done_ = false;
  bool succeeded_ = false;
};

// How much of the mending an attempt does, each level adding to those before.
enum Mending {
  kPlain,
  kStrayMarkupEnded,        // a "<", "&" or reference before it written so it stays
  kLastBlankHard,           // a blank typed last as a hard blank
  kPreformattedLineKept,    // a line break after <pre> kept
  kBlankAfterHard,          // the blank after the edit as a hard blank
  kBlankBeforeHard,         // the blank before the edit as a hard blank
  kEveryBlankHard,          // every typed blank a hard blank
  kMendings
};

// Where an edit stands, for what mending writes beside it: its offset in the body, and the
// characters just before and after it whose blank may be made hard (where one is).
struct EditSides {
  std::size_t at;
  std::optional<std::size_t> before;
  std::optional<std::size_t> after;
};

// What a level of mending writes beside an edit: `first` goes before the edit's own changes (a
// stray "<" or "&" ended, a line break after <pre> kept), `last` after them (the blanks beside
// it made hard).
struct Mends {
  Changes first;
  Changes last;
};

std::optional<std::size_t> IndexIf(bool holds, std::size_t index) {
  return holds ? std::optional<std::size_t>(index) : std::nullopt;
}

Mends MendsAt(std::string_view html, const std::vector<VisibleCharacter>& characters,
              const EditSides& sides, int mending) {
  Mends mends;
  const bool blankBeforeHard =
      mending >= kBlankBeforeHard && sides.before && characters[*sides.before].blank;
  if (mending >= kStrayMarkupEnded) {
    // (A blank made hard is written "&nbsp;", which nothing lengthens.)
    if (auto fix = StrayMarkupMend(html, characters, sides.at);
        fix && !(blankBeforeHard && fix->begin >= characters[*sides.before].offset)) {
      mends.first.push_back(*fix);
    }
  }
  if (mending >= kPreformattedLineKept) {
    if (auto fix = LineBreakAfterPreformattedStart(html, sides.at)) mends.first.push_back(*fix);
  }
  if (mending >= kBlankAfterHard && sides.after && characters[*sides.after].blank) {
    mends.last = BlankWhiteSpace(html, characters, *sides.after, kHardBlank);
  }
  if (blankBeforeHard) {
    const Changes blank = BlankWhiteSpace(html, characters, *sides.before, kHardBlank);
    mends.last.insert(mends.last.end(), blank.begin(), blank.end());
  }
  return mends;
}

// A way of an edit, with what mending writes beside it after its own changes.
Changes WithMends(Changes way, const Mends& mends) {
  way.insert(way.end(), mends.first.begin(), mends.first.end());
  way.insert(way.end(), mends.last.begin(), mends.last.end());
  return way;
}

// The ladder of mending: an edit tried plain, then with each level more, until `tryWith` (given
// the level and what it writes beside the edit) says no more is tried; whether it said so. (The
// body is held as the string, not a view: a try changes it in place, which may move its bytes.)
template <typename TryWith>
bool ClimbMendings(const std::string& html, const std::vector<VisibleCharacter>& characters,
                   const EditSides& sides, TryWith tryWith) {
  for (int mending = kPlain; mending < kMendings; ++mending) {
    if (tryWith(mending, MendsAt(html, characters, sides, mending))) return true;
  }
  return false;
}

// A paragraph's end tag that makes the line break before a cell's tab, where the character after
// the tab starts a block of its own (no table holds such a cell: "<p>A</p></td><td><p>B"): taken
// away, the tab joins the paragraph's line, and the next block's start still ends the paragraph.
std::optional<Changes> ParagraphEndBeforeCell(std::string_view html, std::size_t from,
                                              std::size_t tab, std::size_t after) {
  Changes changes;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, tab); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, tab)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    if (token.kind != html::TokenKind::kTag || token.name != "/p" || !changes.empty()) {
      return std::nullopt;
    }
    changes.push_back({token.begin, token.end, {}});
  }
  if (changes.empty()) return std::nullopt;
  html::Tokenizer next(tab);
  for (html::Token token = next.Next(html, after); token.kind != html::TokenKind::kEnd;
       token = next.Next(html, after)) {
    if (token.kind == html::TokenKind::kTag && !token.name.starts_with('/') &&
        html::IsBlockElement(token.name) && !html::IsTablePart(token.name)) {
      return changes;
    }
  }
  return std::nullopt;
}

// A paragraph's end tag that alone, with white space after it, makes the line break before text
// no block of its own holds ("<p>A</p>\nB</td>"): taken away with that white space, the text
// joins the paragraph's line, and what ended the text ends the paragraph.
std::optional<Changes> ParagraphEndBeforeText(std::string_view html, std::size_t from,
                                              std::size_t next) {
  std::optional<std::size_t> endTag;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, next); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, next)) {
    if (token.kind == html::TokenKind::kSpace) continue;
    if (token.kind != html::TokenKind::kTag || token.name != "/p" || endTag) return std::nullopt;
    endTag = token.begin;
  }
  if (!endTag) return std::nullopt;
  return Changes{{*endTag, next, {}}};
}

// Whether taking the character before the caret away brings stray bytes of UTF-8 before it and
// those after it side by side into one character ("\xc3#\xbd" less its "#"): what shows of
// them would change, and no writing of them keeps both as they show.
bool JoinsStrayBytes(std::string_view html, const std::vector<VisibleCharacter>& characters,
                     std::size_t caret) {
  if (caret < 2 || caret >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  const VisibleCharacter& after = characters[caret];
  if (EndOf(gone) != after.offset) return false;
  // The bytes written just before it, as far back as a character of UTF-8 reaches.
  std::size_t from = gone.offset;
  for (std::size_t i = caret - 1; i-- > 0 && gone.offset - characters[i].offset < 4;) {
    if (EndOf(characters[i]) != from) break;
    from = characters[i].offset;
  }
  if (from == gone.offset) return false;
  // And those just after it, as far as a character begun before it reaches.
  std::size_t to = EndOf(after);
  for (std::size_t i = caret + 1; i < characters.size() && to - after.offset < 3; ++i) {
    if (characters[i].offset != to) break;
    to = EndOf(characters[i]);
  }
  const std::string joined = std::string(html.substr(from, gone.offset - from)) +
                             std::string(html.substr(after.offset, to - after.offset));
  const std::size_t seam = gone.offset - from;
  for (std::size_t at = 0; at < seam;) {
    const vb::Utf8Character each = vb::DecodeUtf8(joined, at);
    if (each.wellFormed && at + each.size > seam) return true;
    at += each.size;
  }
  return false;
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

// Whether the caret stands after a line's text and its line break, just before the tab of a
// cell that no table holds, which only the reading shows (HTML takes such cell tags for
// nothing), where the text after the tab starts no block of its own: joining the line break
// away would take that text into the line's paragraph, and no writing of the body shows the
// tab on that line with the text after it where it stood.
bool BeforeTabOfNoTable(std::string_view html, const std::vector<VisibleCharacter>& characters,
                        std::size_t caret, const html::VisibleTextReader& start) {
  if (caret < 2 || caret + 1 >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  const VisibleCharacter& tab = characters[caret];
  if (!gone.madeByMarkup || characters[caret - 2].text == kLineBreak) return false;
  if (!tab.madeByMarkup || tab.text != "\t") return false;
  if (ParagraphEndBeforeCell(html, gone.offset, tab.offset, characters[caret + 1].offset)) {
    return false;
  }
  return !TableOpenAt(html, tab.offset, start);
}

// Backspace right after a rule (horizontal_rule.h): the rule goes alone, checked as any key's
// way, and what shows stays as it was. False where no rule stands there, or no way shows as meant.
bool TakeRuleBefore(std::string& html, KeyPlace& place) {
  const std::size_t caret = place.caret;
  if (caret == 0 && place.first > 0) return false;
  const VisibleCharacter* before = caret > 0 ? &place.characters[caret - 1] : nullptr;
  std::optional<Change> rule =
      RuleBefore(html, before != nullptr ? EndOf(*before) : place.contentStart, place.preferred);
  // The line break before the caret may be the rule's own ("<p>A<hr>B").
  const bool ownLineBreak = !rule && before != nullptr && before->madeByMarkup &&
                            before->text == kLineBreak &&
                            (rule = RuleBefore(html, before->offset, EndOf(*before)));
  if (!rule) return false;
  // A rule ends a paragraph left open before it, so that what follows stands in none: the
  // paragraph's end tag takes its place, as a browser writes the paragraph once the rule is gone.
  // Where none is open, a rule's own line break goes with it: the lines join (EraseBeforeInHtml).
  std::vector<Changes> ways{{*rule}};
  if (ParagraphOpenAt(html, place.start, rule->begin)) {
    ways.insert(ways.begin(), {Change{rule->begin, rule->end, "</p>"}});
  }
  if (ownLineBreak) ways.resize(ways.size() - 1);
  Attempts attempts(html, place, caret, caret, {});
  for (const Changes& way : ways) {
    if (attempts.Try(way, rule->begin)) break;
  }
  return attempts.Succeeded();
}

// Backspace's rule of where it changes nothing (BackspaceKeepsAt), on the body's characters.
bool KeepsBefore(std::string_view html, const std::vector<VisibleCharacter>& characters,
                 std::size_t caret, std::size_t contentEnd, const html::VisibleTextReader& start) {
  if (caret == 0) return true;
  const VisibleCharacter& gone = characters[caret - 1];
  const bool lineBreak = gone.text == kLineBreak;
  // A cell's tab, a row's or table's own line break at its edge, or a line break before a
  // table's first cell: word processors change nothing. (A <br> at the end of a cell's text
  // goes as any character does.)
  if (gone.madeByMarkup && !lineBreak) return true;
  if (!lineBreak) return JoinsStrayBytes(html, characters, caret);
  if (JoinCannotShow(html, characters, caret, start)) return true;
  if (BeforeTabOfNoTable(html, characters, caret, start)) return true;
  const std::size_t next = caret < characters.size() ? characters[caret].offset : contentEnd;
  const std::optional<std::string> part = FirstTablePart(html, gone.offset, next);
  return part && (gone.madeByMarkup || !part->starts_with('/'));
}

}  // namespace

bool ReadingsLineUp(const html::VisibleTextReader::Ahead& before,
                    const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta) {
  if (before.takesBack || after.takesBack || !before.settled || !after.settled ||
      before.reachedEnd != after.reachedEnd) {
    return false;
  }
  return before.reachedEnd || static_cast<std::ptrdiff_t>(after.stoppedAt) ==
                                  static_cast<std::ptrdiff_t>(before.stoppedAt) + delta;
}

KeyPlace WholeBodyPlace(std::string_view html, std::size_t caret) {
  const html::HtmlSpan content = html::BodyContent(html);
  KeyPlace place;
  place.start = html::VisibleTextReader(content.begin);
  place.characters = html::VisibleCharacters(html);
  place.caret = std::min(caret, place.characters.size());
  place.preferred = InsertionOffset(html, true, place.characters, place.caret);
  place.contentStart = content.begin;
  place.contentEnd = content.end;
  place.toTheEnd = true;
  return place;
}

bool BackspaceTakesRuleAt(std::string_view html, std::size_t caret) {
  std::string body(html);
  KeyPlace place = WholeBodyPlace(body, caret);
  return TakeRuleBefore(body, place);
}

bool BackspaceKeepsAt(std::string_view html, std::size_t caret) {
  if (BackspaceTakesRuleAt(html, caret)) return false;
  const KeyPlace place = WholeBodyPlace(html, caret);
  return KeepsBefore(html, place.characters, place.caret, place.contentEnd, place.start);
}

std::size_t EndStrayMarkupBefore(std::string& html,
                                 const std::vector<VisibleCharacter>& characters,
                                 std::size_t offset) {
  const std::optional<Change> mend = StrayMarkupMend(html, characters, offset);
  if (!mend) return 0;
  html.replace(mend->begin, mend->end - mend->begin, mend->text);
  return mend->text.size() - (mend->end - mend->begin);
}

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

namespace {

// Where text typed at the caret that starts with a line break goes, where a browser's Enter
// starts a new block (NewLinePlaceInListItem), or where the caret stands at the end of a line's
// text that a link or a heading ends with (NewLinePlaceAtLineEnd).
std::optional<NewLinePlace> EnterStartsNewLineAt(std::string_view html, const KeyPlace& place,
                                                 std::string_view typed) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (!(typed.starts_with('\r') || typed.starts_with('\n'))) return std::nullopt;
  if (auto inItem = NewLinePlaceInListItem(html, place.preferred, place.contentEnd, place.start)) {
    return inItem;
  }
  if (caret == 0) return std::nullopt;
  const VisibleCharacter& before = characters[caret - 1];
  if (before.text == kLineBreak || before.text == "\t") return std::nullopt;
  // The line ends at the tag that makes its line break, or where the next character starts;
  // a <br> that ends it in the link or the heading ("<a href=x>A<br></a>") is passed over.
  std::size_t next = caret;
  if (next < characters.size() && BreakTagAt(html, characters[next].offset)) ++next;
  std::size_t lineEnd = place.contentEnd;
  if (next < characters.size()) {
    lineEnd = characters[next].madeByMarkup ? EndOf(characters[next]) : characters[next].offset;
  }
  return NewLinePlaceAtLineEnd(html, EndOf(before), lineEnd, place.start);
}

// Enter in an empty last list item: the item goes and the line it showed stands after the list,
// in a block of body text that holds what is typed after the line break; the lines show as they
// did, with that text.
std::size_t EnterLeavingList(std::string& html, KeyPlace& place, const NewLinePlace& newLine,
                             const std::vector<std::string>& sources, std::string_view rest) {
  std::vector<std::string> shown = ShownCharacters(rest);
  const std::size_t after = place.first + place.caret + shown.size();
  Attempts attempts(html, place, place.caret, place.caret, std::move(shown));
  for (const std::string& source : sources) {
    const Changes changes{{newLine.takenAway->first, newLine.takenAway->second, {}},
                          {newLine.at, newLine.at, newLine.open + source + newLine.close}};
    if (attempts.Try(changes, newLine.at, 1)) break;
  }
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(after)
                              : place.first + place.caret;
}

}  // namespace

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
    shown.insert(shown.begin(), std::max<std::size_t>(1, CellEndsBetween(html, cellsFrom,
                                                                          place.preferred)),
                 "\t");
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
      IsHardBlank(html, characters[caret - 1]) &&
      !SwallowsBlanksAfter(characters[caret - 2]) &&
      EndOf(characters[caret - 2]) == characters[caret - 1].offset &&
      preferred == EndOf(characters[caret - 1])) {
    const Changes softened{{characters[caret - 1].offset, preferred, " "},
                           {preferred, preferred, html::HtmlFromTyped(typed, true)}};
    if (attempts.Try(softened, preferred, 1)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : unchanged;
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
          if (attempts.Try(changes, at, typedText)) return true;
        }
      }
      return false;
    };
    if (ClimbMendings(html, characters, sides, tryWith)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : unchanged;
    }
  }
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : unchanged;
}

bool EnterLeavesListAt(std::string_view html, std::size_t caret) {
  const KeyPlace place = WholeBodyPlace(html, caret);
  const std::optional<NewLinePlace> newLine = EnterStartsNewLineAt(html, place, kLineBreak);
  return newLine && newLine->takenAway;
}

std::size_t TypeIntoRawText(std::string& html, KeyPlace& place, std::string_view source,
                            std::string_view typed, bool referencesRead) {
  std::vector<std::string> shown = ShownCharacters(typed);
  const std::size_t caret = place.first + place.caret;
  const std::size_t after = caret + shown.size();
  const std::size_t offset = place.preferred;
  Attempts attempts(html, place, place.caret, place.caret, std::move(shown));
  if (attempts.Try({{offset, offset, std::string(source)}}, offset, 0)) {
    return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
  }
  // A line break typed first in the element (Enter before its first character) is dropped as
  // HTML drops one after <pre> or <textarea>, so one more holds it; and a blank just before the
  // element would end the line it breaks and vanish, so it is written as a hard blank.
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::optional<Change> lineKept = LineBreakAfterPreformattedStart(html, offset);
  const bool blankBefore = place.caret > 0 && characters[place.caret - 1].blank &&
                           EndOf(characters[place.caret - 1]) <= offset;
  if (lineKept || blankBefore) {
    Changes changes;
    if (blankBefore) changes = BlankWhiteSpace(html, characters, place.caret - 1, kHardBlank);
    if (lineKept) changes.push_back(*lineKept);
    changes.push_back({offset, offset, std::string(source)});
    if (attempts.Try(changes, offset, changes.size() - 1)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
    }
  }
  // A line break that ends the element shows nothing, as a <br> there: a second holds the line.
  if (source.ends_with('\n') &&
      attempts.Try({{offset, offset, std::string(source) + "\r\n"}}, offset, 0)) {
    return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
  }
  // "</" and letters before the caret that typed text could make the element's end tag of:
  // where references are read, its "<" written as one shows the same.
  const std::size_t open = html.rfind('<', offset);
  if (referencesRead && open != std::string::npos && offset - open <= 16 &&
      html.substr(open, 2) == "</") {
    const Changes escaped{{open, open + 1, html::EscapeHtml("<")},
                          {offset, offset, std::string(source)}};
    if (attempts.Try(escaped, offset, 1)) {
      return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
    }
  }
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(after) : caret;
}

std::size_t EraseBeforeInHtml(std::string& html, KeyPlace& place,
                              std::optional<std::size_t>& emptiedCell) {
  emptiedCell.reset();
  if (TakeRuleBefore(html, place)) return place.first + place.caret;
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (place.first + caret == 0) return 0;
  if (caret == 0 || KeepsBefore(html, characters, caret, place.contentEnd, place.start)) {
    return place.first + caret;
  }
  const VisibleCharacter& gone = characters[caret - 1];
  const std::size_t next = caret < characters.size() ? characters[caret].offset : place.contentEnd;
  const bool lineBreak = gone.text == kLineBreak;

  const std::size_t previousEnd =
      caret >= 2 ? EndOf(characters[caret - 2]) : place.contentStart;
  std::vector<Changes> ways;
  if (gone.madeByMarkup) {
    // The line break a rule makes after text is the rule's: it goes with the rule
    // (horizontal_rule.h), before the lines are joined otherwise (which would move the line up past
    // the rule).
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
  emptiedCell = attempts.Succeeded() ? attempts.CellEmptiedAt() : std::nullopt;
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(place.first + caret - 1)
                              : place.first + caret;
}

}  // namespace outlook::memory

namespace outlook::memory {

std::size_t EraseRunInHtml(std::string& html, KeyPlace& place, std::size_t from,
                           std::optional<std::size_t>& emptiedCell, std::size_t* runAt) {
  emptiedCell.reset();
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (from >= caret) return place.first + caret;
  const std::size_t begin = characters[from].offset;
  const std::size_t end = EndOf(characters[caret - 1]);
  const std::size_t next = caret < characters.size() ? characters[caret].offset : place.contentEnd;
  // The text between the run's first and last character goes; its tags and comments stay, so
  // no element the run crosses loses a start or an end. An inline element that holds only the
  // run's text goes whole, its tags next to the run too, as it would show nothing (and be read
  // at every key after).
  // A token of the source around the run, or the part of a text token within it or beside it.
  struct SourceSpan {
    std::size_t begin;
    std::size_t end;
    bool text;
    bool gone;
  };
  const std::size_t lead = from > 0 ? std::min(EndOf(characters[from - 1]), begin) : begin;
  std::vector<SourceSpan> pieces;
  std::vector<std::pair<std::string, std::size_t>> open;  // a start tag's name and piece
  html::Tokenizer tokens(lead, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, next); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, next)) {
    if (token.kind == html::TokenKind::kText) {
      // Only the run's own text goes; what stands beside it stays.
      const std::size_t goneBegin = std::max(token.begin, begin);
      const std::size_t goneEnd = std::min(token.end, end);
      if (goneBegin < goneEnd) pieces.push_back({goneBegin, goneEnd, true, true});
      if (token.begin < goneBegin || goneEnd < token.end || goneBegin >= goneEnd) {
        pieces.push_back({token.begin, token.end, true, false});
      }
      continue;
    }
    pieces.push_back({token.begin, token.end, false, false});
    if (token.kind != html::TokenKind::kTag) continue;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = endTag ? token.name.substr(1) : token.name;
    if (html::IsBlockElement(name) || html::IsTablePart(name) || html::IsVoid(name)) continue;
    if (!endTag) {
      open.emplace_back(std::string(name), pieces.size() - 1);
      continue;
    }
    if (open.empty() || open.back().first != name) continue;
    const std::size_t start = open.back().second;
    open.pop_back();
    const bool empty = std::all_of(pieces.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                                   pieces.end() - 1, [](const SourceSpan& each) { return each.gone; });
    if (empty) pieces[start].gone = pieces.back().gone = true;
  }
  Changes text;
  Changes whole;
  for (const SourceSpan& piece : pieces) {
    if (!piece.gone) continue;
    if (piece.text) text.push_back({piece.begin, piece.end, {}});
    if (!whole.empty() && whole.back().end == piece.begin) {
      whole.back().end = piece.end;
    } else {
      whole.push_back({piece.begin, piece.end, {}});
    }
  }
  if (text.empty()) return place.first + caret;
  std::vector<Changes> ways;
  for (const Changes& gone : {whole, text}) {
    ways.push_back(gone);
    // White space the source puts after the run up to the next character shows once it is gone.
    Changes withSpace = WhiteSpaceBetween(html, end, next);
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

  Attempts attempts(html, place, from, caret, {});
  const EditSides sides{begin, IndexIf(from >= 1, from - 1),
                        IndexIf(caret < characters.size(), caret)};
  for (const Changes& way : ways) {
    ClimbMendings(html, characters, sides, [&](int, const Mends& mends) {
      const Changes changes = WithMends(way, mends);
      // (Where the way takes tags before the run away too, its content stood where they did.)
      if (!attempts.Try(changes, way.front().begin)) return false;
      if (attempts.Succeeded() && runAt != nullptr) {
        *runAt = ShiftedBy(changes, way.front().begin, std::string::npos);
      }
      return true;
    });
    if (attempts.Done()) break;
  }
  emptiedCell = attempts.Succeeded() ? attempts.CellEmptiedAt() : std::nullopt;
  return attempts.Succeeded() ? attempts.CaretAfter().value_or(place.first + from)
                              : place.first + caret;
}

}  // namespace outlook::memory
