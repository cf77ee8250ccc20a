#include "platform/ado/row_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ado/text_compare.h"
#include "platform/vb/error.h"

namespace ado {

namespace {

// Blocks grow with the rowset, from a few rows for the small lists to this many values: kept
// under the size the allocator maps from the system afresh for every block.
constexpr std::size_t kFirstBlockRows = 8;
constexpr std::size_t kLargestBlockValues = 1536;
// Text blocks grow the same way; a text longer than a quarter of the largest gets its own.
constexpr std::size_t kFirstTextBlock = 512;
constexpr std::size_t kLargestTextBlock = 32 * 1024;
// Up to this many fields, a name is looked for by comparing it with each.
constexpr std::size_t kComparedFields = 16;

}  // namespace

std::optional<RowStore> RowStore::WithFields(std::vector<FieldDefinition> definitions) {
  std::vector<std::string> folded;
  folded.reserve(definitions.size());
  for (const FieldDefinition& field : definitions) folded.push_back(FoldCase(field.name));
  std::optional<NameIndex> byFoldedName =
      NameIndex::Of(std::vector<std::string_view>(folded.begin(), folded.end()));
  if (!byFoldedName) return std::nullopt;
  // Names differing in letter case were refused just now, so these are all unique too.
  std::vector<std::string_view> names;
  names.reserve(definitions.size());
  for (const FieldDefinition& field : definitions) names.push_back(field.name);
  std::optional<NameIndex> byName = NameIndex::Of(names);

  RowStore store;
  store.byName_ = std::move(*byName);
  store.byFoldedName_ = std::move(*byFoldedName);
  store.fields = std::move(definitions);
  return store;
}

bool RowStore::AddField(FieldDefinition field) {
  if (!byFoldedName_.Add(FoldCase(field.name), fields.size())) return false;
  // Names differing in letter case were refused just now, so this one is new too.
  byName_.Add(field.name, fields.size());
  fields.push_back(std::move(field));
  return true;
}

std::optional<std::size_t> RowStore::FindField(std::string_view name) const {
  // Field names are looked up on every value read and written: the exact spelling, the usual
  // case, needs no folding, and in a list of a few fields comparing beats hashing.
  if (fields.size() <= kComparedFields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].name == name) return i;
    }
  } else if (const auto exact = byName_.Find(name)) {
    return exact;
  }
  return byFoldedName_.Find(FoldCase(name));
}

Row& RowStore::AddRow() {
  const std::size_t width = fields.size();
  Row& row = rows.emplace_back();
  if (width == 0) return row;
  if (valuesLeft_ < width) {
    const std::size_t growing = kFirstBlockRows << std::min<std::size_t>(valueBlocks_.size(), 16);
    const std::size_t blockRows =
        std::max<std::size_t>(std::min(growing, kLargestBlockValues / width), 1);
    valueBlocks_.push_back(std::make_unique<StoredValue[]>(blockRows * width));
    nextValue_ = valueBlocks_.back().get();
    valuesLeft_ = blockRows * width;
  }
  row.values = std::span<StoredValue>(nextValue_, width);
  nextValue_ += width;
  valuesLeft_ -= width;
  return row;
}

void RowStore::ClearRows() {
  rows.clear();
  valueBlocks_.clear();
  nextValue_ = nullptr;
  valuesLeft_ = 0;
  textBlocks_.clear();
  nextChar_ = nullptr;
  charsLeft_ = 0;
}

StoredValue RowStore::Keep(const Variant& value) {
  if (const std::string* text = value.GetIf<std::string>()) return KeepText(*text);
  return StoredValue::Viewing(value);
}

StoredValue RowStore::KeepText(std::string_view text) {
  if (text.empty()) return StoredValue::ViewingText({});
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) vb::Raise(7);  // out of memory
  char* room = nullptr;
  if (text.size() > kLargestTextBlock / 4) {
    // A long text gets a block of its own; the current block goes on filling.
    textBlocks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
    room = textBlocks_.back().get();
  } else {
    if (charsLeft_ < text.size()) {
      // Growing with the store, and never smaller than the text that asks for it.
      const std::size_t growing = std::min(
          kFirstTextBlock << std::min<std::size_t>(textBlocks_.size(), 16), kLargestTextBlock);
      const std::size_t size = std::max(growing, text.size());
      textBlocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      nextChar_ = textBlocks_.back().get();
      charsLeft_ = size;
    }
    room = nextChar_;
    nextChar_ += text.size();
    charsLeft_ -= text.size();
  }
  std::copy(text.begin(), text.end(), room);
  return StoredValue::ViewingText({room, text.size()});
}

}  // namespace ado
