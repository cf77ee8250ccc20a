#include "platform/outlook/memory/editor/visible_characters.h"

#include <algorithm>
#include <optional>

#include "platform/html/body.h"
#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/link_edge.h"
#include "platform/vb/utf8.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

}  // namespace

void AppendPlainCharacters(std::string_view text, std::size_t from, std::size_t until,
                           std::vector<VisibleCharacter>& characters) {
  for (std::size_t i = from; i < until && i < text.size();) {
    if (text.substr(i, 2) == kLineBreak) {
      characters.push_back({i, 2, kLineBreak});
      i += 2;
      continue;
    }
    const std::size_t length = vb::DecodeUtf8(text, i).size;
    characters.push_back({i, length, std::string(text.substr(i, length))});
    i += length;
  }
}

std::vector<VisibleCharacter> VisibleCharacters(std::string_view text, bool html) {
  if (html) return html::VisibleCharacters(text);
  std::vector<VisibleCharacter> characters;
  AppendPlainCharacters(text, 0, text.size(), characters);
  return characters;
}

bool SwallowsBlanksAfter(const VisibleCharacter& character) {
  return character.blank || character.madeByMarkup ||
         std::string_view(character.text) == kLineBreak;
}

bool IsHardBlank(std::string_view text, const VisibleCharacter& character) {
  return character.text == " " && !character.blank &&
         text.substr(character.offset, character.length) == "&nbsp;";
}

bool TypesRightAfterLineBreak(std::string_view text, const VisibleCharacter& before,
                              const VisibleCharacter* next) {
  // A <br>, or a line break preformatted text keeps.
  const auto isOwnBreak = [](const VisibleCharacter& each) {
    return each.text == kLineBreak && !each.madeByMarkup;
  };
  if (!isOwnBreak(before) || next == nullptr || !isOwnBreak(*next)) return false;
  // Only inline elements' tags between the two: a block's would put the line in that block. And
  // no link's end: the line after it is no part of the link (Enter at a link's end).
  html::Tokenizer tokens(before.offset + before.length, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(text, next->offset); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(text, next->offset)) {
    if (token.kind != html::TokenKind::kTag) continue;
    if (token.name == "/a") return false;
    const std::string_view name = html::ElementNameOf(token.name);
    if (html::IsBlockElement(name) || html::IsTablePart(name)) return false;
  }
  return true;
}

std::optional<VisibleCharacter> BreakTagAt(std::string_view text, std::size_t offset) {
  html::Tokenizer tokens(offset);
  const html::Token tag = tokens.Next(text, text.size());
  if (tag.kind != html::TokenKind::kTag || tag.name != "br") return std::nullopt;
  return VisibleCharacter{offset, tag.end - offset, kLineBreak};
}

namespace {

// Where typed text goes (InsertionOffset), as if links had no edges of their own.
std::size_t InsertionOffsetAsIfNoLink(std::string_view text, bool html,
                                      const std::vector<VisibleCharacter>& characters,
                                      std::size_t caret) {
  if (caret > characters.size()) caret = characters.size();
  const VisibleCharacter* before = caret > 0 ? &characters[caret - 1] : nullptr;
  if (!html) {
    if (caret < characters.size()) return characters[caret].offset;
    return before ? before->offset + before->length : text.size();
  }
  if (before && (!SwallowsBlanksAfter(*before) ||
                 TypesRightAfterLineBreak(
                     text, *before, caret < characters.size() ? &characters[caret] : nullptr))) {
    return before->offset + before->length;
  }
  // A line break or a cell's tab ends what the caret stands after: typed text belongs to what
  // follows, which may lie past tags (a paragraph's start, a cell's). A blank stands for all
  // the white space up to the next character, which text typed before would show. At the end,
  // an empty last line ("a<br><br>") is that of the last thing written, though the end takes
  // it back.
  const html::HtmlSpan content = html::BodyContent(text);
  const std::size_t from = before ? before->offset + before->length : content.begin;
  const std::size_t next = html::OffsetBeforeNextShown(text, from);
  if (caret < characters.size()) return next;
  // The <br> that ends the text, which the end takes back, holds the last line as a second
  // break would ("A<br></font><br>"): typed text goes right after the first, in its font.
  if (next >= content.end) return from;
  if (const std::optional<VisibleCharacter> last = BreakTagAt(text, next);
      before && last && TypesRightAfterLineBreak(text, *before, &*last)) {
    return from;
  }
  return next;
}

}  // namespace

std::size_t InsertionOffset(std::string_view text, bool html,
                            const std::vector<VisibleCharacter>& characters, std::size_t caret) {
  const std::size_t offset = InsertionOffsetAsIfNoLink(text, html, characters, caret);
  if (!html) return offset;
  caret = std::min(caret, characters.size());
  const html::HtmlSpan content = html::BodyContent(text);
  const std::size_t from = caret > 0 ? EndOf(characters[caret - 1]) : content.begin;
  const std::size_t next = caret < characters.size() ? characters[caret].offset : content.end;
  if (from > offset || OutsideLinkEdge(text, html::Tokenizer(from), from, offset, next) == offset) {
    return offset;
  }
  // At a link's edge: read from the content's start, which tells raw text, whose "</a>" is none.
  html::VisibleTextReader reading(content.begin);
  std::vector<VisibleCharacter> read;
  reading.Read(text, from, read);
  return OutsideLinkEdge(text, reading.Tokens(), from, offset, next);
}

}  // namespace outlook::memory
