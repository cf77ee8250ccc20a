#include "platform/outlook/memory/editor/selection_in_one_move.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/key_place.h"
#include "platform/outlook/memory/editor/selected_tables.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

namespace {

// The blocks whose lines the move joins: paragraphs, divisions and a list's items (an item only
// to an item of the same list, as no list's own tags may stand in the cut).
bool IsJoinedBlock(std::string_view name) { return name == "p" || name == "div" || name == "li"; }

// The inline elements the cut may take or cross: those that style letters, and links, which the
// line steps take as they take those.
bool IsCrossedInline(std::string_view name) {
  return html::StylesLettersOnly(name) || name == "a";
}

bool IsLetter(const VisibleCharacter& character) { return !SwallowsBlanksAfter(character); }

// Whether `text` holds `lower` (lower case), in any case.
bool HoldsIgnoringCase(std::string_view text, std::string_view lower) {
  const auto folded = [](char c, char wanted) {
    return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == wanted;
  };
  return std::search(text.begin(), text.end(), lower.begin(), lower.end(), folded) != text.end();
}

// Whether a start tag as written carries a style attribute (or might: the name is looked for
// anywhere in it), whose letter properties the line steps would carry onto the moved text.
bool MayCarryStyle(std::string_view tag) { return HoldsIgnoringCase(tag, "style"); }

// Whether a start tag as written may make its element keep its white space (its style names it).
bool MayKeepWhiteSpace(std::string_view tag) { return HoldsIgnoringCase(tag, "white-space"); }

// Where the cut starts: the key's place read at the selection's start, the selection's first
// character's bytes (`first`), the end of the character before it (`lead`), and the innermost
// block open there, which holds no preformatted text; whether that character is a line break.
struct CutStart {
  KeyPlace place;
  std::size_t lead = 0;
  std::size_t first = 0;
  std::string blockAtLead;
  bool lineBreakBefore = false;
};

// Whether the selection starts at the body's first character, whose runs the line steps take
// with the inline elements it stands in.
bool AtBodysFirstCharacter(const CutStart& cut) {
  const KeyPlace& place = cut.place;
  return place.first == 0 && place.caret == 0 && place.contentStart <= cut.lead;
}

// An element whose start tag stands in the cut or just before it, still open.
struct Opened {
  std::string name;
  std::size_t begin;
  std::size_t end;
  bool beforeSelection;  // its start tag stands before the selection's first character
  bool startsLine = false;  // an inline element that starts a line in the cut
};

// What takes the place of the cut's bytes, and the block whose start tag the cut takes, whose
// rest then stands in the block the selection starts in.
struct Mend {
  std::string bytes;
  std::optional<std::string> blockJoined;
  // Divisions opened in the cut inside the division it starts in, one in another, still open
  // after it: the rest of the innermost's line moves up into that division, and they all go.
  std::size_t divisionsNested = 0;
  // Inline elements that start a line in the cut are left where they then hold nothing.
  bool emptiedInlineStays = false;
};

// The tags of a cut read one by one (Mended): the elements they open and leave open, those open
// before the cut that they close, and whether a line begins in it where the move does not know
// what the line steps leave.
class CutTags {
 public:
  // `first`: where the selection's first character stands; `stepsTakeEmptied`: a character
  // stands in the cut before it, or it is the body's first, so that the line steps leave no
  // inline element emptied at a line's start; `blockAtLead`: the innermost block open where the
  // cut starts.
  explicit CutTags(const CutStart& start)
      : first_(start.first),
        stepsTakeEmptied_(start.lead < start.first || AtBodysFirstCharacter(start)),
        blockAtLead_(start.blockAtLead),
        lineBreakBefore_(start.lineBreakBefore) {}

  // Reads the cut's next token; false where it holds what the move does not know.
  bool Read(std::string_view body, const html::Token& token) {
    if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kSpace ||
        token.kind == html::TokenKind::kReference) {
      const std::string_view text = body.substr(token.begin, token.end - token.begin);
      if (!std::all_of(text.begin(), text.end(), [](char c) { return html::IsSpace(c); })) {
        lineStart_ = false;
      }
      return true;
    }
    if (token.kind != html::TokenKind::kTag) return false;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = html::ElementNameOf(token.name);
    if (name == "br" && !endTag && token.begin >= first_) {
      if (lineStart_) return false;
      lineStart_ = true;
      return true;
    }
    const bool block = IsJoinedBlock(name);
    if (!block && !IsCrossedInline(name)) return false;
    // An element that keeps its white space shows its line breaks as characters of their own.
    if (!endTag && MayKeepWhiteSpace(body.substr(token.begin, token.end - token.begin))) {
      return false;
    }
    return endTag ? ReadEndTag(token, name, block) : ReadStartTag(token, name, block);
  }

  // The block whose start tag the cut takes, whose rest then stands in the block the selection
  // starts in.
  const std::optional<std::string>& BlockClosed() const { return blockClosed_; }

  // How many divisions opened in the cut inside the division it starts in stay open after it
  // (WriteEnds tells).
  std::size_t DivisionsNested() const { return divisionsNested_; }

  // Whether inline elements start a line in the cut where no character stands before the
  // selection, which the line steps leave where they then hold nothing.
  bool LineStartsInInline() const { return lineStartsInInline_; }

  // Writes after the bytes kept what ends and opens again the elements open after the cut:
  // those opened before the selection stay as they are; of those opened in it, a block takes
  // the place of the one the selection started in (its start tag goes), and the inline elements
  // inside it open again. False where that is not known.
  bool WriteEnds(std::string_view body, std::string& mended) {
    for (const std::string& name : closed_) mended += "</" + name + ">";
    bool blockOpened = false;
    bool afterSelection = false;
    bool inlineReopened = false;
    for (const Opened& element : open_) {
      if (element.beforeSelection) {
        if (afterSelection) return false;
        continue;
      }
      const std::string_view tag = body.substr(element.begin, element.end - element.begin);
      if (IsJoinedBlock(element.name)) {
        if (MayCarryStyle(tag) || inlineReopened) return false;
        if (!blockClosed_) {
          // Divisions nested in the one the selection started in, which take its place.
          if (!NestsInDivision(element.name)) return false;
          ++divisionsNested_;
          afterSelection = true;
          continue;
        }
        // Its end tag then ends the block the selection started in: one of the same name.
        if (afterSelection || blockClosed_ != element.name) return false;
        blockOpened = true;
      } else {
        inlineReopened = true;
        mended.append(tag);
      }
      afterSelection = true;
    }
    return blockClosed_.has_value() == blockOpened;
  }

 private:
  bool ReadStartTag(const html::Token& token, std::string_view name, bool block) {
    if (block) {
      // A block opens beside the others, never inside an inline element, a paragraph or an
      // item (whose end HTML would imply), and after the block open at the cut's start closed.
      const bool paragraphOpen =
          (!blockClosed_ && (blockAtLead_ == "p" || blockAtLead_ == "li")) ||
          inlineOrParagraphOpen_ > 0;
      if (paragraphOpen || (!blockClosed_ && open_.empty() && token.begin >= first_ &&
                            !NestsInDivision(name))) {
        return false;
      }
      if (token.begin >= first_) lineStart_ = true;
    }
    // Written self-closed or not, these elements are open until their end tag.
    open_.push_back({std::string(name), token.begin, token.end, token.begin < first_});
    if (!block && lineStart_ && !stepsTakeEmptied_) {
      open_.back().startsLine = true;
      lineStartsInInline_ = true;
    }
    if (name != "div") ++inlineOrParagraphOpen_;
    return true;
  }

  bool ReadEndTag(const html::Token& token, std::string_view name, bool block) {
    if (block && token.begin >= first_) {
      if (lineStart_) return false;
      lineStart_ = true;
    }
    if (!open_.empty()) {
      if (open_.back().name != name) return false;
      const Opened element = std::move(open_.back());
      open_.pop_back();
      // The line steps leave one that starts a line, emptied, where it ends in the cut.
      if (element.startsLine) return false;
      if (name != "div") --inlineOrParagraphOpen_;
      // An element the cut takes whole, or one before the selection that stays as it is.
      if (!element.beforeSelection || token.begin < first_) return true;
      if (block) {
        // The block the selection starts in, opened just before it.
        if (blockClosed_ || !closed_.empty() || !open_.empty()) return false;
        blockClosed_ = std::string(name);
      } else {
        // An inline element opened just before the selection's first character is closed where
        // the cut starts (where it holds nothing, it then goes whole: EmptyInlineElements).
        closed_.emplace_back(name);
      }
      return true;
    }
    // An element open at the cut's start that ends before the selection changes what the cut
    // starts in.
    if (token.begin < first_) return false;
    if (block) {
      if (blockClosed_ || name != blockAtLead_) return false;
      blockClosed_ = std::string(name);
    } else {
      if (blockClosed_) return false;
      closed_.emplace_back(name);
    }
    return true;
  }

  // Whether a block opened in the cut may stand in the one the selection starts in, where that
  // one stays open: divisions in a division, whose end tags then go with them (WriteEnds). Not
  // after a line break, which would then end that division's last line and show nothing.
  bool NestsInDivision(std::string_view name) const {
    return name == "div" && blockAtLead_ == "div" && !lineBreakBefore_;
  }

  std::size_t first_;
  bool stepsTakeEmptied_;
  std::string_view blockAtLead_;
  bool lineBreakBefore_;
  std::vector<Opened> open_;
  std::vector<std::string> closed_;  // inline elements open at the cut's start that it closes
  std::optional<std::string> blockClosed_;
  std::size_t divisionsNested_ = 0;
  // How many of `open_` are inline elements, paragraphs or items, inside which no block opens.
  std::size_t inlineOrParagraphOpen_ = 0;
  // Nothing has shown since a line began in the cut: an empty line is left by the line steps in
  // ways of their own.
  bool lineStart_ = false;
  // Inline elements start a line in the cut where no character stands before the selection (and
  // it is not the body's first): the line steps leave them where they then hold nothing.
  bool lineStartsInInline_ = false;
};

// What takes the place of the bytes from the cut's start to `end`, where the selection's last
// character ends: the bytes before its first character, the end tags of the inline elements open
// there that the cut closes, and the start tags of the inline elements opened in it that stay
// open after it (those that then hold nothing go after: EmptyInlineElements). None where the cut
// holds what the move does not know.
std::optional<Mend> Mended(std::string_view body, const CutStart& start, std::size_t end) {
  const std::size_t first = start.first;
  // The bytes before the selection's first character stay.
  std::string mended(body.substr(start.lead, first - start.lead));
  CutTags cut(start);
  html::Tokenizer tokens(start.lead, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, end); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, end)) {
    // A table the selection holds whole goes with it, as though it were not there.
    if (token.kind == html::TokenKind::kTag && token.name == "table" && token.begin >= first) {
      const std::optional<std::size_t> past = PastWholeTable(body, token.begin, end);
      if (!past) return std::nullopt;
      tokens = html::Tokenizer(*past, html::Tokenizer::Detail::kMarkup);
      continue;
    }
    if (!cut.Read(body, token)) return std::nullopt;
  }
  if (!cut.WriteEnds(body, mended)) return std::nullopt;
  return Mend{std::move(mended), cut.BlockClosed(), cut.DivisionsNested(),
              cut.LineStartsInInline()};
}

// How the line the cut moves up ends in its block.
struct MovedLineEnd {
  // The line is the block's last: the block's own end tag ends it, with no line after a line
  // break (which the line steps leave in a block of its own) and no block inside it.
  bool blocksLast = false;
  // What stands between the line's last letter and the block's end tag, white space and a line
  // break, which show nothing there and which the line steps take away.
  std::optional<std::pair<std::size_t, std::size_t>> lineEnd;
  bool textOfItsOwn = false;  // the line shows text before that
  // The end tags of the divisions nested in the one the line moves into, which go with them
  // (the white space between them too), where the line leaves them empty.
  std::optional<std::pair<std::size_t, std::size_t>> nestedEnds;
};

// Where the end tags of `count` divisions nested in another stand one after another from `from`
// on, the outer one's end tag right after them (where the moved line then ends, alone): from the
// first to the end of the last, white space between them. None where anything else stands there.
std::optional<std::pair<std::size_t, std::size_t>> NestedDivisionsEnd(std::string_view body,
                                                                      std::size_t from,
                                                                      std::size_t count) {
  std::optional<std::pair<std::size_t, std::size_t>> ends;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, body.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, body.size())) {
    if (html::IsWhiteSpace(token)) continue;
    if (token.kind != html::TokenKind::kTag || token.name != "/div") return std::nullopt;
    if (!ends) ends.emplace(token.begin, token.end);
    if (count-- == 0) return ends;
    ends->second = token.end;
  }
  return std::nullopt;
}

// How the line from `from` on ends in `block`, `letterBefore` where a letter stands before it on
// the line it joins; what it holds is read once.
MovedLineEnd ReadMovedLineEnd(std::string_view body, std::size_t from, std::string_view block,
                              bool letterBefore, std::size_t divisionsNested) {
  MovedLineEnd end;
  bool lineBroken = false;
  std::optional<std::size_t> endFrom;  // where the white space and line break at its end start
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(body, body.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(body, body.size())) {
    if (html::IsWhiteSpace(token)) {
      if (!endFrom) endFrom = token.begin;
      continue;
    }
    if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kReference) {
      if (lineBroken) return {};
      end.textOfItsOwn = true;
      endFrom.reset();
      continue;
    }
    if (token.kind != html::TokenKind::kTag) return {};
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = html::ElementNameOf(token.name);
    if (IsCrossedInline(name)) {
      endFrom.reset();
      continue;
    }
    if (name == "br" && !endTag && !lineBroken) {
      lineBroken = true;
      if (!endFrom) endFrom = token.begin;
      continue;
    }
    if (!endTag || name != block) return {};
    if (divisionsNested > 0) {
      // The line leaves the divisions nested empty: they go, and what ends the line with them
      // (the line steps take it, as the line then ends the division it moved into).
      end.nestedEnds = NestedDivisionsEnd(body, token.begin, divisionsNested);
      if (!end.nestedEnds) return {};
      if (endFrom) end.lineEnd.emplace(*endFrom, token.begin);
      end.blocksLast = true;
      return end;
    }
    end.blocksLast = true;
    // After a line that shows nothing, a line break makes it show.
    if (endFrom && (end.textOfItsOwn || letterBefore)) end.lineEnd.emplace(*endFrom, token.begin);
    return end;
  }
  return {};
}

// The spans of the inline elements between `lead` and `next` that hold nothing but such
// elements: a run the line steps take away takes them whole, as they show nothing.
std::vector<std::pair<std::size_t, std::size_t>> EmptyInlineElements(std::string_view html,
                                                                    std::size_t lead,
                                                                    std::size_t next) {
  struct Piece {
    std::size_t begin;
    std::size_t end;
    bool gone;
  };
  std::vector<Piece> pieces;
  // An open element's name, its start tag's piece, and how many pieces stayed up to it: where no
  // more stayed by its end tag, it holds nothing that stays. (Counted, so that elements nested
  // deep are not looked through again at each end.)
  struct Open {
    std::string name;
    std::size_t piece;
    std::size_t stayed;
  };
  std::vector<Open> open;
  std::size_t stayed = 0;
  html::Tokenizer tokens(lead, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, next); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, next)) {
    pieces.push_back({token.begin, token.end, false});
    ++stayed;
    if (token.kind != html::TokenKind::kTag) continue;
    const bool endTag = token.name.starts_with('/');
    const std::string_view name = html::ElementNameOf(token.name);
    if (html::IsBlockElement(name) || html::IsTablePart(name) || html::IsVoid(name)) continue;
    if (!endTag) {
      open.push_back({std::string(name), pieces.size() - 1, stayed});
      continue;
    }
    if (open.empty() || open.back().name != name) continue;
    const Open element = std::move(open.back());
    open.pop_back();
    if (stayed == element.stayed + 1) {
      pieces[element.piece].gone = pieces.back().gone = true;
      stayed -= 2;
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> gone;
  for (const Piece& piece : pieces) {
    if (!piece.gone) continue;
    if (!gone.empty() && gone.back().second == piece.begin) {
      gone.back().second = piece.end;
    } else {
      gone.emplace_back(piece.begin, piece.end);
    }
  }
  return gone;
}

std::optional<CutStart> ReadCutStart(std::string_view body, const CaretSpot& spot,
                                     std::size_t low) {
  CutStart cut;
  cut.place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  const KeyPlace& place = cut.place;
  if (place.first + place.caret != low || place.caret >= place.characters.size() ||
      place.contentEnd > body.size()) {
    return std::nullopt;
  }
  const VisibleCharacter& firstSelected = place.characters[place.caret];
  // A line break is made by a block's end tag or a <br>; the first may be selected first.
  if (firstSelected.madeByMarkup &&
      (firstSelected.text != html::kLineBreak ||
       !body.substr(firstSelected.offset).starts_with("</"))) {
    return std::nullopt;
  }
  cut.first = firstSelected.offset;
  cut.lead = place.caret > 0 ? EndOf(place.characters[place.caret - 1]) : cut.first;
  cut.lineBreakBefore =
      place.caret > 0 && place.characters[place.caret - 1].text == html::kLineBreak;
  if (cut.lead > cut.first || cut.lead < place.start.Offset()) return std::nullopt;
  html::VisibleTextReader atLead = place.start;
  std::vector<VisibleCharacter> read;
  atLead.Read(body, cut.lead, read, place.first);
  if (atLead.Offset() != cut.lead || atLead.KeepsWhiteSpace()) return std::nullopt;
  const auto blocks = atLead.OpenBlocks().BlocksAndTablePartsOpen();
  if (!blocks.empty()) cut.blockAtLead = std::string(blocks.back().name);
  if (!cut.blockAtLead.empty() && !IsJoinedBlock(cut.blockAtLead)) return std::nullopt;
  return cut;
}

// Where the inline elements the cut leaves holding nothing may start: after the character before
// the selection, or, where none stands before it, where the inline elements its first character
// stands in start, as the line steps take them there.
std::size_t EmptiedFrom(std::string_view body, const CutStart& cut) {
  if (!AtBodysFirstCharacter(cut)) return cut.lead;
  return InlineStartTagsBefore(body, cut.place.contentStart, cut.lead);
}

// Whether the body as changed (`changed`, from a body of `originalSize` bytes, the cut's mending
// ending at `settleFrom`) shows what showed before the selection and after it, and reads on as it
// did; where the first character after the selection then stands.
std::optional<std::size_t> ShownAsMeant(std::string_view changed, std::size_t originalSize,
                                        const CutStart& cut, std::size_t low,
                                        const SelectionEnd& end, std::size_t settleFrom) {
  const KeyPlace& place = cut.place;
  const std::ptrdiff_t delta =
      static_cast<std::ptrdiff_t>(changed.size()) - static_cast<std::ptrdiff_t>(originalSize);
  const auto contentEnd =
      static_cast<std::size_t>(static_cast<std::ptrdiff_t>(place.contentEnd) + delta);
  html::VisibleTextReader reading = place.start;
  std::vector<VisibleCharacter> read;
  const bool reachedEnd = !reading.ReadUntil(
      changed, contentEnd, read,
      [&](const std::vector<VisibleCharacter>& characters) {
        return place.first + characters.size() > low && IsLetter(characters.back()) &&
               characters.back().offset >= settleFrom;
      },
      place.first);
  if (reachedEnd != end.reachedEnd || read.size() != place.caret + end.shownAfter.size() ||
      (!reachedEnd && static_cast<std::ptrdiff_t>(reading.Offset()) !=
                          static_cast<std::ptrdiff_t>(end.stoppedAt) + delta)) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::string& meant =
        i < place.caret ? place.characters[i].text : end.shownAfter[i - place.caret];
    if (read[i].text != meant) return std::nullopt;
  }
  return read.size() > place.caret ? read[place.caret].offset : contentEnd;
}

}  // namespace

void SelectionEnd::MoveOn(std::size_t characters, std::ptrdiff_t bytes) {
  position += characters;
  lastEnd = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lastEnd) + bytes);
  stoppedAt = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(stoppedAt) + bytes);
}

std::optional<SelectionEnd> ReadSelectionEnd(std::string_view body, const CaretSpot& spot) {
  if (spot.Reading() == nullptr || spot.ContentEnd() > body.size()) return std::nullopt;
  // Read on to a letter however far that stands (end tags of blocks nested deep may follow the
  // selection): what shows nothing costs no record, and the selection's end is read again below.
  // Where characters that are no letters would be dropped, they are read whole.
  KeyPlace place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast,
                                      CaretSpot::LongLine::kLettersSkipped);
  if (place.skipped.count > 0) place = spot.Neighbourhood(body, CaretSpot::Reach::kLetterPast);
  const std::size_t position = spot.Position();
  if (place.caret == 0 || place.first + place.caret != position ||
      place.caret > place.characters.size() || place.contentEnd > body.size()) {
    return std::nullopt;
  }
  // (A line break last: the line steps join the line after it, taking the white space before
  // that line's text too.)
  const VisibleCharacter& last = place.characters[place.caret - 1];
  if (last.madeByMarkup || last.text == html::kLineBreak) return std::nullopt;
  SelectionEnd end;
  end.position = position;
  end.lastEnd = EndOf(last);
  // Read again from the place's start, as the check after the cut reads, to where it stops.
  html::VisibleTextReader reading = place.start;
  std::vector<VisibleCharacter> read;
  end.reachedEnd = !reading.ReadUntil(
      body, place.contentEnd, read,
      [&](const std::vector<VisibleCharacter>& characters) {
        return place.first + characters.size() > position && IsLetter(characters.back());
      },
      place.first);
  if (place.first + read.size() < position) return std::nullopt;
  for (std::size_t i = position - place.first; i < read.size(); ++i) {
    end.shownAfter.push_back(std::move(read[i].text));
  }
  end.stoppedAt = reading.Offset();
  return end;
}

bool EraseSelectionInOneMove(std::string& body, CaretSpot& spot, std::size_t low,
                             const SelectionEnd& end) {
  if (end.position <= low || spot.Reading() == nullptr || spot.Position() != low ||
      spot.ContentEnd() > body.size() || end.lastEnd > body.size()) {
    return false;
  }
  const std::optional<CutStart> cut = ReadCutStart(body, spot, low);
  if (!cut || end.lastEnd <= cut->first) return false;
  const std::optional<Mend> mended =
      Mended(body, *cut, end.lastEnd);
  if (!mended) return false;
  MovedLineEnd movedLineEnd;
  if (mended->blockJoined || mended->divisionsNested > 0) {
    const KeyPlace& place = cut->place;
    const bool letterBefore = place.caret > 0 && IsLetter(place.characters[place.caret - 1]) &&
                              place.characters[place.caret - 1].text != html::kLineBreak;
    movedLineEnd = ReadMovedLineEnd(body, end.lastEnd, mended->blockJoined.value_or("div"),
                                    letterBefore, mended->divisionsNested);
    if (!movedLineEnd.blocksLast) return false;
  }
  // The body written afresh; it takes the place of the old one where it shows as meant.
  std::string after;
  after.reserve(cut->lead + mended->bytes.size() + (body.size() - end.lastEnd));
  after.append(body, 0, cut->lead);
  after.append(mended->bytes);
  after.append(body, end.lastEnd);
  const std::size_t settleFrom = cut->lead + mended->bytes.size();
  const std::optional<std::size_t> next =
      ShownAsMeant(after, body.size(), *cut, low, end, settleFrom);
  if (!next) return false;
  // The inline elements left holding nothing where the selection was go, as the line steps'
  // runs take them.
  const auto empty = EmptyInlineElements(after, EmptiedFrom(after, *cut), *next);
  if (!empty.empty() && mended->emptiedInlineStays) return false;
  if (!empty.empty()) {
    std::string without = Without(after, empty);
    if (!ShownAsMeant(without, body.size(), *cut, low, end, settleFrom)) return false;
    after = std::move(without);
  }
  // What ended the moved line goes, as the line steps take it. It stands after the line's text,
  // and so after everything changed before (or, the line holding no text, after nothing
  // changed but the cut).
  // The nested divisions' end tags stand after it: they go first, so that both stand where
  // they stood, less the bytes changed before them.
  const std::ptrdiff_t moved =
      static_cast<std::ptrdiff_t>(after.size()) - static_cast<std::ptrdiff_t>(body.size());
  const auto erase = [&](const std::pair<std::size_t, std::size_t>& span) {
    after.erase(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span.first) + moved),
                span.second - span.first);
  };
  if (movedLineEnd.nestedEnds) erase(*movedLineEnd.nestedEnds);
  const auto& lineEnd = movedLineEnd.lineEnd;
  if (lineEnd && (movedLineEnd.textOfItsOwn || empty.empty() || movedLineEnd.nestedEnds)) {
    erase(*lineEnd);
  }
  const std::ptrdiff_t delta =
      static_cast<std::ptrdiff_t>(after.size()) - static_cast<std::ptrdiff_t>(body.size());
  body = std::move(after);
  spot.PlaceNear(body, low, delta, cut->place.first, cut->lead);
  return true;
}

}  // namespace outlook::memory
