#include "platform/outlook/memory/editor/backspace_keeps.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/outlook/memory/editor/copied_tokens.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/paragraph_end_joins.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// Whether a table is open at `offset`, as HTML holds elements open (html/element_stack.h), read
// from the reading `near` where it stands at or before the offset, else from the body's start.
bool TableOpenAt(std::string_view html, std::size_t offset, const html::VisibleTextReader& near) {
  return html::ElementStack::At(html, offset, near).IsOpen("table");
}

// The first tag of a table in [from, to) that HTML reads as one ("td", "/tr"), if any: a table's
// start, or a part's tag where a table is open (elsewhere HTML takes it for nothing). `near`: a
// reading at or before `from`.
std::optional<std::string> FirstTablePart(std::string_view html, std::size_t from, std::size_t to,
                                          const html::VisibleTextReader& near) {
  std::optional<bool> tableOpen;  // asked once: the parts before a table's start change nothing
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag) continue;
    const std::string_view name = html::ElementNameOf(token.name);
    if (!html::IsTablePart(name)) continue;
    if (token.name == "table") return std::string(token.name);
    if (!tableOpen) tableOpen = TableOpenAt(html, from, near);
    if (*tableOpen) return std::string(token.name);
  }
  return std::nullopt;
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

// Whether no writing of the body shows the join at the caret: where the line would join raw
// text shown as written (an <xmp>'s, whose end tag makes the line break before the caret)
// though it holds markup (its own inline elements, a comment), as raw text holds none and the
// text before cannot leave it; and where the line, standing after a block's end in what held
// that block, runs on past the tab of a cell no table holds to more text, which HTML reads in
// the line's place and which would go with the line, though the tab shows it apart. `start`,
// the reading at the first of the characters.
bool JoinCannotShow(std::string_view html, const std::vector<VisibleCharacter>& characters,
                    std::size_t caret, const html::VisibleTextReader& start) {
  if (caret == 0 || caret >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  if (gone.text != kLineBreak || !gone.madeByMarkup) return false;
  return JoinsRawTextWithMarkup(html, characters, caret, start.Tokens()) ||
         JoinsTextAfterCellsOfNoTable(html, characters, caret, start);
}

// Whether taking the character before the caret away brings stray bytes of UTF-8 before it and
// those after it side by side into one character ("\xc3#\xbd" less its "#", or "\xc3<p>\xbd" less
// its line break): what shows of them would change, and no writing of them keeps both as they
// show.
bool JoinsStrayBytes(std::string_view html, const std::vector<VisibleCharacter>& characters,
                     std::size_t caret) {
  if (caret < 2 || caret >= characters.size()) return false;
  const VisibleCharacter& gone = characters[caret - 1];
  const VisibleCharacter& after = characters[caret];
  // A line break that markup makes goes with that markup: the line's text meets the next.
  const bool joinsLines = gone.text == kLineBreak && gone.madeByMarkup;
  if (!joinsLines && EndOf(gone) != after.offset) return false;
  const std::size_t seamAt = joinsLines ? EndOf(characters[caret - 2]) : gone.offset;
  // The bytes written just before the seam, as far back as a character of UTF-8 reaches.
  std::size_t from = seamAt;
  for (std::size_t i = caret - 1; i-- > 0 && seamAt - characters[i].offset < 4;) {
    if (EndOf(characters[i]) != from) break;
    from = characters[i].offset;
  }
  if (from == seamAt) return false;
  // And those just after it, as far as a character begun before it reaches.
  std::size_t to = EndOf(after);
  for (std::size_t i = caret + 1; i < characters.size() && to - after.offset < 3; ++i) {
    if (characters[i].offset != to) break;
    to = EndOf(characters[i]);
  }
  const std::string joined = std::string(html.substr(from, seamAt - from)) +
                             std::string(html.substr(after.offset, to - after.offset));
  const std::size_t seam = seamAt - from;
  for (std::size_t at = 0; at < seam;) {
    const vb::Utf8Character each = vb::DecodeUtf8(joined, at);
    if (each.wellFormed && at + each.size > seam) return true;
    at += each.size;
  }
  return false;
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
  if (!IsCellTab(tab)) return false;
  if (ParagraphEndBeforeCell(html, gone.offset, tab.offset, characters[caret + 1].offset)) {
    return false;
  }
  return !TableOpenAt(html, tab.offset, start);
}

}  // namespace

bool KeepsBefore(std::string_view html, const std::vector<VisibleCharacter>& characters,
                 std::size_t caret, std::size_t contentEnd, const html::VisibleTextReader& start) {
  if (caret == 0) return true;
  const VisibleCharacter& gone = characters[caret - 1];
  const bool lineBreak = gone.text == kLineBreak;
  // A cell's tab, a row's or table's own line break at its edge, or a line break before a
  // table's first cell: word processors change nothing. (A <br> at the end of a cell's text
  // goes as any character does.)
  if (gone.madeByMarkup && !lineBreak) return true;
  if (JoinsStrayBytes(html, characters, caret)) return true;
  if (!lineBreak) return false;
  if (JoinCannotShow(html, characters, caret, start)) return true;
  if (BeforeTabOfNoTable(html, characters, caret, start)) return true;
  const std::size_t next = caret < characters.size() ? characters[caret].offset : contentEnd;
  const std::optional<std::string> part = FirstTablePart(html, gone.offset, next, start);
  return part && (gone.madeByMarkup || !part->starts_with('/'));
}

bool BackspaceKeepsAt(std::string_view html, std::size_t caret) {
  if (BackspaceTakesRuleAt(html, caret)) return false;
  const KeyPlace place = WholeBodyPlace(html, caret);
  return KeepsBefore(html, place.characters, place.caret, place.contentEnd, place.start);
}

}  // namespace outlook::memory
