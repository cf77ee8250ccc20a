#include "platform/outlook/memory/editor/horizontal_rule.h"

#include <optional>
#include <vector>

#include "platform/html/element_kinds.h"
#include "platform/html/element_stack.h"
#include "platform/html/tokenizer.h"
#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/html_edit.h"

namespace outlook::memory {

namespace {

using html::kLineBreak;

// The start tag of the last rule in [from, to) of an HTML body, taken away, where only tags that
// show nothing (no image or other void element), white space and comments follow it up to `to`:
// `from` where the character before the caret ends, `to` where text typed at the caret goes, so
// that the rule stands right before the caret. None where no rule stands there.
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

// Whether the innermost block open at `at` is a paragraph (a rule there ends it), as HTML holds
// elements open (html/element_stack.h), read from where `reading` stands: a list's, a quote's or
// a division's start ends a paragraph, so does the end of a block that holds it.
bool ParagraphOpenAt(std::string_view html, const html::VisibleTextReader& reading,
                     std::size_t at) {
  return html::ElementStack::At(html, at, reading).InnermostBlockOrTablePart() == "p";
}

}  // namespace

std::optional<Change> RuleOfLineBreak(std::string_view html, const VisibleCharacter& lineBreak) {
  return RuleBefore(html, lineBreak.offset, EndOf(lineBreak));
}

bool TakeRuleBefore(std::string& html, KeyPlace& place) {
  const std::size_t caret = place.caret;
  if (caret == 0 && place.first > 0) return false;
  const VisibleCharacter* before = caret > 0 ? &place.characters[caret - 1] : nullptr;
  std::optional<Change> rule =
      RuleBefore(html, before != nullptr ? EndOf(*before) : place.contentStart, place.insertAt);
  // The line break before the caret may be the rule's own ("<p>A<hr>B").
  if (!rule && before != nullptr && before->madeByMarkup && before->text == kLineBreak) {
    rule = RuleOfLineBreak(html, *before);
  }
  if (!rule) return false;
  // A rule ends a paragraph left open before it, so that what follows stands in none: the
  // paragraph's end tag takes its place, as a browser writes the paragraph once the rule is gone.
  // Where none is open, a rule whose own line break the caret follows goes alone only where the
  // line after it makes that line break without it ("<div>A<hr></div><div>B"), as the check
  // tells; else the two go together and the lines join (EraseBeforeInHtml).
  std::vector<Changes> ways{{*rule}};
  if (ParagraphOpenAt(html, place.start, rule->begin)) {
    ways.insert(ways.begin(), {Change{rule->begin, rule->end, "</p>"}});
  }
  Attempts attempts(html, place, caret, caret, {});
  for (const Changes& way : ways) {
    if (attempts.Try(way, rule->begin) != Tried::kNotKept) break;
  }
  return attempts.Succeeded();
}

bool BackspaceTakesRuleAt(std::string_view html, std::size_t caret) {
  std::string body(html);
  KeyPlace place = WholeBodyPlace(body, caret);
  return TakeRuleBefore(body, place);
}

}  // namespace outlook::memory
