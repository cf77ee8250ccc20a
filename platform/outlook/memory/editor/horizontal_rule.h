// A horizontal rule (<hr>) shows no character of its own: the line before it ends, and the line
// after it starts, as at any block's edge. A browser's caret at the start of the line after a
// rule stands just after the rule, and Backspace there takes the rule away alone: the lines stay
// apart, and only the next Backspace joins them (html_edit.h). A rule that ended a paragraph
// left open gives its place to that paragraph's end tag, so that what follows stays out of it;
// so does one whose own line break the caret follows, where it ends such a paragraph. Elsewhere
// (in a division, a cell, the body itself) a rule's own line break is the rule: Backspace takes
// the two away together, and the lines join.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/html_change.h"

namespace outlook::memory {

// The start tag of the last rule in [from, to) of an HTML body, taken away, where only tags that
// show nothing (no image or other void element), white space and comments follow it up to `to`:
// `from` where the character before the caret ends, `to` where text typed at the caret goes, so
// that the rule stands right before the caret. None where no rule stands there.
std::optional<Change> RuleBefore(std::string_view html, std::size_t from, std::size_t to);

// Whether the innermost block open at `at` is a paragraph (a rule there ends it), as HTML holds
// elements open (html/element_stack.h), read from where `reading` stands: a list's, a quote's or
// a division's start ends a paragraph, so does the end of a block that holds it.
bool ParagraphOpenAt(std::string_view html, const html::VisibleTextReader& reading, std::size_t at);

}  // namespace outlook::memory
