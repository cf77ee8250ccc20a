// The elements open at a point of the reading that can end preformatted text: the blocks and a
// table's parts, whose end tag ends the preformatted elements they hold, and the elements of any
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
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/hashing/keyed_hash.h"

namespace html {

// A tag's name, looked up once among the elements a browser shows as blocks and a table's parts
// (element_kinds.h: its rows read as lines, its cells apart by tabs), for all that the tag does.
class ElementName {
 public:
  explicit ElementName(std::string_view name);
  std::string_view Text() const { return name_; }
  bool IsBlockOrCell() const { return blockOrCell_ != kNotABlockOrCell; }
  // A table, its caption, a group of its rows, a row or a cell.
  bool IsTablePart() const;
  // What else the reading asks of a block's or table part's name, found with it, so that a tag
  // costs one look-up: a block (any of them but a cell), a cell (td, th), a row (tr), a list
  // item (li), a list (element_kinds.h), a heading, a paragraph or a division. False for any
  // other name.
  bool IsBlock() const { return Has(kBlock); }
  bool IsCell() const { return Has(kCell); }
  bool IsRow() const { return Has(kRow); }
  bool IsItem() const { return Has(kItem); }
  bool IsList() const { return Has(kList); }
  bool IsHeading() const { return Has(kHeading); }
  bool IsParagraphOrDivision() const { return Has(kParagraphOrDivision); }

 private:
  friend class OpenElements;
  static constexpr std::uint32_t kNotABlockOrCell = UINT32_MAX;
  enum Trait : std::uint8_t {
    kBlock = 1,
    kCell = 2,
    kRow = 4,
    kItem = 8,
    kList = 16,
    kHeading = 32,
    kParagraphOrDivision = 64,
  };
  static constexpr std::uint8_t TraitsOf(std::string_view name);
  bool Has(Trait trait) const { return (traits_ & trait) != 0; }

  std::string_view name_;
  std::uint32_t blockOrCell_;  // its place in their list
  std::uint8_t traits_ = 0;
};

class OpenElements {
 public:
  // A start tag: its element is kept when it is a block or a table's part, when it keeps its
  // white space, or when an element of its name is kept open already, so that its end tag
  // closes this inner one and not that one.
  // `begin`: where its start tag stands.
  void Open(const ElementName& name, bool keepsWhiteSpace, std::size_t begin = 0);
  // An end tag: closes the last element of the name kept open and every element opened inside
  // it; how many of those kept their white space, and, where asked, whether a table's row was
  // among them. Nothing where none of the name is open (an inline element's end tag, or one
  // whose start tag never came).
  std::size_t Close(const ElementName& name, bool* tableRowClosed = nullptr);
  // The name of the element opened last that is still open, where it is a block or a table's
  // part; else empty.
  std::string_view InnermostBlockOrTablePart() const;
  // Whether an element of the name is open. (Inline: asked at every block's start.)
  bool IsOpen(const ElementName& name) const {
    const std::uint32_t number = NumberOf(name);
    return number != kNoNumber && OpenCount(number) > 0;
  }
  // The open blocks and table parts, outermost first, with where their start tags stand.
  struct OpenBlock {
    std::string_view name;
    std::size_t begin;
  };
  std::vector<OpenBlock> BlocksAndTablePartsOpen() const;
  // The innermost open table part (a table, its caption, a group of its rows, a row or a cell);
  // empty where none is open.
  std::string_view InnermostTablePart() const;
  // Whether a part of the name stands open in the innermost open table: the table itself, or a
  // part opened in it after it and still open.
  bool IsOpenInInnermostTable(const ElementName& name) const;

 private:
  static constexpr std::uint32_t kNoNumber = UINT32_MAX;
  // Names are numbered: blocks and a table's parts by their place in their lists, below this;
  // other names from it on, in the order they were first kept.
  static constexpr std::uint32_t kFirstOtherName = 64;

  static constexpr std::uint32_t kNoElement = UINT32_MAX;

  // An open element, with the one opened before it that is still open, and where its start tag
  // begins (packed with its one flag, so that the record stays 16 bytes: each element read is
  // kept while a reading that may stand inside it is).
  struct Element {
    std::uint32_t name;
    std::uint32_t below;
    std::uint64_t beginAndKeepsWhiteSpace;  // the offset times two, plus one where it keeps it
    std::size_t Begin() const { return beginAndKeepsWhiteSpace >> 1; }
    bool KeepsWhiteSpace() const { return (beginAndKeepsWhiteSpace & 1) != 0; }
  };
  // An open table part, with the one opened before it that is still open.
  struct TablePart {
    std::uint32_t name;
    std::uint32_t below;
  };
  // The names other than blocks and a table's parts that were kept, numbered, and how many of each
  // are open.
  struct OtherNames {
    std::vector<std::uint32_t> open;
    std::unordered_map<std::string, std::uint32_t, hashing::KeyedTextHash, std::equal_to<>> numbers;
  };

  // The name's number, or kNoNumber when it is no block's or table part's and was never kept.
  // (This and the counts are written here, so that every tag's steps are made in place.)
  std::uint32_t NumberOf(const ElementName& name) const {
    return name.IsBlockOrCell() ? name.blockOrCell_ : OtherNumberOf(name.Text());
  }
  std::uint32_t OtherNumberOf(std::string_view name) const;
  // Numbers another name, the first time an element of it is kept.
  std::uint32_t NumberGiven(std::string_view name);
  // How many elements of the numbered name are open.
  std::uint32_t OpenCount(std::uint32_t number) const {
    return number < kFirstOtherName ? openBlocks_[number] : others_->open[number - kFirstOtherName];
  }
  std::uint32_t& OpenCountToChange(std::uint32_t number) {
    return number < kFirstOtherName ? openBlocks_[number]
                                    : OwnOtherNames().open[number - kFirstOtherName];
  }
  // Takes the innermost table part off their chain (its element was closed).
  void CloseTablePart();
  // The other names, this reading's own from here on.
  OtherNames& OwnOtherNames();

  // The open elements are a chain through a store that the copies of a reading share, so that
  // a copy (the editor reads ahead of its caret on one) costs nothing however deep elements
  // nest: an element once stored never changes, and each reading follows its own chain. A
  // reading that shares its store with no copy drops what it closes from it.
  std::shared_ptr<std::vector<Element>> store_ = std::make_shared<std::vector<Element>>();
  std::uint32_t top_ = kNoElement;
  // The open table parts, a chain of their own through a store shared as the elements' is, so
  // that the innermost part is found at once however deep blocks nest in a cell.
  std::shared_ptr<std::vector<TablePart>> tableParts_ =
      std::make_shared<std::vector<TablePart>>();
  std::uint32_t topTablePart_ = kNoElement;
  std::array<std::uint32_t, kFirstOtherName> openBlocks_{};
  // Copied when a copy of the reading first changes them (rare: styles that keep white space).
  std::shared_ptr<OtherNames> others_ = std::make_shared<OtherNames>();
};

}  // namespace html
