// PickerList: the date picker's hidden month and year lists, kept as plain members of the
// window. They behave as the forms package's combo box does: Value is the chosen entry's text,
// or any other text with no entry chosen (ListIndex -1); setting either ListIndex or Value
// brings the other along, and Change runs whenever the pair changes, from code too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace scheduling {

class PickerList {
 public:
  void AddItem(std::string text);
  // Empties the list, choosing nothing; no Change.
  void Clear();
  int ListCount() const { return static_cast<int>(entries_.size()); }
  // Raises error 381 for an index outside the entries.
  const std::string& List(int index) const;
  int ListIndex() const { return index_; }
  // Raises error 380 for an index outside -1 to ListCount - 1.
  void SetListIndex(int index);
  const std::string& Value() const { return value_; }
  // Chooses the first entry with that text, or none.
  void SetValue(std::string value);

  std::function<void()> OnChange;

 private:
  void Choose(int index, std::string value);

  std::vector<std::string> entries_;
  int index_ = -1;
  std::string value_;
};

}  // namespace scheduling
