// The elements open at a point of the reading that can end preformatted text: the blocks, rows
// and cells, whose end tag ends the preformatted elements they hold, and the elements of any
// other name that keep their white space (a span whose style says so), until their own end tag.
// An end tag closes the last element of its name kept open and every element opened inside it,
// as HTML closes elements.
//
// Every look-up costs a few comparisons or one keyed hash of the name (names made to share a
// hash spread like any others), however deep the nesting: the open elements of each name are
// counted, so an end tag of a name not open is passed over at once, and each element is closed
// no more than once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/hashing/keyed_hash.h"

namespace html {

// A tag's name, looked up once among the elements a browser shows as blocks (and table rows,
// which read as lines) and table cells, for all that the tag does.
class ElementName {
 public:
  explicit ElementName(std::string_view name);
  std::string_view Text() const { return name_; }
  bool IsBlockOrCell() const { return blockOrCell_ != kNotABlockOrCell; }

 private:
  friend class OpenElements;
  static constexpr std::uint32_t kNotABlockOrCell = UINT32_MAX;

  std::string_view name_;
  std::uint32_t blockOrCell_;  // its place in their list
};

class OpenElements {
 public:
  // A start tag: its element is kept when it is a block, a row or a cell, when it keeps its
  // white space, or when an element of its name is kept open already, so that its end tag
  // closes this inner one and not that one.
  void Open(const ElementName& name, bool keepsWhiteSpace);
  // An end tag: closes the last element of the name kept open and every element opened inside
  // it; how many of those kept their white space. Nothing where none of the name is open (an
  // inline element's end tag, or one whose start tag never came).
  std::size_t Close(const ElementName& name);

 private:
  static constexpr std::uint32_t kNoNumber = UINT32_MAX;
  // Names are numbered: blocks, rows and cells by their place in one list, below this; other
  // names from it on, in the order they were first kept.
  static constexpr std::uint32_t kFirstOtherName = 64;

  struct Element {
    std::uint32_t name;
    bool keepsWhiteSpace;
  };

  // The name's number, or kNoNumber when it is no block's, row's or cell's and was never kept.
  std::uint32_t NumberOf(const ElementName& name) const;
  // Numbers another name, the first time an element of it is kept.
  std::uint32_t NumberGiven(std::string_view name);
  // How many elements of the numbered name are open.
  std::uint32_t& OpenCount(std::uint32_t number);

  std::vector<Element> stack_;
  std::array<std::uint32_t, kFirstOtherName> openBlocks_{};
  std::vector<std::uint32_t> openOthers_;
  std::unordered_map<std::string, std::uint32_t, hashing::KeyedTextHash, std::equal_to<>>
      otherNames_;
};

}  // namespace html
