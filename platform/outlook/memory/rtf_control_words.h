// What rich text's control words mean to a reader of its text: the groups whose text is no
// part of the body, and the words that stand for a character.
#pragma once

#include <optional>
#include <string_view>

namespace outlook::memory::rtf {

// What a group that starts with the word holds.
enum class Destination {
  kNone,          // the word starts no destination: a group of formatting, say
  kText,          // text of the body: a field's result, a list item's number or bullet
  kNoText,        // no text of the body: tables, pictures, headers, a field's instruction
  kFontTable,     // no text either, but read for its fonts' code pages
  kNote,          // a footnote's or an endnote's text
  kAlternatives,  // an object, or text in two versions: only its result (below) is read
  kResult,        // an object's result, or the Unicode version of a text in two versions
};

// Whether or not the group is marked optional ("\*"): writers leave the mark out of older
// destinations such as footnotes, and put it before newer ones that hold text.
Destination DestinationOf(std::string_view word);

// The character a control word stands for: typographic quotes, dashes, spaces and the marks of
// joining and direction. Nothing for any other word.
std::optional<char32_t> CharacterOf(std::string_view word);
// Likewise for a control symbol, a backslash and one character: "\~" a no-break space, "\_" a
// no-break hyphen. An optional hyphen ("\-") shows only where a line breaks: nothing here.
std::optional<char32_t> CharacterOfSymbol(char symbol);

// Words the text starts at: those that put something in it, a character or a break, and "\bin"
// and "\lbr", which bind what follows them (data not to be read as words; a "\line").
bool PutsText(std::string_view word);

// The groups a document's header is made of, before its text: fonts, colours, styles, lists and
// the like; any group that holds no text of the body.
bool IsHeaderTable(std::string_view word);

}  // namespace outlook::memory::rtf
