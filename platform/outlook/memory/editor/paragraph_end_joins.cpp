/*
 * Two checks behind Backspace's paragraph joins. Each reads the tokens between two offsets and
 * accepts exactly one </p> among white space, plus comments in the cell check. It returns a change
 * that deletes that end tag. The cell check also needs a block start after the tab.
 */
#include "platform/outlook/memory/editor/paragraph_end_joins.h"

#include "platform/html/element_kinds.h"
#include "platform/html/tokenizer.h"
#include "platform/html/visible_text.h"

namespace outlook::memory {

std::optional<Changes> ParagraphEndBeforeCell(std::string_view html, std::size_t from,
                                              std::size_t tab, std::size_t after) {
  Changes changes;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, tab); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, tab)) {
    if (token.kind == html::TokenKind::kSpace || token.kind == html::TokenKind::kComment) continue;
    // A second </p>, or any other tag or text, means the end tag does not stand alone, so nothing
    // joins.
    if (token.kind != html::TokenKind::kTag || token.name != "/p" || !changes.empty()) {
      return std::nullopt;
    }
    changes.push_back({token.begin, token.end, {}});
  }
  if (changes.empty()) return std::nullopt;
  // The join is kept only where a non-table block starts between the tab and `after`, so that
  // block still ends the paragraph.
  html::Tokenizer next(tab);
  for (html::Token token = next.Next(html, after); token.kind != html::TokenKind::kEnd;
       token = next.Next(html, after)) {
    if (token.kind == html::TokenKind::kTag && !token.name.starts_with('/') &&
        html::IsBlockElement(token.name) && !html::IsTablePart(token.name)) {
      return changes;
    }
  }
  return std::nullopt;
}

std::optional<Changes> ParagraphEndBeforeText(std::string_view html, std::size_t from,
                                              std::size_t next) {
  std::optional<std::size_t> endTag;
  html::Tokenizer tokens(from);
  for (html::Token token = tokens.Next(html, next); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, next)) {
    if (token.kind == html::TokenKind::kSpace) continue;
    if (token.kind != html::TokenKind::kTag || token.name != "/p" || endTag) return std::nullopt;
    endTag = token.begin;
  }
  if (!endTag) return std::nullopt;
  // The change runs from the end tag's start to `next`, so the white space after it goes too.
  return Changes{{*endTag, next, {}}};
}

}  // namespace outlook::memory
