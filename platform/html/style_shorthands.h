// What the "font" and "background" shorthands of a style say of the letters they style, read by
// CSS's grammar: a font's family, size, slant, small capitals and weight, and a background's
// colour, each as written. A value CSS would not take gives nothing, as it sets nothing.
#pragma once

#include <optional>
#include <string_view>

namespace html {

// The letter properties a font shorthand sets, as written; those left empty it sets to their
// first value ("normal"). Its line height and width are not letters'.
struct FontLetters {
  std::string_view family;  // the families, apart by commas
  std::string_view size;
  std::string_view style;        // "italic", "oblique 10deg"
  std::string_view variantCaps;  // "small-caps"
  std::string_view weight;       // "bold", "600"
};

// A "font" declaration's value, by
// [style || small-caps || weight || width]? size [/ line-height]? family [, family]*;
// none for a system font ("caption", "menu"...), a keyword of every property ("inherit"), or
// what the grammar does not take.
std::optional<FontLetters> ReadFontShorthand(std::string_view value);

// The colour a "background" declaration's value gives its element, as written: the one colour
// its last layer holds; none where it holds none, or the value is no background's.
std::optional<std::string_view> BackgroundColour(std::string_view value);

}  // namespace html
