// The part of a block's style that styles its letters: a line that Backspace moves out of the
// block keeps it in a span, as browsers' editors carry it, so that its letters keep their colour,
// font, size, weight, slant, spacing, case, background colour, decoration and white space. What
// styles the block's box (margins, padding, borders, display, float, position, line height,
// indent, alignment, a word processor's list) stays with the block: in a span it would be drawn
// in the middle of the line it joins.
#pragma once

#include <string>
#include <string_view>

namespace outlook::memory {

// The declarations of `style` (a style attribute's value as HTML reads it, its references
// decoded) that style letters, in their order and as written, apart by ";"; of a font shorthand
// its family, size, slant, small capitals and weight, and of a background its colour, each as a
// property of its own (style_shorthands.h). Empty where none does.
std::string LetterStyle(std::string_view style);

}  // namespace outlook::memory
