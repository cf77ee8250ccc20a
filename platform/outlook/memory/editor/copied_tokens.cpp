/*
 * Copies tokens of an HTML body into owned strings so they stay usable after the tokenizer reads
 * on, and classifies the copied tags for Backspace's line join. The readers start a tokenizer at
 * an offset and copy up to a bound, while the predicates judge tags by element name alone. The tag
 * scans read markup only, copying each tag by itself.
 */
#include "platform/outlook/memory/editor/copied_tokens.h"

#include "platform/html/element_kinds.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

bool ReadCopiedTokens(html::Tokenizer& tokens, std::string_view html, std::size_t to,
                      std::size_t most, std::vector<CopiedToken>& pieces) {
  // Returns false as soon as the tokenizer reports its end; true once `most` tokens were copied,
  // so `most` = 0 returns true without reading.
  for (std::size_t read = 0; read < most; ++read) {
    const html::Token token = tokens.Next(html, to);
    if (token.kind == html::TokenKind::kEnd) return false;
    pieces.push_back({token.kind, token.begin, token.end, std::string(token.name),
                      std::string(token.style), html::IsWhiteSpace(token)});
  }
  return true;
}

std::vector<CopiedToken> CopiedTokensReadBy(html::Tokenizer tokens, std::string_view html,
                                            std::size_t to, std::size_t most) {
  std::vector<CopiedToken> pieces;
  // Whether the reading reached `to` is not passed on: the caller gets only the pieces.
  ReadCopiedTokens(tokens, html, to, most, pieces);
  return pieces;
}

std::vector<CopiedToken> CopiedTokens(std::string_view html, std::size_t from, std::size_t to,
                                      std::size_t most) {
  return CopiedTokensReadBy(html::Tokenizer(from), html, to, most);
}

html::Tokenizer ReadOnTo(html::Tokenizer tokens, std::string_view html, std::size_t offset) {
  // The offset is checked before each Next, so the reading stops at the first token boundary at or
  // past `offset`, or at the text's end.
  while (tokens.Offset() < offset && tokens.Next(html, offset).kind != html::TokenKind::kEnd) {
  }
  return tokens;
}

TextKind TextKindOf(const html::Tokenizer& tokens) {
  if (tokens.InsideTextAsWritten()) return TextKind::kAsWritten;
  if (tokens.InsideTextWithReferences()) return TextKind::kWithReferences;
  return TextKind::kMarkup;
}

bool IsDocumentsOwn(std::string_view name) {
  return name == "html" || name == "head" || name == "body";
}

bool BreaksLine(const CopiedToken& piece) {
  if (!piece.IsTag()) return false;
  const std::string_view name = piece.Element();
  return name == "br" || html::IsBlockElement(name) || html::IsTablePart(name) ||
         IsDocumentsOwn(name);
}

bool EndTagMayBeLeftOut(std::string_view name) {
  return name == "p" || name == "li" || name == "dt" || name == "dd";
}

bool EndsAt(std::string_view name, const CopiedToken& next) {
  if (!EndTagMayBeLeftOut(name)) return false;
  if (!next.IsTag()) return false;
  // An end tag of a block or table part closes any of these four, e.g. "</div>" after an open "p"
  // or "li".
  if (next.IsEndTag())
    return html::IsBlockElement(next.Element()) || html::IsTablePart(next.Element());
  const std::string_view started = next.Element();
  if (name == "p") return html::IsBlockElement(started) || html::IsTablePart(started);
  // A list entry ends only at the next "<li>", so "<p>" inside an "li" leaves it open.
  if (name == "li") return started == "li";
  return started == "dt" || started == "dd";
}

bool HoldsTablePart(std::string_view html, std::size_t from, std::size_t to) {
  return AnyTagBetween(html, from, to,
                       [](const CopiedToken& piece) { return html::IsTablePart(piece.Element()); });
}

bool BlockBeginsIn(std::string_view html, std::size_t from, std::size_t to) {
  return AnyTagBetween(html, from, to, [](const CopiedToken& piece) {
    // Start tags only: "br" and the document's own tags pass BreaksLine but begin no block here.
    return !piece.IsEndTag() && BreaksLine(piece) && piece.Element() != "br" &&
           !IsDocumentsOwn(piece.Element());
  });
}

}  // namespace outlook::memory
