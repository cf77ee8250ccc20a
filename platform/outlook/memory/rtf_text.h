// Rich-text bodies as the stand-in reads and writes them. Plain text becomes a minimal RTF
// document (one font, "\par" for each line break, characters beyond ASCII as "\u"); RTF becomes
// plain text with groups of fonts, colours, styles, pictures and other "\*" destinations dropped,
// "\par" and "\line" as line breaks, "\tab" as a tab, and "\'hh" read as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace outlook::memory {

std::string RtfFromText(std::string_view text);
std::string TextFromRtf(std::string_view rtf);

}  // namespace outlook::memory
