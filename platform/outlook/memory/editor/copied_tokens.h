// Tokens of an HTML body copied to be kept past the tokenizer's next one, and what Backspace's
// line join asks of them: which tags start or end a line, where an element whose end tag a writer
// may leave out ends, how the text at an offset is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/tokenizer.h"

namespace outlook::memory {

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
  std::string_view Element() const { return html::ElementNameOf(name); }
  // White space and comments: nothing a block holds.
  bool Passable() const { return whiteSpace || kind == html::TokenKind::kComment; }
};

// Reads on with `tokens` towards `to`, putting at most `most` more tokens at the end of `pieces`;
// false where the reading reached `to`.
bool ReadCopiedTokens(html::Tokenizer& tokens, std::string_view html, std::size_t to,
                      std::size_t most, std::vector<CopiedToken>& pieces);

// The tokens read on by `tokens` to `to`, at most `most` of them.
std::vector<CopiedToken> CopiedTokensReadBy(html::Tokenizer tokens, std::string_view html,
                                            std::size_t to, std::size_t most = SIZE_MAX);

// The tokens between two offsets, at most `most` of them (what lies further is not wanted).
std::vector<CopiedToken> CopiedTokens(std::string_view html, std::size_t from, std::size_t to,
                                      std::size_t most = SIZE_MAX);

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
html::Tokenizer ReadOnTo(html::Tokenizer tokens, std::string_view html, std::size_t offset);

// How the text at an offset is read: as markup and text, or as the raw text of an element that
// shows it as written (<xmp>, <plaintext>) or with its references decoded (<textarea>).
enum class TextKind { kMarkup, kAsWritten, kWithReferences };
TextKind TextKindOf(const html::Tokenizer& tokens);

// The tags of the document's own elements (those of a second document pasted into the body).
bool IsDocumentsOwn(std::string_view name);

// A tag that starts or ends a line: a block's, a table part's, a <br>; and the document's own,
// which no line reaches across.
bool BreaksLine(const CopiedToken& piece);

// A paragraph, a list's entry, a term or its description: a writer may leave out its end tag.
bool EndTagMayBeLeftOut(std::string_view name);

// Whether the element, whose end tag a writer may leave out, ends at this tag, as HTML ends it:
// at an end tag of what holds it, at the start of its like, and a paragraph at the start of any
// block.
bool EndsAt(std::string_view name, const CopiedToken& next);

// Whether a table's tag stands in [from, to).
bool HoldsTablePart(std::string_view html, std::size_t from, std::size_t to);

// Whether a block's start tag stands between the offsets (the document's own tags, which HTML
// takes for nothing in the body, begin none).
bool BlockBeginsIn(std::string_view html, std::size_t from, std::size_t to);

}  // namespace outlook::memory
