#include "platform/outlook/memory/editor/line_join.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/hashing/keyed_hash.h"
#include "platform/html/body.h"
#include "platform/html/element_kinds.h"
#include "platform/html/from_text.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// The tab that ends a cell, which ends a line of the cell's text as a line break does.
bool IsCellTab(const VisibleCharacter& character) {
  return character.madeByMarkup && character.text == "\t";
}

// A token kept past the tokenizer's next one: its name copied.
struct Piece {
  html::TokenKind kind;
  std::size_t begin;
  std::size_t end;
  std::string name;  // a tag's, "/" in front for an end tag

  bool IsTag() const { return kind == html::TokenKind::kTag; }
  bool IsEndTag() const { return IsTag() && name.starts_with('/'); }
  std::string_view Element() const {
    return IsEndTag() ? std::string_view(name).substr(1) : std::string_view(name);
  }
  // White space and comments: nothing a block holds.
  bool Passable() const {
    return kind == html::TokenKind::kSpace || kind == html::TokenKind::kComment;
  }
};

// The tokens read on by `tokens` to `to`, at most `most` of them.
std::vector<Piece> PiecesReadBy(html::Tokenizer tokens, std::string_view html, std::size_t to,
                                std::size_t most = SIZE_MAX) {
  std::vector<Piece> pieces;
  for (html::Token token = tokens.Next(html, to);
       token.kind != html::TokenKind::kEnd && pieces.size() < most; token = tokens.Next(html, to)) {
    pieces.push_back({token.kind, token.begin, token.end, std::string(token.name)});
  }
  return pieces;
}

// The tokens between two offsets, at most `most` of them (what lies further is not wanted).
std::vector<Piece> Pieces(std::string_view html, std::size_t from, std::size_t to,
                          std::size_t most = SIZE_MAX) {
  return PiecesReadBy(html::Tokenizer(from), html, to, most);
}

// `tokens` read on to `offset`, which is then where it stands (or the text's end, before it).
html::Tokenizer ReadOnTo(html::Tokenizer tokens, std::string_view html, std::size_t offset) {
  while (tokens.Offset() < offset && tokens.Next(html, offset).kind != html::TokenKind::kEnd) {
  }
  return tokens;
}

// How the text at an offset is read: as markup and text, or as the raw text of an element that
// shows it as written (<xmp>, <plaintext>) or with its references decoded (<textarea>).
enum class TextKind { kMarkup, kAsWritten, kWithReferences };

TextKind TextKindOf(const html::Tokenizer& tokens) {
  if (tokens.InsideTextAsWritten()) return TextKind::kAsWritten;
  if (tokens.InsideTextWithReferences()) return TextKind::kWithReferences;
  return TextKind::kMarkup;
}

// Text that shows as `shown` where it is read as `kind`: "<" and "&" written as references
// where markup or references would be read, else as they stand.
std::string WrittenAs(std::string_view shown, TextKind kind) {
  if (kind == TextKind::kAsWritten) return std::string(shown);
  std::string out;
  for (const char c : shown) {
    out += c == '<' ? std::string("&lt;") : c == '&' ? std::string("&amp;") : std::string(1, c);
  }
  return out;
}

// How far from the body's start a join reads the tags from there to know which elements are
// open.
constexpr std::size_t kReadFromStartWithin = 1 << 13;

// How many tokens after the moved line are looked at for the end tags of what it leaves empty.
constexpr std::size_t kMostTagsAfter = 256;

// The tags of the document's own elements (those of a second document pasted into the body).
bool IsDocumentsOwn(std::string_view name) {
  return name == "html" || name == "head" || name == "body";
}

// A tag that starts or ends a line: a block's, a table part's, a <br>; and the document's own,
// which no line reaches across.
bool BreaksLine(const Piece& piece) {
  if (!piece.IsTag()) return false;
  const std::string_view name = piece.Element();
  return name == "br" || html::IsBlockElement(name) || html::IsTablePart(name) ||
         IsDocumentsOwn(name);
}

// A paragraph, a list's entry, a term or its description: a writer may leave out its end tag.
bool EndTagMayBeLeftOut(std::string_view name) {
  return name == "p" || name == "li" || name == "dt" || name == "dd";
}

// Whether the element, whose end tag a writer may leave out, ends at this tag, as HTML ends it:
// at an end tag of what holds it, at the start of its like, and a paragraph at the start of any
// block.
bool EndsAt(std::string_view name, const Piece& next) {
  if (!EndTagMayBeLeftOut(name)) return false;
  if (!next.IsTag()) return false;
  if (next.IsEndTag())
    return html::IsBlockElement(next.Element()) || html::IsTablePart(next.Element());
  const std::string_view started = next.Element();
  if (name == "p") return html::IsBlockElement(started) || html::IsTablePart(started);
  if (name == "li") return started == "li";
  return started == "dt" || started == "dd";
}

// The inline elements HTML opens again in the blocks after one that ends with them open.
bool IsFormatting(std::string_view name) {
  static constexpr std::string_view kFormatting[] = {"a",     "b",      "big",    "code",
                                                     "em",    "font",   "i",      "nobr",
                                                     "s",     "small",  "strike", "strong",
                                                     "tt",    "u"};
  return std::find(std::begin(kFormatting), std::end(kFormatting), name) != std::end(kFormatting);
}

// Whether an element of the name may be open at `at`: more of its start tags than of its end
// tags come before.
bool OpenAt(std::string_view html, std::string_view name, std::size_t at) {
  std::ptrdiff_t open = 0;
  for (const Piece& piece : Pieces(html, 0, at)) {
    if (piece.IsTag() && piece.Element() == name) open += piece.IsEndTag() ? -1 : 1;
  }
  return open > 0;
}

// A cell's start tag within a line: where no table holds it HTML passes it over, as the reading
// of lines does (a cell of a table begins no line of its own).
bool IsCellStart(const Piece& piece) {
  return piece.IsTag() && !piece.IsEndTag() && html::IsCell(piece.Element());
}

// A tag of a table's part other than the table's own, which HTML passes over where no table is
// open.
bool IsInnerTablePart(const Piece& piece) {
  return piece.IsTag() && html::IsTablePart(piece.Element()) && piece.Element() != "table";
}

// The paragraph, list entry, term or description open at `to`, as far as the tags from `from`
// on tell: any block's tag ends a paragraph, as HTML ends one, and begins another block. Read
// from the body's start, the tags of a table's parts where no table is open count for nothing.
std::optional<std::string> EndableOpenAt(std::string_view html, std::size_t from,
                                         std::size_t to) {
  std::optional<std::string> open;
  std::ptrdiff_t tables = 0;
  for (const Piece& piece : Pieces(html, from, to)) {
    if (!piece.IsTag() || IsCellStart(piece)) continue;
    if (piece.Element() == "table") tables += piece.IsEndTag() ? -1 : 1;
    if (IsInnerTablePart(piece) && from == 0 && tables <= 0) continue;
    if (html::IsBlockElement(piece.Element()) || html::IsTablePart(piece.Element())) {
      open.reset();
      if (!piece.IsEndTag() && EndTagMayBeLeftOut(piece.name)) open = piece.name;
    }
  }
  return open;
}

// Whether a paragraph's end tag stands at `at` where no paragraph is open, as far as the tags from
// the line's start (`lineBreaking`, the tag that starts it) tell ("<div>B</p>"): HTML makes an
// empty paragraph of it, which ends the line and would hold an empty one once the line is gone.
bool StrayParagraphEnd(std::string_view html, const Piece& lineBreaking, std::size_t at) {
  html::Tokenizer tokens(at);
  if (tokens.Next(html, html.size()).name != "/p") return false;
  return EndableOpenAt(html, lineBreaking.begin, at) != std::optional<std::string>("p");
}

// The elements HTML holds open as it reads on, by their start tags, as far as the tags read tell
// (what was open before them is not known): a block's start tag ends an open paragraph (a list
// entry's an open entry, a term's or description's an open term or description), and an
// element's end tag ends the elements begun in it, a block's end tag all those read where the
// block was begun before them. The inline elements that go so are gone but for the formatting
// ones, which HTML opens again.
class ElementsOpen {
 public:
  // `fromStart` where the tags are read from the body's start.
  explicit ElementsOpen(bool fromStart) : fromStart_(fromStart) {}

  void Read(const Piece& piece) {
    if (!piece.IsTag() || IsCellStart(piece)) return;
    // Read from the body's start, a table's part where no table is open is nothing to HTML.
    if (IsInnerTablePart(piece) && fromStart_ && !TableOpen()) return;
    const std::string_view name = piece.Element();
    if (html::IsVoid(name) || name == "html" || name == "head" || name == "body") return;
    const bool block = html::IsBlockElement(name) || html::IsTablePart(name);
    if (!piece.IsEndTag()) {
      if (block) {
        // An entry ends an entry of its list, not one of a list around that.
        if (name == "li") CloseLast({"li"}, PassedByEntry);
        if (name == "dt" || name == "dd") CloseLast({"dt", "dd"}, PassedByEntry);
        CloseLast({"p"}, Any);
      }
      Push(piece);
      return;
    }
    // An entry's end tag ends no list begun in the entry.
    const auto passes = !block ? Inline : name == "li" ? PassedByEntryEnd : Any;
    if (CloseLast({name}, passes) != Found::kNone) return;
    // Read from the body's start, no block was begun before: the end tag ends nothing (a
    // paragraph's stands for an empty one). Else a block begun before what was read holds all
    // of it (where a table's part, a table is taken to be open).
    if (block && name != "p" && !fromStart_) Close(0);
  }

  std::vector<Piece> InlineElements() const {
    std::vector<Piece> inlines;
    for (const Piece& each : open_) {
      if (Inline(each.Element())) inlines.push_back(each);
    }
    return inlines;
  }

 private:
  bool TableOpen() const { return IsOpen("table"); }
  bool IsOpen(std::string_view name) const {
    const auto found = openCounts_.find(name);
    return found != openCounts_.end() && found->second > 0;
  }
  // Whether an open element stops a look for the names that `passes` would pass over: only a
  // block or a table's part can, and of those few names only, however many elements are open.
  bool OneOpenStops(bool (*passes)(std::string_view)) const {
    return std::any_of(blocksOpen_.begin(), blocksOpen_.end(), [&](const auto& each) {
      return each.second > 0 && !passes(each.first);
    });
  }

  void Push(const Piece& piece) {
    open_.push_back(piece);
    Count(piece.Element(), 1);
  }
  void Count(std::string_view name, std::ptrdiff_t change) {
    const auto add = [&](auto& counts) {
      auto found = counts.find(name);
      if (found == counts.end()) found = counts.emplace(std::string(name), 0).first;
      found->second = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(found->second) + change);
    };
    add(openCounts_);
    if (!Inline(name)) add(blocksOpen_);
  }

  static bool Any(std::string_view) { return true; }
  static bool Inline(std::string_view name) {
    return !html::IsBlockElement(name) && !html::IsTablePart(name);
  }
  static bool PassedByEntry(std::string_view name) {
    return Inline(name) || name == "p" || name == "div" || name == "address";
  }
  static bool PassedByEntryEnd(std::string_view name) {
    return name != "ul" && name != "ol" && !html::IsTablePart(name);
  }

  enum class Found { kClosed, kNone, kPassedOver };
  // Ends the last open element of one of the names, looking past those that `passes`; where
  // another stands before it, nothing ends.
  Found CloseLast(std::initializer_list<std::string_view> names,
                  bool (*passes)(std::string_view)) {
    // None of them open (a block's start under many open blocks): looking through the open
    // elements would only tell whether one stops the look.
    const auto open = [&](std::string_view name) { return IsOpen(name); };
    if (std::none_of(names.begin(), names.end(), open)) {
      return OneOpenStops(passes) ? Found::kPassedOver : Found::kNone;
    }
    for (std::size_t i = open_.size(); i-- > 0;) {
      const std::string_view name = open_[i].Element();
      if (std::find(names.begin(), names.end(), name) != names.end()) {
        Close(i);
        return Found::kClosed;
      }
      if (!passes(name)) return Found::kPassedOver;
    }
    return Found::kNone;
  }

  void Close(std::size_t from) {
    std::vector<Piece> opened;
    for (std::size_t i = from + 1; i < open_.size(); ++i) {
      if (IsFormatting(open_[i].Element())) opened.push_back(open_[i]);
    }
    for (std::size_t i = from; i < open_.size(); ++i) Count(open_[i].Element(), -1);
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(from), open_.end());
    for (const Piece& each : opened) Push(each);
  }

  using Counts =
      std::unordered_map<std::string, std::size_t, hashing::KeyedTextHash, std::equal_to<>>;

  bool fromStart_;
  std::vector<Piece> open_;
  // How many of each name are open, and apart those of the blocks' and table parts' names (a
  // few), so that a look for a name none is open of costs nothing however deep elements nest.
  Counts openCounts_;
  Counts blocksOpen_;
};

// Whether the element, by its start tag, is among the open ones.
bool StillOpen(const std::vector<Piece>& open, const Piece& element) {
  return std::any_of(open.begin(), open.end(),
                     [&](const Piece& each) { return each.begin == element.begin; });
}

// Whether the end tag ends every inline element begun from `from` on, as the reading there
// reads on to it: one of a block that is not open ends nothing.
bool EndsAllBegunFrom(ElementsOpen reading, std::string_view html, std::size_t from,
                      const Piece& endTag) {
  for (const Piece& piece : Pieces(html, from, endTag.end)) reading.Read(piece);
  const std::vector<Piece> open = reading.InlineElements();
  return std::none_of(open.begin(), open.end(),
                      [&](const Piece& each) { return each.begin >= from; });
}

// Whether a block's start tag stands between the offsets (the document's own tags, which HTML
// takes for nothing in the body, begin none).
bool BlockBeginsIn(std::string_view html, std::size_t from, std::size_t to) {
  const std::vector<Piece> pieces = Pieces(html, from, to);
  return std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
    return piece.IsTag() && !piece.IsEndTag() && BreaksLine(piece) && piece.Element() != "br" &&
           !IsDocumentsOwn(piece.Element());
  });
}

// The line's markup, ready to move: its inline elements left open at its end closed there, and
// opened again where the rest of their content stays.
struct MovedLine {
  std::string text;
  // The text with each "<" and "&" that shows as it stands written as a reference, so that
  // nothing put after it ("</" and an end tag) makes markup of it.
  std::string strayEscaped;
  std::string reopened;
  std::size_t reopenedCount = 0;
  std::vector<std::pair<std::string, std::string>> left;  // name, start tag; outermost first
  std::vector<std::string> reopenedNames;  // in the order they are opened again
  bool reopensFormatting = false;  // one of them is carried by HTML into the blocks after
};

// White space before the line's first character (`shownFrom`) showed nothing at its start, and
// would show at the end of the line it joins: it stays behind.
std::optional<MovedLine> LineToMove(std::string_view html, std::size_t from, std::size_t to,
                                    std::size_t shownFrom, bool outsideTables) {
  struct Open {
    std::string name;
    std::string tag;
  };
  std::vector<Open> open;
  MovedLine line;
  for (const Piece& piece : Pieces(html, from, to)) {
    if (piece.kind != html::TokenKind::kSpace || piece.end > shownFrom) {
      const std::string_view written = html.substr(piece.begin, piece.end - piece.begin);
      line.text += written;
      if (piece.kind != html::TokenKind::kText) {
        line.strayEscaped += written;
      } else {
        for (const char c : written) {
          line.strayEscaped += c == '<'   ? std::string("&lt;")
                               : c == '&' ? std::string("&amp;")
                                          : std::string(1, c);
        }
      }
    }
    if (!piece.IsTag() || html::IsVoid(piece.Element())) continue;
    // The document's own tags where the reading shows the line go on (in the body HTML takes
    // them for nothing): they move with it as written.
    if (IsDocumentsOwn(piece.Element())) continue;
    // So do a table's where no table is open (a cell's start tag there starts no line).
    if (outsideTables && html::IsTablePart(piece.Element())) continue;
    if (BreaksLine(piece)) return std::nullopt;
    if (!piece.IsEndTag()) {
      open.push_back({piece.name, std::string(html.substr(piece.begin, piece.end - piece.begin))});
    } else {
      // An end tag closes the last element of its name the line opened and those opened inside
      // it (elements crossed by one another end so); one that closes nothing the line opened
      // moves with it as written.
      const auto last = std::find_if(open.rbegin(), open.rend(), [&](const Open& each) {
        return each.name == piece.Element();
      });
      if (last != open.rend()) open.erase(std::next(last).base(), open.end());
    }
  }
  for (auto each = open.rbegin(); each != open.rend(); ++each) {
    line.text += "</" + each->name + ">";
    line.strayEscaped += "</" + each->name + ">";
  }
  for (const Open& each : open) {
    line.reopened += each.tag;
    line.left.emplace_back(each.name, each.tag);
    line.reopenedNames.push_back(each.name);
    line.reopensFormatting = line.reopensFormatting || IsFormatting(each.name);
  }
  line.reopenedCount = open.size();
  return line;
}

// The moved text's white space written so that it shows as it did: where it was preformatted,
// a blank as a hard blank and a tab as typed tabs are written; else each run as one blank.
std::string WhiteSpaceAs(std::string_view text, bool kept) {
  std::string out;
  html::Tokenizer tokens;
  for (html::Token token = tokens.Next(text, text.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(text, text.size())) {
    const std::string_view written = text.substr(token.begin, token.end - token.begin);
    if (token.kind != html::TokenKind::kSpace) {
      out += written;
    } else if (!kept) {
      out += ' ';
    } else {
      for (const char c : written) {
        out += c == ' '    ? std::string("&nbsp;")
               : c == '\t' ? html::HtmlFromTyped("\t", false)
                           : std::string(1, c);
      }
    }
  }
  return out;
}

}  // namespace

bool TableOpenAt(std::string_view html, std::size_t offset) {
  // Read back from the offset to the start tag of the table that holds it, past whole tables,
  // so that in a table only the table is read; where none is open, the body before.
  const auto isTag = [&](std::size_t at, std::string_view name) {
    if (html.size() - at < name.size() + 1) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(html[at + i])) != name[i]) return false;
    }
    const char after = at + name.size() < html.size() ? html[at + name.size()] : '>';
    return after == '>' || after == '/' || html::IsSpace(after);
  };
  std::size_t ended = 0;
  for (std::size_t at = std::min(offset, html.size()); at-- > 0;) {
    if (html[at] != '<') continue;
    if (isTag(at + 1, "/table")) {
      ++ended;
    } else if (isTag(at + 1, "table")) {
      if (ended == 0) return true;
      --ended;
    }
  }
  return false;
}

namespace {

// Whether a table's tag stands in [from, to).
bool HoldsTablePart(std::string_view html, std::size_t from, std::size_t to) {
  const std::vector<Piece> pieces = Pieces(html, from, to);
  return std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
    return piece.IsTag() && html::IsTablePart(piece.Element());
  });
}

// Whether the line at the caret, after the end of the raw text of an <xmp>, holds markup.
bool JoinsRawTextWithMarkup(std::string_view html, const std::vector<VisibleCharacter>& characters,
                            std::size_t caret, const html::Tokenizer& tokens) {
  const VisibleCharacter& gone = characters[caret - 1];
  html::Tokenizer atBreak(gone.offset);
  if (atBreak.Next(html, EndOf(gone)).name != "/xmp") return false;
  if (TextKindOf(ReadOnTo(tokens, html, gone.offset)) != TextKind::kAsWritten) return false;
  std::size_t k = caret;
  while (k < characters.size() && characters[k].text != kLineBreak && !IsCellTab(characters[k])) {
    ++k;
  }
  if (k == caret) return false;
  const std::vector<Piece> line = Pieces(html, EndOf(gone), EndOf(characters[k - 1]));
  return std::any_of(line.begin(), line.end(), [](const Piece& piece) {
    return (piece.IsTag() && !BreaksLine(piece)) || piece.kind == html::TokenKind::kComment;
  });
}

// Whether the line at the caret stands after a block's end, in what held that block (no block
// begins between the line break and it), and runs on past the tab of a cell no table holds to
// text after it: HTML takes the cell's tags for nothing, so that text stands where the line does
// and would go with it into the block before; the tab cannot go alone.
bool JoinsTextAfterCellsOfNoTable(std::string_view html,
                                  const std::vector<VisibleCharacter>& characters,
                                  std::size_t caret) {
  const VisibleCharacter& gone = characters[caret - 1];
  const std::vector<Piece> between = Pieces(html, gone.offset, characters[caret].offset);
  if (std::any_of(between.begin(), between.end(), [](const Piece& piece) {
        return BreaksLine(piece) && !piece.IsEndTag() && piece.Element() != "br";
      })) {
    return false;
  }
  for (std::size_t k = caret + 1; k + 1 < characters.size(); ++k) {
    if (characters[k].text == kLineBreak) return false;
    if (IsCellTab(characters[k])) {
      return characters[k + 1].text != kLineBreak && !TableOpenAt(html, characters[k].offset);
    }
  }
  return false;
}

}  // namespace

bool JoinCannotShow(std::string_view html, const std::vector<VisibleCharacter>& characters,
                    std::size_t caret, const html::Tokenizer& tokens) {
  if (caret == 0 || caret >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  if (gone.text != kLineBreak || !gone.madeByMarkup) return false;
  return JoinsRawTextWithMarkup(html, characters, caret, tokens) ||
         JoinsTextAfterCellsOfNoTable(html, characters, caret);
}

std::vector<Changes> LineJoins(std::string_view html,
                               const std::vector<VisibleCharacter>& characters, std::size_t caret,
                               std::size_t contentEnd, const html::Tokenizer& tokens,
                               bool fromContentStart) {
  if (caret == 0 || caret > characters.size()) return {};
  const VisibleCharacter& gone = characters[caret - 1];
  if (gone.text != kLineBreak) return {};
  const std::size_t next = caret < characters.size() ? characters[caret].offset : contentEnd;
  // A line break of the text's own (a <br>, one kept in <pre>) goes with the join; a block's is
  // its tag, which stays.
  const bool ownBreak = !gone.madeByMarkup;
  const std::size_t scanFrom = ownBreak ? EndOf(gone) : gone.offset;
  if (next < scanFrom) return {};

  // The second line starts after the last tag between the lines that starts or ends one. At the
  // end of the text or of a cell it may be an empty line that a <br> holds, which the end takes
  // back.
  const bool emptyLast = caret == characters.size() || IsCellTab(characters[caret]);
  std::vector<Piece> between = Pieces(html, scanFrom, next);
  std::optional<Piece> heldBy;
  if (emptyLast) {
    const auto breakTag = std::find_if(between.begin(), between.end(), [](const Piece& piece) {
      return piece.IsTag() && piece.Element() == "br";
    });
    if (breakTag != between.end()) {
      heldBy = *breakTag;
      between.erase(breakTag, between.end());
    }
  }
  std::size_t lastBreaking = between.size();
  for (std::size_t i = 0; i < between.size(); ++i) {
    if (BreaksLine(between[i])) lastBreaking = i;
  }
  if (lastBreaking == between.size()) return {};
  // An empty last line that a block makes ("<p></p>" at the end) lies in the last block begun,
  // though the end tags of the blocks around it follow.
  if (emptyLast && !heldBy) {
    for (std::size_t i = between.size(); i-- > 0;) {
      if (BreaksLine(between[i]) && !between[i].IsEndTag() && between[i].Element() != "br") {
        lastBreaking = i;
        break;
      }
    }
  }
  for (const Piece& piece : between) {
    if (piece.IsTag() && html::IsTablePart(piece.Element())) return {};
  }
  std::size_t lineStart = between[lastBreaking].end;
  // White space before the line's first character shows nothing: it stays.
  while (lineStart < next && html::IsSpace(html[lineStart])) ++lineStart;
  // A line of raw text (an <xmp>'s) holds no markup, whatever it looks like.
  const html::Tokenizer atLine = ReadOnTo(tokens, html, lineStart);
  const bool rawLine = TextKindOf(atLine) != TextKind::kMarkup;

  // The line ends at its own line break, or, the last line of the text or of a cell, at the
  // first tag that ends it.
  std::size_t lineEnd = contentEnd;
  std::size_t breakEnd = contentEnd;  // past the line's own line break, which goes
  // A cell's tab where no table is open shows only in the reading (HTML takes the cell's tags
  // for nothing): the line goes on past it.
  std::size_t k = caret;
  bool pastCellsOfNoTable = false;
  for (; k < characters.size() && characters[k].text != kLineBreak; ++k) {
    if (!IsCellTab(characters[k])) continue;
    if (k == caret || TableOpenAt(html, characters[k].offset)) break;
    pastCellsOfNoTable = true;
  }
  if (heldBy) {
    lineEnd = heldBy->begin;
    breakEnd = heldBy->end;
  } else if (k < characters.size() && characters[k].text == kLineBreak) {
    lineEnd = characters[k].offset;
    breakEnd =
        characters[k].madeByMarkup && !StrayParagraphEnd(html, between[lastBreaking], lineEnd)
            ? lineEnd
            : EndOf(characters[k]);
    // A table part's end tag before the break its row or table makes, where none of its name
    // is open, ends nothing (HTML passes it over): the line's text ends before it, and it stays.
    // So does the end tag of the line's own block there ("<p>B</p></td></tr>"), whose line break
    // the row's stands for.
    if (characters[k].madeByMarkup) {
      const Piece& lineBlock = between[lastBreaking];
      for (const Piece& piece : Pieces(html, k > caret ? EndOf(characters[k - 1]) : lineStart,
                                       characters[k].offset)) {
        const bool endsNothing = piece.IsEndTag() && html::IsTablePart(piece.Element()) &&
                                 !OpenAt(html, piece.Element(), piece.begin);
        const bool endsLineBlock = piece.IsEndTag() && !lineBlock.IsEndTag() &&
                                   html::IsBlockElement(lineBlock.Element()) &&
                                   piece.Element() == lineBlock.Element();
        if (endsNothing || endsLineBlock) {
          lineEnd = breakEnd = piece.begin;
          break;
        }
        if (BreaksLine(piece)) break;
      }
    }
  } else {
    const std::size_t from = k > caret ? EndOf(characters[k - 1]) : lineStart;
    const std::size_t to = k < characters.size() ? characters[k].offset : contentEnd;
    lineEnd = breakEnd = to;
    html::Tokenizer ahead =
        rawLine ? ReadOnTo(atLine, html, from) : html::Tokenizer(std::max(from, lineStart));
    for (html::Token token = ahead.Next(html, contentEnd); token.kind != html::TokenKind::kEnd;
         token = ahead.Next(html, contentEnd)) {
      const Piece piece{token.kind, token.begin, token.end, std::string(token.name)};
      if (BreaksLine(piece)) {
        // A <br> that ends the last line shows nothing; once the line is gone it would hold
        // an empty one.
        lineEnd = token.begin;
        breakEnd = piece.name == "br" || StrayParagraphEnd(html, between[lastBreaking], lineEnd)
                       ? token.end
                       : lineEnd;
        break;
      }
    }
  }
  if (lineEnd < lineStart) return {};
  // A cell's start tag where no table is open shows nothing, no tab either: the line goes on
  // past it too.
  const bool outsideTables = pastCellsOfNoTable || (HoldsTablePart(html, lineStart, lineEnd) &&
                                                    !TableOpenAt(html, lineStart));
  std::optional<MovedLine> moved =
      rawLine ? MovedLine{} : LineToMove(html, lineStart, lineEnd, next, outsideTables);
  if (!moved) return {};
  // The moved line goes after the end tags of the inline elements the first line ends in: it
  // keeps its own links and styles and takes none of that line's.
  // White space among those end tags showed nothing at the first line's end; before the moved
  // text it would show as a blank: it goes.
  std::size_t insertAt = scanFrom;
  Changes spaceBeforeInsert;
  Changes spaceSeen;
  for (const Piece& piece : Pieces(html, scanFrom, next)) {
    if (piece.Passable()) {
      if (piece.kind == html::TokenKind::kSpace) spaceSeen.push_back({piece.begin, piece.end, {}});
      continue;
    }
    if (!piece.IsEndTag() || BreaksLine(piece)) break;
    insertAt = piece.end;
    spaceBeforeInsert.insert(spaceBeforeInsert.end(), spaceSeen.begin(), spaceSeen.end());
    spaceSeen.clear();
  }
  // Which inline elements hold the moved line, as HTML reads the tags: those open where the
  // moved text goes that the line's own tags end hold nothing of it, and those begun and left
  // open after that hold it. The tags are read from the body's start where it is near (which
  // tells too which table tags stand where no table is open), else from the block's tag that
  // began the first line; where the characters read hold none, from the first of them, and an
  // element begun after the first line and left open is then taken to end before the line, but
  // for a formatting one.
  std::optional<std::size_t> blockFrom;
  for (std::size_t i = caret - 1; i-- > 0;) {
    if (characters[i].madeByMarkup && characters[i].text == kLineBreak) {
      blockFrom = characters[i].offset;
      break;
    }
  }
  const bool fromBodyStart =
      fromContentStart || characters.front().offset <= kReadFromStartWithin;
  const bool known = blockFrom || fromBodyStart;
  const std::size_t firstLineEnd = caret >= 2 ? EndOf(characters[caret - 2]) : scanFrom;
  const std::size_t readFrom = std::min(
      fromBodyStart ? 0 : blockFrom.value_or(characters.front().offset), firstLineEnd);
  ElementsOpen reading(readFrom == 0);
  for (const Piece& piece : Pieces(html, readFrom, insertAt)) {
    reading.Read(piece);
  }
  const std::vector<Piece> openWhereMoved = reading.InlineElements();
  for (const Piece& piece : Pieces(html, insertAt, lineStart)) reading.Read(piece);
  const std::vector<Piece> openAtLine = reading.InlineElements();
  // Inline elements begun before the line's blocks ("<b><p>B</p></b>") hold what it shows: it
  // takes them.
  std::vector<Piece> wrappers;
  if (k != caret) {
    std::copy_if(openAtLine.begin(), openAtLine.end(), std::back_inserter(wrappers),
                 [&](const Piece& each) { return each.begin >= insertAt; });
  }
  std::string wrapped;
  for (const Piece& each : wrappers) wrapped += html.substr(each.begin, each.end - each.begin);
  moved->text = wrapped + moved->text;
  moved->strayEscaped = wrapped + moved->strayEscaped;
  for (auto each = wrappers.rbegin(); each != wrappers.rend(); ++each) {
    moved->text += "</" + each->name + ">";
    moved->strayEscaped += "</" + each->name + ">";
  }

  // What the line leaves: the blocks it was all of, and the lists and quotes they were all of.
  std::size_t takenFrom = lineStart;
  std::size_t takenTo = breakEnd;
  std::vector<Piece> before(between.begin(),
                            between.begin() + static_cast<std::ptrdiff_t>(lastBreaking) + 1);
  const std::vector<Piece> after =
      rawLine ? PiecesReadBy(ReadOnTo(atLine, html, breakEnd), html, contentEnd, kMostTagsAfter)
              : Pieces(html, breakEnd, contentEnd, kMostTagsAfter);
  const bool afterReachesEnd = after.size() < kMostTagsAfter;
  std::size_t afterAt = 0;
  std::string reopened = moved->reopened;
  // Where only the end tags of the elements the line left open follow it in its block, the
  // block holds nothing more: they go with it, and nothing is opened again.
  if (!reopened.empty()) {
    std::size_t at = 0;
    std::size_t ended = 0;
    std::size_t endedAt = takenTo;
    for (; at < after.size() && ended < moved->reopenedCount; ++at) {
      if (after[at].Passable()) continue;
      // Each must be the end tag of the next of them: another one closes none of them.
      if (!after[at].IsEndTag() || BreaksLine(after[at]) ||
          after[at].Element() != moved->reopenedNames[moved->reopenedCount - 1 - ended]) {
        break;
      }
      ++ended;
      endedAt = after[at].end;
    }
    // The end tag of the block around the line ends the other elements it left open, where
    // HTML opens none of them again after it ("<p>B<span>C</p>").
    // So does a block's start tag that ends the paragraph around it ("<p>B<span><p>C").
    const bool paragraphEnds = at < after.size() && !after[at].IsEndTag() &&
                               between[lastBreaking].name == "p" &&
                               EndsAt("p", after[at]);
    const bool blockEnds = at < after.size() && !moved->reopensFormatting &&
                           (paragraphEnds ||
                            (after[at].IsEndTag() && BreaksLine(after[at]) &&
                             after[at].Element() != "br" &&
                             EndsAllBegunFrom(reading, html, lineStart, after[at])));
    if (ended == moved->reopenedCount || blockEnds) {
      reopened.clear();
      takenTo = endedAt;
      afterAt = at;
    }
  }
  // The first character the line leaves after it, which keeps the blocks that hold it (white
  // space that shows in preformatted text too).
  std::size_t nextShown = SIZE_MAX;
  for (std::size_t i = k; i < characters.size(); ++i) {
    if (characters[i].offset >= breakEnd && !characters[i].madeByMarkup) {
      nextShown = characters[i].offset;
      break;
    }
  }
  // A block the line leaves empty goes, though elements the line left open are opened again:
  // they then stand where the block stood.
  bool emptied = true;
  // After the line, inline elements that hold nothing show nothing ("<span></span>", or one the
  // block's end closes): they go with the block they stand in. Not those HTML opens again in
  // the blocks after (formatting ones), nor void ones (an image).
  // So do the end tags of the elements the line left open: where they go with the block, those
  // elements are not opened again.
  std::vector<std::string_view> holdingNothing;
  std::vector<std::pair<std::string, std::string>> stillOpen =
      reopened.empty() ? decltype(moved->left){} : moved->left;
  std::size_t openEndsTo = 0;
  const auto showsNothing = [&](const Piece& piece) {
    if (piece.Passable()) return true;
    if (!piece.IsTag() || BreaksLine(piece)) return false;
    const std::string_view name = piece.Element();
    if (piece.IsEndTag()) {
      if (!holdingNothing.empty() && holdingNothing.back() == name) {
        holdingNothing.pop_back();
        return true;
      }
      if (stillOpen.empty() || stillOpen.back().first != name) return false;
      stillOpen.pop_back();
      openEndsTo = piece.end;
      return true;
    }
    if (IsFormatting(name) || html::IsVoid(name)) return false;
    holdingNothing.push_back(name);
    return true;
  };
  while (emptied) {
    // Only white space between the line's place and the tags around it.
    if (takenFrom > 0) {
      std::size_t back = takenFrom;
      while (back > scanFrom && html::IsSpace(html[back - 1])) --back;
      takenFrom = back;
    }
    while (!before.empty() && before.back().end > takenFrom) before.pop_back();
    while (!before.empty() && before.back().Passable()) before.pop_back();
    // A table part's end tag where none of its name is open ends nothing: HTML passes it over.
    while (afterAt < after.size() &&
           (showsNothing(after[afterAt]) ||
            (after[afterAt].IsEndTag() && html::IsTablePart(after[afterAt].Element()) &&
             !OpenAt(html, after[afterAt].Element(), after[afterAt].begin)))) {
      ++afterAt;
    }
    if (before.empty()) break;
    const Piece& open = before.back();
    if (!open.IsTag() || open.IsEndTag() || open.end != takenFrom) break;
    const std::string_view name = open.Element();
    if (nextShown < (afterAt < after.size() ? after[afterAt].begin : contentEnd)) break;
    const bool endFollows =
        afterAt < after.size() && after[afterAt].IsEndTag() && after[afterAt].Element() == name;
    // An inline element around the line goes with it where it holds nothing else.
    const bool inlineElement = !html::IsBlockElement(name) && !html::IsVoid(name);
    // So does one whose block ends right after it, where HTML opens it nowhere again.
    const bool endsWithBlock = inlineElement && !IsFormatting(name) && afterAt < after.size() &&
                               after[afterAt].IsEndTag() && BreaksLine(after[afterAt]) &&
                               after[afterAt].Element() != "br";
    if (!(html::IsBlockElement(name) || (inlineElement && (endFollows || endsWithBlock))) ||
        html::IsTablePart(name) || name == "body" || name == "html") {
      break;
    }
    if (endFollows) {
      takenFrom = open.begin;
      takenTo = after[afterAt].end;
      ++afterAt;
    } else if (endsWithBlock) {
      takenFrom = open.begin;
    } else if (afterAt == after.size()
                   ? afterReachesEnd
                   : EndsAt(name, after[afterAt]) &&
                         (!after[afterAt].IsEndTag() ||
                          OpenAt(html, after[afterAt].Element(), open.begin))) {
      // A paragraph or entry whose end tag was left out ends at the next block's tag (an end
      // tag only of a block that is open), and what held it may then end too.
      takenFrom = open.begin;
    } else if (html::IsBlockElement(name) && afterAt < after.size() && after[afterAt].IsEndTag() &&
               html::IsBlockElement(after[afterAt].Element()) && after[afterAt].name != "/p" &&
               !(after[afterAt].name == "/li" && (name == "ul" || name == "ol")) &&
               OpenAt(html, after[afterAt].Element(), open.begin)) {
      // Any other block whose end tag was left out ends with a block that holds it (a
      // paragraph holds no block: its end tag there stands alone; nor does an entry's end tag
      // end a list begun in the entry: HTML passes it over).
      takenFrom = open.begin;
    } else if (name == "p" && BlockBeginsIn(html, open.end, takenTo)) {
      // A paragraph a block taken away ended ("<p><p></p>C") held nothing: it goes too, or what
      // follows would join it.
      takenFrom = open.begin;
    } else {
      break;
    }
    before.pop_back();
  }
  if (openEndsTo > 0 && takenTo >= openEndsTo) {
    reopened.clear();
    for (const auto& each : stillOpen) reopened += each.second;
  }
  // Whether a line break right after <pre> would then stand first in what stays there.
  const std::optional<std::size_t> preformattedStart = [&]() -> std::optional<std::size_t> {
    if (takenFrom == 0 || html[takenFrom - 1] != '>') return std::nullopt;
    for (const Piece& piece : between) {
      if (piece.end == takenFrom && piece.IsTag() &&
          (piece.name == "pre" || piece.name == "listing" || piece.name == "textarea")) {
        return takenFrom;
      }
    }
    return std::nullopt;
  }();

  // White space after the first line's last character showed nothing at its end; before the
  // moved text it would show.
  Changes lineEndSpace;
  if (caret >= 2 && EndOf(characters[caret - 2]) <= gone.offset) {
    for (const Piece& piece : Pieces(html, EndOf(characters[caret - 2]), gone.offset)) {
      if (piece.kind == html::TokenKind::kSpace)
        lineEndSpace.push_back({piece.begin, piece.end, {}});
    }
  }

  // An inline element the first line ends in that the line's own tags end ("<p><span>A<p>B")
  // held nothing of it: it ends before the moved text. One begun after the first line's last
  // character and so ended ("<p>A<span><p>B") holds nothing of either: the moved text goes
  // before its start tag, not into it.
  std::size_t movedTextAt = insertAt;
  std::string endedBeforeLine;
  for (auto each = openWhereMoved.rbegin(); each != openWhereMoved.rend(); ++each) {
    const bool begunAfter = each->begin >= firstLineEnd;
    if (StillOpen(openAtLine, *each) && (known || !begunAfter || IsFormatting(each->name))) {
      continue;
    }
    if (!begunAfter) {
      endedBeforeLine += "</" + each->name + ">";
    } else {
      movedTextAt = std::min(movedTextAt, each->begin);
    }
  }
  // Into or out of raw text the line is written as it shows, which raw text shows as written;
  // raw text holds none of the line's markup (JoinCannotShow).
  const TextKind into = TextKindOf(ReadOnTo(tokens, html, movedTextAt));
  if (rawLine || into != TextKind::kMarkup) {
    if (into != TextKind::kMarkup) {
      const std::vector<Piece> movedPieces = Pieces(moved->text, 0, moved->text.size());
      if (std::any_of(movedPieces.begin(), movedPieces.end(), [](const Piece& piece) {
            return piece.IsTag() || piece.kind == html::TokenKind::kComment;
          })) {
        return {};
      }
    }
    std::string shown;
    for (std::size_t i = caret; i < k; ++i) shown += characters[i].text;
    moved->text = wrapped + WrittenAs(shown, into);
    for (auto each = wrappers.rbegin(); each != wrappers.rend(); ++each) {
      moved->text += "</" + each->name + ">";
    }
    moved->strayEscaped = moved->text;
  }

  // What is written where the line was taken from. Where the block taken away was what ended
  // the first line ("<p>A<blockquote>B</blockquote>C"), what follows it would join that line:
  // the first line's paragraph or entry is ended, or, in another block, a <br> ends the line.
  std::vector<std::string> leftBehind{reopened};
  const auto firstTag = std::find_if(between.begin(), between.end(),
                                     [](const Piece& piece) { return !piece.Passable(); });
  if (emptied && takenFrom == insertAt && firstTag != between.end() && BreaksLine(*firstTag) &&
      !firstTag->IsEndTag() && firstTag->begin >= takenFrom && firstTag->end <= takenTo) {
    // Read from the block's tag that began the first line (from the body's start). Only where
    // the block taken away ended it: a paragraph in an entry leaves the entry open.
    const auto endable = EndableOpenAt(html, std::min(readFrom, gone.offset), gone.offset);
    if (endable && EndsAt(*endable, *firstTag)) {
      // Where what follows ends the paragraph as the block did (a cell's tab no table holds),
      // its end tag would add a line break: then nothing is left.
      leftBehind = {"</" + *endable + ">" + reopened, reopened};
    } else {
      leftBehind.push_back(reopened + "<br>");
    }
  }

  // Where a paragraph taken away was ended by what follows it, not by its own end tag, the
  // first line's paragraph may end there instead, its end tag gone: the line break the first
  // one's end tag made beside the one that follows ("<p>A</p><p>B</tr>") would show.
  std::optional<Change> firstParagraphEnd;
  const std::vector<Piece> atBreak = Pieces(html, gone.offset, EndOf(gone), 1);
  if (!ownBreak && !atBreak.empty() && atBreak.front().name == "/p") {
    const std::vector<Piece> taken = Pieces(html, takenFrom, takenTo);
    const auto named = [&](std::string_view name) {
      return std::any_of(taken.begin(), taken.end(),
                         [&](const Piece& piece) { return piece.name == name; });
    };
    if (named("p") && !named("/p")) firstParagraphEnd = Change{gone.offset, atBreak.front().end, {}};
  }

  std::vector<Changes> ways;
  for (int way = 0; way < 6; ++way) {
    // A stray "<" or "&" is written as a reference only where as it stands it would not show.
    const std::string& line = way < 3 ? moved->text : moved->strayEscaped;
    if (way >= 3 && line == moved->text) break;
    const int whiteSpace = way % 3;
    const std::string text = whiteSpace == 0 ? line : WhiteSpaceAs(line, whiteSpace == 1);
    if (whiteSpace > 0 && (text == line || into != TextKind::kMarkup)) continue;
    for (const bool keepPreLine : {false, true}) {
      if (keepPreLine && !preformattedStart) continue;
      for (const std::string& left : leftBehind) {
        Changes changes = lineEndSpace;
        changes.insert(changes.end(), spaceBeforeInsert.begin(), spaceBeforeInsert.end());
        changes.push_back({movedTextAt, movedTextAt, endedBeforeLine + text});
        if (ownBreak) changes.push_back({gone.offset, EndOf(gone), {}});
        changes.push_back({takenFrom, takenTo, keepPreLine ? "\n" + left : left});
        ways.push_back(changes);
        if (firstParagraphEnd) {
          changes.push_back(*firstParagraphEnd);
          ways.push_back(std::move(changes));
        }
      }
    }
  }
  return ways;
}

}  // namespace outlook::memory
