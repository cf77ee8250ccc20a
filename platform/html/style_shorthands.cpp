#include "platform/html/style_shorthands.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <initializer_list>

#include "platform/html/ascii.h"
#include "platform/html/style_value_parts.h"

namespace html {

namespace {

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> lowers) {
  return std::any_of(lowers.begin(), lowers.end(),
                     [&](std::string_view each) { return EqualsIgnoringCase(word, each); });
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The keywords every property takes alone.
bool IsKeywordOfEveryProperty(std::string_view word) {
  return IsOneOf(word, {"inherit", "initial", "unset", "revert", "revert-layer"});
}

// How long the number a word starts with is ("1.5" of "1.5em"): 0 where it starts with none.
std::size_t NumberLength(std::string_view word) {
  std::size_t at = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  const std::size_t digitsFrom = at;
  while (at < word.size() && IsDigit(word[at])) ++at;
  bool digits = at > digitsFrom;
  if (at + 1 < word.size() && word[at] == '.' && IsDigit(word[at + 1])) {
    for (++at; at < word.size() && IsDigit(word[at]);) ++at;
    digits = true;
  }
  if (!digits) return 0;
  if (at + 1 < word.size() && (word[at] == 'e' || word[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-')) ++exponent;
    const std::size_t exponentDigits = exponent;
    while (exponent < word.size() && IsDigit(word[exponent])) ++exponent;
    if (exponent > exponentDigits) at = exponent;
  }
  return at;
}

bool IsNumber(const ValuePart& part) {
  return part.kind == ValuePartKind::kWord && !part.text.empty() &&
         NumberLength(part.text) == part.text.size();
}

// A number's unit ("em" of "1.5em", "%" of "50%"); empty where the word is no number with one.
std::string_view Unit(const ValuePart& part) {
  if (part.kind != ValuePartKind::kWord) return {};
  const std::size_t number = NumberLength(part.text);
  if (number == 0) return {};
  const std::string_view unit = part.text.substr(number);
  if (unit == "%" || std::all_of(unit.begin(), unit.end(), IsLetter)) return unit;
  return {};
}

bool IsAngle(const ValuePart& part) {
  return IsOneOf(Unit(part), {"deg", "grad", "rad", "turn"});
}

bool IsMathFunction(const ValuePart& part) {
  return IsOneOf(part.FunctionName(), {"calc", "min", "max", "clamp", "-webkit-calc"});
}

// A length or a percentage (or a zero, or a sum CSS works out).
bool IsLengthOrPercentage(const ValuePart& part) {
  if (IsMathFunction(part)) return true;
  if (IsNumber(part)) {
    return std::all_of(part.text.begin(), part.text.end(),
                       [](char c) { return !IsDigit(c) || c == '0'; });
  }
  return !Unit(part).empty() && !IsAngle(part);
}

bool IsFontSize(const ValuePart& part) {
  if (part.kind == ValuePartKind::kWord &&
      IsOneOf(part.text, {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large",
                          "xxx-large", "larger", "smaller"})) {
    return true;
  }
  return IsLengthOrPercentage(part) && !part.text.starts_with('-');
}

bool IsFontWeightNumber(const ValuePart& part) {
  if (!IsNumber(part)) return false;
  std::string_view text = part.text;
  if (text.starts_with('+')) text.remove_prefix(1);
  double weight = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), weight);
  return read.ec == std::errc{} && weight >= 1 && weight <= 1000;
}

// A name CSS reads as an identifier: a family's word, a colour's name.
bool IsIdentifier(std::string_view word) {
  if (word.empty() || IsDigit(word[0])) return false;
  if (word[0] == '-' && word.size() > 1 && IsDigit(word[1])) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '_' || c == '\\' ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

// The view of `value` from the start of `first` to the end of `last`, two of its parts.
std::string_view Span(std::string_view value, const ValuePart& first, const ValuePart& last) {
  const auto from = static_cast<std::size_t>(first.text.data() - value.data());
  const auto to = static_cast<std::size_t>(last.text.data() + last.text.size() - value.data());
  return value.substr(from, to - from);
}

// Reads a font shorthand's parts in order, a part looked at before it is taken.
class FontReader {
 public:
  explicit FontReader(std::string_view value) : value_(value), parts_(value) { Take(); }

  std::optional<FontLetters> Read() {
    if (!ReadBeforeSize() || !part_ || !IsFontSize(*part_)) return std::nullopt;
    font_.size = part_->text;
    Take();
    if (part_ && part_->kind == ValuePartKind::kSlash) {
      Take();
      if (!part_ || !IsLineHeight(*part_)) return std::nullopt;
      Take();
    }
    if (!ReadFamilies()) return std::nullopt;
    return font_;
  }

 private:
  void Take() { part_ = parts_.Next(); }

  static bool IsLineHeight(const ValuePart& part) {
    return (part.kind == ValuePartKind::kWord && EqualsIgnoringCase(part.text, "normal")) ||
           IsNumber(part) || IsLengthOrPercentage(part);
  }

  // Up to four of slant, small capitals, weight and width, each once, "normal" for any.
  bool ReadBeforeSize() {
    bool width = false;
    for (int count = 0; part_ && !IsFontSize(*part_); ++count) {
      const ValuePart part = *part_;
      if (count == 4) return false;
      Take();
      if (part.kind != ValuePartKind::kWord) return false;
      const std::string_view word = part.text;
      if (EqualsIgnoringCase(word, "normal")) continue;
      if (font_.style.empty() && IsOneOf(word, {"italic", "oblique"})) {
        font_.style = word;
        if (EqualsIgnoringCase(word, "oblique") && part_ && IsAngle(*part_)) {
          font_.style = Span(value_, part, *part_);
          Take();
        }
      } else if (font_.variantCaps.empty() && EqualsIgnoringCase(word, "small-caps")) {
        font_.variantCaps = word;
      } else if (font_.weight.empty() &&
                 (IsOneOf(word, {"bold", "bolder", "lighter"}) || IsFontWeightNumber(part))) {
        if (!EqualsIgnoringCase(word, "400")) font_.weight = word;
      } else if (!width &&
                 IsOneOf(word, {"ultra-condensed", "extra-condensed", "condensed", "semi-condensed",
                                "semi-expanded", "expanded", "extra-expanded", "ultra-expanded"})) {
        width = true;
      } else {
        return false;
      }
    }
    return true;
  }

  // One family or more, apart by commas: each a quoted name, or words of a name.
  bool ReadFamilies() {
    if (!part_) return false;
    const ValuePart first = *part_;
    ValuePart last = first;
    Family family;
    for (; part_; Take()) {
      const ValuePart& part = *part_;
      if (part.kind == ValuePartKind::kComma) {
        if (!family.Named()) return false;
        family = Family{};
      } else if (part.kind == ValuePartKind::kString && family.words == 0 && !family.quoted) {
        family.quoted = true;
      } else if (part.kind == ValuePartKind::kWord && IsIdentifier(part.text) && !family.quoted) {
        if (++family.words == 1) family.firstWord = part.text;
      } else {
        return false;
      }
      last = part;
    }
    if (!family.Named()) return false;
    font_.family = Span(value_, first, last);
    return true;
  }

  // The family being read.
  struct Family {
    std::size_t words = 0;
    std::string_view firstWord;
    bool quoted = false;
    // A keyword alone is no family's name unless quoted.
    bool Named() const {
      return quoted || words > 1 ||
             (words == 1 && !IsKeywordOfEveryProperty(firstWord) &&
              !EqualsIgnoringCase(firstWord, "default"));
    }
  };

  std::string_view value_;
  StyleValueParts parts_;
  std::optional<ValuePart> part_;
  FontLetters font_;
};

bool IsColourFunction(std::string_view name) {
  return IsOneOf(name, {"rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch",
                        "color", "color-mix", "light-dark", "device-cmyk"});
}

bool IsImageFunction(std::string_view name) {
  const std::string_view gradient = "gradient";
  return (name.size() >= gradient.size() &&
          EqualsIgnoringCase(name.substr(name.size() - gradient.size()), gradient)) ||
         IsOneOf(name, {"url", "image-set", "-webkit-image-set", "cross-fade", "-webkit-cross-fade",
                        "element", "-moz-element", "image", "paint"});
}

// The words of a background's layer that are no colour: its image, repeat, attachment, box
// and position.
bool IsBackgroundKeyword(std::string_view word) {
  return IsOneOf(
      word,
      {"none",  "repeat", "repeat-x",   "repeat-y",    "no-repeat",   "space",  "round", "scroll",
       "fixed", "local",  "border-box", "padding-box", "content-box", "text",   "left",  "right",
       "top",   "bottom", "center",     "auto",        "cover",       "contain"});
}

// What a background's part is: a colour, another part of its layer, or what no background
// holds (or one whose meaning is known only as the page is drawn, a variable's).
enum class BackgroundPart { kColour, kOther, kInvalid };

BackgroundPart KindOfBackgroundPart(const ValuePart& part) {
  switch (part.kind) {
    case ValuePartKind::kSlash:
      return BackgroundPart::kOther;
    case ValuePartKind::kString:
    case ValuePartKind::kComma:
      return BackgroundPart::kInvalid;
    case ValuePartKind::kFunction: {
      const std::string_view name = part.FunctionName();
      if (IsColourFunction(name)) return BackgroundPart::kColour;
      return IsImageFunction(name) || IsMathFunction(part) ? BackgroundPart::kOther
                                                           : BackgroundPart::kInvalid;
    }
    case ValuePartKind::kWord:
      break;
  }
  if (part.text.starts_with('#')) return BackgroundPart::kColour;
  if (NumberLength(part.text) > 0 || IsBackgroundKeyword(part.text)) {
    return BackgroundPart::kOther;
  }
  return IsIdentifier(part.text) && !IsKeywordOfEveryProperty(part.text) ? BackgroundPart::kColour
                                                                         : BackgroundPart::kInvalid;
}

}  // namespace

std::optional<FontLetters> ReadFontShorthand(std::string_view value) {
  return FontReader(WithoutImportant(value)).Read();
}

std::optional<std::string_view> BackgroundColour(std::string_view value) {
  StyleValueParts parts(WithoutImportant(value));
  std::optional<std::string_view> colour;
  for (auto part = parts.Next(); part; part = parts.Next()) {
    // Only the last layer may hold a colour.
    if (part->kind == ValuePartKind::kComma) {
      if (colour) return std::nullopt;
      continue;
    }
    const BackgroundPart kind = KindOfBackgroundPart(*part);
    if (kind == BackgroundPart::kInvalid || (kind == BackgroundPart::kColour && colour)) {
      return std::nullopt;
    }
    if (kind == BackgroundPart::kColour) colour = part->text;
  }
  return colour;
}

}  // namespace html
