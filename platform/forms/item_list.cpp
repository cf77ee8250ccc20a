/*
 * Each row access is checked against Count, and a bad index raises a VB error. Text is the one
 * reader that allows an index past the end, and Add takes -1 to mean append.
 */
#include "platform/forms/item_list.h"

#include "platform/vb/error.h"

namespace forms {

namespace {
[[noreturn]] void BadIndex() {
  vb::Raise(381, "Invalid property array index", "List");
}
}  // namespace

void ItemList::RequireRow(int index) const {
  if (index < 0 || index >= Count()) BadIndex();
}

std::string ItemList::Text(int index) const {
  if (index < 0) BadIndex();
  // Past the last row, for example index 3 of 3 rows, the text is "" and no error is raised.
  return index < Count() ? items_[index].text : std::string();
}

void ItemList::SetText(int index, std::string text) {
  RequireRow(index);
  items_[index].text = std::move(text);
}

long ItemList::Data(int index) const {
  RequireRow(index);
  return items_[index].data;
}

void ItemList::SetData(int index, long data) {
  RequireRow(index);
  items_[index].data = data;
}

void ItemList::Add(std::string text, int index) {
  if (index == -1) index = Count();
  // Index Count is allowed and appends, so with 2 rows index 2 appends and index 3 raises. A new
  // row starts with data 0.
  if (index < 0 || index > Count()) vb::Raise(vb::kInvalidProcedureCall, {}, "AddItem");
  items_.insert(items_.begin() + index, Item{std::move(text), 0});
}

void ItemList::Remove(int index) {
  if (index < 0 || index >= Count()) vb::Raise(vb::kInvalidProcedureCall, {}, "RemoveItem");
  items_.erase(items_.begin() + index);
}

}  // namespace forms
