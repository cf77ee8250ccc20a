#include "platform/html/element_stack.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/html/element_kinds.h"
#include "platform/html/open_elements.h"
#include "platform/html/visible_text.h"

namespace html {

namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsBlock(std::string_view name) {
  return std::binary_search(std::begin(kBlocks), std::end(kBlocks), name);
}

// Its place among the formatting elements, or their count where it is none of them.
std::uint8_t FormattingIndex(std::string_view name) {
  const auto found = std::find(std::begin(kFormattingElements), std::end(kFormattingElements), name);
  return static_cast<std::uint8_t>(found - std::begin(kFormattingElements));
}

// How many formatting elements of one name HTML keeps to open again.
constexpr std::size_t kMostOpenedAgainOfAName = 3;

}  // namespace

ElementStack::ElementStack(Before before) : before_(before) {}

ElementStack ElementStack::OfReading(const OpenElements& open) {
  ElementStack stack;
  // Their start tags' ends are not kept: a start tag is taken to end where it begins.
  for (const auto& [name, begin] : open.BlocksAndTablePartsOpen()) stack.Read(name, begin, begin);
  return stack;
}

ElementStack ElementStack::At(std::string_view html, std::size_t offset) {
  ElementStack stack;
  Tokenizer tokens(0, Tokenizer::Detail::kMarkup);
  stack.ReadOn(tokens, html, std::min(offset, html.size()));
  return stack;
}

ElementStack ElementStack::At(std::string_view html, std::size_t offset,
                              const OpenElements& reading, Tokenizer readingTokens) {
  ElementStack stack = OfReading(reading);
  stack.ReadOn(readingTokens, html, std::min(offset, html.size()));
  return stack;
}

ElementStack ElementStack::At(std::string_view html, std::size_t offset,
                              const VisibleTextReader& near) {
  if (near.Offset() > offset) return At(html, offset);
  return At(html, offset, near.OpenBlocks(), near.Tokens());
}

void ElementStack::ReadOn(Tokenizer& tokens, std::string_view html, std::size_t to) {
  for (Token token = tokens.Next(html, to); token.kind != TokenKind::kEnd;
       token = tokens.Next(html, to)) {
    if (token.kind == TokenKind::kTag) {
      Read(token.name, token.begin, token.end);
    } else if (token.kind == TokenKind::kText || token.kind == TokenKind::kSpace ||
               token.kind == TokenKind::kReference) {
      ReadText();
    }
  }
}

std::uint32_t ElementStack::Find(std::string_view name) const {
  const auto found = numbers_.find(name);
  return found == numbers_.end() ? kNone : found->second;
}

std::uint32_t ElementStack::NumberOf(std::string_view name) {
  if (const auto found = numbers_.find(name); found != numbers_.end()) return found->second;
  const auto number = static_cast<std::uint32_t>(names_.size());
  Kind kind;
  kind.blockOrTablePart = IsBlock(name) || IsTablePart(name);
  kind.special =
      kind.blockOrTablePart || IsOneOf(name, {"applet", "button", "colgroup", "iframe", "marquee",
                                              "noembed", "noframes", "noscript", "object", "select",
                                              "template", "textarea", "title", "script", "style"});
  kind.bounds =
      IsOneOf(name, {"applet", "caption", "table", "td", "th", "marquee", "object", "template"});
  kind.formattingIndex = FormattingIndex(name);
  kind.formatting = kind.formattingIndex < std::size(kFormattingElements);
  kind.marker = kind.bounds && name != "table";
  kind.heading = IsHeading(name);
  kind.list = name == "ol" || name == "ul";
  kind.tableStructure = IsTablePart(name) || name == "colgroup";
  names_.emplace_back(name);
  kinds_.push_back(kind);
  placesOf_.emplace_back();
  numbers_.emplace(std::string(name), number);
  return number;
}

std::size_t ElementStack::TopOf(std::uint32_t name) const {
  return name == kNone ? 0 : TopOf(placesOf_[name]);
}

std::size_t ElementStack::Depth(std::string_view name) const {
  const std::uint32_t number = Find(name);
  if (number == kNone) return 0;
  std::size_t depth = placesOf_[number].size();
  for (std::size_t i = WaitingFrom(); i < pending_.size(); ++i) {
    if (pending_[i].name == number) ++depth;
  }
  return depth;
}

std::string_view ElementStack::InnermostBlockOrTablePart() const {
  const std::size_t top = TopOf(blocks_);
  return top == 0 ? std::string_view() : NameOf(elements_[top - 1].name);
}

std::vector<OpenElement> ElementStack::Elements() const {
  std::vector<OpenElement> open;
  for (const Element& element : elements_) {
    if (!element.removed) open.push_back({NameOf(element.name), element.begin, element.end});
  }
  // The formatting elements waiting to be opened again stand open for what follows.
  for (std::size_t i = WaitingFrom(); i < pending_.size(); ++i) {
    open.push_back({NameOf(pending_[i].name), pending_[i].begin, pending_[i].end});
  }
  return open;
}

void ElementStack::Push(std::uint32_t name, std::size_t begin, std::size_t end) {
  const auto place = static_cast<std::uint32_t>(elements_.size());
  elements_.push_back({name, begin, end});
  placesOf_[name].push_back(place);
  const Kind kind = KindOf(name);
  if (kind.bounds) bounds_.push_back(place);
  if (Is(name, "button")) buttonBounds_.push_back(place);
  if (kind.list) listBounds_.push_back(place);
  if (Is(name, "table") || Is(name, "template")) tables_.push_back(place);
  if (kind.special) special_.push_back(place);
  if (kind.special && !Is(name, "address") && !Is(name, "div") && !Is(name, "p")) {
    stopsEntries_.push_back(place);
  }
  if (kind.heading) headings_.push_back(place);
  if (kind.tableStructure) tableStructure_.push_back(place);
  if (kind.blockOrTablePart) blocks_.push_back(place);
  if (kind.marker) markers_.push_back(place);
  if (!kind.special && !kind.formatting) plainInline_.push_back(place);
}

void ElementStack::PopOne() {
  const auto place = static_cast<std::uint32_t>(elements_.size() - 1);
  const Element element = elements_.back();
  elements_.pop_back();
  if (!element.removed) {
    for (Places* places :
         {&placesOf_[element.name], &bounds_, &buttonBounds_, &listBounds_, &tables_, &special_,
          &stopsEntries_, &headings_, &tableStructure_, &blocks_, &plainInline_, &markers_}) {
      if (!places->empty() && places->back() == place) places->pop_back();
    }
    // A cell's end forgets the formatting elements closed in it.
    if (KindOf(element.name).marker) {
      while (!pending_.empty() && pending_.back().markers > markers_.size()) pending_.pop_back();
    }
  }
  // What was taken out from amid the open elements goes once it is on top.
  while (!elements_.empty() && elements_.back().removed) elements_.pop_back();
}

void ElementStack::RemoveAt(std::size_t place) {
  Element& element = elements_[place];
  element.removed = true;
  // Only an element no other of its name (or kind) stands above is taken out so (FormattingEnd).
  placesOf_[element.name].pop_back();
  if (!plainInline_.empty() && plainInline_.back() == place) plainInline_.pop_back();
}

void ElementStack::CloseFrom(std::size_t place, bool reopenItself) {
  if (place >= elements_.size()) return;
  // The formatting elements closed, up to a cell or the like, whose end forgets the formatting
  // begun in it: where what is closed is the cell itself, none.
  std::vector<Element> again;
  for (std::size_t i = place; i < elements_.size(); ++i) {
    const Element& element = elements_[i];
    if (element.removed) continue;
    if (KindOf(element.name).marker) break;
    if (KindOf(element.name).formatting && (reopenItself || i > place)) again.push_back(element);
  }
  while (elements_.size() > place) PopOne();
  for (Element& element : again) element.markers = markers_.size();
  // They precede what waits to be opened again already (a formatting start tag would have
  // opened that first), at most three of a name, the last ones.
  const std::size_t suffix = WaitingFrom();
  pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(suffix), again.begin(),
                  again.end());
  std::array<std::size_t, 16> seen{};  // by formatting name, from the last
  std::vector<Element> kept;
  for (std::size_t i = pending_.size(); i-- > suffix;) {
    if (++seen[KindOf(pending_[i].name).formattingIndex] <= kMostOpenedAgainOfAName) {
      kept.push_back(pending_[i]);
    }
  }
  pending_.resize(suffix);
  pending_.insert(pending_.end(), kept.rbegin(), kept.rend());
}

std::size_t ElementStack::WaitingFrom() const {
  std::size_t from = pending_.size();
  while (from > 0 && pending_[from - 1].markers == markers_.size()) --from;
  return from;
}

void ElementStack::ReadText() {
  OpenWaiting();
}

void ElementStack::OpenWaiting() {
  const std::size_t from = WaitingFrom();
  if (from == pending_.size()) return;
  const std::vector<Element> waiting(pending_.begin() + static_cast<std::ptrdiff_t>(from),
                                     pending_.end());
  pending_.resize(from);
  for (const Element& element : waiting) Push(element.name, element.begin, element.end);
}

void ElementStack::CloseParagraph() {
  const std::uint32_t paragraph = Find("p");
  const std::size_t bound = std::max(ReachBound(), TopOf(buttonBounds_));
  if (InScope(paragraph, bound)) CloseFrom(TopOf(paragraph) - 1);
}

std::size_t ElementStack::TableOfParts() const {
  if (const std::size_t top = TopOf(tables_); top > 0) return top;
  return before_ == Before::kUnknown ? 0 : kNoTable;
}

bool ElementStack::InTableRows() const {
  const std::size_t top = TopOf(tableStructure_);
  if (top == 0) return false;
  const std::string_view name = NameOf(elements_[top - 1].name);
  return !IsCell(name) && name != "caption";
}

void ElementStack::EnsureRowGroup(std::size_t table, std::size_t begin) {
  std::size_t group = 0;
  for (const std::string_view name : {"tbody", "thead", "tfoot"}) {
    group = std::max(group, TopOf(Find(name)));
  }
  if (group > table) {
    CloseFrom(group, true);
  } else {
    CloseFrom(table, true);
    Push(NumberOf("tbody"), begin, begin);
  }
}

bool ElementStack::StartTablePart(std::uint32_t name, std::size_t begin, std::size_t end) {
  const std::size_t table = TableOfParts();
  if (table == kNoTable) return false;
  // A part's start ends an open cell or caption of the table first.
  const std::size_t cell = std::max({TopOf(Find("td")), TopOf(Find("th")), TopOf(Find("caption"))});
  if (cell > table) CloseFrom(cell - 1);
  const std::string_view text = NameOf(name);
  // Partway, with no table read, the rows and their groups may have begun before.
  const bool tableRead = table > 0;
  if (IsCell(text)) {
    if (const std::size_t row = TopOf(Find("tr")); row > table || !tableRead) {
      if (row > table) CloseFrom(row, true);
    } else {
      EnsureRowGroup(table, begin);
      Push(NumberOf("tr"), begin, begin);
    }
  } else if (text == "tr") {
    if (const std::size_t row = TopOf(Find("tr")); row > table) CloseFrom(row - 1);
    if (tableRead) EnsureRowGroup(table, begin);
  } else {
    CloseFrom(table, true);
    if (text == "col") {
      Push(NumberOf("colgroup"), begin, begin);
      return true;
    }
  }
  Push(name, begin, end);
  return true;
}

void ElementStack::StartTag(std::uint32_t name, std::size_t begin, std::size_t end) {
  const std::string_view text = NameOf(name);
  const Kind kind = KindOf(name);
  if (IsOneOf(text, {"html", "head", "body", "frameset"})) return;
  if (text == "table") {
    // A table's start where a table's rows are read ends that table first.
    if (InTableRows()) CloseFrom(TopOf(tables_) > 0 ? TopOf(tables_) - 1 : 0);
    Push(name, begin, end);
    return;
  }
  if (kind.tableStructure || text == "col") {
    StartTablePart(name, begin, end);
    return;
  }
  if (text == "hr") CloseParagraph();
  if (IsVoid(text)) {
    if (text != "hr") OpenWaiting();
    return;
  }
  if (text == "li" || text == "dd" || text == "dt") {
    // The entry open in the same list ends: the innermost element that stops a look for it is
    // one, not a list or other block around it.
    const std::size_t stop = TopOf(stopsEntries_);
    if (stop > 0) {
      const std::string_view stopName = NameOf(elements_[stop - 1].name);
      const bool sameKind = text == "li" ? stopName == "li" : stopName == "dd" || stopName == "dt";
      if (sameKind) CloseFrom(stop - 1);
    }
  }
  if (kind.blockOrTablePart) CloseParagraph();
  if (kind.heading && !elements_.empty() && KindOf(elements_.back().name).heading) PopOne();
  if (text == "a" || text == "nobr") {
    if (Depth(text) > 0) FormattingEnd(name);
  }
  // Before anything but a block, the formatting elements closed by a block's end open again.
  if (!kind.blockOrTablePart) OpenWaiting();
  Push(name, begin, end);
}

void ElementStack::FormattingEnd(std::uint32_t name) {
  // One waiting to be opened again is the last of its name: it is forgotten.
  for (std::size_t i = pending_.size(); i-- > WaitingFrom();) {
    if (pending_[i].name == name) {
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  if (!InScope(name, ReachBound())) return;
  const std::size_t place = TopOf(name) - 1;
  const std::size_t lastSpecial = TopOf(special_);
  if (lastSpecial <= place) {
    CloseFrom(place);
    return;
  }
  // Blocks opened inside it stay open, and it ends where each of them began (its content there
  // moves into an element of its own in each block); what was opened in between ends there too
  // but for other formatting elements; what was opened inside the last block closes.
  CloseFrom(lastSpecial, true);
  while (!plainInline_.empty() && plainInline_.back() > place) RemoveAt(plainInline_.back());
  RemoveAt(place);
}

void ElementStack::EndTag(std::uint32_t name) {
  const std::string_view text = NameOf(name);
  const Kind kind = KindOf(name);
  if (IsOneOf(text, {"html", "head", "body", "br", "frameset"})) return;
  // Partway into the body, a block's end none of whose name is open within reach ends one begun
  // before, which holds all that was read; not a paragraph's (HTML makes an empty one of it).
  const auto endsBlockBegunBefore = [&](std::size_t bound) {
    if (before_ == Before::kUnknown && bound == 0 && text != "p") CloseFrom(0, true);
  };
  if (kind.tableStructure) {
    const std::size_t bound = TopOf(tables_);
    if (InScope(name, bound)) {
      CloseFrom(TopOf(name) - 1);
    } else if (TopOf(tables_) == 0) {
      endsBlockBegunBefore(0);
    }
    return;
  }
  if (kind.formatting) {
    FormattingEnd(name);
    return;
  }
  if (kind.heading) {
    const std::size_t bound = ReachBound();
    if (TopOf(headings_) > bound) {
      CloseFrom(TopOf(headings_) - 1);
    } else {
      endsBlockBegunBefore(bound);
    }
    return;
  }
  if (kind.special) {
    std::size_t bound = ReachBound();
    if (text == "p") bound = std::max(bound, TopOf(buttonBounds_));
    if (text == "li") bound = std::max(bound, TopOf(listBounds_));
    if (InScope(name, bound)) {
      CloseFrom(TopOf(name) - 1);
    } else if (kind.blockOrTablePart) {
      endsBlockBegunBefore(bound);
    }
    return;
  }
  // Any other element ends where no block or the like was opened inside it.
  if (TopOf(name) > TopOf(special_)) CloseFrom(TopOf(name) - 1);
}

void ElementStack::Read(std::string_view tagName, std::size_t begin, std::size_t end) {
  const bool endTag = tagName.starts_with('/');
  const std::string_view name = ElementNameOf(tagName);
  if (name.empty()) return;
  if (endTag) {
    const std::uint32_t number = Find(name);
    if (number != kNone) {
      EndTag(number);
    } else if (IsHeading(name) ||
               (before_ == Before::kUnknown && (IsBlock(name) || IsTablePart(name)))) {
      // Any heading's end ends a heading; partway, a block's end may end one begun before.
      EndTag(NumberOf(name));
    }
    return;
  }
  StartTag(NumberOf(name), begin, end);
}

}  // namespace html
