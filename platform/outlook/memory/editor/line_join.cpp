#include "platform/outlook/memory/editor/line_join.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/escape.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/copied_tokens.h"
#include "platform/outlook/memory/editor/letter_style.h"
#include "platform/outlook/memory/editor/moved_line.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// How far from the body's start a join reads the tags from there to know which elements are
// open.
constexpr std::size_t kReadFromStartWithin = 1 << 13;

// How many tokens after the moved line are looked at for the end tags of what it leaves empty,
// and read on at a time while the elements it leaves empty end there, however deep they nest.
constexpr std::size_t kMostTagsAfter = 256;

// The elements open at `to`, as far as the tags from `from` on tell (from the body's start, all
// of them; else what was open before is not known).
html::ElementStack ElementsOpenAfter(std::string_view html, std::size_t from, std::size_t to) {
  html::ElementStack open(from == 0 ? html::ElementStack::Before::kNothing
                                    : html::ElementStack::Before::kUnknown);
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  open.ReadOn(tokens, html, to);
  return open;
}

// The paragraph, list entry, term or description that is the innermost block open at `to`, as
// far as the tags from `from` on tell.
std::optional<std::string> ParagraphOrEntryOpenAt(std::string_view html, std::size_t from,
                                                  std::size_t to) {
  // The stack is kept while its innermost block's name, a view into it, is read.
  const html::ElementStack open = ElementsOpenAfter(html, from, to);
  const std::string_view innermost = open.InnermostBlockOrTablePart();
  if (!EndTagMayBeLeftOut(innermost)) return std::nullopt;
  return std::string(innermost);
}

// Whether a paragraph's end tag stands at `at` where no paragraph is open, as far as the tags from
// the line's start (`lineBreaking`, the tag that starts it) tell ("<div>B</p>"): HTML makes an
// empty paragraph of it, which ends the line and would hold an empty one once the line is gone.
bool StrayParagraphEnd(std::string_view html, const CopiedToken& lineBreaking, std::size_t at) {
  html::Tokenizer tokens(at);
  if (tokens.Next(html, html.size()).name != "/p") return false;
  return ParagraphOrEntryOpenAt(html, lineBreaking.begin, at) != std::optional<std::string>("p");
}

// The inline elements open, outermost first, by their start tags.
std::vector<CopiedToken> InlineElements(const html::ElementStack& open) {
  std::vector<CopiedToken> inlines;
  for (const html::OpenElement& each : open.Elements()) {
    if (html::IsBlockElement(each.name) || html::IsTablePart(each.name)) continue;
    inlines.push_back({html::TokenKind::kTag, each.begin, each.end, std::string(each.name), {}});
  }
  return inlines;
}

// Whether the element, by its start tag, is among the open ones.
bool StillOpen(const std::vector<CopiedToken>& open, const CopiedToken& element) {
  return std::any_of(open.begin(), open.end(),
                     [&](const CopiedToken& each) { return each.begin == element.begin; });
}

// Whether the end tag ends every inline element begun from `from` on, as the reading there
// reads on to it: one of a block that is not open ends nothing.
bool EndsAllBegunFrom(html::ElementStack reading, std::string_view html, std::size_t from,
                      const CopiedToken& endTag) {
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  reading.ReadOn(tokens, html, endTag.end);
  const std::vector<CopiedToken> open = InlineElements(reading);
  return std::none_of(open.begin(), open.end(),
                      [&](const CopiedToken& each) { return each.begin >= from; });
}

// What the markup after a moved line that shows nothing leaves open, as it is passed.
struct PassedAfterLine {
  // Inline elements begun after the line that wait for their end tags, holding nothing so far.
  std::vector<std::string_view> holdingNothing;
  // The elements the line left open (name, start tag) whose end tags are still to come.
  std::vector<std::pair<std::string, std::string>> stillOpen;
  std::size_t openEndsTo = 0;  // past the last end tag of those passed, or 0
};

// The elements open at an offset, as HTML holds them open. Near the body's start, or before the
// reading the key's characters begin at, the tags are read from the body's start; further on,
// from that reading, which knows the blocks and table parts open there: the join then costs what
// lies around the caret. The stack is kept and read on, as the questions come mostly in the order
// of their offsets.
class ElementsOpenReader {
 public:
  ElementsOpenReader(std::string_view html, const KeyPlace& place)
      : html_(html),
        start_(place.start),
        nearBodyStart_(place.first == 0 ||
                       place.characters.front().offset <= kReadFromStartWithin) {}

  const html::ElementStack& At(std::size_t at) {
    const bool fromStart = nearBodyStart_ || at < start_.Tokens().Offset();
    if (!openAt_ || at < openTokens_.Offset() || openFromStart_ != fromStart) {
      openAt_ =
          fromStart ? html::ElementStack() : html::ElementStack::OfReading(start_.OpenBlocks());
      openTokens_ =
          fromStart ? html::Tokenizer(0, html::Tokenizer::Detail::kMarkup) : start_.Tokens();
      openFromStart_ = fromStart;
    }
    openAt_->ReadOn(openTokens_, html_, at);
    return *openAt_;
  }

  // The key's characters begin at the content's start or within kReadFromStartWithin bytes of
  // the body's start: the tags before them are read from the body's start, which costs little.
  bool NearBodyStart() const { return nearBodyStart_; }

 private:
  std::string_view html_;
  const html::VisibleTextReader& start_;
  bool nearBodyStart_;
  // The elements open at the offset last asked about, and the tokens read there.
  std::optional<html::ElementStack> openAt_;
  html::Tokenizer openTokens_;
  bool openFromStart_ = false;
};

// The second line: where it starts (FindLineStart) and ends (FindLineEnd).
struct SecondLine {
  std::size_t next = 0;               // its first character's offset
  bool ownBreak = false;              // the line break is the text's own, not a block's tag
  std::size_t scanFrom = 0;           // where the tags between the lines begin
  std::vector<CopiedToken> between;   // the tags between the lines
  std::optional<CopiedToken> heldBy;  // the <br> that holds an empty last line
  std::size_t lastBreaking = 0;       // in `between`, the tag that starts the line
  std::size_t start = 0;
  html::Tokenizer atStart;
  bool raw = false;              // a line of raw text (an <xmp>'s)
  std::size_t endCharacter = 0;  // the first character after the line
  std::size_t end = 0;
  std::size_t breakEnd = 0;  // past the line's own line break, which goes
  bool pastCellsOfNoTable = false;
};

// Where the moved line goes among the first line's elements (FindWhereLineGoes,
// FindWhereTextGoes, WriteLineAsItShows).
struct LineDestination {
  std::size_t insertAt = 0;
  Changes spaceBeforeInsert;
  bool known = false;  // the elements open there are known
  std::size_t firstLineEnd = 0;
  std::size_t readFrom = 0;
  html::ElementStack reading;  // the elements open at the line's start
  std::vector<CopiedToken> openWhereMoved;
  std::vector<CopiedToken> openAtLine;
  std::vector<CopiedToken> wrappers;  // inline elements begun before the line's blocks
  std::string wrapped;                // their start tags
  std::size_t movedTextAt = 0;
  std::string endedBeforeLine;
  TextKind into = TextKind::kMarkup;
};

// What the line leaves and takes with it (TakeEndTagsOfWhatLineLeftOpen,
// TakeWhatLineLeavesEmpty): the bytes from `from` to `to` go.
struct WhatLineLeaves {
  std::size_t from = 0;
  std::size_t to = 0;
  std::vector<CopiedToken> before;  // the tags before the line not yet taken
  std::vector<CopiedToken> after;   // the tags after the line, read so far
  std::size_t afterAt = 0;          // the first of them not taken
  html::Tokenizer afterTokens;      // the reading of those, where it stands
  bool afterReachesEnd = false;     // `after` holds the tags to the content's end
  std::size_t elementsTaken = 0;    // how many elements around the line were taken
  std::size_t takenWhenRead = 0;    // how many of them when the tags after were last read on
  std::string reopened;             // start tags of what the line left open, written again
  PassedAfterLine passed;           // the markup after the line passed so far
};

// Backspace's join at one caret, worked out in the order a reader follows it: where the second
// line starts and ends, the markup that moves, where it goes among the first line's elements,
// what it leaves empty (which goes too), and the ways of writing all that.
class LineJoin {
 public:
  LineJoin(std::string_view html, const KeyPlace& place)
      : html_(html),
        place_(place),
        characters_(place.characters),
        caret_(place.caret),
        gone_(place.characters[place.caret - 1]),
        elementsOpen_(html, place) {}

  JoinWays Ways() {
    if (!FindLineStart() || !FindLineEnd() || !TakeLine()) return {};
    FindWhereLineGoes();
    TakeEndTagsOfWhatLineLeftOpen();
    TakeWhatLineLeavesEmpty();
    FindWhereTextGoes();
    if (!WriteLineAsItShows()) return {};
    CarryBlockStyles();
    return Written();
  }

 private:
  // The second line starts after the last tag between the lines that starts or ends one. At the
  // end of the text or of a cell it may be an empty line that a <br> holds, which the end takes
  // back.
  bool FindLineStart() {
    line_.next = caret_ < characters_.size() ? characters_[caret_].offset : place_.contentEnd;
    // A line break of the text's own (a <br>, one kept in <pre>) goes with the join; a block's
    // is its tag, which stays.
    line_.ownBreak = !gone_.madeByMarkup;
    line_.scanFrom = line_.ownBreak ? EndOf(gone_) : gone_.offset;
    if (line_.next < line_.scanFrom) return false;
    const bool emptyLast = caret_ == characters_.size() || IsCellTab(characters_[caret_]);
    line_.between = CopiedTokens(html_, line_.scanFrom, line_.next);
    if (emptyLast) {
      const auto breakTag = std::find_if(
          line_.between.begin(), line_.between.end(),
          [](const CopiedToken& piece) { return piece.IsTag() && piece.Element() == "br"; });
      if (breakTag != line_.between.end()) {
        line_.heldBy = *breakTag;
        line_.between.erase(breakTag, line_.between.end());
      }
    }
    // (The document's own tags in the body, which HTML takes for nothing, start no line.)
    line_.lastBreaking = line_.between.size();
    for (std::size_t i = 0; i < line_.between.size(); ++i) {
      const CopiedToken& piece = line_.between[i];
      if (BreaksLine(piece) && !IsDocumentsOwn(piece.Element())) line_.lastBreaking = i;
    }
    if (line_.lastBreaking == line_.between.size()) return false;
    // An empty last line that a block makes ("<p></p>" at the end) lies in the last block begun,
    // though the end tags of the blocks around it follow.
    if (emptyLast && !line_.heldBy) {
      for (std::size_t i = line_.between.size(); i-- > 0;) {
        if (BreaksLine(line_.between[i]) && !line_.between[i].IsEndTag() &&
            line_.between[i].Element() != "br") {
          line_.lastBreaking = i;
          break;
        }
      }
    }
    // Lines a table's tags part stay apart; where no table is open HTML takes those for nothing.
    for (const CopiedToken& piece : line_.between) {
      if (piece.IsTag() && html::IsTablePart(piece.Element()) &&
          (piece.Element() == "table" || elementsOpen_.At(piece.begin).IsOpen("table"))) {
        return false;
      }
    }
    line_.start = line_.between[line_.lastBreaking].end;
    // White space before the line's first character shows nothing: it stays.
    while (line_.start < line_.next && html::IsSpace(html_[line_.start])) ++line_.start;
    // A line of raw text (an <xmp>'s) holds no markup, whatever it looks like.
    line_.atStart = ReadOnTo(place_.start.Tokens(), html_, line_.start);
    line_.raw = TextKindOf(line_.atStart) != TextKind::kMarkup;
    return true;
  }

  // The line ends at its own line break, or, the last line of the text or of a cell, at the
  // first tag that ends it.
  bool FindLineEnd() {
    line_.end = place_.contentEnd;
    line_.breakEnd = place_.contentEnd;
    // A cell's tab where no table is open shows only in the reading (HTML takes the cell's tags
    // for nothing): the line goes on past it.
    std::size_t& k = line_.endCharacter;
    k = caret_;
    for (; k < characters_.size() && characters_[k].text != kLineBreak; ++k) {
      if (!IsCellTab(characters_[k])) continue;
      if (k == caret_ || elementsOpen_.At(characters_[k].offset).IsOpen("table")) break;
      line_.pastCellsOfNoTable = true;
    }
    if (line_.heldBy) {
      line_.end = line_.heldBy->begin;
      line_.breakEnd = line_.heldBy->end;
    } else if (k < characters_.size() && characters_[k].text == kLineBreak) {
      EndAtLineBreak(characters_[k]);
    } else {
      EndAtTagAfterLastLine();
    }
    return line_.end >= line_.start;
  }

  void EndAtLineBreak(const VisibleCharacter& lineBreak) {
    const std::size_t k = line_.endCharacter;
    line_.end = lineBreak.offset;
    line_.breakEnd = lineBreak.madeByMarkup &&
                             !StrayParagraphEnd(html_, line_.between[line_.lastBreaking], line_.end)
                         ? line_.end
                         : EndOf(lineBreak);
    if (!lineBreak.madeByMarkup) return;
    // A table part's end tag before the break its row or table makes, where none of its name
    // is open, ends nothing (HTML passes it over): the line's text ends before it, and it stays.
    // So does the end tag of the line's own block there ("<p>B</p></td></tr>"), whose line break
    // the row's stands for.
    // A <br> there showed nothing, the line's end standing right after it (the last line of a
    // table's cell); once the line is gone it would hold an empty one: it goes with the line.
    const CopiedToken& lineBlock = line_.between[line_.lastBreaking];
    for (const CopiedToken& piece : CopiedTokens(
             html_, k > caret_ ? EndOf(characters_[k - 1]) : line_.start, lineBreak.offset)) {
      if (piece.IsTag() && piece.name == "br") {
        line_.end = piece.begin;
        line_.breakEnd = piece.end;
        break;
      }
      const bool endsNothing = piece.IsEndTag() && html::IsTablePart(piece.Element()) &&
                               !elementsOpen_.At(piece.begin).IsOpen(piece.Element());
      const bool endsLineBlock = piece.IsEndTag() && !lineBlock.IsEndTag() &&
                                 html::IsBlockElement(lineBlock.Element()) &&
                                 piece.Element() == lineBlock.Element();
      if (endsNothing || endsLineBlock) {
        line_.end = line_.breakEnd = piece.begin;
        break;
      }
      if (BreaksLine(piece)) break;
    }
  }

  void EndAtTagAfterLastLine() {
    const std::size_t k = line_.endCharacter;
    const std::size_t from = k > caret_ ? EndOf(characters_[k - 1]) : line_.start;
    const std::size_t to = k < characters_.size() ? characters_[k].offset : place_.contentEnd;
    line_.end = line_.breakEnd = to;
    html::Tokenizer ahead = line_.raw ? ReadOnTo(line_.atStart, html_, from)
                                      : html::Tokenizer(std::max(from, line_.start));
    for (html::Token token = ahead.Next(html_, place_.contentEnd);
         token.kind != html::TokenKind::kEnd; token = ahead.Next(html_, place_.contentEnd)) {
      const CopiedToken piece{token.kind, token.begin, token.end, std::string(token.name), {}};
      // The document's own tags in the body (a second document's) end no line: they move with
      // it (LineToMove).
      if (BreaksLine(piece) && !IsDocumentsOwn(piece.Element())) {
        // A <br> that ends the last line shows nothing; once the line is gone it would hold
        // an empty one.
        line_.end = token.begin;
        line_.breakEnd =
            piece.name == "br" ||
                    StrayParagraphEnd(html_, line_.between[line_.lastBreaking], line_.end)
                ? token.end
                : line_.end;
        break;
      }
    }
  }

  // The line's markup, ready to move.
  bool TakeLine() {
    // A cell's start tag where no table is open shows nothing, no tab either: the line goes on
    // past it too.
    const bool outsideTables =
        line_.pastCellsOfNoTable || (HoldsTablePart(html_, line_.start, line_.end) &&
                                     !elementsOpen_.At(line_.start).IsOpen("table"));
    moved_ = line_.raw ? MovedLine{}
                       : LineToMove(html_, line_.start, line_.end, line_.next, outsideTables);
    return moved_.has_value();
  }

  // The moved line goes after the end tags of the inline elements the first line ends in: it
  // keeps its own links and styles and takes none of that line's.
  void FindWhereLineGoes() {
    // White space among those end tags showed nothing at the first line's end; before the moved
    // text it would show as a blank: it goes.
    where_.insertAt = line_.scanFrom;
    Changes spaceSeen;
    for (const CopiedToken& piece : CopiedTokens(html_, line_.scanFrom, line_.next)) {
      if (piece.Passable()) {
        if (piece.whiteSpace) spaceSeen.push_back({piece.begin, piece.end, {}});
        continue;
      }
      if (!piece.IsEndTag() || BreaksLine(piece)) break;
      where_.insertAt = piece.end;
      where_.spaceBeforeInsert.insert(where_.spaceBeforeInsert.end(), spaceSeen.begin(),
                                      spaceSeen.end());
      spaceSeen.clear();
    }
    ReadElementsOpenAround();
    TakeInlineElementsAroundLine();
  }

  // Which inline elements hold the moved line, as HTML reads the tags: those open where the
  // moved text goes that the line's own tags end hold nothing of it, and those begun and left
  // open after that hold it. The tags are read from the body's start where it is near (which
  // tells too which table tags stand where no table is open), else from the block's tag that
  // began the first line; where the characters read hold none, from the first of them, and an
  // element begun after the first line and left open is then taken to end before the line, but
  // for a formatting one.
  void ReadElementsOpenAround() {
    std::optional<std::size_t> blockFrom;
    for (std::size_t i = caret_ - 1; i-- > 0;) {
      if (characters_[i].madeByMarkup && characters_[i].text == kLineBreak) {
        blockFrom = characters_[i].offset;
        break;
      }
    }
    where_.known = blockFrom || elementsOpen_.NearBodyStart();
    where_.firstLineEnd = caret_ >= 2 ? EndOf(characters_[caret_ - 2]) : line_.scanFrom;
    where_.readFrom =
        std::min(elementsOpen_.NearBodyStart() ? 0 : blockFrom.value_or(characters_.front().offset),
                 where_.firstLineEnd);
    where_.reading = ElementsOpenAfter(html_, where_.readFrom, where_.insertAt);
    where_.openWhereMoved = InlineElements(where_.reading);
    html::Tokenizer tokens(where_.insertAt, html::Tokenizer::Detail::kMarkup);
    where_.reading.ReadOn(tokens, html_, line_.start);
    where_.openAtLine = InlineElements(where_.reading);
  }

  // Inline elements begun before the line's blocks ("<b><p>B</p></b>") hold what it shows: it
  // takes them.
  void TakeInlineElementsAroundLine() {
    if (line_.endCharacter != caret_) {
      std::copy_if(where_.openAtLine.begin(), where_.openAtLine.end(),
                   std::back_inserter(where_.wrappers),
                   [&](const CopiedToken& each) { return each.begin >= where_.insertAt; });
    }
    for (const CopiedToken& each : where_.wrappers) {
      where_.wrapped += html_.substr(each.begin, each.end - each.begin);
    }
    moved_->text = where_.wrapped + moved_->text;
    moved_->strayEscaped = where_.wrapped + moved_->strayEscaped;
    for (auto each = where_.wrappers.rbegin(); each != where_.wrappers.rend(); ++each) {
      moved_->text += "</" + each->name + ">";
      moved_->strayEscaped += "</" + each->name + ">";
    }
  }

  // What the line leaves: the blocks it was all of, and the lists and quotes they were all of.
  // First the elements the line left open, which are opened again after it: where only their
  // end tags follow it in its block, the block holds nothing more: they go with it, and nothing
  // is opened again.
  void TakeEndTagsOfWhatLineLeftOpen() {
    taken_.from = line_.start;
    taken_.to = line_.breakEnd;
    taken_.afterTokens = line_.raw ? ReadOnTo(line_.atStart, html_, line_.breakEnd)
                                   : html::Tokenizer(line_.breakEnd);
    ReadOnAfterLine();
    taken_.reopened = moved_->reopened;
    if (taken_.reopened.empty()) return;
    std::size_t at = 0;
    std::size_t ended = 0;
    std::size_t endedAt = taken_.to;
    for (; at < taken_.after.size() && ended < moved_->reopenedCount; ++at) {
      if (taken_.after[at].Passable()) continue;
      // Each must be the end tag of the next of them: another one closes none of them.
      if (!taken_.after[at].IsEndTag() || BreaksLine(taken_.after[at]) ||
          taken_.after[at].Element() != moved_->reopenedNames[moved_->reopenedCount - 1 - ended]) {
        break;
      }
      ++ended;
      endedAt = taken_.after[at].end;
    }
    // The end tag of the block around the line ends the other elements it left open, where
    // HTML opens none of them again after it ("<p>B<span>C</p>").
    // So does a block's start tag that ends the paragraph around it ("<p>B<span><p>C"), and an
    // item's start that ends the item around it ("<li>B<span><li>C").
    const bool paragraphEnds = at < taken_.after.size() && !taken_.after[at].IsEndTag() &&
                               EndsAt(line_.between[line_.lastBreaking].Element(),
                                      taken_.after[at]);
    const bool blockEnds =
        at < taken_.after.size() && !moved_->reopensFormatting &&
        (paragraphEnds || (taken_.after[at].IsEndTag() && BreaksLine(taken_.after[at]) &&
                           taken_.after[at].Element() != "br" &&
                           EndsAllBegunFrom(where_.reading, html_, line_.start, taken_.after[at])));
    if (ended == moved_->reopenedCount || blockEnds) {
      taken_.reopened.clear();
      taken_.to = endedAt;
      taken_.afterAt = at;
    }
  }

  // Reads on the tags after the line, kMostTagsAfter more: the first of them, or more where
  // elements were taken since they were last read on (the blocks the line leaves empty end
  // there, nested deeper than that reaches); false where no more are read.
  bool ReadOnAfterLine() {
    if (taken_.afterReachesEnd ||
        (!taken_.after.empty() && taken_.elementsTaken == taken_.takenWhenRead)) {
      return false;
    }
    taken_.takenWhenRead = taken_.elementsTaken;
    const std::size_t read = taken_.after.size();
    taken_.afterReachesEnd = !ReadCopiedTokens(taken_.afterTokens, html_, place_.contentEnd,
                                               kMostTagsAfter, taken_.after);
    return taken_.after.size() > read;
  }

  // Whether markup after the line, with what was passed before it, shows nothing: inline
  // elements that hold nothing ("<span></span>", or one the block's end closes), which go with
  // the block they stand in (not those HTML opens again in the blocks after, formatting ones,
  // nor void ones, an image); the end tags of the elements the line left open, which, where they
  // go with the block, are not opened again.
  bool ShowsNothing(const CopiedToken& piece, const PassedAfterLine& passed) const {
    if (piece.Passable()) return true;
    if (!piece.IsTag() || BreaksLine(piece)) return false;
    const std::string_view name = piece.Element();
    if (piece.IsEndTag()) {
      return (!passed.holdingNothing.empty() && passed.holdingNothing.back() == name) ||
             (!passed.stillOpen.empty() && passed.stillOpen.back().first == name);
    }
    return !html::IsFormatting(name) && !html::IsVoid(name);
  }

  // Passes markup after the line that shows nothing (ShowsNothing): an inline element begun
  // waits for its end tag; an end tag ends the element it belongs to.
  static void Pass(const CopiedToken& piece, PassedAfterLine& passed) {
    if (piece.Passable()) return;
    const std::string_view name = piece.Element();
    if (!piece.IsEndTag()) {
      passed.holdingNothing.push_back(name);
    } else if (!passed.holdingNothing.empty() && passed.holdingNothing.back() == name) {
      passed.holdingNothing.pop_back();
    } else {
      passed.stillOpen.pop_back();
      passed.openEndsTo = piece.end;
    }
  }

  // A block the line leaves empty goes, though elements the line left open are opened again:
  // they then stand where the block stood. Each step takes one element around what is taken.
  void TakeWhatLineLeavesEmpty() {
    taken_.before.assign(
        line_.between.begin(),
        line_.between.begin() + static_cast<std::ptrdiff_t>(line_.lastBreaking) + 1);
    if (!taken_.reopened.empty()) taken_.passed.stillOpen = moved_->left;
    // The first character the line leaves after it, which keeps the blocks that hold it (white
    // space that shows in preformatted text too).
    std::size_t nextShown = SIZE_MAX;
    for (std::size_t i = line_.endCharacter; i < characters_.size(); ++i) {
      if (characters_[i].offset >= line_.breakEnd && !characters_[i].madeByMarkup) {
        nextShown = characters_[i].offset;
        break;
      }
    }
    while (true) {
      // Only white space between the line's place and the tags around it.
      if (taken_.from > 0) {
        std::size_t back = taken_.from;
        while (back > line_.scanFrom && html::IsSpace(html_[back - 1])) --back;
        taken_.from = back;
      }
      while (!taken_.before.empty() && taken_.before.back().end > taken_.from)
        taken_.before.pop_back();
      // A table part's end tag where none of its name is open ends nothing: HTML passes it over.
      for (; taken_.afterAt < taken_.after.size() || ReadOnAfterLine(); ++taken_.afterAt) {
        const CopiedToken& piece = taken_.after[taken_.afterAt];
        if (ShowsNothing(piece, taken_.passed)) {
          Pass(piece, taken_.passed);
        } else if (!piece.IsEndTag() || !html::IsTablePart(piece.Element()) ||
                   elementsOpen_.At(piece.begin).IsOpen(piece.Element())) {
          break;
        }
      }
      const std::optional<std::size_t> around = StartTagBeforeTaken();
      if (!around) break;
      const CopiedToken& open = taken_.before[*around];
      if (nextShown < (taken_.afterAt < taken_.after.size() ? taken_.after[taken_.afterAt].begin
                                                            : place_.contentEnd))
        break;
      if (!TakeElement(open)) break;
      ++taken_.elementsTaken;
      taken_.before.resize(*around);
    }
    if (taken_.passed.openEndsTo > 0 && taken_.to >= taken_.passed.openEndsTo) {
      taken_.reopened.clear();
      for (const auto& each : taken_.passed.stillOpen) taken_.reopened += each.second;
    }
  }

  // The start tag before what is taken, in taken_.before, where only markup that shows nothing
  // stands between them: white space, comments, inline elements that hold nothing
  // ("<span></span>"). That markup goes with the element, which holds nothing else.
  std::optional<std::size_t> StartTagBeforeTaken() const {
    std::size_t from = taken_.from;
    std::vector<std::string_view> notBegun;  // inline elements read back to their end tags
    for (std::size_t i = taken_.before.size(); i-- > 0;) {
      const CopiedToken& piece = taken_.before[i];
      if (piece.end != from) return std::nullopt;
      from = piece.begin;
      if (piece.Passable()) continue;
      const bool inlineTag = piece.IsTag() && !BreaksLine(piece) && !html::IsVoid(piece.Element());
      if (inlineTag && piece.IsEndTag()) {
        notBegun.push_back(piece.Element());
        continue;
      }
      if (inlineTag && !notBegun.empty() && notBegun.back() == piece.Element()) {
        notBegun.pop_back();
        continue;
      }
      if (!notBegun.empty() || !piece.IsTag() || piece.IsEndTag()) return std::nullopt;
      return i;
    }
    return std::nullopt;
  }

  // Takes the element whose start tag `open` ends right where what is taken begins, but for
  // markup that shows nothing, where it holds nothing else; false where it stays.
  bool TakeElement(const CopiedToken& open) {
    const std::string_view name = open.Element();
    const bool endFollows = taken_.afterAt < taken_.after.size() &&
                            taken_.after[taken_.afterAt].IsEndTag() &&
                            taken_.after[taken_.afterAt].Element() == name;
    // An inline element around the line goes with it where it holds nothing else.
    const bool inlineElement = !html::IsBlockElement(name) && !html::IsVoid(name);
    // So does one whose block ends right after it, where HTML opens it nowhere again.
    const bool endsWithBlock =
        inlineElement && !html::IsFormatting(name) && taken_.afterAt < taken_.after.size() &&
        taken_.after[taken_.afterAt].IsEndTag() && BreaksLine(taken_.after[taken_.afterAt]) &&
        taken_.after[taken_.afterAt].Element() != "br";
    if (!(html::IsBlockElement(name) || (inlineElement && (endFollows || endsWithBlock))) ||
        html::IsTablePart(name) || name == "body" || name == "html") {
      return false;
    }
    if (endFollows) {
      taken_.from = open.begin;
      taken_.to = taken_.after[taken_.afterAt].end;
      ++taken_.afterAt;
    } else if (endsWithBlock) {
      taken_.from = open.begin;
    } else if (taken_.afterAt == taken_.after.size()
                   ? taken_.afterReachesEnd
                   : EndsAt(name, taken_.after[taken_.afterAt]) &&
                         (!taken_.after[taken_.afterAt].IsEndTag() ||
                          elementsOpen_.At(open.begin)
                              .IsOpen(taken_.after[taken_.afterAt].Element()))) {
      // A paragraph or entry whose end tag was left out ends at the next block's tag (an end
      // tag only of a block that is open), and what held it may then end too.
      taken_.from = open.begin;
    } else if (html::IsBlockElement(name) && taken_.afterAt < taken_.after.size() &&
               taken_.after[taken_.afterAt].IsEndTag() &&
               html::IsBlockElement(taken_.after[taken_.afterAt].Element()) &&
               taken_.after[taken_.afterAt].name != "/p" &&
               !(taken_.after[taken_.afterAt].name == "/li" && (name == "ul" || name == "ol")) &&
               elementsOpen_.At(open.begin).IsOpen(taken_.after[taken_.afterAt].Element())) {
      // Any other block whose end tag was left out ends with a block that holds it (a
      // paragraph holds no block: its end tag there stands alone; nor does an entry's end tag
      // end a list begun in the entry: HTML passes it over).
      taken_.from = open.begin;
    } else if (name == "p" && BlockBeginsIn(html_, open.end, taken_.to)) {
      // A paragraph a block taken away ended ("<p><p></p>C") held nothing: it goes too, or what
      // follows would join it.
      taken_.from = open.begin;
    } else {
      return false;
    }
    return true;
  }

  // An inline element the first line ends in that the line's own tags end ("<p><span>A<p>B")
  // held nothing of it: it ends before the moved text. One begun after the first line's last
  // character and so ended ("<p>A<span><p>B") holds nothing of either: the moved text goes
  // before its start tag, not into it.
  void FindWhereTextGoes() {
    where_.movedTextAt = where_.insertAt;
    for (auto each = where_.openWhereMoved.rbegin(); each != where_.openWhereMoved.rend(); ++each) {
      const bool begunAfter = each->begin >= where_.firstLineEnd;
      if (StillOpen(where_.openAtLine, *each) &&
          (where_.known || !begunAfter || html::IsFormatting(each->name))) {
        continue;
      }
      if (!begunAfter) {
        where_.endedBeforeLine += "</" + each->name + ">";
      } else {
        where_.movedTextAt = std::min(where_.movedTextAt, each->begin);
      }
    }
  }

  // Into or out of raw text the line is written as it shows, which raw text shows as written;
  // raw text holds none of the line's markup (JoinCannotShow): false where it holds some.
  bool WriteLineAsItShows() {
    where_.into = TextKindOf(ReadOnTo(place_.start.Tokens(), html_, where_.movedTextAt));
    if (!line_.raw && where_.into == TextKind::kMarkup) return true;
    if (where_.into != TextKind::kMarkup) {
      const std::vector<CopiedToken> movedPieces =
          CopiedTokens(moved_->text, 0, moved_->text.size());
      if (std::any_of(movedPieces.begin(), movedPieces.end(), [](const CopiedToken& piece) {
            return piece.IsTag() || piece.kind == html::TokenKind::kComment;
          })) {
        return false;
      }
    }
    moved_->text = where_.wrapped + WrittenAs(LineShown(), where_.into);
    for (auto each = where_.wrappers.rbegin(); each != where_.wrappers.rend(); ++each) {
      moved_->text += "</" + each->name + ">";
    }
    moved_->strayEscaped = moved_->text;
    return true;
  }

  // What the line shows, its characters' texts; where the key's place skipped some of its
  // letters, read again from the place's start.
  std::string LineShown() const {
    std::string shown;
    if (place_.skipped.count == 0 || line_.endCharacter <= place_.skipped.at) {
      for (std::size_t i = caret_; i < line_.endCharacter; ++i) shown += characters_[i].text;
      return shown;
    }
    html::VisibleTextReader reading = place_.start;
    std::vector<VisibleCharacter> read;
    reading.Read(html_, EndOf(characters_[line_.endCharacter - 1]), read, place_.first);
    for (std::size_t i = caret_; i < line_.endCharacter + place_.skipped.count && i < read.size();
         ++i) {
      shown += read[i].text;
    }
    return shown;
  }

  // The letters' part of the style attributes of the blocks the line leaves (begun between the
  // lines, not ended there), outermost first, goes with the moved text in spans, as browsers'
  // editors carry it: it keeps its colour and font, and takes nothing of the blocks' boxes
  // (letter_style.h); a block whose style holds none of it gives no span. Not into raw text,
  // which holds no markup; nor a class, whose meaning the mail's style sheet gives the block.
  void CarryBlockStyles() {
    if (where_.into != TextKind::kMarkup || line_.endCharacter == caret_) return;
    std::vector<const CopiedToken*> left;
    for (std::size_t i = 0; i <= line_.lastBreaking; ++i) {
      const CopiedToken& piece = line_.between[i];
      if (!piece.IsTag() || !html::IsBlockElement(piece.Element())) continue;
      if (!piece.IsEndTag()) {
        left.push_back(&piece);
        continue;
      }
      const auto open = std::find_if(left.rbegin(), left.rend(), [&](const CopiedToken* each) {
        return each->Element() == piece.Element();
      });
      if (open != left.rend()) left.erase(std::next(open).base(), left.end());
    }
    std::string spans;
    std::string ends;
    for (const CopiedToken* block : left) {
      const std::string style = LetterStyle(AttributeValue(block->style));
      if (style.empty()) continue;
      spans += "<span style=\"" + html::EscapeHtml(style, html::EscapedQuotes::kDouble) + "\">";
      ends += "</span>";
    }
    moved_->text = spans + moved_->text + ends;
    moved_->strayEscaped = spans + moved_->strayEscaped + ends;
  }

  // Whether a line break right after <pre> would then stand first in what stays there.
  bool TakenFromPreformattedStart() const {
    if (taken_.from == 0 || html_[taken_.from - 1] != '>') return false;
    return std::any_of(line_.between.begin(), line_.between.end(), [&](const CopiedToken& piece) {
      return piece.end == taken_.from && piece.IsTag() &&
             html::DropsLineBreakAfterStartTag(piece.name);
    });
  }

  // White space after the first line's last character, however written (a mail server's
  // "&#13;"), showed nothing at its end; before the moved text it would show.
  Changes LineEndSpace() const {
    Changes changes;
    if (caret_ >= 2 && EndOf(characters_[caret_ - 2]) <= gone_.offset) {
      for (const CopiedToken& piece :
           CopiedTokens(html_, EndOf(characters_[caret_ - 2]), gone_.offset)) {
        if (piece.whiteSpace) changes.push_back({piece.begin, piece.end, {}});
      }
    }
    return changes;
  }

  // What may be written where the line was taken from. Where the block taken away was what
  // ended the first line ("<p>A<blockquote>B</blockquote>C"), what follows it would join that
  // line: the first line's paragraph or entry is ended, or, in another block, a <br> ends the
  // line.
  std::vector<std::string> LeftBehind() const {
    std::vector<std::string> leftBehind{taken_.reopened};
    const auto firstTag = std::find_if(line_.between.begin(), line_.between.end(),
                                       [](const CopiedToken& piece) { return !piece.Passable(); });
    if (taken_.from == where_.insertAt && firstTag != line_.between.end() &&
        BreaksLine(*firstTag) && !firstTag->IsEndTag() && firstTag->begin >= taken_.from &&
        firstTag->end <= taken_.to) {
      // Read from the block's tag that began the first line (from the body's start). Only where
      // the block taken away ended it: a paragraph in an entry leaves the entry open.
      const auto endable =
          ParagraphOrEntryOpenAt(html_, std::min(where_.readFrom, gone_.offset), gone_.offset);
      if (endable && EndsAt(*endable, *firstTag)) {
        // Where what follows ends the paragraph as the block did (a cell's tab no table holds),
        // its end tag would add a line break: then nothing is left.
        leftBehind = {"</" + *endable + ">" + taken_.reopened, taken_.reopened};
      } else {
        leftBehind.push_back(taken_.reopened + "<br>");
      }
    }
    return leftBehind;
  }

  // Where a paragraph taken away was ended by what follows it, not by its own end tag, the
  // first line's paragraph may end there instead, its end tag gone: the line break the first
  // one's end tag made beside the one that follows ("<p>A</p><p>B</tr>") would show.
  std::optional<Change> FirstParagraphEnd() const {
    const std::vector<CopiedToken> atBreak = CopiedTokens(html_, gone_.offset, EndOf(gone_), 1);
    if (line_.ownBreak || atBreak.empty() || atBreak.front().name != "/p") return std::nullopt;
    const auto named = [&](std::string_view name) {
      return AnyTagBetween(html_, taken_.from, taken_.to,
                           [&](const CopiedToken& piece) { return piece.name == name; });
    };
    if (!named("p") || named("/p")) return std::nullopt;
    return Change{gone_.offset, atBreak.front().end, {}};
  }

  // The ways, in the order they are tried (line_join.h): the line as it stands first, the
  // rest written only where none of those is kept.
  JoinWays Written() {
    auto writing = std::make_shared<JoinWriting>();
    writing->preformattedStart = TakenFromPreformattedStart();
    writing->lineEndSpace = LineEndSpace();
    writing->leftBehind = LeftBehind();
    writing->firstParagraphEnd = FirstParagraphEnd();
    writing->spaceBeforeInsert = where_.spaceBeforeInsert;
    writing->movedTextAt = where_.movedTextAt;
    writing->endedBeforeLine = where_.endedBeforeLine;
    if (line_.ownBreak) writing->ownBreak = Change{gone_.offset, EndOf(gone_), {}};
    writing->takenFrom = taken_.from;
    writing->takenTo = taken_.to;
    writing->intoMarkup = where_.into == TextKind::kMarkup;
    writing->text = std::move(moved_->text);
    writing->strayEscaped = std::move(moved_->strayEscaped);
    JoinWays ways;
    writing->AddWays(writing->text, ways.first);
    ways.rest = [writing] { return writing->Rest(); };
    return ways;
  }

  std::string_view html_;
  const KeyPlace& place_;
  const std::vector<VisibleCharacter>& characters_;
  std::size_t caret_;
  const VisibleCharacter& gone_;  // the line break the join takes away
  ElementsOpenReader elementsOpen_;

  SecondLine line_;
  std::optional<MovedLine> moved_;  // the line's markup, as each step writes it
  LineDestination where_;
  WhatLineLeaves taken_;
};

}  // namespace

JoinWays LineJoins(std::string_view html, const KeyPlace& place) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (caret == 0 || caret > characters.size()) return {};
  if (characters[caret - 1].text != kLineBreak) return {};
  return LineJoin(html, place).Ways();
}

}  // namespace outlook::memory