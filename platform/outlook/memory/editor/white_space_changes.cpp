/*
 * Builds lists of byte-range changes that rewrite white space in an HTML body. BlankWhiteSpace
 * walks tokens from a blank's first byte up to the next visible character and replaces every
 * white-space run there: the first with the replacement, the rest with nothing. It stops at shown
 * text or a reference. WhiteSpaceBetween empties each white-space token in a range.
 */
#include "platform/outlook/memory/editor/white_space_changes.h"

#include <string>

#include "platform/html/tokenizer.h"

namespace outlook::memory {

Changes BlankWhiteSpace(std::string_view html, const std::vector<VisibleCharacter>& characters,
                        std::size_t index, std::string_view replacement) {
  const VisibleCharacter& blank = characters[index];
  // The run ends at the next character's offset, or at the body's end when the blank is the last
  // character.
  const std::size_t limit =
      index + 1 < characters.size() ? characters[index + 1].offset : html.size();
  Changes changes;
  html::Tokenizer tokens(blank.offset);
  for (html::Token token = tokens.Next(html, limit); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, limit)) {
    // The token at the blank's own offset counts even when it is not white space, so a blank
    // written as a reference is itself replaced.
    if (!html::IsWhiteSpace(token) && token.begin != blank.offset) {
      // NUL bytes, which HTML drops, show nothing: the white space goes on past them.
      const std::string_view written = html.substr(token.begin, token.end - token.begin);
      const bool onlyNul = written.find_first_not_of('\0') == std::string_view::npos;
      if ((token.kind == html::TokenKind::kText && !onlyNul) ||
          token.kind == html::TokenKind::kReference) {
        break;
      }
      // Tags, and text made only of NUL bytes, are left as written, and the walk goes on past
      // them.
      continue;
    }
    changes.push_back(
        {token.begin, token.end, changes.empty() ? std::string(replacement) : std::string()});
  }
  // With no token found, the blank's own span takes the replacement, so there is always one
  // change.
  if (changes.empty()) changes.push_back({blank.offset, EndOf(blank), std::string(replacement)});
  return changes;
}

Changes WhiteSpaceBetween(std::string_view html, std::size_t from, std::size_t to) {
  Changes changes;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    // Tags and text in the range are kept; only white-space tokens become empty.
    if (html::IsWhiteSpace(token)) changes.push_back({token.begin, token.end, {}});
  }
  return changes;
}

}  // namespace outlook::memory
