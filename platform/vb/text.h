// Visual Basic's string functions over UTF-8 text. Every length, position and count is in
// characters (code points), never bytes, and positions are 1-based as in Visual Basic, so code
// translated from Visual Basic keeps its arithmetic. Invalid arguments raise error 5 as there.
// A byte that is not part of well-formed UTF-8 counts as one character and is kept as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/integer_types.h"

namespace vb {

// Text compare ignores letter case (Latin, Greek and basic Cyrillic letters).
enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

// Character arrays rather than std::string so that `text + vbCrLf` works and no static
// initialisation order is involved.
inline constexpr char vbCrLf[] = "\r\n";
inline constexpr char vbCr[] = "\r";
inline constexpr char vbLf[] = "\n";
inline constexpr char vbTab[] = "\t";
inline constexpr char vbNullString[] = "";
// A view, since a character array would end at its own NUL; append with `+=` or std::string().
inline constexpr std::string_view vbNullChar{"\0", 1};

Long Len(std::string_view text);

// Position of needle in haystack at or after start; 0 when absent or when haystack is empty;
// start when needle is empty and start <= Len + 1. start < 1 raises error 5.
Long InStr(Long start, std::string_view haystack, std::string_view needle,
           CompareMethod compare = vbBinaryCompare);
Long InStr(std::string_view haystack, std::string_view needle,
           CompareMethod compare = vbBinaryCompare);

// Position of the last needle lying wholly within the first `start` characters (-1: all of
// them); 0 when absent. start 0 or below -1 raises error 5.
Long InStrRev(std::string_view haystack, std::string_view needle, Long start = -1,
              CompareMethod compare = vbBinaryCompare);

std::string Mid(std::string_view text, Long start);
std::string Mid(std::string_view text, Long start, Long length);
// The Mid statement: overwrites characters of target from start with those of replacement (at
// most length of them), never changing target's length. start past the end raises error 5.
void MidAssign(std::string& target, Long start, std::string_view replacement);
void MidAssign(std::string& target, Long start, Long length, std::string_view replacement);
std::string Left(std::string_view text, Long length);
std::string Right(std::string_view text, Long length);

// Remove spaces only; tabs and line breaks stay.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

std::string Space(Long count);
// Visual Basic's String(count, character): count copies of character's first character.
std::string StringOf(Long count, std::string_view character);

// -1, 0 or 1 as a sorts before, equal to or after b.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare = vbBinaryCompare);
// The characters StrComp compares: two texts have the same key exactly when StrComp finds them
// equal, so a hash table keyed by it finds text the way StrComp does.
std::u32string CompareKey(std::string_view text, CompareMethod compare);

// ANSI character codes are Windows-1252: Chr(150) is the en dash. Asc of a character outside
// that code page is 63 ("?"), as the conversion gives.
std::string Chr(Long code);
Long Asc(std::string_view text);
// Unicode code points; ChrW also takes -32768..-1 for the upper half of the 16-bit range.
std::string ChrW(Long code);
Long AscW(std::string_view text);

std::string StrReverse(std::string_view text);

// The result starts at start (text before it is dropped); count -1 replaces every occurrence,
// left to right and without overlap.
std::string Replace(std::string_view text, std::string_view find, std::string_view replaceWith,
                    Long start = 1, Long count = -1, CompareMethod compare = vbBinaryCompare);

// "" gives no parts (Visual Basic's UBound -1); an empty delimiter gives the whole text as one
// part; limit -1 splits at every delimiter, otherwise the last part holds the rest.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ",
                               Long limit = -1, CompareMethod compare = vbBinaryCompare);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

}  // namespace vb
