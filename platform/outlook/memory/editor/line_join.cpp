#include "platform/outlook/memory/editor/line_join.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/html/body.h"
#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/escape.h"
#include "platform/html/from_text.h"
#include "platform/html/references.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/letter_style.h"

namespace outlook::memory {

bool IsCellTab(const VisibleCharacter& character) {
  return character.madeByMarkup && character.text == "\t";
}

namespace {

using html::kLineBreak;

// A token kept past the tokenizer's next one: its name copied.
struct CopiedToken {
  html::TokenKind kind;
  std::size_t begin;
  std::size_t end;
  std::string name;         // a tag's, "/" in front for an end tag
  std::string style;        // a start tag's style attribute's value, as written
  bool whiteSpace = false;  // a run of white space, or a reference to its character

  bool IsTag() const { return kind == html::TokenKind::kTag; }
  bool IsEndTag() const { return IsTag() && name.starts_with('/'); }
  std::string_view Element() const {
    return IsEndTag() ? std::string_view(name).substr(1) : std::string_view(name);
  }
  // White space and comments: nothing a block holds.
  bool Passable() const { return whiteSpace || kind == html::TokenKind::kComment; }
};

// The tokens read on by `tokens` to `to`, at most `most` of them.
std::vector<CopiedToken> CopiedTokensReadBy(html::Tokenizer tokens, std::string_view html,
                                            std::size_t to, std::size_t most = SIZE_MAX) {
  std::vector<CopiedToken> pieces;
  for (html::Token token = tokens.Next(html, to);
       token.kind != html::TokenKind::kEnd && pieces.size() < most; token = tokens.Next(html, to)) {
    pieces.push_back({token.kind, token.begin, token.end, std::string(token.name),
                      std::string(token.style), html::IsWhiteSpace(token)});
  }
  return pieces;
}

// The tokens between two offsets, at most `most` of them (what lies further is not wanted).
std::vector<CopiedToken> CopiedTokens(std::string_view html, std::size_t from, std::size_t to,
                                      std::size_t most = SIZE_MAX) {
  return CopiedTokensReadBy(html::Tokenizer(from), html, to, most);
}

// Whether a tag between two offsets is one `wanted` says so of: read where markup stands only,
// each tag copied alone, so that a long line's text costs no copy of its tokens.
template <class Wanted>
bool AnyTagBetween(std::string_view html, std::size_t from, std::size_t to, Wanted wanted) {
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag) continue;
    if (wanted(CopiedToken{token.kind, token.begin, token.end, std::string(token.name), {}})) {
      return true;
    }
  }
  return false;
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

// Text written onto `out` with each "<" and "&" as a reference, so that none of them starts a tag
// or a reference where markup is read (">" and quote marks show as they stand in text).
void AppendStrayMarkupEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
}

// Text that shows as `shown` where it is read as `kind`: "<" and "&" written as references
// where markup or references would be read, else as they stand.
std::string WrittenAs(std::string_view shown, TextKind kind) {
  if (kind == TextKind::kAsWritten) return std::string(shown);
  std::string out;
  AppendStrayMarkupEscaped(shown, out);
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
bool BreaksLine(const CopiedToken& piece) {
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
bool EndsAt(std::string_view name, const CopiedToken& next) {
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
  static constexpr std::string_view kFormatting[] = {"a",      "b",      "big",  "code", "em",
                                                     "font",   "i",      "nobr", "s",    "small",
                                                     "strike", "strong", "tt",   "u"};
  return std::find(std::begin(kFormatting), std::end(kFormatting), name) != std::end(kFormatting);
}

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

// Whether a block's start tag stands between the offsets (the document's own tags, which HTML
// takes for nothing in the body, begin none).
bool BlockBeginsIn(std::string_view html, std::size_t from, std::size_t to) {
  return AnyTagBetween(html, from, to, [](const CopiedToken& piece) {
    return !piece.IsEndTag() && BreaksLine(piece) && piece.Element() != "br" &&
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
  std::vector<std::string> reopenedNames;                 // in the order they are opened again
  bool reopensFormatting = false;  // one of them is carried by HTML into the blocks after
};

// White space before the line's first character (`shownFrom`), however written ("&#13;" too),
// showed nothing at its start, and would show at the end of the line it joins: it stays behind.
std::optional<MovedLine> LineToMove(std::string_view html, std::size_t from, std::size_t to,
                                    std::size_t shownFrom, bool outsideTables) {
  struct Open {
    std::string name;
    std::string tag;
  };
  std::vector<Open> open;
  MovedLine line;
  // The tokens are read one by one, only tags copied: a long line's words cost no copies.
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (!html::IsWhiteSpace(token) || token.end > shownFrom) {
      const std::string_view written = html.substr(token.begin, token.end - token.begin);
      line.text += written;
      if (token.kind != html::TokenKind::kText) {
        line.strayEscaped += written;
      } else {
        AppendStrayMarkupEscaped(written, line.strayEscaped);
      }
    }
    if (token.kind != html::TokenKind::kTag) continue;
    const CopiedToken piece{token.kind, token.begin, token.end, std::string(token.name), {}};
    if (html::IsVoid(piece.Element())) continue;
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

// An attribute's value as HTML reads it where it is written so: its references decoded, but a
// named one without its ";" before a letter, a digit or "=", which a value keeps as written.
std::string AttributeValue(std::string_view written) {
  std::string value;
  std::string decoded;
  for (std::size_t at = 0; at < written.size();) {
    const std::size_t length = written[at] == '&' ? html::EntityLength(written, at, decoded) : 0;
    const unsigned char after =
        at + length < written.size() ? static_cast<unsigned char>(written[at + length]) : '\0';
    const bool asWritten =
        length == 0 || (written[at + length - 1] != ';' && written[at + 1] != '#' &&
                        (std::isalnum(after) != 0 || after == '='));
    if (asWritten) {
      value += written[at++];
    } else {
      value += decoded;
      at += length;
    }
  }
  return value;
}

// The moved text's white space written so that it shows as it did, both ways in one reading:
// `kept` where it was preformatted, a blank as a hard blank and a tab as typed tabs are written;
// `oneBlankARun` else, each run as one blank, and none after the text's last word, where it
// showed nothing at the line's end and would show in the preformatted text it joins.
struct WhiteSpaceWritten {
  std::string kept;
  std::string oneBlankARun;
};

WhiteSpaceWritten WhiteSpaceAs(std::string_view text) {
  WhiteSpaceWritten out;
  std::string& kept = out.kept;
  std::string& oneBlank = out.oneBlankARun;
  kept.reserve(text.size());
  oneBlank.reserve(text.size());
  // Where the blanks written since the last word stand: taken out again where no word follows.
  std::vector<std::size_t> blanksAfterText;
  bool inRun = false;  // white space written as references is of the run beside it
  const std::string typedTab = html::HtmlFromTyped("\t", false);
  html::Tokenizer tokens;
  for (html::Token token = tokens.Next(text, text.size()); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(text, text.size())) {
    const std::string_view written = text.substr(token.begin, token.end - token.begin);
    const bool space = html::IsWhiteSpace(token);
    if (!space) {
      if (token.kind == html::TokenKind::kText || token.kind == html::TokenKind::kReference) {
        blanksAfterText.clear();
      }
      kept += written;
      oneBlank += written;
    } else {
      if (!inRun) {
        blanksAfterText.push_back(oneBlank.size());
        oneBlank += ' ';
      }
      for (const char c : token.kind == html::TokenKind::kSpace ? written : token.text) {
        if (c == ' ') {
          kept += "&nbsp;";
        } else if (c == '\t') {
          kept += typedTab;
        } else {
          kept += c;
        }
      }
    }
    // A tag or comment that shows nothing ("T <b> a") leaves the run going, as HTML collapses
    // white space across it; text or an image ends it.
    const bool showsNothing =
        token.kind == html::TokenKind::kComment ||
        (token.kind == html::TokenKind::kTag &&
         (token.name.starts_with('/') || !html::IsVoid(token.name) || token.name == "wbr"));
    inRun = space || (inRun && showsNothing);
  }
  for (auto blank = blanksAfterText.rbegin(); blank != blanksAfterText.rend(); ++blank) {
    oneBlank.erase(*blank, 1);
  }
  return out;
}

}  // namespace

namespace {

// Whether a table's tag stands in [from, to).
bool HoldsTablePart(std::string_view html, std::size_t from, std::size_t to) {
  return AnyTagBetween(html, from, to, [](const CopiedToken& piece) {
    return html::IsTablePart(piece.Element());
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
  const std::vector<CopiedToken> line = CopiedTokens(html, EndOf(gone), EndOf(characters[k - 1]));
  return std::any_of(line.begin(), line.end(), [](const CopiedToken& piece) {
    return (piece.IsTag() && !BreaksLine(piece)) || piece.kind == html::TokenKind::kComment;
  });
}

// Whether the line at the caret stands after a block's end, in what held that block (no block
// begins between the line break and it), and runs on past the tab of a cell no table holds to
// text after it: HTML takes the cell's tags for nothing, so that text stands where the line does
// and would go with it into the block before; the tab cannot go alone.
bool JoinsTextAfterCellsOfNoTable(std::string_view html,
                                  const std::vector<VisibleCharacter>& characters,
                                  std::size_t caret, const html::VisibleTextReader& start) {
  const VisibleCharacter& gone = characters[caret - 1];
  const std::vector<CopiedToken> between =
      CopiedTokens(html, gone.offset, characters[caret].offset);
  if (std::any_of(between.begin(), between.end(), [](const CopiedToken& piece) {
        return BreaksLine(piece) && !piece.IsEndTag() && piece.Element() != "br";
      })) {
    return false;
  }
  for (std::size_t k = caret + 1; k + 1 < characters.size(); ++k) {
    if (characters[k].text == kLineBreak) return false;
    if (IsCellTab(characters[k])) {
      return characters[k + 1].text != kLineBreak &&
             !TableOpenAt(html, characters[k].offset, start);
    }
  }
  return false;
}

}  // namespace

bool JoinCannotShow(std::string_view html, const std::vector<VisibleCharacter>& characters,
                    std::size_t caret, const html::VisibleTextReader& start) {
  if (caret == 0 || caret >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  if (gone.text != kLineBreak || !gone.madeByMarkup) return false;
  return JoinsRawTextWithMarkup(html, characters, caret, start.Tokens()) ||
         JoinsTextAfterCellsOfNoTable(html, characters, caret, start);
}

namespace {


// What the markup after a moved line that shows nothing leaves open, as it is passed.
struct PassedAfterLine {
  // Inline elements begun after the line that wait for their end tags, holding nothing so far.
  std::vector<std::string_view> holdingNothing;
  // The elements the line left open (name, start tag) whose end tags are still to come.
  std::vector<std::pair<std::string, std::string>> stillOpen;
  std::size_t openEndsTo = 0;  // past the last end tag of those passed, or 0
};

// What the ways of a join are written from, once it is worked out: the moved line (as it stands
// and with its stray markup escaped), where it goes and what it leaves.
struct JoinWriting {
  std::string text;
  std::string strayEscaped;
  bool intoMarkup = true;  // into raw text the line's white space shows as written
  bool preformattedStart = false;
  Changes lineEndSpace;
  Changes spaceBeforeInsert;
  std::size_t movedTextAt = 0;
  std::string endedBeforeLine;
  std::optional<Change> ownBreak;  // the line break the join takes away, the text's own
  std::size_t takenFrom = 0;
  std::size_t takenTo = 0;
  std::vector<std::string> leftBehind;
  std::optional<Change> firstParagraphEnd;

  // The ways after those of the line as it stands, in their order: its white space written
  // otherwise (WhiteSpaceAs), then, where a stray "<" or "&" as it stands would not show, all of
  // them with those written as references.
  std::vector<Changes> Rest() const {
    std::vector<Changes> ways;
    WithWhiteSpaceOtherwise(text, ways);
    if (strayEscaped == text) return ways;
    AddWays(strayEscaped, ways);
    WithWhiteSpaceOtherwise(strayEscaped, ways);
    return ways;
  }

  void WithWhiteSpaceOtherwise(const std::string& line, std::vector<Changes>& ways) const {
    if (!intoMarkup) return;
    const WhiteSpaceWritten written = WhiteSpaceAs(line);
    for (const std::string* each : {&written.kept, &written.oneBlankARun}) {
      if (*each != line) AddWays(*each, ways);
    }
  }

  // The ways of writing the moved line as `line`: where it was taken from a preformatted
  // element's start, with the line break that element drops or without; with each of what it
  // leaves behind; with the first line's paragraph ended or not.
  void AddWays(const std::string& line, std::vector<Changes>& ways) const {
    for (const bool keepPreLine : {false, true}) {
      if (keepPreLine && !preformattedStart) continue;
      for (const std::string& left : leftBehind) {
        Changes changes = lineEndSpace;
        changes.insert(changes.end(), spaceBeforeInsert.begin(), spaceBeforeInsert.end());
        changes.push_back({movedTextAt, movedTextAt, endedBeforeLine + line});
        if (ownBreak) changes.push_back(*ownBreak);
        changes.push_back({takenFrom, takenTo, keepPreLine ? "\n" + left : left});
        ways.push_back(changes);
        if (firstParagraphEnd) {
          changes.push_back(*firstParagraphEnd);
          ways.push_back(std::move(changes));
        }
      }
    }
  }
};

// Backspace's join at one caret, worked out in the order a reader follows it: where the second
// line starts and ends, the markup that moves, where it goes among the first line's elements,
// what it leaves empty (which goes too), and the ways of writing all that.
class LineJoin {
 public:
  LineJoin(std::string_view html, const KeyPlace& place)
      : html_(html),
        characters_(place.characters),
        caret_(place.caret),
        contentEnd_(place.contentEnd),
        start_(place.start),
        tokens_(place.start.Tokens()),
        first_(place.first),
        skipped_(place.skipped),
        nearBodyStart_(place.first == 0 ||
                       place.characters.front().offset <= kReadFromStartWithin),
        gone_(place.characters[place.caret - 1]) {}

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
  // The elements open at `at`, as HTML holds them open. Near the body's start, or before the
  // reading the key's characters begin at, the tags are read from the body's start; further
  // on, from that reading, which knows the blocks and table parts open there: the join then
  // costs what lies around the caret. The stack is kept and read on, as the questions come
  // mostly in the order of their offsets.
  const html::ElementStack& ElementsOpenAt(std::size_t at) const {
    const bool fromStart = nearBodyStart_ || at < tokens_.Offset();
    if (!openAt_ || at < openTokens_.Offset() || openFromStart_ != fromStart) {
      openAt_ =
          fromStart ? html::ElementStack() : html::ElementStack::OfReading(start_.OpenBlocks());
      openTokens_ = fromStart ? html::Tokenizer(0, html::Tokenizer::Detail::kMarkup) : tokens_;
      openFromStart_ = fromStart;
    }
    openAt_->ReadOn(openTokens_, html_, at);
    return *openAt_;
  }

  // The second line starts after the last tag between the lines that starts or ends one. At the
  // end of the text or of a cell it may be an empty line that a <br> holds, which the end takes
  // back.
  bool FindLineStart() {
    next_ = caret_ < characters_.size() ? characters_[caret_].offset : contentEnd_;
    // A line break of the text's own (a <br>, one kept in <pre>) goes with the join; a block's
    // is its tag, which stays.
    ownBreak_ = !gone_.madeByMarkup;
    scanFrom_ = ownBreak_ ? EndOf(gone_) : gone_.offset;
    if (next_ < scanFrom_) return false;
    const bool emptyLast = caret_ == characters_.size() || IsCellTab(characters_[caret_]);
    between_ = CopiedTokens(html_, scanFrom_, next_);
    if (emptyLast) {
      const auto breakTag = std::find_if(
          between_.begin(), between_.end(),
          [](const CopiedToken& piece) { return piece.IsTag() && piece.Element() == "br"; });
      if (breakTag != between_.end()) {
        heldBy_ = *breakTag;
        between_.erase(breakTag, between_.end());
      }
    }
    lastBreaking_ = between_.size();
    for (std::size_t i = 0; i < between_.size(); ++i) {
      if (BreaksLine(between_[i])) lastBreaking_ = i;
    }
    if (lastBreaking_ == between_.size()) return false;
    // An empty last line that a block makes ("<p></p>" at the end) lies in the last block begun,
    // though the end tags of the blocks around it follow.
    if (emptyLast && !heldBy_) {
      for (std::size_t i = between_.size(); i-- > 0;) {
        if (BreaksLine(between_[i]) && !between_[i].IsEndTag() && between_[i].Element() != "br") {
          lastBreaking_ = i;
          break;
        }
      }
    }
    for (const CopiedToken& piece : between_) {
      if (piece.IsTag() && html::IsTablePart(piece.Element())) return false;
    }
    lineStart_ = between_[lastBreaking_].end;
    // White space before the line's first character shows nothing: it stays.
    while (lineStart_ < next_ && html::IsSpace(html_[lineStart_])) ++lineStart_;
    // A line of raw text (an <xmp>'s) holds no markup, whatever it looks like.
    atLine_ = ReadOnTo(tokens_, html_, lineStart_);
    rawLine_ = TextKindOf(atLine_) != TextKind::kMarkup;
    return true;
  }

  // The line ends at its own line break, or, the last line of the text or of a cell, at the
  // first tag that ends it.
  bool FindLineEnd() {
    lineEnd_ = contentEnd_;
    breakEnd_ = contentEnd_;
    // A cell's tab where no table is open shows only in the reading (HTML takes the cell's tags
    // for nothing): the line goes on past it.
    std::size_t& k = lineEndCharacter_;
    k = caret_;
    for (; k < characters_.size() && characters_[k].text != kLineBreak; ++k) {
      if (!IsCellTab(characters_[k])) continue;
      if (k == caret_ || ElementsOpenAt(characters_[k].offset).IsOpen("table")) break;
      pastCellsOfNoTable_ = true;
    }
    if (heldBy_) {
      lineEnd_ = heldBy_->begin;
      breakEnd_ = heldBy_->end;
    } else if (k < characters_.size() && characters_[k].text == kLineBreak) {
      EndAtLineBreak(characters_[k]);
    } else {
      EndAtTagAfterLastLine();
    }
    return lineEnd_ >= lineStart_;
  }

  void EndAtLineBreak(const VisibleCharacter& lineBreak) {
    const std::size_t k = lineEndCharacter_;
    lineEnd_ = lineBreak.offset;
    breakEnd_ =
        lineBreak.madeByMarkup && !StrayParagraphEnd(html_, between_[lastBreaking_], lineEnd_)
            ? lineEnd_
            : EndOf(lineBreak);
    if (!lineBreak.madeByMarkup) return;
    // A table part's end tag before the break its row or table makes, where none of its name
    // is open, ends nothing (HTML passes it over): the line's text ends before it, and it stays.
    // So does the end tag of the line's own block there ("<p>B</p></td></tr>"), whose line break
    // the row's stands for.
    // A <br> there showed nothing, the line's end standing right after it (the last line of a
    // table's cell); once the line is gone it would hold an empty one: it goes with the line.
    const CopiedToken& lineBlock = between_[lastBreaking_];
    for (const CopiedToken& piece : CopiedTokens(
             html_, k > caret_ ? EndOf(characters_[k - 1]) : lineStart_, lineBreak.offset)) {
      if (piece.IsTag() && piece.name == "br") {
        lineEnd_ = piece.begin;
        breakEnd_ = piece.end;
        break;
      }
      const bool endsNothing = piece.IsEndTag() && html::IsTablePart(piece.Element()) &&
                               !ElementsOpenAt(piece.begin).IsOpen(piece.Element());
      const bool endsLineBlock = piece.IsEndTag() && !lineBlock.IsEndTag() &&
                                 html::IsBlockElement(lineBlock.Element()) &&
                                 piece.Element() == lineBlock.Element();
      if (endsNothing || endsLineBlock) {
        lineEnd_ = breakEnd_ = piece.begin;
        break;
      }
      if (BreaksLine(piece)) break;
    }
  }

  void EndAtTagAfterLastLine() {
    const std::size_t k = lineEndCharacter_;
    const std::size_t from = k > caret_ ? EndOf(characters_[k - 1]) : lineStart_;
    const std::size_t to = k < characters_.size() ? characters_[k].offset : contentEnd_;
    lineEnd_ = breakEnd_ = to;
    html::Tokenizer ahead =
        rawLine_ ? ReadOnTo(atLine_, html_, from) : html::Tokenizer(std::max(from, lineStart_));
    for (html::Token token = ahead.Next(html_, contentEnd_); token.kind != html::TokenKind::kEnd;
         token = ahead.Next(html_, contentEnd_)) {
      const CopiedToken piece{token.kind, token.begin, token.end, std::string(token.name), {}};
      // The document's own tags in the body (a second document's) end no line: they move with
      // it (LineToMove).
      if (BreaksLine(piece) && !IsDocumentsOwn(piece.Element())) {
        // A <br> that ends the last line shows nothing; once the line is gone it would hold
        // an empty one.
        lineEnd_ = token.begin;
        breakEnd_ =
            piece.name == "br" || StrayParagraphEnd(html_, between_[lastBreaking_], lineEnd_)
                ? token.end
                : lineEnd_;
        break;
      }
    }
  }

  // The line's markup, ready to move.
  bool TakeLine() {
    // A cell's start tag where no table is open shows nothing, no tab either: the line goes on
    // past it too.
    const bool outsideTables =
        pastCellsOfNoTable_ || (HoldsTablePart(html_, lineStart_, lineEnd_) &&
                                !ElementsOpenAt(lineStart_).IsOpen("table"));
    moved_ = rawLine_ ? MovedLine{} : LineToMove(html_, lineStart_, lineEnd_, next_, outsideTables);
    return moved_.has_value();
  }

  // The moved line goes after the end tags of the inline elements the first line ends in: it
  // keeps its own links and styles and takes none of that line's.
  void FindWhereLineGoes() {
    // White space among those end tags showed nothing at the first line's end; before the moved
    // text it would show as a blank: it goes.
    insertAt_ = scanFrom_;
    Changes spaceSeen;
    for (const CopiedToken& piece : CopiedTokens(html_, scanFrom_, next_)) {
      if (piece.Passable()) {
        if (piece.whiteSpace) spaceSeen.push_back({piece.begin, piece.end, {}});
        continue;
      }
      if (!piece.IsEndTag() || BreaksLine(piece)) break;
      insertAt_ = piece.end;
      spaceBeforeInsert_.insert(spaceBeforeInsert_.end(), spaceSeen.begin(), spaceSeen.end());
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
    known_ = blockFrom || nearBodyStart_;
    firstLineEnd_ = caret_ >= 2 ? EndOf(characters_[caret_ - 2]) : scanFrom_;
    readFrom_ = std::min(nearBodyStart_ ? 0 : blockFrom.value_or(characters_.front().offset),
                         firstLineEnd_);
    reading_ = ElementsOpenAfter(html_, readFrom_, insertAt_);
    openWhereMoved_ = InlineElements(reading_);
    html::Tokenizer tokens(insertAt_, html::Tokenizer::Detail::kMarkup);
    reading_.ReadOn(tokens, html_, lineStart_);
    openAtLine_ = InlineElements(reading_);
  }

  // Inline elements begun before the line's blocks ("<b><p>B</p></b>") hold what it shows: it
  // takes them.
  void TakeInlineElementsAroundLine() {
    if (lineEndCharacter_ != caret_) {
      std::copy_if(openAtLine_.begin(), openAtLine_.end(), std::back_inserter(wrappers_),
                   [&](const CopiedToken& each) { return each.begin >= insertAt_; });
    }
    for (const CopiedToken& each : wrappers_) {
      wrapped_ += html_.substr(each.begin, each.end - each.begin);
    }
    moved_->text = wrapped_ + moved_->text;
    moved_->strayEscaped = wrapped_ + moved_->strayEscaped;
    for (auto each = wrappers_.rbegin(); each != wrappers_.rend(); ++each) {
      moved_->text += "</" + each->name + ">";
      moved_->strayEscaped += "</" + each->name + ">";
    }
  }

  // What the line leaves: the blocks it was all of, and the lists and quotes they were all of.
  // First the elements the line left open, which are opened again after it: where only their
  // end tags follow it in its block, the block holds nothing more: they go with it, and nothing
  // is opened again.
  void TakeEndTagsOfWhatLineLeftOpen() {
    takenFrom_ = lineStart_;
    takenTo_ = breakEnd_;
    after_ = rawLine_ ? CopiedTokensReadBy(ReadOnTo(atLine_, html_, breakEnd_), html_, contentEnd_,
                                           kMostTagsAfter)
                      : CopiedTokens(html_, breakEnd_, contentEnd_, kMostTagsAfter);
    reopened_ = moved_->reopened;
    if (reopened_.empty()) return;
    std::size_t at = 0;
    std::size_t ended = 0;
    std::size_t endedAt = takenTo_;
    for (; at < after_.size() && ended < moved_->reopenedCount; ++at) {
      if (after_[at].Passable()) continue;
      // Each must be the end tag of the next of them: another one closes none of them.
      if (!after_[at].IsEndTag() || BreaksLine(after_[at]) ||
          after_[at].Element() != moved_->reopenedNames[moved_->reopenedCount - 1 - ended]) {
        break;
      }
      ++ended;
      endedAt = after_[at].end;
    }
    // The end tag of the block around the line ends the other elements it left open, where
    // HTML opens none of them again after it ("<p>B<span>C</p>").
    // So does a block's start tag that ends the paragraph around it ("<p>B<span><p>C").
    const bool paragraphEnds = at < after_.size() && !after_[at].IsEndTag() &&
                               between_[lastBreaking_].name == "p" && EndsAt("p", after_[at]);
    const bool blockEnds =
        at < after_.size() && !moved_->reopensFormatting &&
        (paragraphEnds ||
         (after_[at].IsEndTag() && BreaksLine(after_[at]) && after_[at].Element() != "br" &&
          EndsAllBegunFrom(reading_, html_, lineStart_, after_[at])));
    if (ended == moved_->reopenedCount || blockEnds) {
      reopened_.clear();
      takenTo_ = endedAt;
      afterAt_ = at;
    }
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
    return !IsFormatting(name) && !html::IsVoid(name);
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
    before_.assign(between_.begin(),
                   between_.begin() + static_cast<std::ptrdiff_t>(lastBreaking_) + 1);
    const bool afterReachesEnd = after_.size() < kMostTagsAfter;
    if (!reopened_.empty()) passed_.stillOpen = moved_->left;
    // The first character the line leaves after it, which keeps the blocks that hold it (white
    // space that shows in preformatted text too).
    std::size_t nextShown = SIZE_MAX;
    for (std::size_t i = lineEndCharacter_; i < characters_.size(); ++i) {
      if (characters_[i].offset >= breakEnd_ && !characters_[i].madeByMarkup) {
        nextShown = characters_[i].offset;
        break;
      }
    }
    while (true) {
      // Only white space between the line's place and the tags around it.
      if (takenFrom_ > 0) {
        std::size_t back = takenFrom_;
        while (back > scanFrom_ && html::IsSpace(html_[back - 1])) --back;
        takenFrom_ = back;
      }
      while (!before_.empty() && before_.back().end > takenFrom_) before_.pop_back();
      // A table part's end tag where none of its name is open ends nothing: HTML passes it over.
      for (; afterAt_ < after_.size(); ++afterAt_) {
        const CopiedToken& piece = after_[afterAt_];
        if (ShowsNothing(piece, passed_)) {
          Pass(piece, passed_);
        } else if (!piece.IsEndTag() || !html::IsTablePart(piece.Element()) ||
                   ElementsOpenAt(piece.begin).IsOpen(piece.Element())) {
          break;
        }
      }
      const std::optional<std::size_t> around = StartTagBeforeTaken();
      if (!around) break;
      const CopiedToken& open = before_[*around];
      if (nextShown < (afterAt_ < after_.size() ? after_[afterAt_].begin : contentEnd_)) break;
      if (!TakeElement(open, afterReachesEnd)) break;
      before_.resize(*around);
    }
    if (passed_.openEndsTo > 0 && takenTo_ >= passed_.openEndsTo) {
      reopened_.clear();
      for (const auto& each : passed_.stillOpen) reopened_ += each.second;
    }
  }

  // The start tag before what is taken, in before_, where only markup that shows nothing stands
  // between them: white space, comments, inline elements that hold nothing ("<span></span>").
  // That markup goes with the element, which holds nothing else.
  std::optional<std::size_t> StartTagBeforeTaken() const {
    std::size_t from = takenFrom_;
    std::vector<std::string_view> notBegun;  // inline elements read back to their end tags
    for (std::size_t i = before_.size(); i-- > 0;) {
      const CopiedToken& piece = before_[i];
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
  bool TakeElement(const CopiedToken& open, bool afterReachesEnd) {
    const std::string_view name = open.Element();
    const bool endFollows = afterAt_ < after_.size() && after_[afterAt_].IsEndTag() &&
                            after_[afterAt_].Element() == name;
    // An inline element around the line goes with it where it holds nothing else.
    const bool inlineElement = !html::IsBlockElement(name) && !html::IsVoid(name);
    // So does one whose block ends right after it, where HTML opens it nowhere again.
    const bool endsWithBlock = inlineElement && !IsFormatting(name) && afterAt_ < after_.size() &&
                               after_[afterAt_].IsEndTag() && BreaksLine(after_[afterAt_]) &&
                               after_[afterAt_].Element() != "br";
    if (!(html::IsBlockElement(name) || (inlineElement && (endFollows || endsWithBlock))) ||
        html::IsTablePart(name) || name == "body" || name == "html") {
      return false;
    }
    if (endFollows) {
      takenFrom_ = open.begin;
      takenTo_ = after_[afterAt_].end;
      ++afterAt_;
    } else if (endsWithBlock) {
      takenFrom_ = open.begin;
    } else if (afterAt_ == after_.size()
                   ? afterReachesEnd
                   : EndsAt(name, after_[afterAt_]) &&
                         (!after_[afterAt_].IsEndTag() ||
                          ElementsOpenAt(open.begin).IsOpen(after_[afterAt_].Element()))) {
      // A paragraph or entry whose end tag was left out ends at the next block's tag (an end
      // tag only of a block that is open), and what held it may then end too.
      takenFrom_ = open.begin;
    } else if (html::IsBlockElement(name) && afterAt_ < after_.size() &&
               after_[afterAt_].IsEndTag() && html::IsBlockElement(after_[afterAt_].Element()) &&
               after_[afterAt_].name != "/p" &&
               !(after_[afterAt_].name == "/li" && (name == "ul" || name == "ol")) &&
               ElementsOpenAt(open.begin).IsOpen(after_[afterAt_].Element())) {
      // Any other block whose end tag was left out ends with a block that holds it (a
      // paragraph holds no block: its end tag there stands alone; nor does an entry's end tag
      // end a list begun in the entry: HTML passes it over).
      takenFrom_ = open.begin;
    } else if (name == "p" && BlockBeginsIn(html_, open.end, takenTo_)) {
      // A paragraph a block taken away ended ("<p><p></p>C") held nothing: it goes too, or what
      // follows would join it.
      takenFrom_ = open.begin;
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
    movedTextAt_ = insertAt_;
    for (auto each = openWhereMoved_.rbegin(); each != openWhereMoved_.rend(); ++each) {
      const bool begunAfter = each->begin >= firstLineEnd_;
      if (StillOpen(openAtLine_, *each) && (known_ || !begunAfter || IsFormatting(each->name))) {
        continue;
      }
      if (!begunAfter) {
        endedBeforeLine_ += "</" + each->name + ">";
      } else {
        movedTextAt_ = std::min(movedTextAt_, each->begin);
      }
    }
  }

  // Into or out of raw text the line is written as it shows, which raw text shows as written;
  // raw text holds none of the line's markup (JoinCannotShow): false where it holds some.
  bool WriteLineAsItShows() {
    into_ = TextKindOf(ReadOnTo(tokens_, html_, movedTextAt_));
    if (!rawLine_ && into_ == TextKind::kMarkup) return true;
    if (into_ != TextKind::kMarkup) {
      const std::vector<CopiedToken> movedPieces =
          CopiedTokens(moved_->text, 0, moved_->text.size());
      if (std::any_of(movedPieces.begin(), movedPieces.end(), [](const CopiedToken& piece) {
            return piece.IsTag() || piece.kind == html::TokenKind::kComment;
          })) {
        return false;
      }
    }
    moved_->text = wrapped_ + WrittenAs(LineShown(), into_);
    for (auto each = wrappers_.rbegin(); each != wrappers_.rend(); ++each) {
      moved_->text += "</" + each->name + ">";
    }
    moved_->strayEscaped = moved_->text;
    return true;
  }

  // What the line shows, its characters' texts; where the key's place skipped some of its
  // letters, read again from the place's start.
  std::string LineShown() const {
    std::string shown;
    if (skipped_.count == 0 || lineEndCharacter_ <= skipped_.at) {
      for (std::size_t i = caret_; i < lineEndCharacter_; ++i) shown += characters_[i].text;
      return shown;
    }
    html::VisibleTextReader reading = start_;
    std::vector<VisibleCharacter> read;
    reading.Read(html_, EndOf(characters_[lineEndCharacter_ - 1]), read, first_);
    for (std::size_t i = caret_; i < lineEndCharacter_ + skipped_.count && i < read.size(); ++i) {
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
    if (into_ != TextKind::kMarkup || lineEndCharacter_ == caret_) return;
    std::vector<const CopiedToken*> left;
    for (std::size_t i = 0; i <= lastBreaking_; ++i) {
      const CopiedToken& piece = between_[i];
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
    if (takenFrom_ == 0 || html_[takenFrom_ - 1] != '>') return false;
    return std::any_of(between_.begin(), between_.end(), [&](const CopiedToken& piece) {
      return piece.end == takenFrom_ && piece.IsTag() &&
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
    std::vector<std::string> leftBehind{reopened_};
    const auto firstTag = std::find_if(between_.begin(), between_.end(),
                                       [](const CopiedToken& piece) { return !piece.Passable(); });
    if (takenFrom_ == insertAt_ && firstTag != between_.end() && BreaksLine(*firstTag) &&
        !firstTag->IsEndTag() && firstTag->begin >= takenFrom_ && firstTag->end <= takenTo_) {
      // Read from the block's tag that began the first line (from the body's start). Only where
      // the block taken away ended it: a paragraph in an entry leaves the entry open.
      const auto endable =
          ParagraphOrEntryOpenAt(html_, std::min(readFrom_, gone_.offset), gone_.offset);
      if (endable && EndsAt(*endable, *firstTag)) {
        // Where what follows ends the paragraph as the block did (a cell's tab no table holds),
        // its end tag would add a line break: then nothing is left.
        leftBehind = {"</" + *endable + ">" + reopened_, reopened_};
      } else {
        leftBehind.push_back(reopened_ + "<br>");
      }
    }
    return leftBehind;
  }

  // Where a paragraph taken away was ended by what follows it, not by its own end tag, the
  // first line's paragraph may end there instead, its end tag gone: the line break the first
  // one's end tag made beside the one that follows ("<p>A</p><p>B</tr>") would show.
  std::optional<Change> FirstParagraphEnd() const {
    const std::vector<CopiedToken> atBreak = CopiedTokens(html_, gone_.offset, EndOf(gone_), 1);
    if (ownBreak_ || atBreak.empty() || atBreak.front().name != "/p") return std::nullopt;
    const auto named = [&](std::string_view name) {
      return AnyTagBetween(html_, takenFrom_, takenTo_,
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
    writing->spaceBeforeInsert = spaceBeforeInsert_;
    writing->movedTextAt = movedTextAt_;
    writing->endedBeforeLine = endedBeforeLine_;
    if (ownBreak_) writing->ownBreak = Change{gone_.offset, EndOf(gone_), {}};
    writing->takenFrom = takenFrom_;
    writing->takenTo = takenTo_;
    writing->intoMarkup = into_ == TextKind::kMarkup;
    writing->text = std::move(moved_->text);
    writing->strayEscaped = std::move(moved_->strayEscaped);
    JoinWays ways;
    writing->AddWays(writing->text, ways.first);
    ways.rest = [writing] { return writing->Rest(); };
    return ways;
  }

  std::string_view html_;
  const std::vector<VisibleCharacter>& characters_;
  std::size_t caret_;
  std::size_t contentEnd_;
  const html::VisibleTextReader& start_;
  const html::Tokenizer& tokens_;
  std::size_t first_;  // the characters before the first of characters_
  SkippedLetters skipped_;
  // The key's characters begin at the content's start or within kReadFromStartWithin bytes of
  // the body's start: the tags before them are read from the body's start, which costs little.
  bool nearBodyStart_;
  const VisibleCharacter& gone_;  // the line break the join takes away

  // The second line.
  std::size_t next_ = 0;               // its first character's offset
  bool ownBreak_ = false;              // the line break is the text's own, not a block's tag
  std::size_t scanFrom_ = 0;           // where the tags between the lines begin
  std::vector<CopiedToken> between_;   // the tags between the lines
  std::optional<CopiedToken> heldBy_;  // the <br> that holds an empty last line
  std::size_t lastBreaking_ = 0;       // in between_, the tag that starts the line
  std::size_t lineStart_ = 0;
  html::Tokenizer atLine_;
  bool rawLine_ = false;
  std::size_t lineEndCharacter_ = 0;  // the first character after the line
  std::size_t lineEnd_ = 0;
  std::size_t breakEnd_ = 0;  // past the line's own line break, which goes
  bool pastCellsOfNoTable_ = false;
  std::optional<MovedLine> moved_;

  // Where it goes.
  std::size_t insertAt_ = 0;
  Changes spaceBeforeInsert_;
  bool known_ = false;  // the elements open there are known
  std::size_t firstLineEnd_ = 0;
  std::size_t readFrom_ = 0;
  html::ElementStack reading_;  // the elements open at the line's start
  std::vector<CopiedToken> openWhereMoved_;
  std::vector<CopiedToken> openAtLine_;
  std::vector<CopiedToken> wrappers_;  // inline elements begun before the line's blocks
  std::string wrapped_;                // their start tags
  std::size_t movedTextAt_ = 0;
  std::string endedBeforeLine_;
  TextKind into_ = TextKind::kMarkup;

  // What it leaves.
  std::size_t takenFrom_ = 0;
  std::size_t takenTo_ = 0;
  std::vector<CopiedToken> before_;  // the tags before the line not yet taken
  std::vector<CopiedToken> after_;   // the tags after the line
  std::size_t afterAt_ = 0;          // the first of them not taken
  std::string reopened_;             // start tags of what the line left open, written again
  PassedAfterLine passed_;           // the markup after the line passed so far

  // The elements open at the offset last asked about (ElementsOpenAt), and the tokens read there.
  mutable std::optional<html::ElementStack> openAt_;
  mutable html::Tokenizer openTokens_;
  mutable bool openFromStart_ = false;
};

}  // namespace

bool TableOpenAt(std::string_view html, std::size_t offset, const html::VisibleTextReader& near) {
  return html::ElementStack::At(html, offset, near).IsOpen("table");
}

JoinWays LineJoins(std::string_view html, const KeyPlace& place) {
  const std::vector<VisibleCharacter>& characters = place.characters;
  const std::size_t caret = place.caret;
  if (caret == 0 || caret > characters.size()) return {};
  if (characters[caret - 1].text != kLineBreak) return {};
  return LineJoin(html, place).Ways();
}

}  // namespace outlook::memory
