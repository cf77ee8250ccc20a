/*
 * Turns a Sort text into field positions with directions, then reorders a view's row pointers by
 * them. ParseSort splits on commas and hands each piece to ParseKey, which resolves the name
 * through the row store and raises on anything it cannot read. SortRows folds the texts of text
 * fields once, then sorts positions stably. Keys must come from ParseSort on the same store, since
 * their field numbers index each row's values.
 */
#include "platform/ado/sort_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "platform/ado/errors.h"
#include "platform/ado/text_compare.h"
#include "platform/ado/value_order.h"

namespace ado {

namespace {

// Strips spaces, tabs, CR and LF at both ends, so "  x " becomes "x"; an all-blank text gives the
// empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

SortKey ParseKey(std::string_view item, const RowStore& store) {
  item = Trimmed(item);
  std::string_view name;
  std::string_view rest;
  if (item.starts_with('[')) {
    const std::size_t end = item.find(']');
    if (end == std::string_view::npos) Raise(kWrongArguments, kRecordsetSource);
    name = item.substr(1, end - 1);
    rest = item.substr(end + 1);
  } else {
    // With no blank in the item, find_first_of gives npos, which min turns into the whole item as
    // the name.
    const std::size_t end = std::min(item.find_first_of(" \t\r\n"), item.size());
    name = item.substr(0, end);
    rest = item.substr(end);
  }
  if (name.empty()) Raise(kWrongArguments, kRecordsetSource);
  const auto field = store.FindField(name);
  if (!field) Raise(kItemNotFound, kRecordsetSource);

  // "DESC" and "desc" fold alike and a missing direction means ascending; anything else, such as
  // "down", raises.
  const std::string direction = FoldCase(Trimmed(rest));
  if (direction.empty() || direction == "asc") return {*field, false};
  if (direction == "desc") return {*field, true};
  Raise(kWrongArguments, kRecordsetSource);
}

}  // namespace

std::vector<SortKey> ParseSort(std::string_view text, const RowStore& store) {
  std::vector<SortKey> keys;
  if (Trimmed(text).empty()) return keys;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // For "a ASC, b DESC" the first piece is "a ASC"; the last piece's length is npos minus start,
    // which substr clamps to the rest. A trailing comma gives an empty piece, for which ParseKey
    // raises.
    keys.push_back(ParseKey(text.substr(start, comma - start), store));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return keys;
}

void SortRows(std::vector<Row*>& rows, const std::vector<SortKey>& keys, const RowStore& store) {
  if (keys.empty() || rows.size() < 2) return;
  // Texts are folded once per row rather than once per comparison.
  const std::size_t width = keys.size();
  std::vector<std::string> folded(rows.size() * width);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t k = 0; k < width; ++k) {
      if (!IsText(store.fields[keys[k].field])) continue;
      const StoredValue& value = rows[i]->values[keys[k].field];
      if (value.GetKind() == Variant::Kind::Text) FoldCaseInto(value.Text(), folded[i * width + k]);
    }
  }
  const auto compare = [&](std::size_t a, std::size_t b) {
    for (std::size_t k = 0; k < width; ++k) {
      const std::size_t field = keys[k].field;
      const StoredValue& left = rows[a]->values[field];
      const StoredValue& right = rows[b]->values[field];
      const bool texts =
          left.GetKind() == Variant::Kind::Text && right.GetKind() == Variant::Kind::Text;
      const int order =
          texts ? folded[a * width + k].compare(folded[b * width + k]) : CompareValues(left, right);
      // Descending flips only this test, so Null, which CompareValues puts first, goes last.
      if (order != 0) return keys[k].descending ? order > 0 : order < 0;
    }
    return false;
  };
  // Sorting positions rather than pointers lets the comparison find a row's folded text at
  // position times width plus key.
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), compare);
  std::vector<Row*> sorted;
  sorted.reserve(rows.size());
  for (const std::size_t i : order) sorted.push_back(rows[i]);
  rows = std::move(sorted);
}

}  // namespace ado
