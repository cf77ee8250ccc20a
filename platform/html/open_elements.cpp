#include "platform/html/open_elements.h"

#include <algorithm>
#include <iterator>

#include "platform/html/element_kinds.h"

namespace html {

namespace {

// The blocks other than a table's parts (element_kinds.h), sorted, so that a lookup costs a few
// comparisons however long the document.
constexpr std::string_view kBlocks[] = {
    "address", "article", "aside",   "blockquote", "center",  "dd",         "details",
    "dialog",  "dir",     "div",     "dl",         "dt",      "fieldset",   "figcaption",
    "figure",  "footer",  "form",    "h1",         "h2",      "h3",         "h4",
    "h5",      "h6",      "header",  "hgroup",     "hr",      "li",         "listing",
    "main",    "menu",    "nav",     "ol",         "p",       "plaintext",  "pre",
    "section", "summary", "ul",      "xmp"};
static_assert(std::is_sorted(std::begin(kBlocks), std::end(kBlocks)));
// Blocks first, then the table's parts, numbered below the first other name.
static_assert(std::size(kBlocks) + std::size(kTableParts) <= 64);

// The name's place in a sorted list, or npos.
template <std::size_t N>
std::size_t PlaceIn(const std::string_view (&sorted)[N], std::string_view name) {
  const auto found = std::lower_bound(std::begin(sorted), std::end(sorted), name);
  return found == std::end(sorted) || *found != name
             ? std::string_view::npos
             : static_cast<std::size_t>(found - std::begin(sorted));
}

}  // namespace

ElementName::ElementName(std::string_view name) : name_(name), blockOrCell_(kNotABlockOrCell) {
  if (const std::size_t block = PlaceIn(kBlocks, name); block != std::string_view::npos) {
    blockOrCell_ = static_cast<std::uint32_t>(block);
  } else if (const std::size_t part = PlaceIn(kTableParts, name); part != std::string_view::npos) {
    blockOrCell_ = static_cast<std::uint32_t>(std::size(kBlocks) + part);
  }
}

std::uint32_t OpenElements::NumberOf(const ElementName& name) const {
  if (name.IsBlockOrCell()) return name.blockOrCell_;
  // Most documents keep no other name: no hash then.
  if (others_->numbers.empty()) return kNoNumber;
  const auto found = others_->numbers.find(name.Text());
  return found == others_->numbers.end() ? kNoNumber : kFirstOtherName + found->second;
}

OpenElements::OtherNames& OpenElements::OwnOtherNames() {
  if (others_.use_count() > 1) others_ = std::make_shared<OtherNames>(*others_);
  return *others_;
}

std::uint32_t OpenElements::NumberGiven(std::string_view name) {
  OtherNames& others = OwnOtherNames();
  const auto number = static_cast<std::uint32_t>(others.open.size());
  others.numbers.emplace(std::string(name), number);
  others.open.push_back(0);
  return kFirstOtherName + number;
}

std::uint32_t OpenElements::OpenCount(std::uint32_t number) const {
  return number < kFirstOtherName ? openBlocks_[number] : others_->open[number - kFirstOtherName];
}

std::uint32_t& OpenElements::OpenCountToChange(std::uint32_t number) {
  return number < kFirstOtherName ? openBlocks_[number]
                                  : OwnOtherNames().open[number - kFirstOtherName];
}

void OpenElements::Open(const ElementName& name, bool keepsWhiteSpace) {
  std::uint32_t number = NumberOf(name);
  if (number == kNoNumber) {
    if (!keepsWhiteSpace) return;
    number = NumberGiven(name.Text());
  } else if (number >= kFirstOtherName && !keepsWhiteSpace && OpenCount(number) == 0) {
    return;  // it matters only inside one of its name that keeps white space
  }
  store_->push_back({number, keepsWhiteSpace, top_});
  top_ = static_cast<std::uint32_t>(store_->size() - 1);
  ++OpenCountToChange(number);
}

std::size_t OpenElements::Close(const ElementName& name) {
  const std::uint32_t number = NumberOf(name);
  if (number == kNoNumber || OpenCount(number) == 0) return 0;
  std::size_t keptWhiteSpace = 0;
  for (;;) {
    const Element element = (*store_)[top_];
    // Unshared, the store holds just this chain: what closes goes from it.
    if (store_.use_count() == 1 && top_ + 1 == store_->size()) store_->pop_back();
    top_ = element.below;
    --OpenCountToChange(element.name);
    if (element.keepsWhiteSpace) ++keptWhiteSpace;
    if (element.name == number) return keptWhiteSpace;
  }
}

}  // namespace html
