/*
 * Keeps of a style attribute only the declarations that style letters, in their order, joined by
 * ";". Each declaration read in turn is kept as written where its property is in a fixed list,
 * matched ignoring case. A font shorthand gives its family and size, and its slant, small capitals
 * and weight where they are not empty, each as a property of its own. A background gives only its
 * colour. Every other declaration, and any with an empty value, is dropped.
 */
#include "platform/outlook/memory/editor/letter_style.h"

#include <algorithm>
#include <iterator>

#include "platform/html/ascii.h"
#include "platform/html/style_declarations.h"
#include "platform/html/style_shorthands.h"

namespace outlook::memory {

namespace {

// The properties that style letters, which a span carries as a block does.
bool StylesLetters(std::string_view property) {
  // Neither "font" nor "background" is listed: LetterStyle splits those shorthands itself.
  static constexpr std::string_view kLetterProperties[] = {"color",
                                                           "font-family",
                                                           "font-size",
                                                           "font-style",
                                                           "font-weight",
                                                           "font-variant",
                                                           "font-variant-caps",
                                                           "font-variant-ligatures",
                                                           "letter-spacing",
                                                           "word-spacing",
                                                           "text-transform",
                                                           "background-color",
                                                           "text-decoration",
                                                           "text-decoration-line",
                                                           "text-decoration-color",
                                                           "text-decoration-style",
                                                           "white-space"};
  return std::any_of(
      std::begin(kLetterProperties), std::end(kLetterProperties),
      [&](std::string_view each) { return html::EqualsIgnoringCase(property, each); });
}

}  // namespace

std::string LetterStyle(std::string_view style) {
  std::string letters;
  // The ";" goes only between declarations: "color:red" then "font-size:12px" give
  // "color:red;font-size:12px", with none before or after.
  const auto add = [&](std::string_view property, std::string_view value) {
    if (!letters.empty()) letters += ';';
    letters.append(property).append(":").append(value);
  };
  html::StyleDeclarations declarations(style);
  for (auto declaration = declarations.Next(); declaration; declaration = declarations.Next()) {
    const std::string_view property = declaration->property;
    const std::string_view value = declaration->value;
    // A declaration with no value ("color:") gives nothing, not a bare property.
    if (value.empty()) continue;
    // The property keeps its case as written: "COLOR:red" stays so.
    if (StylesLetters(property)) {
      add(property, value);
    } else if (html::EqualsIgnoringCase(property, "font")) {
      // The font's letter parts, each as its own property, as browsers write them; its line
      // height is the block's.
      if (const auto font = html::ReadFontShorthand(value)) {
        // Family and size are written whenever the shorthand reads; any line height it holds is
        // never copied.
        add("font-family", font->family);
        add("font-size", font->size);
        if (!font->style.empty()) add("font-style", font->style);
        if (!font->variantCaps.empty()) add("font-variant-caps", font->variantCaps);
        if (!font->weight.empty()) add("font-weight", font->weight);
      }
    } else if (html::EqualsIgnoringCase(property, "background")) {
      // A block's background colour is its letters' background in a span: no image, nothing
      // of its place or size.
      if (const auto colour = html::BackgroundColour(value)) add("background-color", *colour);
    }
  }
  // Empty where no declaration matched, which CarryBlockStyles takes as giving no span.
  return letters;
}

}  // namespace outlook::memory
