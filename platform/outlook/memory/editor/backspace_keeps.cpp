#include "platform/outlook/memory/editor/backspace_keeps.h"

#include <optional>
#include <string>

#include "platform/html/element_kinds.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/editor/line_join.h"
#include "platform/outlook/memory/editor/paragraph_end_joins.h"
#include "platform/outlook/memory/editor/rule_removal.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// The first tag of a table in [from, to), if any ("td", "/tr").
std::optional<std::string> FirstTablePart(std::string_view html, std::size_t from, std::size_t to) {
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
  if (!lineBreak) return JoinsStrayBytes(html, characters, caret);
  if (JoinCannotShow(html, characters, caret, start)) return true;
  if (BeforeTabOfNoTable(html, characters, caret, start)) return true;
  const std::size_t next = caret < characters.size() ? characters[caret].offset : contentEnd;
  const std::optional<std::string> part = FirstTablePart(html, gone.offset, next);
  return part && (gone.madeByMarkup || !part->starts_with('/'));
}

bool BackspaceKeepsAt(std::string_view html, std::size_t caret) {
  if (BackspaceTakesRuleAt(html, caret)) return false;
  const KeyPlace place = WholeBodyPlace(html, caret);
  return KeepsBefore(html, place.characters, place.caret, place.contentEnd, place.start);
}

}  // namespace outlook::memory
