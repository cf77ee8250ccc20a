// The letter properties a browser gives a character from the elements around it: bold, italic,
// underline, struck through, face, size, colour, background colour, raised or lowered, and the
// link it stands in. Read apart from the editor's own style reading, for the tree judge
// (html_tree_judge.h): a key must leave each character it did not touch looking as it looked.
// Values are compared as written, less case, quotes, blanks and "!important"; colours written as
// #rgb, #rrggbb or rgb() alike. Relative sizes are kept as the chain of what they are relative to.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace letter_style {

struct Letters {
  std::optional<bool> bold;
  std::optional<bool> italic;
  bool underline = false;  // a line drawn by an element stays under all it holds
  bool struck = false;
  std::optional<std::string> family;
  std::optional<std::string> size;
  std::optional<std::string> color;
  std::optional<std::string> background;
  std::optional<std::string> shift;  // sub or super
  std::optional<std::string> link;   // the link's target
};

// Whether two characters look alike: a property no element set looks as its default.
inline bool LookAlike(const Letters& a, const Letters& b) {
  return a.bold.value_or(false) == b.bold.value_or(false) &&
         a.italic.value_or(false) == b.italic.value_or(false) && a.underline == b.underline &&
         a.struck == b.struck && a.family == b.family && a.size == b.size && a.color == b.color &&
         a.background == b.background && a.shift == b.shift && a.link == b.link;
}

// Whether `after` keeps every property `set` gives a value: those a line moved out of its
// blocks keeps, its block's own look (a heading's size) aside.
inline bool KeepsWhatIsSet(const Letters& set, const Letters& after) {
  const auto keeps = [](const auto& given, const auto& now) { return !given || given == now; };
  return keeps(set.bold, after.bold.has_value() ? after.bold : std::optional<bool>(false)) &&
         keeps(set.italic, after.italic.has_value() ? after.italic : std::optional<bool>(false)) &&
         (!set.underline || after.underline) && (!set.struck || after.struck) &&
         keeps(set.family, after.family) && keeps(set.size, after.size) &&
         keeps(set.color, after.color) && keeps(set.background, after.background) &&
         keeps(set.shift, after.shift) && keeps(set.link, after.link);
}

inline std::string Described(const Letters& letters) {
  std::string text;
  const auto add = [&](std::string_view name, const std::optional<std::string>& value) {
    if (value) text += std::string(text.empty() ? "" : ", ") + std::string(name) + " " + *value;
  };
  if (letters.bold.value_or(false)) text += "bold";
  if (letters.italic.value_or(false)) text += text.empty() ? "italic" : ", italic";
  if (letters.underline) text += text.empty() ? "underlined" : ", underlined";
  if (letters.struck) text += text.empty() ? "struck through" : ", struck through";
  add("face", letters.family);
  add("size", letters.size);
  add("colour", letters.color);
  add("background", letters.background);
  add("shifted", letters.shift);
  add("link to", letters.link);
  return text.empty() ? "plain" : text;
}

// A style attribute's declarations, each property in lower case with its value as written; a
// ";" in quotes or parentheses ends none.
inline std::vector<std::pair<std::string, std::string>> Declarations(std::string_view style) {
  const auto trimmed = [](std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\f");
    if (first == std::string_view::npos) return std::string();
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n\f") - first + 1));
  };
  std::vector<std::pair<std::string, std::string>> declarations;
  std::size_t from = 0;
  char quote = '\0';
  int nested = 0;
  for (std::size_t at = 0; at <= style.size(); ++at) {
    if (at < style.size()) {
      const char c = style[at];
      if (quote != '\0') {
        if (c == quote) quote = '\0';
        continue;
      }
      if (c == '"' || c == '\'') quote = c;
      if (c == '(') ++nested;
      if (c == ')' && nested > 0) --nested;
      if (c != ';' || nested > 0) continue;
    }
    const std::string_view declaration = style.substr(from, at - from);
    from = at + 1;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    std::string property = trimmed(declaration.substr(0, colon));
    for (char& letter : property) letter = static_cast<char>(std::tolower(letter));
    declarations.emplace_back(property, trimmed(declaration.substr(colon + 1)));
  }
  return declarations;
}

namespace detail {

// The value less case, quotes and "!important", blanks collapsed and none after a comma.
inline std::string Normalized(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (c == '"' || c == '\'') continue;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (blank && (text.empty() || text.back() == ' ' || text.back() == ',')) continue;
    if (lower == ',' && !text.empty() && text.back() == ' ') text.pop_back();
    text += blank ? ' ' : lower;
  }
  if (const std::size_t important = text.find("!important"); important != std::string::npos) {
    text.erase(important);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A colour as #rrggbb where written as #rgb, #rrggbb or rgb(r, g, b); else as written.
inline std::string Colour(std::string_view value) {
  std::string text = Normalized(value);
  const auto hex = [](int number) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    return std::string{kDigits[(number >> 4) & 15], kDigits[number & 15]};
  };
  if (text.size() == 4 && text[0] == '#') {
    return std::string("#") + text[1] + text[1] + text[2] + text[2] + text[3] + text[3];
  }
  if (text.starts_with("rgb(") && text.ends_with(')')) {
    std::array<int, 3> parts{};
    std::size_t part = 0;
    std::string number;
    for (const char c : text.substr(4)) {
      if (std::isdigit(static_cast<unsigned char>(c))) {
        number += c;
      } else if ((c == ',' || c == ')') && part < 3 && !number.empty() && number.size() < 4) {
        parts[part++] = std::min(255, std::stoi(number));
        number.clear();
      } else if (c != ' ') {
        return text;
      }
    }
    if (part == 3) return "#" + hex(parts[0]) + hex(parts[1]) + hex(parts[2]);
  }
  return text;
}

// The value's words, split at blanks outside parentheses.
inline std::vector<std::string> Words(std::string_view value) {
  std::vector<std::string> words(1);
  int nested = 0;
  for (const char c : Normalized(value)) {
    if (c == '(') ++nested;
    if (c == ')' && nested > 0) --nested;
    if (c == ' ' && nested == 0) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

inline bool IsRelativeSize(std::string_view size) {
  return size.ends_with("em") || size.ends_with('%') || size == "smaller" || size == "larger" ||
         size.starts_with('+') || size.starts_with('-');
}

inline void SetSize(Letters& letters, const std::string& size) {
  if (size == "inherit") return;
  letters.size = IsRelativeSize(size) ? letters.size.value_or("") + " " + size : size;
}

inline std::optional<bool> Weight(std::string_view weight) {
  if (weight == "bold" || weight == "bolder") return true;
  if (weight == "normal" || weight == "lighter") return false;
  if (weight.size() == 3 && weight.ends_with("00") && weight[0] >= '1' && weight[0] <= '9') {
    return weight[0] >= '6';
  }
  return std::nullopt;
}

inline bool IsFontSize(std::string_view word) {
  static constexpr std::string_view kNamed[] = {"xx-small", "x-small", "small",  "medium",
                                                "large",    "x-large", "xx-large", "smaller",
                                                "larger"};
  if (std::find(std::begin(kNamed), std::end(kNamed), word) != std::end(kNamed)) return true;
  return !word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.') &&
         !Weight(word);
}

// The font shorthand: style, weight and the like, a size, perhaps "/" and a line height, then
// the face. Without a size and a face it sets nothing; what it leaves out it sets to normal.
inline void SetFont(Letters& letters, std::string_view value) {
  const std::vector<std::string> words = Words(value);
  std::size_t size = 0;
  while (size < words.size() && !IsFontSize(words[size].substr(0, words[size].find('/')))) ++size;
  if (size >= words.size()) return;
  std::size_t face = size + 1;
  if (words[size].find('/') == std::string::npos && face < words.size() &&
      words[face].starts_with('/')) {
    face += words[face] == "/" ? 2 : 1;
  }
  if (face >= words.size()) return;
  letters.italic = false;
  letters.bold = false;
  for (std::size_t i = 0; i < size; ++i) {
    if (words[i] == "italic" || words[i] == "oblique") letters.italic = true;
    if (const std::optional<bool> bold = Weight(words[i])) letters.bold = bold;
  }
  SetSize(letters, words[size].substr(0, words[size].find('/')));
  std::string family;
  for (std::size_t i = face; i < words.size(); ++i) family += (family.empty() ? "" : " ") + words[i];
  letters.family = Normalized(family);
}

// The colour a background shorthand paints, if it names one.
inline std::optional<std::string> BackgroundColour(std::string_view value) {
  static constexpr std::string_view kNotColours[] = {
      "none",   "repeat",     "repeat-x",    "repeat-y",    "no-repeat", "space",   "round",
      "scroll", "fixed",      "local",       "top",         "bottom",    "left",    "right",
      "center", "border-box", "padding-box", "content-box", "inherit",   "initial", "unset",
      "auto",   "cover",      "contain",     "transparent"};
  for (const std::string& word : Words(value)) {
    if (word.starts_with('#') || word.starts_with("rgb") || word.starts_with("hsl")) {
      return Colour(word);
    }
    const bool name = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c));
    });
    if (name && std::find(std::begin(kNotColours), std::end(kNotColours), word) ==
                    std::end(kNotColours)) {
      return word;
    }
  }
  return std::nullopt;
}

inline void ApplyDeclaration(Letters& letters, const std::string& property,
                             const std::string& written, bool& underline, bool& struck) {
  const std::string value = Normalized(written);
  if (value.empty() || value == "inherit") return;
  if (property == "font-weight") {
    if (const std::optional<bool> bold = Weight(value)) letters.bold = bold;
  } else if (property == "font-style") {
    letters.italic = value == "italic" || value == "oblique";
  } else if (property == "text-decoration" || property == "text-decoration-line") {
    underline = value.find("underline") != std::string::npos;
    struck = value.find("line-through") != std::string::npos;
  } else if (property == "font-family") {
    letters.family = value;
  } else if (property == "font-size") {
    SetSize(letters, value);
  } else if (property == "font") {
    SetFont(letters, value);
  } else if (property == "color") {
    letters.color = Colour(value);
  } else if (property == "background-color") {
    if (value != "transparent") letters.background = Colour(value);
  } else if (property == "background") {
    if (const auto colour = BackgroundColour(value)) letters.background = colour;
  } else if (property == "vertical-align") {
    if (value == "sub" || value == "super") letters.shift = value;
    if (value == "baseline") letters.shift.reset();
  }
}

inline bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace detail

// What an element looks like to its own tag, before its style attribute: `attribute` gives the
// value of one of its attributes, if written.
template <class Attribute>
void ApplyTag(Letters& letters, std::string_view name, Attribute attribute, bool& underline,
              bool& struck) {
  using detail::IsOneOf;
  if (IsOneOf(name, {"b", "strong", "th", "h1", "h2", "h3", "h4", "h5", "h6"})) letters.bold = true;
  if (IsOneOf(name, {"i", "em", "cite", "var", "dfn", "address"})) letters.italic = true;
  if (IsOneOf(name, {"u", "ins"})) underline = true;
  if (IsOneOf(name, {"s", "strike", "del"})) struck = true;
  if (IsOneOf(name, {"tt", "code", "kbd", "samp", "pre", "listing", "xmp", "plaintext"})) {
    letters.family = "monospace";
  }
  if (name == "small") detail::SetSize(letters, "smaller");
  if (name == "big") detail::SetSize(letters, "larger");
  if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
    letters.size = std::string(name);
  }
  if (name == "sub" || name == "sup") letters.shift = name == "sub" ? "sub" : "super";
  if (name == "font") {
    if (const char* face = attribute("face")) letters.family = detail::Normalized(face);
    if (const char* size = attribute("size")) {
      const std::string value = detail::Normalized(size);
      if (!value.empty()) detail::SetSize(letters, "font " + value);
    }
    if (const char* color = attribute("color")) letters.color = detail::Colour(color);
  }
  if (name == "a") {
    if (const char* href = attribute("href")) {
      letters.link = href;
      letters.color = "(link)";
      underline = true;
    }
  }
}

// The letters of what an element holds, given those of its parent. `ownLook` false leaves out
// what a block's tag gives (a heading's size): what a line moved out of it keeps is its style
// attribute's and its inline elements'.
template <class Attribute>
Letters Applied(const Letters& parent, std::string_view name, Attribute attribute, bool ownLook) {
  Letters letters = parent;
  bool underline = false;
  bool struck = false;
  if (ownLook) ApplyTag(letters, name, attribute, underline, struck);
  if (const char* style = attribute("style")) {
    for (const auto& [property, value] : Declarations(style)) {
      detail::ApplyDeclaration(letters, property, value, underline, struck);
    }
  }
  letters.underline = parent.underline || underline;
  letters.struck = parent.struck || struck;
  return letters;
}

// Whether the property, written in a span's style, says how letters look, as one of the
// properties the block's style gives (`given`, or the shorthand that holds it).
inline bool SaysOfLetters(const std::string& property,
                          const std::vector<std::pair<std::string, std::string>>& given) {
  const auto declared = [&](std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [&](const auto& each) { return each.first == name; });
  };
  if (detail::IsOneOf(property, {"font-family", "font-size", "font-style", "font-weight"})) {
    return declared(property) || declared("font");
  }
  if (property == "background-color") return declared(property) || declared("background");
  if (property == "text-decoration-line") return declared(property) || declared("text-decoration");
  return detail::IsOneOf(property, {"color", "text-decoration", "vertical-align"}) &&
         declared(property);
}

}  // namespace letter_style
