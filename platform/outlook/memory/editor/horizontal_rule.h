// A horizontal rule (<hr>) shows no character of its own: the line before it ends, and the line
// after it starts, as at any block's edge. A browser's caret at the start of the line after a
// rule stands just after the rule, and Backspace there takes the rule away alone: the lines stay
// apart, and only the next Backspace joins them (html_edit.h). A rule that ended a paragraph
// left open gives its place to that paragraph's end tag, so that what follows stays out of it;
// so does one whose own line break the caret follows, where it ends such a paragraph. One whose
// own line break the line after it makes without it goes alone ("<div>A<hr></div>B"). Elsewhere
// (in a division, a cell, the body itself) a rule's own line break is the rule: Backspace takes
// the two away together, and the lines join.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/outlook/memory/editor/html_change.h"
#include "platform/outlook/memory/editor/key_place.h"

namespace outlook::memory {

// The rule whose line break `lineBreak` is, a character the markup makes ("<p>A<hr>B"), taken
// away; none where no rule makes it.
std::optional<Change> RuleOfLineBreak(std::string_view html, const VisibleCharacter& lineBreak);

// Backspace right after a rule: the rule goes alone, checked as any key's way, and what shows
// stays as it was (BackspaceTakesRuleAt in html_edit.h). False where no rule stands there, or no
// way shows as meant.
bool TakeRuleBefore(std::string& html, KeyPlace& place);

}  // namespace outlook::memory
