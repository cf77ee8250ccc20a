#include "platform/outlook/memory/rtf_control_words.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace outlook::memory::rtf {

namespace {

template <class Entry, std::size_t N>
constexpr bool SortedByWord(const Entry (&entries)[N]) {
  return std::is_sorted(std::begin(entries), std::end(entries),
                        [](const Entry& a, const Entry& b) { return a.first < b.first; });
}

// The entry for the word in a table sorted by word; nullptr when there is none.
template <class Entry, std::size_t N>
const Entry* Find(const Entry (&entries)[N], std::string_view word) {
  const auto at =
      std::lower_bound(std::begin(entries), std::end(entries), word,
                       [](const Entry& entry, std::string_view key) { return entry.first < key; });
  return at != std::end(entries) && at->first == word ? at : nullptr;
}

using D = Destination;
using DestinationEntry = std::pair<std::string_view, Destination>;

// Sorted by word. Destinations of no body text: the document's tables and information, the
// extras of its fonts and lists, pictures, headers and footers, the separators of its notes,
// bookmarks, index and contents entries, a field's instruction, an object's data, a shape's
// properties.
constexpr DestinationEntry kDestinations[] = {
    {"aftncn", D::kNoText},
    {"aftnsep", D::kNoText},
    {"aftnsepc", D::kNoText},
    {"annotation", D::kNoText},
    {"atnauthor", D::kNoText},
    {"atndate", D::kNoText},
    {"atnicn", D::kNoText},
    {"atnid", D::kNoText},
    {"atnparent", D::kNoText},
    {"atnref", D::kNoText},
    {"atntime", D::kNoText},
    {"atrfend", D::kNoText},
    {"atrfstart", D::kNoText},
    {"author", D::kNoText},
    {"background", D::kNoText},
    {"bkmkend", D::kNoText},
    {"bkmkstart", D::kNoText},
    {"buptim", D::kNoText},
    {"category", D::kNoText},
    {"colorschememapping", D::kNoText},
    {"colortbl", D::kNoText},
    {"comment", D::kNoText},
    {"company", D::kNoText},
    {"creatim", D::kNoText},
    {"datafield", D::kNoText},
    {"datastore", D::kNoText},
    {"defchp", D::kNoText},
    {"defpap", D::kNoText},
    {"doccomm", D::kNoText},
    {"docvar", D::kNoText},
    {"falt", D::kNoText},
    {"field", D::kText},
    {"filetbl", D::kNoText},
    {"fldinst", D::kNoText},
    {"fldrslt", D::kText},
    {"fname", D::kNoText},
    {"fontemb", D::kNoText},
    {"fontfile", D::kNoText},
    {"fonttbl", D::kFontTable},
    {"footer", D::kNoText},
    {"footerf", D::kNoText},
    {"footerl", D::kNoText},
    {"footerr", D::kNoText},
    {"footnote", D::kNote},
    {"ftncn", D::kNoText},
    {"ftnsep", D::kNoText},
    {"ftnsepc", D::kNoText},
    {"generator", D::kNoText},
    {"header", D::kNoText},
    {"headerf", D::kNoText},
    {"headerl", D::kNoText},
    {"headerr", D::kNoText},
    {"hlinkbase", D::kNoText},
    {"info", D::kNoText},
    {"keywords", D::kNoText},
    {"latentstyles", D::kNoText},
    {"levelnumbers", D::kNoText},
    {"leveltext", D::kNoText},
    {"listlevel", D::kNoText},
    {"listname", D::kNoText},
    {"listoverridetable", D::kNoText},
    {"listpicture", D::kNoText},
    {"listtable", D::kNoText},
    {"listtext", D::kText},
    {"manager", D::kNoText},
    {"nesttableprops", D::kText},
    {"nonesttables", D::kNoText},
    {"nonshppict", D::kNoText},
    {"objalias", D::kNoText},
    {"objclass", D::kNoText},
    {"objdata", D::kNoText},
    {"object", D::kAlternatives},
    {"objitem", D::kNoText},
    {"objname", D::kNoText},
    {"objsect", D::kNoText},
    {"objtopic", D::kNoText},
    {"operator", D::kNoText},
    {"panose", D::kNoText},
    {"pgdsctbl", D::kNoText},
    {"pict", D::kNoText},
    {"pn", D::kNoText},
    {"pntext", D::kText},
    {"pntxta", D::kNoText},
    {"pntxtb", D::kNoText},
    {"printim", D::kNoText},
    {"private", D::kNoText},
    {"result", D::kResult},
    {"revtbl", D::kNoText},
    {"revtim", D::kNoText},
    {"rsidtbl", D::kNoText},
    {"rxe", D::kNoText},
    {"shpinst", D::kNoText},
    {"shppict", D::kNoText},
    {"sn", D::kNoText},
    {"sp", D::kNoText},
    {"stylesheet", D::kNoText},
    {"subject", D::kNoText},
    {"sv", D::kNoText},
    {"tc", D::kNoText},
    {"tcn", D::kNoText},
    {"template", D::kNoText},
    {"themedata", D::kNoText},
    {"title", D::kNoText},
    {"txe", D::kNoText},
    {"ud", D::kResult},
    {"upr", D::kAlternatives},
    {"userprops", D::kNoText},
    {"xe", D::kNoText},
    {"xmlnstbl", D::kNoText},
};
static_assert(SortedByWord(kDestinations));

using CharacterEntry = std::pair<std::string_view, char32_t>;

// Sorted by word.
constexpr CharacterEntry kCharacters[] = {
    {"bullet", U'\u2022'},     // bullet
    {"emdash", U'\u2014'},     // em dash
    {"emspace", U'\u2003'},    // em space
    {"endash", U'\u2013'},     // en dash
    {"enspace", U'\u2002'},    // en space
    {"ldblquote", U'\u201C'},  // left double quotation mark
    {"lquote", U'\u2018'},     // left single quotation mark
    {"ltrmark", U'\u200E'},    // left-to-right mark
    {"qmspace", U'\u2005'},    // four-per-em space
    {"rdblquote", U'\u201D'},  // right double quotation mark
    {"rquote", U'\u2019'},     // right single quotation mark
    {"rtlmark", U'\u200F'},    // right-to-left mark
    {"zwbo", U'\u200B'},       // zero-width space: a break may come here
    {"zwj", U'\u200D'},        // zero-width joiner
    {"zwnbo", U'\u2060'},      // word joiner: no break may come here
    {"zwnj", U'\u200C'},       // zero-width non-joiner
};
static_assert(SortedByWord(kCharacters));

// Sorted. Words that put a break or a character of their own in the text; "\chftn" a note's
// number. Two more put nothing but bind what follows them, so the text's start must stop before
// them: "\bin", lest its data be read as words of the document's start, and "\lbr", the kind of
// the "\line" written with it.
constexpr std::string_view kBreaks[] = {
    "bin", "cell", "chftn", "column", "lbr", "line", "nestcell", "nestrow",
    "page", "par", "row", "sect", "tab", "u",
};
static_assert(std::is_sorted(std::begin(kBreaks), std::end(kBreaks)));

}  // namespace

Destination DestinationOf(std::string_view word) {
  const DestinationEntry* entry = Find(kDestinations, word);
  return entry == nullptr ? Destination::kNone : entry->second;
}

std::optional<char32_t> CharacterOf(std::string_view word) {
  const CharacterEntry* entry = Find(kCharacters, word);
  if (entry == nullptr) return std::nullopt;
  return entry->second;
}

std::optional<char32_t> CharacterOfSymbol(char symbol) {
  switch (symbol) {
    case '~':
      return U'\u00A0';  // no-break space
    case '_':
      return U'\u2011';  // no-break hyphen
    case '\\':
    case '{':
    case '}':
      return static_cast<char32_t>(symbol);
    default:
      return std::nullopt;
  }
}

bool PutsText(std::string_view word) {
  return CharacterOf(word) || std::binary_search(std::begin(kBreaks), std::end(kBreaks), word);
}

bool IsHeaderTable(std::string_view word) {
  const Destination destination = DestinationOf(word);
  return destination == Destination::kNoText || destination == Destination::kFontTable;
}

}  // namespace outlook::memory::rtf
