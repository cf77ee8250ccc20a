// The code pages of rich text's 8-bit text: which one a font's character set ("\fcharset")
// stands for, and the reading of bytes written in one of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <iconv.h>

namespace outlook::memory::rtf {

// The code page of a document that names none ("\ansi"), read as it always was.
inline constexpr std::int64_t kWindowsLatin = 1252;

// The code page of text in a font of the given character set; nothing for a character set that
// names none (1, the document's own), whose text is in the document's code page.
std::optional<std::int64_t> CodePageOfCharacterSet(std::int64_t characterSet);

// Reads bytes of a code page as UTF-8. A code page it cannot read reads as Windows-1252.
class CodePageReader {
 public:
  CodePageReader();
  ~CodePageReader();
  CodePageReader(const CodePageReader&) = delete;
  CodePageReader& operator=(const CodePageReader&) = delete;

  // Appends the characters the bytes make, read as one run: a character held back to see
  // whether a combining mark follows (Vietnamese) comes out at the run's end, and bytes that
  // make no character (a lead byte without its trail byte among them) read U+FFFD each.
  void Append(std::int64_t codePage, std::string_view bytes, std::string& characters);

 private:
  // The converter of the code page, opened when first needed; "no converter" (iconv's value of a
  // failed opening) for one not read here.
  iconv_t Converter(std::int64_t codePage);

  static constexpr std::size_t kConverters = 20;
  std::array<iconv_t, kConverters> converters_;
};

}  // namespace outlook::memory::rtf
