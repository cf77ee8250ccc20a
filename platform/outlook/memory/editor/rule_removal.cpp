#include "platform/outlook/memory/editor/rule_removal.h"

#include <optional>
#include <vector>

#include "platform/outlook/memory/editor/attempts.h"
#include "platform/outlook/memory/editor/horizontal_rule.h"
#include "platform/outlook/memory/editor/html_edit.h"

namespace outlook::memory {

using html::kLineBreak;

bool TakeRuleBefore(std::string& html, KeyPlace& place) {
  const std::size_t caret = place.caret;
  if (caret == 0 && place.first > 0) return false;
  const VisibleCharacter* before = caret > 0 ? &place.characters[caret - 1] : nullptr;
  std::optional<Change> rule =
      RuleBefore(html, before != nullptr ? EndOf(*before) : place.contentStart, place.insertAt);
  // The line break before the caret may be the rule's own ("<p>A<hr>B").
  const bool ownLineBreak = !rule && before != nullptr && before->madeByMarkup &&
                            before->text == kLineBreak &&
                            (rule = RuleBefore(html, before->offset, EndOf(*before)));
  if (!rule) return false;
  // A rule ends a paragraph left open before it, so that what follows stands in none: the
  // paragraph's end tag takes its place, as a browser writes the paragraph once the rule is gone.
  // Where none is open, a rule's own line break goes with it: the lines join (EraseBeforeInHtml).
  std::vector<Changes> ways{{*rule}};
  if (ParagraphOpenAt(html, place.start, rule->begin)) {
    ways.insert(ways.begin(), {Change{rule->begin, rule->end, "</p>"}});
  }
  if (ownLineBreak) ways.resize(ways.size() - 1);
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
