#include "backspace_kept_places.h"

#include <algorithm>
#include <cctype>

namespace backspace_kept_places {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether the tree builder cannot show the character's bytes as they stand: U+FFFD.
bool Undecodable(const std::string& character) {
  const std::vector<std::string> shown = html_tree_judge::ShownByEditor({character});
  return character.find(kReplacement) == std::string::npos &&
         std::find(shown.begin(), shown.end(), kReplacement) != shown.end();
}

// Whether the source holds a table's start or end tag: a table's, a row's, a cell's, a caption's,
// a row group's or a column's.
bool HoldsTableTag(std::string_view source) {
  static constexpr std::string_view kNames[] = {"table", "caption", "colgroup", "col", "tbody",
                                                "thead", "tfoot",   "tr",       "td",  "th"};
  for (std::size_t at = source.find('<'); at != std::string_view::npos;
       at = source.find('<', at + 1)) {
    const std::size_t nameAt = at + 1 + (source.substr(at + 1, 1) == "/" ? 1 : 0);
    std::string name;
    for (std::size_t i = nameAt;
         i < source.size() && std::isalnum(static_cast<unsigned char>(source[i])); ++i) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(source[i])));
    }
    if (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames)) return true;
  }
  return false;
}

bool InRawText(const html_tree_judge::ShownCharacter& character) {
  return std::find(character.blocks.begin(), character.blocks.end(), "xmp") !=
         character.blocks.end();
}

}  // namespace

KeptPlaces::KeptPlaces(std::string_view html, const std::vector<html::VisibleCharacter>& characters)
    : html_(html) {
  characters_.reserve(characters.size());
  offsets_.reserve(characters.size());
  for (const html::VisibleCharacter& each : characters) {
    characters_.push_back(each.text == "\t" && !each.madeByMarkup ? " " : each.text);
    offsets_.push_back(each.offset);
  }
}

const KeptPlaces::TreeReading& KeptPlaces::Tree() const {
  if (tree_) return *tree_;
  TreeReading& tree = tree_.emplace();
  tree.shown = html_tree_judge::ShownByTree(html_);
  tree.alike = html_tree_judge::ShownAlike(html_, characters_);
  tree.shownBefore.reserve(characters_.size() + 1);
  tree.shownBefore.push_back(0);
  for (const std::string& each : characters_) {
    tree.shownBefore.push_back(tree.shownBefore.back() +
                               html_tree_judge::ShownByEditor({each}).size());
  }
  return tree;
}

Keeping KeptPlaces::At(std::size_t caret) const {
  caret = std::min(caret, characters_.size());
  if (caret == 0 || characters_[caret - 1] == "\t") return Keeping::kKeeps;
  // Stray bytes of UTF-8 around the caret may join into one character once what stands between
  // them goes, a line break too: the tree does not tell.
  const auto first = characters_.begin();
  const bool strayBytes = std::any_of(
      first + static_cast<std::ptrdiff_t>(caret >= 2 ? caret - 2 : 0),
      first + static_cast<std::ptrdiff_t>(std::min(caret + 1, characters_.size())), Undecodable);
  if (strayBytes) return Keeping::kEditorsWord;
  return characters_[caret - 1] == kLineBreak ? AfterLineBreak(caret) : Keeping::kChanges;
}

Keeping KeptPlaces::AfterLineBreak(std::size_t caret) const {
  const TreeReading& tree = Tree();
  const std::size_t after = tree.shownBefore[caret];  // the tree's character after the caret
  if (tree.alike < after + 1) return Keeping::kEditorsWord;
  const html_tree_judge::ShownCharacter none;
  const html_tree_judge::ShownCharacter& next =
      after < tree.shown.size() ? tree.shown[after] : none;
  const html_tree_judge::ShownCharacter& previous = after > 0 ? tree.shown[after - 1] : none;
  if (InRawText(previous) || LineHoldsCellOfNoTable(caret)) return Keeping::kEditorsWord;
  // No text before the caret: the line breaks there are empty lines, not a table's edge, which
  // a table that begins the body does not have; the tree does not show what they are.
  if (after == 0) return Keeping::kEditorsWord;
  if (previous.table == next.table && previous.row == next.row) {
    const bool noEdge = previous.tablesAndRowsBegun == next.tablesAndRowsBegun;
    return noEdge && !TableTagAfter(caret - 1) ? Keeping::kChanges : Keeping::kEditorsWord;
  }
  // Between the text of one row or table and what follows it: the one line break there is the
  // table's.
  std::size_t lineBreaks = 0;
  for (std::size_t i = caret; i-- > 0 && tree.shownBefore[i] == after;) {
    lineBreaks += characters_[i] == kLineBreak;
  }
  for (std::size_t i = caret; i < characters_.size() && tree.shownBefore[i + 1] == after; ++i) {
    lineBreaks += characters_[i] == kLineBreak;
  }
  return lineBreaks == 1 ? Keeping::kKeeps : Keeping::kEditorsWord;
}

// Whether the line from the caret holds a cell's tab whose next character stands in no table
// in the tree: a cell no table holds, which HTML does not see.
bool KeptPlaces::LineHoldsCellOfNoTable(std::size_t caret) const {
  const TreeReading& tree = Tree();
  for (std::size_t i = caret; i < characters_.size() && characters_[i] != kLineBreak; ++i) {
    if (characters_[i] != "\t") continue;
    const std::size_t next = tree.shownBefore[i + 1];
    return next >= tree.shown.size() || tree.shown[next].table == 0;
  }
  return false;
}

// Whether a table's tag stands from the character to the next: where the character is a line
// break, the editor may read it for a table's.
bool KeptPlaces::TableTagAfter(std::size_t character) const {
  const std::size_t from = offsets_[character];
  const std::size_t to = character + 1 < offsets_.size() ? offsets_[character + 1] : html_.size();
  return to > from && HoldsTableTag(std::string_view(html_).substr(from, to - from));
}

}  // namespace backspace_kept_places
