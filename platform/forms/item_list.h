// The rows of a list box or of a combo box's list: each a text with a number (ItemData) kept
// beside it. Indexes count from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class ItemList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The row's text; "" past the last row. Raises error 381 for a negative index.
  std::string Text(int index) const;
  // Raise error 381 for an index outside the rows.
  void SetText(int index, std::string text);
  long Data(int index) const;
  void SetData(int index, long data);
  // Inserts a row before `index`, or appends it when index is -1; raises error 5 for an index
  // past the end.
  void Add(std::string text, int index);
  // Raises error 5 for an index outside the rows.
  void Remove(int index);
  void Clear() { items_.clear(); }

  bool operator==(const ItemList&) const = default;

 private:
  struct Item {
    std::string text;
    long data = 0;
    bool operator==(const Item&) const = default;
  };
  void RequireRow(int index) const;

  std::vector<Item> items_;
};

}  // namespace forms
