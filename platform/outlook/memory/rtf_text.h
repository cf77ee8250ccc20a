// Rich-text bodies as the stand-in reads and writes them. Plain text becomes a minimal RTF
// document (one font, "\par" for each line break, characters beyond ASCII as "\u"); RTF becomes
// plain text with groups of fonts, colours, styles, pictures and other "\*" destinations dropped,
// "\par" and "\line" as line breaks, "\tab" as a tab, a table's cells parted by tabs and its
// rows by line breaks, "\binN" data left out, and "\'hh" and bytes beyond ASCII read in the
// code page of their font's character set ("\fcharset", "\cpg" in the font table), else in the
// document's ("\ansicpg"), else in Windows-1252; a double-byte code page's lead and trail bytes
// read together, and bytes that make no character read U+FFFD. "\u" is followed by as many
// stand-in characters as "\uc" says, which are skipped. A control word's number may have any
// length: a "\u" that names no character is ignored, and the stand-in character after it shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace outlook::memory {

std::string RtfFromText(std::string_view text);
std::string TextFromRtf(std::string_view rtf);

// Text as it stands inside an RTF document, escaped as RtfFromText writes it.
std::string RtfEscaped(std::string_view text);
// Where the text of an RTF document starts: after its opening words and its header groups
// (fonts, colours, styles, "\*" destinations), so that what goes in there reads first with the
// document's own fonts. npos when the text is no RTF document.
std::size_t RtfTextStart(std::string_view rtf);

}  // namespace outlook::memory
