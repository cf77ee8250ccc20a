#include "platform/outlook/memory/editor/horizontal_rule.h"

#include <optional>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/tokenizer.h"

namespace outlook::memory {

std::optional<Change> RuleBefore(std::string_view html, std::size_t from, std::size_t to) {
  std::optional<Change> rule;
  html::Tokenizer tokens(from, html::Tokenizer::Detail::kMarkup);
  for (html::Token token = tokens.Next(html, to); token.kind != html::TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind != html::TokenKind::kTag) continue;
    if (token.name == "hr") {
      rule = Change{token.begin, token.end, {}};
    } else if (html::IsVoid(token.name)) {
      // An image or the like after the rule stands between it and the caret.
      rule.reset();
    }
  }
  return rule;
}

bool ParagraphOpenAt(std::string_view html, const html::VisibleTextReader& reading,
                     std::size_t at) {
  return html::ElementStack::At(html, at, reading).InnermostBlockOrTablePart() == "p";
}

}  // namespace outlook::memory
