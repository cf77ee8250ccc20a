#include "platform/html/open_elements.h"

#include <algorithm>
#include <iterator>

namespace html {

namespace {

// Sorted, so that a lookup costs a few comparisons however long the document.
constexpr std::string_view kBlocksAndCells[] = {
    "address", "article", "aside",  "blockquote", "center", "dd",      "details", "dialog",
    "dir",     "div",     "dl",     "dt",         "fieldset", "figcaption", "figure", "footer",
    "form",    "h1",      "h2",     "h3",         "h4",     "h5",      "h6",      "header",
    "hgroup",  "hr",      "li",     "listing",    "main",   "menu",    "nav",     "ol",
    "p",       "plaintext", "pre",  "section",    "summary", "table",  "td",      "th",
    "tr",      "ul",      "xmp"};
static_assert(std::size(kBlocksAndCells) <= 64);
static_assert(std::is_sorted(std::begin(kBlocksAndCells), std::end(kBlocksAndCells)));

}  // namespace

ElementName::ElementName(std::string_view name) : name_(name) {
  const auto found = std::lower_bound(std::begin(kBlocksAndCells), std::end(kBlocksAndCells), name);
  blockOrCell_ = found == std::end(kBlocksAndCells) || *found != name
                     ? kNotABlockOrCell
                     : static_cast<std::uint32_t>(found - std::begin(kBlocksAndCells));
}

std::uint32_t OpenElements::NumberOf(const ElementName& name) const {
  if (name.IsBlockOrCell()) return name.blockOrCell_;
  // Most documents keep no other name: no hash then.
  if (otherNames_.empty()) return kNoNumber;
  const auto found = otherNames_.find(name.Text());
  return found == otherNames_.end() ? kNoNumber : kFirstOtherName + found->second;
}

std::uint32_t OpenElements::NumberGiven(std::string_view name) {
  const auto number = static_cast<std::uint32_t>(openOthers_.size());
  otherNames_.emplace(std::string(name), number);
  openOthers_.push_back(0);
  return kFirstOtherName + number;
}

std::uint32_t& OpenElements::OpenCount(std::uint32_t number) {
  return number < kFirstOtherName ? openBlocks_[number] : openOthers_[number - kFirstOtherName];
}

void OpenElements::Open(const ElementName& name, bool keepsWhiteSpace) {
  std::uint32_t number = NumberOf(name);
  if (number == kNoNumber) {
    if (!keepsWhiteSpace) return;
    number = NumberGiven(name.Text());
  } else if (number >= kFirstOtherName && !keepsWhiteSpace && OpenCount(number) == 0) {
    return;  // it matters only inside one of its name that keeps white space
  }
  stack_.push_back({number, keepsWhiteSpace});
  ++OpenCount(number);
}

std::size_t OpenElements::Close(const ElementName& name) {
  const std::uint32_t number = NumberOf(name);
  if (number == kNoNumber || OpenCount(number) == 0) return 0;
  std::size_t keptWhiteSpace = 0;
  for (;;) {
    const Element element = stack_.back();
    stack_.pop_back();
    --OpenCount(element.name);
    if (element.keepsWhiteSpace) ++keptWhiteSpace;
    if (element.name == number) return keptWhiteSpace;
  }
}

}  // namespace html
