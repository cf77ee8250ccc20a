/*
 * Visual Basic's string functions over UTF-8 text, with lengths, positions and counts in
 * characters rather than bytes. DecodeAt reads one character at a time and turns each byte that is
 * not well-formed UTF-8 into a code above Unicode, so such bytes count as one character each and
 * AppendCharacter can write them back unchanged. Searching and comparing functions decode the
 * whole text once into a Decoded, search its codes (case-folded under text compare), and cut
 * results from the original bytes through its offsets. Case mapping covers ASCII, Latin-1, Latin
 * Extended-A, Greek and basic Cyrillic; Chr and Asc use the Windows-1252 table for 0x80 to 0x9F.
 */
#include "platform/vb/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace vb {

namespace {

// A byte outside well-formed UTF-8 decodes to this base plus the byte: above Unicode, so it
// never equals a real character, and it still records the byte to write back.
constexpr char32_t kStrayByteBase = 0x110000;

struct Character {
  char32_t code;
  std::size_t size;  // in bytes
};

Character DecodeAt(std::string_view text, std::size_t at) {
  const Utf8Character character = DecodeUtf8(text, at);
  // A byte that starts no well-formed sequence is consumed alone, so scanning always advances; a
  // lone 0xFF byte becomes 0x1100FF.
  if (!character.wellFormed) return {kStrayByteBase + static_cast<unsigned char>(text[at]), 1};
  return {character.code, character.size};
}

void AppendCharacter(std::string& out, char32_t code) {
  // Inverse of DecodeAt's stray-byte mapping: the original byte goes back out as is, not
  // re-encoded.
  if (code >= kStrayByteBase) {
    out += static_cast<char>(code - kStrayByteBase);
  } else {
    AppendUtf8(out, code);
  }
}

bool IsOdd(char32_t code) {
  return code % 2 == 1;
}

char32_t LowerOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  // Latin-1 capitals sit 0x20 below their small letters; 0xD7 lies in the range without being a
  // letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A pairs capital and small letters side by side; which of the two comes
  // first changes at U+0139 and U+0179. U+0130 and U+0131 (the Turkish i's) have no partner.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    // Here capitals are even: 0x100 lowers to 0x101, while 0x101 is already small and stays.
    return IsOdd(c) ? c : c + 1;
  }
  // From U+0139 the pairs start on odd codes: 0x139 lowers to 0x13A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return IsOdd(c) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  // 0x3A2 is unassigned among the Greek capitals, so it is left alone.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if ((c >= 0x101 && c <= 0x12F) || (c >= 0x133 && c <= 0x137) || (c >= 0x14B && c <= 0x177)) {
    return IsOdd(c) ? c - 1 : c;
  }
  if ((c >= 0x13A && c <= 0x148) || (c >= 0x17A && c <= 0x17E)) return IsOdd(c) ? c : c - 1;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c == 0x3C2) return 0x3A3;  // final sigma
  // Final sigma is handled above because it lies inside this range and would otherwise map to the
  // unassigned 0x3A2.
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t FoldCase(char32_t c) {
  // LowerOf leaves final sigma as is; folding it to ordinary small sigma makes both small forms
  // and the capital compare equal under text compare.
  return c == 0x3C2 ? 0x3C3 : LowerOf(c);
}

// Text decoded once, so that searches work on characters and positions map back to bytes.
struct Decoded {
  std::vector<char32_t> codes;       // letter case folded for text compare
  std::vector<std::size_t> offsets;  // byte offset of each character, then the text's size

  std::size_t Length() const { return codes.size(); }
};

Decoded Decode(std::string_view text, CompareMethod compare) {
  Decoded decoded;
  // The byte count bounds the character count, so neither vector reallocates.
  decoded.codes.reserve(text.size());
  decoded.offsets.reserve(text.size() + 1);
  for (std::size_t at = 0; at < text.size();) {
    const Character character = DecodeAt(text, at);
    decoded.codes.push_back(compare == vbTextCompare ? FoldCase(character.code) : character.code);
    decoded.offsets.push_back(at);
    at += character.size;
  }
  decoded.offsets.push_back(text.size());
  return decoded;
}

// Index of the first needle at or after `from`, or the haystack's length when absent.
std::size_t FindFrom(const Decoded& haystack, const Decoded& needle, std::size_t from) {
  // `from` may equal the length, giving an empty range and a not-found result. With an empty
  // needle std::search would match at `from`, so every caller deals with that case first.
  const auto found = std::search(haystack.codes.begin() + static_cast<std::ptrdiff_t>(from),
                                 haystack.codes.end(), needle.codes.begin(), needle.codes.end());
  return static_cast<std::size_t>(found - haystack.codes.begin());
}

// Byte offset of the character at the 0-based index, or the text's size past the end.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  // Walks from the start one character per step; an index past the end stops at the text's size,
  // so Left and Mid clamp rather than fail.
  for (; index > 0 && at < text.size(); --index) at += DecodeAt(text, at).size;
  return at;
}

template <class Map>
std::string MapCharacters(std::string_view text, Map map) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Character character = DecodeAt(text, at);
    const char32_t mapped = map(character.code);
    // Unchanged characters are copied as their original bytes, so stray bytes and untouched text
    // come through byte for byte.
    if (mapped == character.code) {
      result.append(text.substr(at, character.size));
    } else {
      AppendCharacter(result, mapped);
    }
    at += character.size;
  }
  return result;
}

// Windows-1252 at 0x80..0x9F; the rest of 0..255 is Latin-1. Five unassigned codes map to
// the control characters of the same number, as Windows does.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void RequireNotNegative(Long value) {
  if (value < 0) Raise(kInvalidProcedureCall);
}

}  // namespace

Long Len(std::string_view text) {
  // Plain ASCII is one character a byte; only text beyond it needs decoding.
  std::size_t ascii = 0;
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
  if (ascii == text.size()) return static_cast<Long>(ascii);
  Long length = 0;
  // Each step covers one character or one stray byte, so a two-byte UTF-8 letter counts 1.
  for (std::size_t at = 0; at < text.size(); at += DecodeAt(text, at).size) ++length;
  return length;
}

Long InStr(Long start, std::string_view haystack, std::string_view needle, CompareMethod compare) {
  if (start < 1) Raise(kInvalidProcedureCall);
  const Decoded hay = Decode(haystack, compare);
  const auto length = static_cast<Long>(hay.Length());
  // Positions are 1-based and start may be one past the end, where only an empty needle matches:
  // InStr(4, "abc", "") is 4, InStr(5, "abc", "") is 0. An empty haystack gives 0 even for an
  // empty needle.
  if (length == 0 || start > length + 1) return 0;
  if (needle.empty()) return start;
  const std::size_t found =
      FindFrom(hay, Decode(needle, compare), static_cast<std::size_t>(start - 1));
  // A match is reported as its 1-based character position, not its byte offset.
  return found == hay.Length() ? 0 : static_cast<Long>(found) + 1;
}

Long InStr(std::string_view haystack, std::string_view needle, CompareMethod compare) {
  return InStr(1, haystack, needle, compare);
}

Long InStrRev(std::string_view haystack, std::string_view needle, Long start,
              CompareMethod compare) {
  // -1 stands for the whole text; other starts are 1-based positions, and 0 or anything below -1
  // raises.
  if (start == 0 || start < -1) Raise(kInvalidProcedureCall);
  const Decoded hay = Decode(haystack, compare);
  const auto length = static_cast<Long>(hay.Length());
  if (start == -1) start = length;
  if (length == 0 || start > length) return 0;
  if (needle.empty()) return start;
  const Decoded pattern = Decode(needle, compare);
  // A match must end at or before position start: InStrRev("abcabc", "bc", 4) searches "abca" and
  // gives 2.
  const auto end = hay.codes.begin() + start;
  const auto found =
      std::find_end(hay.codes.begin(), end, pattern.codes.begin(), pattern.codes.end());
  // find_end returns the last match, or `end` when there is none.
  return found == end ? 0 : static_cast<Long>(found - hay.codes.begin()) + 1;
}

std::string Mid(std::string_view text, Long start) {
  if (start < 1) Raise(kInvalidProcedureCall);
  // A start past the end gives an empty string, since ByteOffset clamps.
  return std::string(text.substr(ByteOffset(text, static_cast<std::size_t>(start - 1))));
}

std::string Mid(std::string_view text, Long start, Long length) {
  if (start < 1) Raise(kInvalidProcedureCall);
  RequireNotNegative(length);
  const std::string_view rest = text.substr(ByteOffset(text, static_cast<std::size_t>(start - 1)));
  // length counts characters of the rest; asking for more than remain returns the rest.
  return std::string(rest.substr(0, ByteOffset(rest, static_cast<std::size_t>(length))));
}

void MidAssign(std::string& target, Long start, std::string_view replacement) {
  // The whole replacement is offered; the count is still limited by the characters left in target.
  MidAssign(target, start, Len(replacement), replacement);
}

void MidAssign(std::string& target, Long start, Long length, std::string_view replacement) {
  RequireNotNegative(length);
  const Decoded text = Decode(target, vbBinaryCompare);
  // start must name an existing character, so an empty target always raises.
  if (start < 1 || start > static_cast<Long>(text.Length())) Raise(kInvalidProcedureCall);
  const Decoded with = Decode(replacement, vbBinaryCompare);
  const auto first = static_cast<std::size_t>(start - 1);
  // Mid assignment never changes the character count: "abcdef" with start 5 and "XYZ" takes min(3,
  // 3, 2) = 2 characters and gives "abcdXY". The byte length can change when the characters differ
  // in UTF-8 size.
  const std::size_t count =
      std::min({static_cast<std::size_t>(length), with.Length(), text.Length() - first});
  // offsets[first + count] is valid because first + count is at most Length(), the extra end
  // entry.
  target.replace(text.offsets[first], text.offsets[first + count] - text.offsets[first],
                 replacement.substr(0, with.offsets[count]));
}

std::string Left(std::string_view text, Long length) {
  RequireNotNegative(length);
  return std::string(text.substr(0, ByteOffset(text, static_cast<std::size_t>(length))));
}

std::string Right(std::string_view text, Long length) {
  RequireNotNegative(length);
  const Long total = Len(text);
  // Asking for at least the whole length returns the text; otherwise the cut starts total - length
  // characters in.
  if (length >= total) return std::string(text);
  return std::string(text.substr(ByteOffset(text, static_cast<std::size_t>(total - length))));
}

std::string LTrim(std::string_view text) {
  // Only spaces are trimmed, not tabs; a byte search is enough since the space byte never occurs
  // inside a multi-byte UTF-8 sequence.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
  return LTrim(RTrim(text));
}

std::string UCase(std::string_view text) {
  return MapCharacters(text, UpperOf);
}

std::string LCase(std::string_view text) {
  return MapCharacters(text, LowerOf);
}

std::string Space(Long count) {
  RequireNotNegative(count);
  return std::string(static_cast<std::size_t>(count), ' ');
}

std::string StringOf(Long count, std::string_view character) {
  RequireNotNegative(count);
  if (character.empty()) Raise(kInvalidProcedureCall);
  // Only the first character repeats, with its original bytes: StringOf(3, "ab") is "aaa".
  const std::string_view first = character.substr(0, DecodeAt(character, 0).size);
  std::string result;
  result.reserve(first.size() * static_cast<std::size_t>(count));
  for (Long i = 0; i < count; ++i) result.append(first);
  return result;
}

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char32_t AsciiCompareCode(char c, CompareMethod compare) {
  const auto code = static_cast<char32_t>(static_cast<unsigned char>(c));
  // Matches FoldCase on ASCII, where only A to Z change, so the fast and decoded paths of StrComp
  // and CompareKey order text the same way.
  return compare == vbTextCompare && code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
}

}  // namespace

int StrComp(std::string_view a, std::string_view b, CompareMethod compare) {
  // ASCII decodes to itself and folds to lower case: compare it without decoding. Ids and
  // most names are ASCII, and the stand-in's lookups compare them by the thousand.
  if (a == b) return 0;
  // Byte-equal text returned 0 above; under text compare, different bytes can still compare equal
  // in the loop below.
  if (IsAscii(a) && IsAscii(b)) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t at = 0; at < common; ++at) {
      const char32_t left = AsciiCompareCode(a[at], compare);
      const char32_t right = AsciiCompareCode(b[at], compare);
      if (left != right) return left < right ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // A proper prefix sorts first: "ab" before "abc".
    return a.size() < b.size() ? -1 : 1;
  }
  const Decoded left = Decode(a, compare);
  const Decoded right = Decode(b, compare);
  // Vectors compare code by code, so order follows code points with stray bytes after every real
  // character; the result is reduced to -1, 0 or 1.
  const auto order = left.codes <=> right.codes;
  if (order < 0) return -1;
  return order > 0 ? 1 : 0;
}

std::u32string CompareKey(std::string_view text, CompareMethod compare) {
  // The key orders and compares as StrComp does under the same method, so it can serve as a map or
  // sort key.
  if (IsAscii(text)) {
    std::u32string key(text.size(), U'\0');
    for (std::size_t at = 0; at < text.size(); ++at) key[at] = AsciiCompareCode(text[at], compare);
    return key;
  }
  const Decoded decoded = Decode(text, compare);
  return std::u32string(decoded.codes.begin(), decoded.codes.end());
}

std::string Chr(Long code) {
  if (code < 0 || code > 255) Raise(kInvalidProcedureCall);
  std::string result;
  // Other codes are the Latin-1 character of that number, written as UTF-8: Chr(233) gives two
  // bytes.
  AppendCharacter(result, code >= 0x80 && code <= 0x9F ? kWindows1252High[code - 0x80]
                                                       : static_cast<char32_t>(code));
  return result;
}

Long Asc(std::string_view text) {
  if (text.empty()) Raise(kInvalidProcedureCall);
  const char32_t code = DecodeAt(text, 0).code;
  // Latin-1 characters return their own number; the rest are looked up in the 0x80 to 0x9F table.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<Long>(code);
  const auto found = std::find(kWindows1252High.begin(), kWindows1252High.end(), code);
  if (found != kWindows1252High.end())
    return static_cast<Long>(0x80 + (found - kWindows1252High.begin()));
  // Characters with no Windows-1252 code, stray bytes included, give 63, the code of '?'.
  return '?';
}

std::string ChrW(Long code) {
  // Negative values down to -32768 are read as 16-bit: ChrW(-1) is U+FFFF.
  if (code >= -32768 && code < 0) code += 65536;
  // Surrogate halves and codes above Unicode raise; well-formed UTF-8 cannot hold them.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    Raise(kInvalidProcedureCall);
  }
  std::string result;
  AppendCharacter(result, static_cast<char32_t>(code));
  return result;
}

Long AscW(std::string_view text) {
  if (text.empty()) Raise(kInvalidProcedureCall);
  const char32_t code = DecodeAt(text, 0).code;
  // A stray byte reads as the Latin-1 character of the same number.
  return static_cast<Long>(code >= kStrayByteBase ? code - kStrayByteBase : code);
}

std::string StrReverse(std::string_view text) {
  const Decoded decoded = Decode(text, vbBinaryCompare);
  std::string result;
  result.reserve(text.size());
  // Characters move as whole byte runs, so each multi-byte sequence stays intact and only their
  // order reverses.
  for (std::size_t i = decoded.Length(); i > 0; --i) {
    result.append(text.substr(decoded.offsets[i - 1], decoded.offsets[i] - decoded.offsets[i - 1]));
  }
  return result;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replaceWith,
                    Long start, Long count, CompareMethod compare) {
  if (start < 1 || count < -1) Raise(kInvalidProcedureCall);
  const Decoded hay = Decode(text, compare);
  // Text before start is dropped from the result: Replace("aXbXc", "X", "-", 3) gives "b-c", and a
  // start past the end gives an empty string.
  if (start > static_cast<Long>(hay.Length())) return {};
  auto at = static_cast<std::size_t>(start - 1);
  // With nothing to replace, the text from start on is still returned.
  if (find.empty() || count == 0) return std::string(text.substr(hay.offsets[at]));

  const Decoded pattern = Decode(find, compare);
  std::string result;
  result.reserve(text.size() - hay.offsets[at]);
  std::size_t copiedUpTo = hay.offsets[at];
  // count -1 replaces every match; matches never overlap, as the search resumes after each one.
  for (Long done = 0; count == -1 || done < count; ++done) {
    const std::size_t found = FindFrom(hay, pattern, at);
    if (found == hay.Length()) break;
    result.append(text.substr(copiedUpTo, hay.offsets[found] - copiedUpTo));
    result.append(replaceWith);
    at = found + pattern.Length();
    // offsets has an entry past the last character, so a match at the very end still yields a
    // valid offset.
    copiedUpTo = hay.offsets[at];
  }
  result.append(text.substr(copiedUpTo));
  return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, Long limit,
                               CompareMethod compare) {
  if (limit < -1) Raise(kInvalidProcedureCall);
  // Empty text gives no parts at all, not one empty part.
  if (text.empty() || limit == 0) return {};
  if (delimiter.empty()) return {std::string(text)};

  const Decoded hay = Decode(text, compare);
  const Decoded pattern = Decode(delimiter, compare);
  std::vector<std::string> parts;
  std::size_t partStart = 0;  // in characters
  // A limit of n stops after n - 1 cuts and leaves the rest in the last part: Split("a,b,c", ",",
  // 2) gives "a" and "b,c".
  while (limit == -1 || static_cast<Long>(parts.size()) + 1 < limit) {
    const std::size_t found = FindFrom(hay, pattern, partStart);
    if (found == hay.Length()) break;
    parts.emplace_back(
        text.substr(hay.offsets[partStart], hay.offsets[found] - hay.offsets[partStart]));
    partStart = found + pattern.Length();
  }
  // The last part is always added, so "a," splits into "a" and an empty string.
  parts.emplace_back(text.substr(hay.offsets[partStart]));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // No delimiter goes before the first part; an empty vector joins to an empty string.
    if (i > 0) result.append(delimiter);
    result.append(parts[i]);
  }
  return result;
}

}  // namespace vb
