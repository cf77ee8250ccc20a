/*
 * ListView owns the shared state: rows_ in display order, columnHeaders_.columns_, focused_ and
 * state_. ListItems and ColumnHeaders are thin front ends: they Touch the view, check indexes that
 * count from 1, and forward to ListView's private Insert, RemoveItem and ClearItems. Each row and
 * header keeps a pointer back to its view, and removing or clearing sets that pointer to nullptr.
 * A detached row then raises 35605 through View(), and a detached header reports Index 0. A
 * person's actions check the row first, then select it, then fire events in a fixed order.
 */
#include "platform/forms/list_view.h"

#include <algorithm>

#include "platform/forms/constants.h"
#include "platform/forms/desktop.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace forms {

namespace {

// The width in twips a column gets when Add is given a negative width.
constexpr int kUsualColumnWidth = 1440;

[[noreturn]] void IndexOutOfBounds(const std::string& source) {
  vb::Raise(kIndexOutOfBounds, "Index out of bounds", source);
}

[[noreturn]] void InvalidValue(const std::string& source) {
  vb::Raise(kInvalidPropertyValue, "Invalid property value", source);
}

// Keys and sort texts compare with letter case ignored, so "Abc" and "ABC" count as the same key.
bool SameKey(std::string_view a, std::string_view b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

}  // namespace

// ColumnHeader and ColumnHeaders

int ColumnHeader::Index() const {
  // The place is found by searching columns_ for this object, so it shifts when headers are added
  // or removed before it.
  if (view_ == nullptr) return 0;
  const auto& columns = view_->columnHeaders_.columns_;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].get() == this) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::shared_ptr<ColumnHeader> ColumnHeaders::Add(int index, std::string key, std::string text,
                                                 int width) {
  view_.Touch();
  // Index 0 appends, and Count + 1 is also accepted: with 2 columns, 3 appends and 4 raises.
  if (index < 0 || index > Count() + 1) IndexOutOfBounds(view_.Name());
  // An empty key is never compared, so any number of columns may have no key.
  if (!key.empty()) {
    for (const auto& column : columns_) {
      if (SameKey(column->key_, key)) {
        vb::Raise(kKeyNotUnique, "Key is not unique in collection", view_.Name());
      }
    }
  }
  auto column = std::make_shared<ColumnHeader>(std::move(key), std::move(text),
                                               width < 0 ? kUsualColumnWidth : width);
  column->view_ = &view_;
  // Turns the index that counts from 1 into a vector position, so index 1 inserts at the front.
  const std::size_t at = index == 0 ? columns_.size() : static_cast<std::size_t>(index - 1);
  columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(at), column);
  return column;
}

int ColumnHeaders::Count() const {
  view_.Touch();
  return static_cast<int>(columns_.size());
}

std::shared_ptr<ColumnHeader> ColumnHeaders::Item(int index) const {
  // Count does the Touch for this lookup.
  if (index < 1 || index > Count()) IndexOutOfBounds(view_.Name());
  return columns_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<ColumnHeader> ColumnHeaders::Item(std::string_view key) const {
  view_.Touch();
  if (!key.empty()) {
    for (const auto& column : columns_) {
      if (SameKey(column->key_, key)) return column;
    }
  }
  // An empty key never matches. Raise does not return, so nothing is needed after it.
  vb::Raise(kElementNotFound, "Element not found", view_.Name());
}

void ColumnHeaders::Clear() {
  view_.Touch();
  // Each header is detached first, so a handle still held reports Index 0 rather than a stale
  // place.
  for (const auto& column : columns_) column->view_ = nullptr;
  columns_.clear();
}

// ListSubItems

ListSubItem& ListSubItems::Item(int index) {
  // Sub-items count from 1, so index 1 is items_[0].
  if (index < 1 || index > Count()) IndexOutOfBounds("ListSubItems");
  return *items_[static_cast<std::size_t>(index - 1)];
}

// ListItem

ListView& ListItem::View() const {
  // Every ListItem member goes through this, so a removed row raises 35605 instead of reaching a
  // view it no longer belongs to.
  if (view_ == nullptr) vb::Raise(kControlDeleted, "Control has been deleted", "ListItem");
  return *view_;
}

int ListItem::Index() const {
  return View().PositionOf(*this) + 1;
}

std::string ListItem::Key() const {
  // View() is called only for its 35605 check, and its result is unused.
  View();
  return key_;
}

std::string ListItem::Text() const {
  View();
  return text_;
}

void ListItem::SetText(std::string text) {
  View();
  text_ = std::move(text);
}

std::string ListItem::Tag() const {
  View();
  return tag_;
}

void ListItem::SetTag(std::string tag) {
  View();
  tag_ = std::move(tag);
}

bool ListItem::Selected() const {
  View();
  return selected_;
}

void ListItem::SetSelected(bool selected) {
  ListView& view = View();
  if (selected) {
    // Selecting goes through the view, so a list without MultiSelect drops its other rows.
    // Deselecting clears only this flag and leaves focused_ as it is, so SelectedItem then falls
    // back to the first selected row.
    view.Select(view.rows_[static_cast<std::size_t>(view.PositionOf(*this))],
                !view.state_.multiSelect);
  } else {
    selected_ = false;
  }
}

long ListItem::ForeColor() const {
  View();
  return foreColor_;
}

void ListItem::SetForeColor(long color) {
  View();
  foreColor_ = color;
}

void ListItem::RequireColumn(int index) const {
  const ListView& view = View();
  // Sub-item indexes run from 1 to Count - 1, because column 1 shows the row text. With 3 columns,
  // 1 and 2 pass and 3 raises; with 0 or 1 column every index raises.
  if (index < 1 || index >= static_cast<int>(view.columnHeaders_.columns_.size())) {
    InvalidValue(view.Name());
  }
}

std::string ListItem::SubItems(int index) const {
  RequireColumn(index);
  // A sub-item that was never set reads as "" without being created.
  if (index > subItems_.Count()) return {};
  return subItems_.items_[static_cast<std::size_t>(index - 1)]->Text();
}

void ListItem::SetSubItems(int index, std::string text) {
  // After this check, the missing sub-items up to index are created empty, so setting 3 on a row
  // with none also makes 1 and 2.
  RequireColumn(index);
  while (subItems_.Count() < index) subItems_.items_.push_back(std::make_unique<ListSubItem>());
  subItems_.items_[static_cast<std::size_t>(index - 1)]->SetText(std::move(text));
}

forms::ListSubItems& ListItem::ListSubItems() {
  View();
  return subItems_;
}

std::string ListItem::SortText(int sortKey) const {
  // SortKey n reads sub-item n. A key past the row's sub-items sorts as "", and the key is not
  // checked against the columns.
  if (sortKey == 0) return text_;
  if (sortKey > subItems_.Count()) return {};
  return subItems_.items_[static_cast<std::size_t>(sortKey - 1)]->Text();
}

// ListItems

std::shared_ptr<ListItem> ListItems::Add(int index, std::string key, std::string text) {
  // Insert does the Touch, the index and key checks, and the placement by sort.
  return view_.Insert(index, std::move(key), std::move(text));
}

int ListItems::Count() const {
  view_.Touch();
  return static_cast<int>(view_.rows_.size());
}

std::shared_ptr<ListItem> ListItems::Item(int index) const {
  // Count does the Touch for this lookup.
  if (index < 1 || index > Count()) IndexOutOfBounds(view_.Name());
  return view_.rows_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<ListItem> ListItems::Item(std::string_view key) const {
  view_.Touch();
  std::shared_ptr<ListItem> item = view_.FindKey(key);
  if (item == nullptr) vb::Raise(kElementNotFound, "Element not found", view_.Name());
  return item;
}

void ListItems::Remove(int index) {
  // Item raises 35600 or 35601 first, so RemoveItem only ever receives a row of this list.
  view_.RemoveItem(Item(index));
}

void ListItems::Remove(std::string_view key) {
  view_.RemoveItem(Item(key));
}

void ListItems::Clear() {
  view_.Touch();
  view_.ClearItems();
}

// ListView

forms::ListItems& ListView::ListItems() {
  Touch();
  return listItems_;
}

const forms::ListItems& ListView::ListItems() const {
  Touch();
  return listItems_;
}

forms::ColumnHeaders& ListView::ColumnHeaders() {
  Touch();
  return columnHeaders_;
}

const forms::ColumnHeaders& ListView::ColumnHeaders() const {
  Touch();
  return columnHeaders_;
}

std::shared_ptr<ListItem> ListView::SelectedItem() const {
  Touch();
  // The row that last took the selection wins while it is still selected; otherwise the first
  // selected row in display order is returned.
  if (focused_ != nullptr && focused_->selected_) return focused_;
  for (const auto& row : rows_) {
    if (row->selected_) return row;
  }
  return nullptr;
}

void ListView::SetSelectedItem(const std::shared_ptr<ListItem>& item) {
  Touch();
  if (item == nullptr) {
    for (const auto& row : rows_) row->selected_ = false;
    focused_ = nullptr;
    return;
  }
  // Owned raises 35601 for a removed row or a row of another list. Without MultiSelect, the other
  // rows are deselected.
  Select(Owned(item), !state_.multiSelect);
}

int ListView::View() const {
  Touch();
  return state_.view;
}

void ListView::SetView(int view) {
  Touch();
  if (view < lvwIcon || view > lvwReport) InvalidValue(Name());
  state_.view = view;
}

bool ListView::MultiSelect() const {
  Touch();
  return state_.multiSelect;
}

void ListView::SetMultiSelect(bool multiSelect) {
  Touch();
  state_.multiSelect = multiSelect;
  if (multiSelect) return;
  // SelectedItem is read before any flag changes, so the focused row wins when it is selected.
  // When no row is selected, kept is nullptr and every flag is cleared.
  const std::shared_ptr<ListItem> kept = SelectedItem();
  for (const auto& row : rows_) row->selected_ = row == kept;
}

bool ListView::HideSelection() const {
  Touch();
  return state_.hideSelection;
}

void ListView::SetHideSelection(bool hide) {
  Touch();
  state_.hideSelection = hide;
}

bool ListView::FullRowSelect() const {
  Touch();
  return state_.fullRowSelect;
}

void ListView::SetFullRowSelect(bool fullRow) {
  Touch();
  state_.fullRowSelect = fullRow;
}

bool ListView::Sorted() const {
  Touch();
  return state_.sorted;
}

void ListView::SetSorted(bool sorted) {
  Touch();
  state_.sorted = sorted;
  // Turning Sorted off leaves the rows in their current order.
  if (sorted) Sort();
}

int ListView::SortKey() const {
  Touch();
  return state_.sortKey;
}

void ListView::SetSortKey(int sortKey) {
  Touch();
  if (sortKey < 0) InvalidValue(Name());
  state_.sortKey = sortKey;
  if (state_.sorted) Sort();
}

int ListView::SortOrder() const {
  Touch();
  return state_.sortOrder;
}

void ListView::SetSortOrder(int order) {
  Touch();
  if (order != lvwAscending && order != lvwDescending) InvalidValue(Name());
  state_.sortOrder = order;
  if (state_.sorted) Sort();
}

void ListView::UserClick(const std::shared_ptr<ListItem>& item, int shift) {
  RequireRow(item, "click a row of");
  TakeFocusFromPerson();
  // Ctrl in a MultiSelect list toggles the row and makes it focused_, even when the toggle
  // deselects it. Any other click selects the row alone.
  if (state_.multiSelect && (shift & vbCtrlMask) != 0) {
    item->selected_ = !item->selected_;
    focused_ = item;
  } else {
    Select(item, true);
  }
  // ItemClick runs before Click.
  Fire("ItemClick", OnItemClick, item);
  Fire("Click", OnClick);
}

void ListView::UserDoubleClick(const std::shared_ptr<ListItem>& item) {
  // UserClick runs with no keys held, so a double click always selects the row alone before
  // DblClick.
  UserClick(item);
  Fire("DblClick", OnDblClick);
}

void ListView::UserRightClick(const std::shared_ptr<ListItem>& item) {
  RequireRow(item, "right-click a row of");
  TakeFocusFromPerson();
  Select(item, true);
  // Rows of kRowPixels below a header of kHeaderPixels; the pointer in the row's middle.
  constexpr int kHeaderPixels = 20;
  constexpr int kRowPixels = 17;
  const Screen& screen = TheDesktop().Screen();
  // For example, at 15 twips per pixel, row 3 gives y = (20 + 2 * 17 + 8) * 15 = 930 twips. x is
  // half the control's width.
  const float x = static_cast<float>(Width()) / 2;
  const float y = static_cast<float>((kHeaderPixels + (item->Index() - 1) * kRowPixels +
                                      kRowPixels / 2) *
                                     screen.TwipsPerPixelY());
  Fire("MouseDown", OnMouseDown, std::int16_t{vbRightButton}, std::int16_t{0}, x, y);
  Fire("MouseUp", OnMouseUp, std::int16_t{vbRightButton}, std::int16_t{0}, x, y);
}

void ListView::UserColumnClick(const std::shared_ptr<ColumnHeader>& column) {
  RequirePerson("click a column header of");
  // A header taken from this list and later cleared has view_ nullptr, so it fails here.
  if (column == nullptr || column->view_ != this || column->Index() == 0) {
    throw DesktopError("Cannot click a column header that " + Parent().Name() + "." + Name() +
                       " does not show");
  }
  Fire("ColumnClick", OnColumnClick, column);
}

void ListView::EditKey(int keyCode, int shift) {
  if ((shift & (vbCtrlMask | vbAltMask)) != 0 || rows_.empty()) return;
  if (keyCode != vbKeyUp && keyCode != vbKeyDown) return;
  // With no focused row, position is -1: Up does nothing, and Down selects the first row.
  int position = focused_ != nullptr && focused_->view_ == this ? PositionOf(*focused_) : -1;
  if (keyCode == vbKeyUp) {
    if (position <= 0) return;
    --position;
  } else {
    if (position + 1 >= static_cast<int>(rows_.size())) return;
    ++position;
  }
  const std::shared_ptr<ListItem> item = rows_[static_cast<std::size_t>(position)];
  Select(item, true);
  // Arrow keys fire ItemClick only, not Click.
  Fire("ItemClick", OnItemClick, item);
}

std::string ListView::Describe() const {
  Touch();
  auto cell = [](const std::string& text, long color) {
    // A colour of 0 (black) is left out of the text.
    return color == 0 ? text : text + " {" + std::to_string(color) + "}";
  };
  std::string out = "list view, " + std::to_string(rows_.size()) + " rows";
  const auto& columns = columnHeaders_.columns_;
  if (!columns.empty()) {
    out += "\n      columns:";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      out += (i == 0 ? " " : " | ") + columns[i]->Text();
    }
  }
  for (const auto& row : rows_) {
    out += "\n      ";
    out += row->selected_ ? "* " : "  ";
    out += cell(row->text_, row->foreColor_);
    // Only as many sub-items are shown as there are columns after the first: 2 for 3 columns, none
    // when there are no columns.
    const std::size_t shown = std::max<std::size_t>(columns.size(), 1) - 1;
    for (std::size_t i = 0; i < shown && i < row->subItems_.items_.size(); ++i) {
      const ListSubItem& sub = *row->subItems_.items_[i];
      out += " | " + cell(sub.Text(), sub.ForeColor());
    }
  }
  return out;
}

void ListView::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
  designedColumns_.clear();
  for (const auto& column : columnHeaders_.columns_) {
    // Only each column's key, text and width are stored. The rows are not part of the design.
    designedColumns_.push_back({column->Key(), column->Text(), column->Width()});
  }
}

void ListView::RestoreDesign() {
  Control::RestoreDesign();
  // The rows are dropped, and the old headers are detached before new ColumnHeader objects are
  // built, so handles to the old headers report Index 0.
  ClearItems();
  state_ = designed_;
  for (const auto& column : columnHeaders_.columns_) column->view_ = nullptr;
  columnHeaders_.columns_.clear();
  for (const auto& designed : designedColumns_) {
    auto column = std::make_shared<ColumnHeader>(designed.key, designed.text, designed.width);
    column->view_ = this;
    columnHeaders_.columns_.push_back(column);
  }
}

std::shared_ptr<ListItem> ListView::Owned(const std::shared_ptr<ListItem>& item) const {
  if (item == nullptr || item->view_ != this) {
    vb::Raise(kElementNotFound, "Element not found", Name());
  }
  return item;
}

std::shared_ptr<ListItem> ListView::FindKey(std::string_view key) const {
  if (key.empty()) return nullptr;
  for (const auto& row : rows_) {
    if (SameKey(row->key_, key)) return row;
  }
  return nullptr;
}

int ListView::PositionOf(const ListItem& item) const {
  const auto found =
      std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row.get() == &item; });
  // The search compares addresses, so its cost grows with the number of rows.
  return static_cast<int>(found - rows_.begin());
}

std::shared_ptr<ListItem> ListView::Insert(int index, std::string key, std::string text) {
  Touch();
  // Index 0 appends, and Count + 1 is also accepted. FindKey ignores an empty key, so any number
  // of rows may have no key.
  if (index < 0 || index > static_cast<int>(rows_.size()) + 1) IndexOutOfBounds(Name());
  if (FindKey(key) != nullptr) vb::Raise(kKeyNotUnique, "Key is not unique in collection", Name());
  std::shared_ptr<ListItem> item(new ListItem(*this, std::move(key), std::move(text)));
  auto at = index == 0 ? rows_.end() : rows_.begin() + (index - 1);
  // A sorted list ignores the given index and places the row by the sort.
  if (state_.sorted) {
    // After the rows it sorts equal to, as the list keeps them in the order they came.
    at = std::upper_bound(rows_.begin(), rows_.end(), item,
                          [&](const auto& a, const auto& b) { return SortsBefore(*a, *b); });
  }
  rows_.insert(at, item);
  return item;
}

void ListView::RemoveItem(const std::shared_ptr<ListItem>& item) {
  rows_.erase(rows_.begin() + PositionOf(*item));
  if (focused_ == item) focused_ = nullptr;
  // Once detached, every later member call on the row raises 35605.
  item->view_ = nullptr;
}

void ListView::ClearItems() {
  for (const auto& row : rows_) row->view_ = nullptr;
  rows_.clear();
  focused_ = nullptr;
}

bool ListView::SortsBefore(const ListItem& a, const ListItem& b) const {
  const int order =
      vb::StrComp(a.SortText(state_.sortKey), b.SortText(state_.sortKey), vb::vbTextCompare);
  // Descending flips the test rather than negating it, so equal texts never sort before each
  // other.
  return state_.sortOrder == lvwAscending ? order < 0 : order > 0;
}

void ListView::Sort() {
  // The sort is stable, so rows with equal sort text keep their current order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [&](const auto& a, const auto& b) { return SortsBefore(*a, *b); });
}

void ListView::Select(const std::shared_ptr<ListItem>& item, bool alone) {
  if (alone) {
    for (const auto& row : rows_) row->selected_ = false;
  }
  item->selected_ = true;
  // The row becomes focused_, which SelectedItem prefers.
  focused_ = item;
}

void ListView::RequireRow(const std::shared_ptr<ListItem>& item, std::string_view action) const {
  // Only a person's action passes RequirePerson. A row that is nullptr, removed or from another
  // list throws DesktopError rather than raising a VB error.
  RequirePerson(action);
  if (item == nullptr || item->view_ != this) {
    throw DesktopError("Cannot " + std::string(action) + " " + Parent().Name() + "." + Name() +
                       ": the row is not in the list");
  }
}

}  // namespace forms
