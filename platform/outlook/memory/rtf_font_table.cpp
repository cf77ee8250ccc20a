/*
 * Keeps the font table's entries by number: Describe clears and returns an entry for the reader to
 * fill, Find looks one up, and numbers hash as their eight bytes under the process's key.
 */
#include "platform/outlook/memory/rtf_font_table.h"

#include <string_view>

#include "platform/hashing/keyed_hash.h"

namespace outlook::memory::rtf {

std::size_t FontTable::KeyedNumberHash::operator()(std::int64_t number) const noexcept {
  char bytes[sizeof number];
  for (std::size_t i = 0; i < sizeof number; ++i) {
    // Byte i holds bits 8i to 8i+7, so a number gives the same bytes on any host: 1 gives 01
    // followed by seven zero bytes.
    bytes[i] = static_cast<char>((static_cast<std::uint64_t>(number) >> (8 * i)) & 0xFF);
  }
  return static_cast<std::size_t>(hashing::KeyedHash(std::string_view(bytes, sizeof bytes)));
}

Font& FontTable::Describe(std::int64_t number) {
  Font& font = fonts_[number];
  // Clears any character set or code page an earlier entry of the same number left.
  font = Font{};
  return font;
}

const Font* FontTable::Find(std::int64_t number) const {
  const auto at = fonts_.find(number);
  return at == fonts_.end() ? nullptr : &at->second;
}

}  // namespace outlook::memory::rtf
