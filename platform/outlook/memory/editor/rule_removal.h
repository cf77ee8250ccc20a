// Backspace right after a rule (<hr>, horizontal_rule.h): the rule goes alone, what shows
// staying as it was (BackspaceTakesRuleAt in html_edit.h).
#pragma once

#include <string>

#include "platform/outlook/memory/editor/key_place.h"

namespace outlook::memory {

// Backspace right after a rule (horizontal_rule.h): the rule goes alone, checked as any key's
// way, and what shows stays as it was. False where no rule stands there, or no way shows as
// meant.
bool TakeRuleBefore(std::string& html, KeyPlace& place);

}  // namespace outlook::memory
