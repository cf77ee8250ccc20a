// A rich-text document's fonts by number, as its font table describes them. The numbers come
// from the file, and the standard library's hash of a number is the number itself: whoever
// writes a file could pick thousands of numbers that share one bucket. So they are hashed with
// the process's own key, and any numbers spread like consecutive ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace outlook::memory::rtf {

// What a font of the font table says of its text.
struct Font {
  std::optional<std::int64_t> characterSet;  // "\fcharset"
  std::optional<std::int64_t> codePage;      // "\cpg", before the character set
};

class FontTable {
 public:
  // The entry of the font, described afresh: a font numbered twice is as its last entry says.
  // The reference stays good while the table lives.
  Font& Describe(std::int64_t number);
  // Nothing for a font the table does not describe.
  const Font* Find(std::int64_t number) const;

 private:
  struct KeyedNumberHash {
    std::size_t operator()(std::int64_t number) const noexcept;
  };
  std::unordered_map<std::int64_t, Font, KeyedNumberHash> fonts_;
};

}  // namespace outlook::memory::rtf
