#include "platform/html/open_elements.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/html/element_kinds.h"

namespace html {

namespace {

// The blocks and the table's parts in one sorted list, numbered by their places in it, so that
// a name is looked up once whatever it turns out to be.
constexpr auto kBlocksAndTableParts = [] {
  std::array<std::string_view, std::size(kBlocks) + std::size(kTableParts)> names{};
  std::ranges::copy(kTableParts, std::ranges::copy(kBlocks, names.begin()).out);
  std::ranges::sort(names);
  return names;
}();
static_assert(std::ranges::adjacent_find(kBlocksAndTableParts) == kBlocksAndTableParts.end());
// Numbered below the first other name.
static_assert(kBlocksAndTableParts.size() <= 64);

// Where the names of each first letter start in the list (the last entry: where the list ends),
// so that a name is compared only with the few of its own letter; those differ in length from
// most other names, which a comparison sees at once.
constexpr auto kFirstOfLetter = [] {
  std::array<std::uint8_t, 27> first{};
  std::size_t at = 0;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    first[letter] = static_cast<std::uint8_t>(at);
    while (at < kBlocksAndTableParts.size() &&
           kBlocksAndTableParts[at][0] == static_cast<char>('a' + letter)) {
      ++at;
    }
  }
  first[26] = static_cast<std::uint8_t>(at);
  return first;
}();
static_assert(kFirstOfLetter[26] == kBlocksAndTableParts.size(), "every name starts with a-z");

// Which of those numbers are a table's parts.
constexpr auto kIsTablePart = [] {
  std::array<bool, std::size(kBlocksAndTableParts)> isPart{};
  for (std::size_t at = 0; at < kBlocksAndTableParts.size(); ++at) {
    isPart[at] = std::ranges::find(kTableParts, kBlocksAndTableParts[at]) != std::end(kTableParts);
  }
  return isPart;
}();

// The number of a block or a table's part.
constexpr std::uint32_t NumberOfPart(std::string_view name) {
  return static_cast<std::uint32_t>(std::ranges::find(kBlocksAndTableParts, name) -
                                    kBlocksAndTableParts.begin());
}
constexpr std::uint32_t kTableNumber = NumberOfPart("table");
constexpr std::uint32_t kRowNumber = NumberOfPart("tr");

bool IsTablePartNumber(std::uint32_t number) {
  return number < kIsTablePart.size() && kIsTablePart[number];
}

}  // namespace

constexpr std::uint8_t ElementName::TraitsOf(std::string_view name) {
  std::uint8_t traits = html::IsCell(name) ? kCell : kBlock;
  if (name == "tr") traits |= kRow;
  if (name == "li") traits |= kItem;
  if (html::IsList(name)) traits |= kList;
  if (html::IsHeading(name)) traits |= kHeading;
  if (name == "p" || name == "div") traits |= kParagraphOrDivision;
  return traits;
}

ElementName::ElementName(std::string_view name) : name_(name), blockOrCell_(kNotABlockOrCell) {
  // The traits of each of kBlocksAndTableParts, in its order.
  static constexpr auto kTraits = [] {
    std::array<std::uint8_t, kBlocksAndTableParts.size()> traits{};
    for (std::size_t at = 0; at < traits.size(); ++at) {
      traits[at] = TraitsOf(kBlocksAndTableParts[at]);
    }
    return traits;
  }();
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return;
  const std::size_t letter = static_cast<std::size_t>(name[0] - 'a');
  const auto begin = kBlocksAndTableParts.begin() + kFirstOfLetter[letter];
  const auto end = kBlocksAndTableParts.begin() + kFirstOfLetter[letter + 1];
  if (const auto found = std::find(begin, end, name); found != end) {
    blockOrCell_ = static_cast<std::uint32_t>(found - kBlocksAndTableParts.begin());
    traits_ = kTraits[blockOrCell_];
  }
}

bool ElementName::IsTablePart() const {
  return IsTablePartNumber(blockOrCell_);
}

std::uint32_t OpenElements::OtherNumberOf(std::string_view name) const {
  // Most documents keep no other name: no hash then.
  if (others_->numbers.empty()) return kNoNumber;
  const auto found = others_->numbers.find(name);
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

void OpenElements::Open(const ElementName& name, bool keepsWhiteSpace, std::size_t begin) {
  // Most documents keep no name but blocks' and table parts': an inline element's tag is passed
  // over at once.
  if (!name.IsBlockOrCell() && !keepsWhiteSpace && others_->numbers.empty()) return;
  std::uint32_t number = NumberOf(name);
  if (number == kNoNumber) {
    if (!keepsWhiteSpace) return;
    number = NumberGiven(name.Text());
  } else if (number >= kFirstOtherName && !keepsWhiteSpace && OpenCount(number) == 0) {
    return;  // it matters only inside one of its name that keeps white space
  }
  store_->push_back({number, top_, std::uint64_t{begin} << 1 | (keepsWhiteSpace ? 1 : 0)});
  top_ = static_cast<std::uint32_t>(store_->size() - 1);
  ++OpenCountToChange(number);
  if (IsTablePartNumber(number)) {
    tableParts_->push_back({number, topTablePart_});
    topTablePart_ = static_cast<std::uint32_t>(tableParts_->size() - 1);
  }
}

std::string_view OpenElements::InnermostTablePart() const {
  if (topTablePart_ == kNoElement) return {};
  return kBlocksAndTableParts[(*tableParts_)[topTablePart_].name];
}

bool OpenElements::IsOpenInInnermostTable(const ElementName& name) const {
  // Below a table's parts the walk meets its table after a group, a row and a cell at most.
  for (std::uint32_t at = topTablePart_; at != kNoElement; at = (*tableParts_)[at].below) {
    const std::uint32_t part = (*tableParts_)[at].name;
    if (part == name.blockOrCell_) return true;
    if (part == kTableNumber) return false;
  }
  return false;
}

std::string_view OpenElements::InnermostBlockOrTablePart() const {
  if (top_ == kNoElement) return {};
  const std::uint32_t number = (*store_)[top_].name;
  return number < kBlocksAndTableParts.size() ? kBlocksAndTableParts[number] : std::string_view();
}

std::vector<OpenElements::OpenBlock> OpenElements::BlocksAndTablePartsOpen() const {
  std::vector<OpenBlock> open;
  for (std::uint32_t at = top_; at != kNoElement; at = (*store_)[at].below) {
    const Element& element = (*store_)[at];
    if (element.name < kBlocksAndTableParts.size()) {
      open.push_back({kBlocksAndTableParts[element.name], element.Begin()});
    }
  }
  std::reverse(open.begin(), open.end());
  return open;
}

void OpenElements::CloseTablePart() {
  const std::uint32_t closed = topTablePart_;
  topTablePart_ = (*tableParts_)[closed].below;
  // Unshared, the store holds just this chain: what closes goes from it.
  if (tableParts_.use_count() == 1 && closed + 1 == tableParts_->size()) tableParts_->pop_back();
}

std::size_t OpenElements::Close(const ElementName& name, bool* tableRowClosed) {
  if (!name.IsBlockOrCell() && others_->numbers.empty()) return 0;  // as Open passes it over
  const std::uint32_t number = NumberOf(name);
  if (number == kNoNumber || OpenCount(number) == 0) return 0;
  std::size_t keptWhiteSpace = 0;
  for (;;) {
    const Element element = (*store_)[top_];
    // Unshared, the store holds just this chain: what closes goes from it.
    if (store_.use_count() == 1 && top_ + 1 == store_->size()) store_->pop_back();
    top_ = element.below;
    --OpenCountToChange(element.name);
    if (IsTablePartNumber(element.name)) CloseTablePart();
    if (element.KeepsWhiteSpace()) ++keptWhiteSpace;
    if (element.name == kRowNumber && tableRowClosed != nullptr) *tableRowClosed = true;
    if (element.name == number) return keptWhiteSpace;
  }
}

}  // namespace html
