#include "platform/outlook/memory/editor/caret.h"

#include <algorithm>
#include <optional>

#include "platform/html/body.h"
#include "platform/html/references.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/link_edge.h"
#include "platform/outlook/memory/editor/table_stray.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// How far past typed text the reading looks for a letter that settles what was typed; beyond,
// the field is scanned whole.
constexpr std::size_t kLookAhead = 4096;

bool IsLetter(const VisibleCharacter& character) {
  return !SwallowsBlanksAfter(character);
}

// How many characters stand between the caret and the anchor its key is checked from, at
// least: what a key changes starts no earlier than the character before the one before the
// caret.
constexpr std::size_t kAnchorDistance = 3;
// Anchors stand about this many characters apart, over this many characters before the caret.
constexpr std::size_t kAnchorStep = 128;
constexpr std::size_t kAnchorSpan = 4096;
constexpr std::size_t kMostAnchors = kAnchorSpan / kAnchorStep + 2;
// How far past the caret a paste reads before the whole body is read instead.
constexpr std::size_t kNeighbourhoodReach = 1 << 16;
// Where a long line's letters are skipped: how many characters past the caret are kept all the
// same (those Backspace looks at beside it), and how many at least before where the reading
// stops (the line's end, which a reading may take back a few of).
constexpr std::size_t kKeptPastCaret = 16;
constexpr std::size_t kKeptLineEnd = 256;

// Whether only text, white space, references and comments stand between offsets: after a line
// break of the text's own (a <br>, a preformatted one), no block's tag then starts the line
// after the caret, and Backspace takes the break away without moving that line. Read as markup
// even inside raw text, where a "<" then only makes it say no.
bool NoTagBetween(std::string_view html, std::size_t from, std::size_t to) {
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kText && token.kind != html::TokenKind::kSpace &&
        token.kind != html::TokenKind::kReference && token.kind != html::TokenKind::kComment) {
      return false;
    }
  }
  return true;
}

// Whether a reading may stop just after the character and go on later alike: a letter written
// as text or a reference, after which nothing is pending.
bool AnchorsAfter(std::string_view text, const VisibleCharacter& character) {
  return IsLetter(character) && !character.madeByMarkup && text[character.offset] != '<';
}

// Whether, after an edit of `delta` bytes at the caret, reading on shows what it showed before
// less its first `dropped` characters, and stops where it stopped before: after a letter, the
// reading goes on as it did, so the rest of the body shows as it did.
bool AheadMatches(const html::VisibleTextReader::Ahead& before,
                  const html::VisibleTextReader::Ahead& after, std::ptrdiff_t delta,
                  std::size_t dropped) {
  if (!ReadingsLineUp(before, after, delta) || before.shown.size() < dropped) return false;
  return std::equal(before.shown.begin() + static_cast<std::ptrdiff_t>(dropped), before.shown.end(),
                    after.shown.begin(), after.shown.end(),
                    [](const VisibleCharacter& one, const VisibleCharacter& other) {
                      return one.text == other.text;
                    });
}

// Where the document's closing tags begin (the end of html::BodyContent), read from an offset
// in the content where a reading stands between tokens, outside raw text.
std::size_t ClosingTagsFrom(std::string_view html, std::size_t from) {
  std::size_t closing = html.size();
  bool closed = false;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, html.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, html.size())) {
    switch (html::RoleInClosingTags(html, token)) {
      case html::ClosingRole::kClosing:
        if (!closed) closing = token.begin;
        closed = true;
        break;
      case html::ClosingRole::kBetween:
        break;
      case html::ClosingRole::kContent:
        closed = false;
    }
  }
  return closed ? closing : html.size();
}

}  // namespace

void CaretSpot::Place(std::string_view text, bool html, std::size_t position) {
  html_ = html;
  placed_ = true;
  anchorSearchedTo_ = 0;
  if (!html || !PlaceByOneReading(text, position)) PlaceReadingWhole(text, html, position);
}

bool CaretSpot::PlaceByOneReading(std::string_view text, std::size_t position) {
  const html::HtmlSpan content = html::BodyContent(text);
  contentStart_ = content.begin;
  contentEnd_ = content.end;
  // Read on to a letter past the caret, keeping the last few thousand characters and, every
  // hundred characters or so, the reading just after a letter: the anchors.
  html::VisibleTextReader reading(content.begin);
  std::vector<Anchor> anchors{{0, reading}};
  std::vector<VisibleCharacter> tail;
  std::size_t first = 0;
  const html::VisibleTextReader::Stop stop = reading.ReadKeepingLast(
      text, contentEnd_, tail, first, kAnchorSpan + 2 * kAnchorStep,
      [&](const std::vector<VisibleCharacter>& read, std::size_t before) {
        const std::size_t count = before + read.size();
        if (read.empty() || !IsLetter(read.back())) return false;
        if (count > position) return true;
        if (count >= anchors.back().index + kAnchorStep && AnchorsAfter(text, read.back()) &&
            reading.Resumable()) {
          anchors.push_back({count, reading});
          // The first stays: at the content's start it serves any caret near it.
          if (anchors.size() > 2 * kMostAnchors) {
            anchors.erase(anchors.begin() + 1, anchors.begin() + 1 + kMostAnchors);
          }
        }
        return false;
      });
  if (stop == html::VisibleTextReader::Stop::kListTooShort) return false;
  if (stop == html::VisibleTextReader::Stop::kEnd) contentEndReached_ = true;
  position = std::min(position, first + tail.size());
  // The anchors a few characters before the caret whose characters the tail still holds.
  while (anchors.size() > 1 && anchors.back().index + kAnchorDistance > position) {
    anchors.pop_back();
  }
  std::size_t oldest = 0;
  while (oldest + 1 < anchors.size() &&
         (anchors[oldest].index < first || anchors.size() - oldest > kMostAnchors)) {
    ++oldest;
  }
  if (anchors[oldest].index < first) return false;
  anchors_.assign(std::make_move_iterator(anchors.begin() + static_cast<std::ptrdiff_t>(oldest)),
                  std::make_move_iterator(anchors.end()));
  base_ = anchors_.front().index;
  before_.assign(tail.begin() + static_cast<std::ptrdiff_t>(base_ - first),
                 tail.begin() + static_cast<std::ptrdiff_t>(anchors_.back().index - first));
  return PlaceFromAnchor(text, position);
}

void CaretSpot::PlaceReadingWhole(std::string_view text, bool html, std::size_t position) {
  contentEndReached_ = true;
  std::vector<VisibleCharacter> characters = VisibleCharacters(text, html);
  position = std::min(position, characters.size());
  offset_ = InsertionOffset(text, html, characters, position);
  resumable_ = !html;
  anchors_.clear();
  base_ = 0;
  if (html) {
    // The reading stopped at the caret reads the same characters before it as the whole field's.
    const html::HtmlSpan content = html::BodyContent(text);
    contentStart_ = content.begin;
    contentEnd_ = content.end;
    reader_ = html::VisibleTextReader(content.begin);
    before_.clear();
    anchors_.push_back({0, reader_});
    // Anchors over the last few thousand characters before the caret, read on the way there.
    std::size_t target = position > kAnchorSpan ? position - kAnchorSpan : 0;
    for (std::size_t i = target; i + kAnchorDistance < position; ++i) {
      if (i < target || !AnchorsAfter(text, characters[i])) continue;
      reader_.Read(text, characters[i].offset + characters[i].length, before_);
      if (!reader_.Resumable() || before_.size() != i + 1 ||
          before_.back().offset != characters[i].offset) {
        anchors_.resize(1);
        break;
      }
      anchors_.push_back({before_.size(), reader_});
      target = i + kAnchorStep;
    }
    reader_.Read(text, offset_, before_);
    resumable_ = reader_.Resumable() && reader_.Offset() == offset_ && before_.size() == position &&
                 (position == 0 || before_.back().offset == characters[position - 1].offset);
  }
  if (!resumable_ || !html) {
    anchors_.clear();
    characters.resize(position);
    before_ = std::move(characters);
  }
}

const CaretSpot::Anchor* CaretSpot::NearestAnchor() const {
  for (auto anchor = anchors_.rbegin(); anchor != anchors_.rend(); ++anchor) {
    // At the content's start nothing stands before the anchor to be taken back.
    if (anchor->index + kAnchorDistance <= Position() || anchor->index == 0) return &*anchor;
  }
  return nullptr;
}

void CaretSpot::DropAnchorsAfter(std::size_t count) {
  while (!anchors_.empty() && anchors_.back().index > count) anchors_.pop_back();
  anchorSearchedTo_ = std::min(anchorSearchedTo_, count);
}

void CaretSpot::AddAnchors(std::string_view text) {
  if (!html_ || anchors_.empty()) return;
  while (anchors_.back().index + kAnchorStep + kAnchorDistance <= Position()) {
    const Anchor& last = anchors_.back();
    // Characters looked at for the last time are not looked at again.
    std::size_t letter = std::max(last.index + kAnchorStep - 1, anchorSearchedTo_);
    while (letter + kAnchorDistance < Position() && !AnchorsAfter(text, CharacterAt(letter))) {
      ++letter;
    }
    anchorSearchedTo_ = letter;
    if (letter + kAnchorDistance >= Position()) return;
    const VisibleCharacter& after = CharacterAt(letter);
    Anchor next{letter + 1, last.reading};
    std::vector<VisibleCharacter> read;
    next.reading.Read(text, after.offset + after.length, read, last.index);
    if (!next.reading.Resumable() || last.index + read.size() != next.index ||
        read.back().offset != after.offset) {
      return;
    }
    anchors_.push_back(std::move(next));
    DropOldestAnchors();
  }
}

void CaretSpot::DropOldestAnchors() {
  // The oldest go once they are as many as those kept, and the characters before the one that
  // is oldest now once they are as many as those after it: each anchor and character is moved
  // about once, not once for each anchor added (a key adds one).
  if (anchors_.size() <= 2 * kMostAnchors) return;
  anchors_.erase(anchors_.begin(),
                 anchors_.begin() + static_cast<std::ptrdiff_t>(anchors_.size() - kMostAnchors));
  const std::size_t dropped = anchors_.front().index - base_;
  if (2 * dropped > before_.size()) {
    before_.erase(before_.begin(), before_.begin() + static_cast<std::ptrdiff_t>(dropped));
    base_ = anchors_.front().index;
  }
}

void CaretSpot::PlaceNear(std::string_view text, std::size_t position, std::ptrdiff_t delta,
                          std::size_t checkedFrom, std::size_t changedFrom) {
  // The kept reading stands just after a letter the edit left as it was, before the caret's new
  // place: an anchor, from which the caret is placed without reading again what it read. (Where
  // the last anchor was one such, closer to the one before it than anchors are kept apart, this
  // one takes its place.)
  const bool keptHolds = placed_ && html_ && resumable_ && !before_.empty() &&
                         offset_ == before_.back().offset + before_.back().length &&
                         changedFrom >= offset_ && position > Position() &&
                         AnchorsAfter(text, before_.back()) && reader_.Resumable() &&
                         !Unsettled(text, offset_) && JoinsCleanly(text, offset_, {});
  // The edit changed nothing before the anchor its check read from; those after it may stand in
  // what it changed.
  DropAnchorsAfter(std::min(checkedFrom, position > 0 ? position - 1 : 0));
  if (keptHolds && !anchors_.empty() && anchors_.back().index < Position()) {
    while (anchors_.size() >= 2 &&
           anchors_.back().index < anchors_[anchors_.size() - 2].index + kAnchorStep) {
      anchors_.pop_back();
    }
    anchors_.push_back({Position(), reader_});
    DropOldestAnchors();
  }
  contentEnd_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(contentEnd_) + delta);
  if (!placed_ || !html_ || !PlaceFromAnchor(text, position)) Place(text, html_, position);
}

void CaretSpot::PlaceAfterKey(const KeyPlace& place, std::string_view text, std::size_t position,
                              std::size_t lengthBefore) {
  // A key that changed nothing before its neighbourhood's start places the caret from there;
  // near the content's start, taking its first text away may move where the content starts.
  if (!place.changedBeforeStart &&
      (place.first > 0 || html::BodyContentStart(text) == place.contentStart)) {
    PlaceNear(text, position,
              static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(lengthBefore),
              place.first, place.changedFrom);
  } else {
    Place(text, true, position);
  }
}

bool CaretSpot::PlaceFromAnchor(std::string_view text, std::size_t position) {
  if (anchors_.empty() || anchors_.back().index > position) return false;
  const html::VisibleTextReader anchor = anchors_.back().reading;
  const std::size_t anchorIndex = anchors_.back().index;
  const std::size_t count = position - anchorIndex;
  // The characters up to the caret and those after it up to a letter, which nothing takes back.
  std::vector<VisibleCharacter> window;
  html::VisibleTextReader reading = anchor;
  const bool letterPast = reading.ReadUntil(
      text, contentEnd_, window,
      [&](const std::vector<VisibleCharacter>& read) {
        return read.size() > count && IsLetter(read.back());
      },
      anchorIndex);
  if (!letterPast) contentEndReached_ = true;
  if (window.size() < count) return false;
  // Where typed text goes, as InsertionOffset puts it: after a letter, else just before what is
  // written next (at the start, before the first character).
  html::VisibleTextReader at = anchor;
  std::vector<VisibleCharacter> read;
  std::size_t offset = at.Offset();
  if (count > 0) {
    const VisibleCharacter& last = window[count - 1];
    offset = last.offset + last.length;
    at.Read(text, offset, read, anchorIndex);
  }
  // The reading where the character before the caret ends, from which a link's edge is told.
  const std::size_t from = offset;
  const html::VisibleTextReader atFrom = at;
  if (count == 0 || (SwallowsBlanksAfter(window[count - 1]) &&
                     !TypesRightAfterLineBreak(text, window[count - 1],
                                               window.size() > count ? &window[count] : nullptr))) {
    html::VisibleTextReader::Ahead ahead =
        at.LookAhead(text, contentEnd_, contentEnd_, read, true, 0, anchorIndex);
    if (ahead.reachedEnd || !ahead.settled) contentEndReached_ = true;
    // (At the end, a <br> the end takes back after a line break of the text's own holds the
    // last line: typed text goes right after the first, as InsertionOffset puts it.)
    const std::optional<VisibleCharacter> lastBreak =
        count > 0 && window.size() == count && ahead.first ? BreakTagAt(text, ahead.first->offset)
                                                           : std::nullopt;
    const bool rightAfterBreak =
        lastBreak && TypesRightAfterLineBreak(text, window[count - 1], &*lastBreak);
    if (ahead.first && (window.size() > count || ahead.first->offset < contentEnd_) &&
        !rightAfterBreak) {
      if (!ahead.readerBeforeNext) return false;
      offset = ahead.first->offset;
      at = std::move(*ahead.readerBeforeNext);
    }
  }
  // At a link's edge typed text stands outside the link (link_edge.h).
  const std::size_t next = window.size() > count ? window[count].offset : contentEnd_;
  if (const std::size_t edge = OutsideLinkEdge(text, atFrom.Tokens(), from, offset, next);
      edge != offset) {
    if (edge < offset) at = atFrom;
    at.Read(text, edge, read, anchorIndex);
    offset = edge;
  }
  if (read.size() != count || !at.Resumable() || at.Offset() != offset || anchorIndex < base_ ||
      anchorIndex > Position()) {
    return false;
  }
  before_.resize(anchorIndex - base_);
  before_.insert(before_.end(), std::make_move_iterator(read.begin()),
                 std::make_move_iterator(read.end()));
  reader_ = std::move(at);
  offset_ = offset;
  resumable_ = true;
  AddAnchors(text);
  return true;
}

KeyPlace CaretSpot::Neighbourhood(std::string_view text, Reach reach, LongLine longLine) const {
  if (!placed_ || !html_ || !resumable_) return WholeBodyAtCaret(text);
  const Anchor* nearest = NearestAnchor();
  if (nearest == nullptr) return WholeBodyAtCaret(text);
  KeyPlace place;
  place.start = nearest->reading;
  place.first = nearest->index;
  place.caret = Position() - nearest->index;
  place.insertAt = offset_;
  place.contentStart = contentStart_;
  place.contentEnd = contentEnd_;
  // The characters up to the caret, as the kept reading knows them, then those read on past it.
  place.characters.assign(before_.begin() + static_cast<std::ptrdiff_t>(nearest->index - base_),
                          before_.end());
  if (!ReadPastCaret(text, place, ThroughNextLine(reach), longLine) ||
      place.characters.size() < place.caret ||
      (place.caret > 0 && place.characters[place.caret - 1].offset != before_.back().offset)) {
    return WholeBodyAtCaret(text);
  }
  return place;
}

KeyPlace CaretSpot::WholeBodyAtCaret(std::string_view text) const {
  KeyPlace whole = WholeBodyPlace(text, Position());
  whole.insertAt = offset_;
  return whole;
}

std::optional<bool> CaretSpot::ThroughNextLine(Reach reach) const {
  // A Backspace inside a line joins nothing: the letter after the caret is enough (the stray
  // bytes of UTF-8 that one before the caret may join stand in the same run of text, which the
  // reading takes whole); nor does one after a line break of the text's own that no tag
  // follows, which it takes away. Which of the two it is shows once the letter after is read.
  const bool afterLineBreak = !before_.empty() && before_.back().text == kLineBreak;
  if (reach != Reach::kBackspace || !afterLineBreak) return reach == Reach::kThroughNextLine;
  if (before_.back().madeByMarkup) return true;
  return std::nullopt;
}

bool CaretSpot::ReadPastCaret(std::string_view text, KeyPlace& place,
                              std::optional<bool> throughNextLine, LongLine longLine) const {
  // Read on from the kept reading past the caret to a letter, to which the check of any way
  // reads, and where asked through the line that follows and a letter beyond, which a join
  // moves.
  std::size_t scanned = place.caret;
  std::optional<std::size_t> lineBreak;
  html::VisibleTextReader reading = reader_;
  // A long line's letters may be skipped past the first few after the caret (which Backspace
  // looks at), but not those of raw text, which a join writes again as they show.
  const bool skipping = longLine == LongLine::kLettersSkipped;
  const std::size_t keepFirst = place.caret + kKeptPastCaret;
  std::size_t skipped = 0;
  std::size_t skippedSeen = 0;
  bool rawText = false;
  const auto enoughRead = [&](const std::vector<VisibleCharacter>& read) {
    // Those skipped since were not all scanned, but none of them is a line break.
    if (skipped > skippedSeen) {
      if (scanned > keepFirst) scanned = std::max(keepFirst, scanned - (skipped - skippedSeen));
      skippedSeen = skipped;
    }
    rawText = rawText || reading.Tokens().InsideTextAsWritten() ||
              reading.Tokens().InsideTextWithReferences();
    // Before a letter nothing is taken back any more.
    if (read.size() > place.caret && IsLetter(read.back())) {
      if (!throughNextLine) {
        const VisibleCharacter& gone = before_.back();
        throughNextLine = !NoTagBetween(text, gone.offset + gone.length, read[place.caret].offset);
      }
      if (!*throughNextLine) return true;
      for (; scanned < read.size() && !lineBreak; ++scanned) {
        if (std::string_view(read[scanned].text) == kLineBreak) lineBreak = scanned;
      }
      scanned = std::max(scanned, read.size());
      if (lineBreak && read.size() > *lineBreak + 1) return true;
    }
    return false;
  };
  if (!skipping) {
    place.toTheEnd =
        !reading.ReadUntil(text, contentEnd_, place.characters, enoughRead, place.first);
    return true;
  }
  const html::VisibleTextReader::Stop stop =
      reading.ReadDroppingMiddle(text, contentEnd_, place.characters, keepFirst, kKeptLineEnd,
                                 skipped, enoughRead, place.first);
  place.toTheEnd = stop != html::VisibleTextReader::Stop::kEnough;
  if (skipped > 0) place.skipped = {keepFirst, skipped};
  // Where the letters could not be skipped so, or raw text was among them, the whole body is
  // read, as a line read whole too far would be.
  return stop != html::VisibleTextReader::Stop::kListTooShort && !(rawText && skipped > 0);
}

void CaretSpot::PlaceBefore(std::string_view text, std::size_t end) {
  const std::vector<VisibleCharacter> characters = VisibleCharacters(text, html_);
  const auto position = static_cast<std::size_t>(
      std::count_if(characters.begin(), characters.end(),
                    [&](const VisibleCharacter& each) { return each.offset < end; }));
  Place(text, html_, position);
}

bool CaretSpot::AtLineStartOrBlank() const {
  return before_.empty() || SwallowsBlanksAfter(before_.back());
}

bool CaretSpot::BlankVanishesBeforeWhatFollows(std::string_view text) {
  // Inside raw text (where the reading cannot go on) blanks are kept as written; at the
  // content's end a blank does not show.
  if (!placed_ || !html_ || !resumable_) return false;
  if (offset_ == contentEnd_) return true;
  const html::VisibleTextReader::Ahead ahead = reader_.LookAhead(
      text, std::min(contentEnd_, offset_ + kLookAhead), contentEnd_, before_, false, 0, base_);
  if (ahead.takesBack) return true;
  if (!ahead.first) return !ahead.settled || ahead.reachedEnd;
  return ahead.first->blank || ahead.first->text == kLineBreak || ahead.first->madeByMarkup;
}

bool CaretSpot::LetterFollows(std::string_view text) {
  if (!placed_ || !html_ || !resumable_ || offset_ == contentEnd_) return false;
  const html::VisibleTextReader::Ahead ahead = reader_.LookAhead(
      text, std::min(contentEnd_, offset_ + kLookAhead), contentEnd_, before_, false, 0, base_);
  return !ahead.takesBack && ahead.first && IsLetter(*ahead.first);
}

CaretSpot::Writing CaretSpot::WritingAtCaret() const {
  if (!placed_ || !html_) return Writing::kHtml;
  if (reader_.Tokens().InsideTextAsWritten()) return Writing::kAsItStands;
  if (reader_.Tokens().InsideTextWithReferences()) return Writing::kEscaped;
  return Writing::kHtml;
}

bool CaretSpot::Unsettled(std::string_view text, std::size_t offset) const {
  // At the start, the caret's offset depends on the characters after it.
  if (before_.empty() || !resumable_) return true;
  if (html_) {
    // A reference just before, written without its ";", that what comes after could lengthen
    // ("&#65" and a digit): the reading knows it as one character, however many digits it has.
    // (The character before the offset is the last one, or, for Backspace, the one before it.)
    const std::size_t nearest = std::min<std::size_t>(before_.size(), 2);
    for (std::size_t back = 1; back <= nearest; ++back) {
      const VisibleCharacter& each = before_[before_.size() - back];
      if (each.offset + each.length == offset && each.length > 1 && text[each.offset] == '&') {
        if (text[offset - 1] != ';') return true;
        break;
      }
    }
    // Among a table's rows, outside its cells, typed text would go before the table, where HTML
    // moves it, and white space read beside it that showed nothing would then show: the checked
    // path finds it a cell.
    const std::size_t lastEnd = before_.back().offset + before_.back().length;
    if (lastEnd <= offset && LeavesTheCellsBetween(text, lastEnd, offset)) return true;
    if (reader_.AmongTableRows()) return true;
    // At a link's edge white space that showed nothing would show beside typed text: the checked
    // path takes it away.
    if (!WhiteSpaceAtLinkEdge(text, lastEnd, offset, IsLetter(before_.back())).empty()) {
      return true;
    }
    // Otherwise only a "<", a name's letters or an "&#" with a few digits lie within reach of
    // what comes after: looked for over no more than that, so a key costs the same however long
    // a run of digits stands before it.
    const std::size_t from = offset - std::min(offset, html::kLongestReference + 3);
    return html::UnfinishedMarkupBefore(text.substr(from), offset - from) != std::string_view::npos;
  }
  // A lone CR before the offset and an LF after it would become one line break.
  return offset > 0 && text[offset - 1] == '\r';
}

bool CaretSpot::JoinsCleanly(std::string_view text, std::size_t offset, std::string_view source) {
  // Bytes outside well-formed UTF-8 may join their neighbours into one character once an edit
  // brings them together: only a full count then tells the characters apart.
  for (std::size_t at = 0; at < source.size(); at += vb::DecodeUtf8(source, at).size) {
    if (!vb::DecodeUtf8(source, at).wellFormed) return false;
  }
  return offset >= text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

bool CaretSpot::Insert(std::string& text, std::string_view source) {
  const bool inserted = InsertKept(text, source);
  if (inserted) AddAnchors(text);
  return inserted;
}

bool CaretSpot::InsertKept(std::string& text, std::string_view source) {
  if (!placed_ || Unsettled(text, offset_) || !JoinsCleanly(text, offset_, source)) return false;
  text.insert(offset_, source);
  const std::size_t end = offset_ + source.size();
  if (!html_) {
    AppendPlainCharacters(text, offset_, end, before_);
    offset_ = end;
    return true;
  }
  contentEnd_ += source.size();
  reader_.Read(text, end, before_, base_);
  // Markup after the last letter of what went in (a tab's span) lies past where a fresh placing
  // of the caret puts what is typed next, right after that letter: placed so.
  if (!reader_.Resumable() || (!before_.empty() && IsLetter(before_.back()) &&
                               before_.back().offset + before_.back().length != end)) {
    PlaceBefore(text, end);
    return true;
  }
  offset_ = end;
  FollowToNextCharacter(text);
  return true;
}

void CaretSpot::FollowToNextCharacter(std::string_view text) {
  // A letter last is never taken back, and text typed after it goes right after it; at the
  // content's end nothing follows: then nothing after needs reading.
  const std::size_t end = offset_;
  if (end == contentEnd_ || (!before_.empty() && IsLetter(before_.back()))) return;
  // After a line break or a blank what is typed next goes just before the next character,
  // past the white space and tags between (InsertionOffset). What follows may take back what
  // was typed: then the field is read whole, as where the next character is not plain to see.
  const bool toNextCharacter =
      !before_.empty() && (before_.back().blank || before_.back().text == kLineBreak);
  html::VisibleTextReader::Ahead ahead =
      reader_.LookAhead(text, std::min(contentEnd_, end + kLookAhead), contentEnd_, before_,
                        toNextCharacter, 0, base_);
  if (ahead.takesBack || !ahead.settled) return PlaceBefore(text, end);
  // Typed text goes just before what is written next, even what the end then takes back (a
  // last paragraph's end), as a fresh placing of the caret puts it.
  if (toNextCharacter && ahead.first &&
      !TypesRightAfterLineBreak(text, before_.back(), &*ahead.first)) {
    if (!ahead.readerBeforeNext || !ahead.readerBeforeNext->Resumable()) {
      return PlaceBefore(text, end);
    }
    // Before a link's first letter typed text stands before the link (link_edge.h).
    const std::size_t next = ahead.readerBeforeNext->Offset();
    if (const std::size_t edge =
            next > end ? OutsideLinkEdge(text, reader_.Tokens(), end, next, next) : next;
        edge < next) {
      const std::size_t count = before_.size();
      reader_.Read(text, edge, before_, base_);
      if (before_.size() != count || !reader_.Resumable() || reader_.Offset() != edge) {
        return PlaceBefore(text, end);
      }
      offset_ = edge;
      return;
    }
    reader_ = std::move(*ahead.readerBeforeNext);
    offset_ = reader_.Offset();
  }
}

bool CaretSpot::SoftenHardBlankBefore(std::string& text) {
  if (!placed_ || !html_ || before_.size() < 2) return false;
  const VisibleCharacter blank = before_.back();
  const VisibleCharacter& previous = before_[before_.size() - 2];
  if (!IsHardBlank(text, blank) || !IsLetter(previous) ||
      previous.offset + previous.length != blank.offset || offset_ != blank.offset + blank.length ||
      Unsettled(text, blank.offset)) {
    return false;
  }
  text.replace(blank.offset, blank.length, " ");
  contentEnd_ -= blank.length - 1;
  before_.pop_back();
  DropAnchorsAfter(Position());
  reader_.MoveBackAfterLetter(blank.offset);
  reader_.Read(text, blank.offset + 1, before_, base_);
  offset_ = blank.offset + 1;
  return true;
}

bool CaretSpot::EraseBefore(std::string& text) {
  if (!placed_ || before_.size() < 2) return false;
  const VisibleCharacter gone = before_.back();
  if (Unsettled(text, gone.offset) || !JoinsCleanly(text, gone.offset + gone.length, {})) {
    return false;
  }
  if (!html_) {
    text.erase(gone.offset, gone.length);
    before_.pop_back();
    offset_ = before_.back().offset + before_.back().length;
    return true;
  }
  DropAnchorsAfter(Position() - 1);
  // After a letter the reading is in the same state whatever the letter: going back over what
  // follows one at once (a letter, a blank, a <br>) leaves the reading as it was after that
  // one. What follows is read on, before and after, up to the next letter: the edit holds where
  // it shows the same less the character gone.
  const auto isBreakTag = [&](const VisibleCharacter& each) {
    return each.text == kLineBreak && !each.madeByMarkup && text[each.offset] == '<';
  };
  const auto follows = [](const VisibleCharacter& first, const VisibleCharacter& second) {
    return first.offset + first.length == second.offset;
  };
  const VisibleCharacter& previous = before_[before_.size() - 2];
  if (!(IsLetter(gone) || gone.blank || isBreakTag(gone)) || !follows(previous, gone) ||
      offset_ != gone.offset + gone.length) {
    return false;
  }
  // White space written before it (a blank kept in <pre>) is no content to the body's closing
  // tags: with what follows it gone, they may start before it, which reading on cannot see.
  const auto writtenAsSpace = [&](const VisibleCharacter& each) {
    const std::string_view written = std::string_view(text).substr(each.offset, each.length);
    return std::all_of(written.begin(), written.end(), html::IsSpace);
  };
  html::VisibleTextReader reader = reader_;
  if (IsLetter(previous) && !writtenAsSpace(previous)) {
    reader.MoveBackAfterLetter(gone.offset);
    before_.pop_back();
  } else if (isBreakTag(previous) && before_.size() >= 3 && IsLetter(before_[before_.size() - 3]) &&
             follows(before_[before_.size() - 3], previous)) {
    // After a <br> that follows a letter: back after the letter, then on over the <br>.
    reader.MoveBackAfterLetter(previous.offset);
    before_.resize(before_.size() - 2);
    reader.Read(text, gone.offset, before_, base_);
    if (before_.empty() || before_.back().offset != previous.offset) {
      before_.push_back(gone);
      PlaceBefore(text, gone.offset + gone.length);
      return false;
    }
  } else {
    return false;
  }
  const html::VisibleTextReader::Ahead before =
      reader.LookAhead(text, std::min(contentEnd_, gone.offset + kLookAhead), contentEnd_, before_,
                       false, gone.offset + gone.length, base_);
  const std::string bytes = text.substr(gone.offset, gone.length);
  text.erase(gone.offset, gone.length);
  contentEnd_ -= gone.length;
  const html::VisibleTextReader::Ahead after =
      reader.LookAhead(text, std::min(contentEnd_, gone.offset + kLookAhead), contentEnd_, before_,
                       false, gone.offset, base_);
  if (!AheadMatches(before, after, -static_cast<std::ptrdiff_t>(gone.length), 1)) {
    text.insert(gone.offset, bytes);
    contentEnd_ += gone.length;
    before_.push_back(gone);
    return false;
  }
  reader_ = std::move(reader);
  offset_ = gone.offset;
  // After a line break or a blank, what is typed next goes where a fresh placing puts it.
  FollowToNextCharacter(text);
  return true;
}

bool CaretSpot::Paste(std::string& text, std::string_view source) {
  const Anchor* anchor = NearestAnchor();
  if (!placed_ || !html_ || !resumable_ || anchor == nullptr ||
      WritingAtCaret() != Writing::kHtml || !JoinsCleanly(text, offset_, source)) {
    return false;
  }
  const std::size_t first = anchor->index;
  const std::size_t count = Position() - first;
  const std::size_t offset = offset_;
  const std::size_t end = offset + source.size();
  // The body read from the anchor to the first letter past the caret and past `from`, which
  // nothing before it can take back, or to the content's end.
  struct ReadOn {
    html::VisibleTextReader reading;
    std::vector<VisibleCharacter> characters;
    bool atLetter = false;
    bool tooFar = false;
  };
  const auto readOn = [&](std::size_t contentEnd, std::size_t from) {
    ReadOn on{anchor->reading, {}, false, false};
    on.atLetter = on.reading.ReadUntil(
        text, contentEnd, on.characters,
        [&](const std::vector<VisibleCharacter>& read) {
          if (read.size() > count && IsLetter(read.back()) && read.back().offset >= from) {
            return true;
          }
          on.tooFar = on.reading.Offset() > from + kNeighbourhoodReach;
          return on.tooFar;
        },
        first);
    return on;
  };
  // Reading on from a letter outside raw text, with the same bytes after it, reads the rest of
  // the body as it did: its closing tags stay where they were.
  const auto settled = [](const ReadOn& on) {
    const html::Tokenizer& tokens = on.reading.Tokens();
    return on.atLetter && !on.tooFar && on.reading.Resumable() && !tokens.InsideTextAsWritten() &&
           !tokens.InsideTextWithReferences();
  };
  const ReadOn before = readOn(contentEnd_, offset);
  if (before.tooFar || (before.atLetter && !settled(before))) return false;
  text.insert(offset, source);
  const ReadOn after = readOn(contentEnd_ + source.size(), end);
  bool holds = after.characters.size() >= count;
  for (std::size_t i = 0; holds && i < count; ++i) {
    const VisibleCharacter& was = CharacterAt(first + i);
    holds = after.characters[i].offset == was.offset && after.characters[i].text == was.text;
  }
  if (before.atLetter) {
    holds = holds && settled(after) &&
            after.reading.Offset() == before.reading.Offset() + source.size();
  } else {
    holds = holds && !after.atLetter && !after.tooFar &&
            ClosingTagsFrom(text, offset) == contentEnd_ + source.size();
  }
  // What is put where the content starts may move its start (into a head left open).
  holds = holds && (offset > contentStart_ || html::BodyContentStart(text) == contentStart_);
  if (!holds) {
    text.erase(offset, source.size());
    return false;
  }
  const std::size_t position =
      first + static_cast<std::size_t>(
                  std::count_if(after.characters.begin(), after.characters.end(),
                                [&](const VisibleCharacter& each) { return each.offset < end; }));
  PlaceNear(text, position, static_cast<std::ptrdiff_t>(source.size()), first, offset);
  return true;
}

std::optional<std::size_t> CaretSpot::HardBlankBefore(std::string_view text) const {
  if (placed_ && html_ && !before_.empty() && IsHardBlank(text, before_.back()) &&
      offset_ == before_.back().offset + before_.back().length) {
    return before_.back().offset;
  }
  return std::nullopt;
}

}  // namespace outlook::memory
