// The elements open at a point of a body as a mail reader holds them open while it builds the
// document by HTML's rules (its stack of open elements), read tag by tag from the one tokenizer's
// tags, so that every place that asks what is open at an offset gets the same answer:
// - a block's start tag ends an open paragraph (a rule's too); a list entry's start ends the
//   entry open in the same list, a term's or description's the open term or description; a
//   heading's start ends a heading that is the innermost element;
// - an end tag ends its element and every element opened inside it, where one of its name is
//   open within reach (not past a table, a cell or a caption; an entry's end not past a list);
//   else it ends nothing;
// - a cell's start ends the open cell, a row's the open row, and a table's end all it holds;
//   where no table is open a table's parts are nothing; a row or cell with no group or row
//   around it opens one by itself;
// - the formatting elements (bold, italics, fonts, links and the like) that another element's
//   end closes are opened again after it, as HTML opens them again for the text that follows
//   (at most three of a name, as HTML keeps them); the end of one that holds a block leaves the
//   block open.
// Bodies are read as mail is, without a document type: a table's start leaves a paragraph open.
// Nested blocks of one name are each open (the depth counts them).
//
// Every tag costs a few steps whatever the depth: each name's open elements, and the elements
// that bound an end tag's reach, are kept in order of their places, so that neither a look-up nor
// an end tag walks the open elements; each element is closed once, and opening formatting
// elements again is bounded. Names are looked up with a keyed hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/hashing/keyed_hash.h"
#include "platform/html/tokenizer.h"

namespace html {

class OpenElements;
class VisibleTextReader;

// An open element by its start tag as written ([begin, end) in the body); an element HTML opened
// by itself (a row's group a row's start tag opens) has begin == end, at that tag's start, and
// so has one the visible text's reading told of (it keeps only where the tag begins); one opened
// again keeps the start tag it was first opened by. The name is valid as long as the stack.
struct OpenElement {
  std::string_view name;
  std::size_t begin = 0;
  std::size_t end = 0;
};

class ElementStack {
 public:
  // What was open where the reading begins.
  enum class Before {
    kNothing,  // the body's start: nothing
    // Partway into the body, not known: an end tag of a block none of whose name was read open,
    // where nothing read bounds its reach, ends a block begun before, which holds all that was
    // read; a table's parts stand in a table begun before.
    kUnknown,
  };
  explicit ElementStack(Before before = Before::kNothing);

  // The blocks and table parts the visible text's reading keeps open (open_elements.h), opened
  // in their order by HTML's rules (it ends a paragraph at a block's start only where the
  // paragraph is the innermost block, HTML wherever it is in reach),
  // as the reading's start for what follows its offset.
  static ElementStack OfReading(const OpenElements& open);
  // The elements open at `offset`, the tags read from the body's start.
  static ElementStack At(std::string_view html, std::size_t offset);
  // The elements open at `offset`, at or after where a reading of the visible text stands (its
  // open blocks and its tokenizer): only the tags after the reading are read, so that the answer
  // costs what lies between them, however far into the body.
  static ElementStack At(std::string_view html, std::size_t offset, const OpenElements& reading,
                         Tokenizer readingTokens);
  // The same from a reading of the visible text where it stands at or before `offset` (the
  // caret's reading: the answer costs what lies around the caret), else from the body's start.
  static ElementStack At(std::string_view html, std::size_t offset, const VisibleTextReader& near);

  // A tag read, its name as the tokenizer gives it ("/" in front of an end tag), [begin, end)
  // where it stands.
  void Read(std::string_view tagName, std::size_t begin, std::size_t end);
  // Text read (white space too): the formatting elements a block's end closed open again.
  void ReadText();
  // Reads the tags and text `tokens` reads on to `to`; `tokens` then stands there.
  void ReadOn(Tokenizer& tokens, std::string_view html, std::size_t to);

  // How many elements of the name are open.
  std::size_t Depth(std::string_view name) const;
  bool IsOpen(std::string_view name) const { return Depth(name) > 0; }
  // The name of the innermost open block or table part (element_kinds.h, visible_text.h), or
  // empty where none is open.
  std::string_view InnermostBlockOrTablePart() const;
  // The open elements, outermost first; the formatting elements a block's end closed stand last,
  // as they open again for what follows.
  std::vector<OpenElement> Elements() const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // What an element's name makes it, for HTML's rules.
  struct Kind {
    bool special = false;     // its end tag's reach and a formatting end's stop at it
    bool bounds = false;      // an end tag's reach stops at it (a table, a cell, a caption)
    bool formatting = false;  // opened again after what closes it
    std::uint8_t formattingIndex = 0;  // its place among the formatting names
    bool marker = false;               // a cell, a caption or the like: its end forgets formatting
    bool blockOrTablePart = false;
    bool heading = false;
    bool list = false;            // ol, ul
    bool tableStructure = false;  // table, its groups of rows, rows, cells, caption, column group
  };
  struct Element {
    std::uint32_t name;
    std::size_t begin;
    std::size_t end;
    bool removed = false;  // taken out from amid the open ones (a formatting end holding a block)
    std::size_t markers = 0;  // waiting to be opened again: how many cells and the like held it
  };
  // The places in elements_, in order, of the open elements of one kind.
  using Places = std::vector<std::uint32_t>;

  std::uint32_t NumberOf(std::string_view name);
  std::uint32_t Find(std::string_view name) const;
  const Kind& KindOf(std::uint32_t name) const { return kinds_[name]; }
  std::string_view NameOf(std::uint32_t name) const { return names_[name]; }
  bool Is(std::uint32_t name, std::string_view text) const { return names_[name] == text; }

  // One past the place of the last open element of the name (or of the kind), or 0 where none
  // is open.
  std::size_t TopOf(std::uint32_t name) const;
  static std::size_t TopOf(const Places& places) {
    return places.empty() ? 0 : places.back() + std::size_t{1};
  }
  // One past the last element an end tag's reach stops at (a table, a cell, a caption and the
  // like); a paragraph's stops at a button too, an entry's at a list; a table part's only at a
  // table.
  std::size_t ReachBound() const { return TopOf(bounds_); }
  // Whether an element of the name is open within reach: none of what bounds it stands above the
  // last one (the last one may itself be what bounds it).
  bool InScope(std::uint32_t name, std::size_t bound) const {
    const std::size_t top = TopOf(name);
    return top > 0 && top >= bound;
  }
  // One past the place of the table a table's part belongs to; 0 (the bottom) for a table begun
  // before a partway reading; kNoTable where no table is open, and the parts are nothing.
  static constexpr std::size_t kNoTable = SIZE_MAX;
  std::size_t TableOfParts() const;
  // Whether the innermost of a table's structure is the table, a group of its rows or a row: a
  // table's start there ends the table.
  bool InTableRows() const;

  void Push(std::uint32_t name, std::size_t begin, std::size_t end);
  void PopOne();
  void RemoveAt(std::size_t place);
  // Closes the element at `place` and every element opened inside it; the formatting elements
  // among those opened inside (and it, where `reopenItself`: what is closed is not it by its own
  // end) wait to be opened again, but for those opened inside a cell, a caption or the like,
  // which closing that forgets.
  void CloseFrom(std::size_t place, bool reopenItself = false);
  void CloseParagraph();
  // Where in pending_ the formatting elements that wait to be opened again in the innermost cell
  // (or outside any) begin; those before wait for a cell's end.
  std::size_t WaitingFrom() const;
  // Opens them again, before anything but a block starts.
  void OpenWaiting();
  void StartTag(std::uint32_t name, std::size_t begin, std::size_t end);
  void EndTag(std::uint32_t name);
  void FormattingEnd(std::uint32_t name);
  // A table's part starts: the table's cells, rows and groups of rows it ends close, and a row's
  // group or a row it needs is opened; false where no table is open, so that the part is nothing.
  bool StartTablePart(std::uint32_t name, std::size_t begin, std::size_t end);
  // The group of rows a row stands in: the open one, else one opened at `begin`.
  void EnsureRowGroup(std::size_t table, std::size_t begin);

  Before before_;
  std::vector<Element> elements_;
  std::vector<Places> placesOf_;  // by name
  Places bounds_, buttonBounds_, listBounds_, tables_, special_, headings_, tableStructure_,
      blocks_;
  Places markers_;
  // Formatting elements a block's end closed, opened again (in this order) where anything but a
  // block starts, as HTML opens them again for what follows.
  std::vector<Element> pending_;
  Places
      plainInline_;  // neither special nor formatting: a formatting end holding a block ends them
  Places stopsEntries_;  // the special elements but address, div and p: a look for an entry stops
                         // there
  std::deque<std::string> names_;  // a deque: the views of names given out stay valid
  std::vector<Kind> kinds_;
  std::unordered_map<std::string, std::uint32_t, hashing::KeyedTextHash, std::equal_to<>> numbers_;
};

}  // namespace html
