// Rich-text bodies as the stand-in reads and writes them. Plain text becomes a minimal RTF
// document (one font, "\par" for each line break, characters beyond ASCII as "\u"). RTF becomes
// plain text as a person reads the document:
//   - groups that hold no body text are left out, whether or not marked optional ("\*"): the
//     tables of fonts, colours, styles and lists, the document's information, pictures,
//     headers and footers, a field's instruction, an object's data (its result is read), and
//     any optional group this reader does not know; a field's result, a list item's number or
//     bullet ("\listtext", "\pntext") are text; hidden text ("\v") is not;
//   - a footnote's or endnote's text follows the body's, parted from it by a blank line, each
//     note on lines of its own, its number ("\chftn") where it stood;
//   - "\par" (and a section, page or column end) and "\line" are line breaks, "\tab" a tab; a
//     table's cells are parted by tabs and its rows by line breaks, a cell's end taking the
//     place of its last paragraph's;
//   - symbols give their characters: quotes, dashes, spaces, joiners and direction marks,
//     "\~" a no-break space, "\_" a no-break hyphen; an optional hyphen ("\-") gives nothing;
//   - "\binN" data is left out;
//   - "\'hh" and bytes beyond ASCII read in the code page of their font's character set
//     ("\fcharset", "\cpg" in the font table), else in the document's ("\ansicpg", else
//     "\mac", "\pc" or "\pca"), else in Windows-1252; each run of them read whole, so a
//     double-byte code page's lead and trail bytes read together and a Vietnamese letter with
//     the combining mark after it; bytes that make no character read U+FFFD; "\'00" names NUL,
//     which is no text: it gives nothing, as "\u0" does;
//   - "\u" is followed by as many stand-in characters as "\uc" says, which are skipped. A
//     control word's number may have any length: a "\u" that names no character is ignored,
//     and the stand-in character after it shows.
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
