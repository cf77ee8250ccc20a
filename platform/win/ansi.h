// ANSI text: the Windows-1252 code page that Visual Basic converts through when it reads or
// writes bytes, both ways.
#pragma once

#include <string>
#include <string_view>

namespace win {

// UTF-8 text to Windows-1252 bytes. A character the code page cannot hold (and a byte that
// is not valid UTF-8) becomes "?"; `lost`, when given, tells whether any did.
std::string ToAnsi(std::string_view utf8, bool* lost = nullptr);

// Windows-1252 bytes to UTF-8 text. The five bytes the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same numbers, as Windows
// converts them, so they survive a round trip.
std::string FromAnsi(std::string_view bytes);

}  // namespace win
