// ListView: rows (ListItems) with a text, an optional key (unique in the list, letter case
// ignored), a tag, a text colour and sub-items shown in the columns after the first. In report
// view (lvwReport) the ColumnHeaders name the columns: column 1 shows the row's own text and
// column n + 1 its sub-item n, so a row has sub-items 1 to ColumnHeaders.Count - 1.
//
// Rows and columns are held by std::shared_ptr; a row removed from the list raises 35605 from
// every member, as a deleted control does. A row's Index is its place in the list as shown
// (from 1), so it changes when rows before it come or go or the list is sorted.
//
// Sorting compares texts with letter case ignored: the row text for SortKey 0, sub-item n for
// SortKey n. Setting Sorted to True sorts the rows once, and a row added while Sorted is True
// takes its place by the sort; a row whose text changes later stays where it is until Sorted
// is set again.
//
// Selection: without MultiSelect one row at most is selected. SelectedItem is the row that last
// took the selection when it is still selected, else the first selected row, else nullptr.
// Selecting by code fires nothing. A person's click selects the row alone (with the Ctrl key in
// a MultiSelect list it toggles the row instead), then ItemClick and Click run; a double click
// adds DblClick; the Up and Down keys select the row above or below alone and run ItemClick; a
// click on a column header runs ColumnClick (the control does not sort by itself).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/image_list.h"

namespace forms {

class ListView;

enum ListViewView : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
enum ListSortOrder : int { lvwAscending = 0, lvwDescending = 1 };

// The error a sub-item position outside the columns raises.
constexpr long kInvalidPropertyValue = 380;

class ColumnHeader {
 public:
  ColumnHeader(std::string key, std::string text, int width)
      : key_(std::move(key)), text_(std::move(text)), width_(width) {}

  // Place among the headers, from 1; 0 once the headers were cleared.
  int Index() const;
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // In twips.
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  friend class ColumnHeaders;
  friend class ListView;
  std::string key_;
  std::string text_;
  int width_;
  const ListView* view_ = nullptr;
};

class ColumnHeaders {
 public:
  explicit ColumnHeaders(ListView& view) : view_(view) {}
  ColumnHeaders(const ColumnHeaders&) = delete;
  ColumnHeaders& operator=(const ColumnHeaders&) = delete;

  // Without an index (0) the column goes last; a width below 0 takes the usual 1440 twips.
  // Raises 35600 for an index outside 1 to Count + 1, 35602 for a key already used.
  std::shared_ptr<ColumnHeader> Add(int index = 0, std::string key = {}, std::string text = {},
                                    int width = -1);
  int Count() const;
  // 35600 for an index outside 1 to Count; 35601 when no column has the key.
  std::shared_ptr<ColumnHeader> Item(int index) const;
  std::shared_ptr<ColumnHeader> Item(std::string_view key) const;
  void Clear();

 private:
  friend class ListView;
  friend class ColumnHeader;
  friend class ListItem;
  ListView& view_;
  std::vector<std::shared_ptr<ColumnHeader>> columns_;
};

class ListSubItem {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // An RGB value; 0 (black) unless set.
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long color) { foreColor_ = color; }

 private:
  std::string text_;
  long foreColor_ = 0;
};

class ListItem;

// A row's sub-items as objects, from 1. A sub-item exists once its text was set (setting
// sub-item n makes the ones before it too, empty).
class ListSubItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises 35600 for an index outside 1 to Count.
  ListSubItem& Item(int index);

 private:
  friend class ListItem;
  friend class ListView;
  std::vector<std::unique_ptr<ListSubItem>> items_;
};

class ListItem {
 public:
  ListItem(const ListItem&) = delete;
  ListItem& operator=(const ListItem&) = delete;

  int Index() const;
  std::string Key() const;
  std::string Text() const;
  void SetText(std::string text);
  std::string Tag() const;
  void SetTag(std::string tag);
  bool Selected() const;
  // See the file comment for how this meets the other rows' selection.
  void SetSelected(bool selected);
  long ForeColor() const;
  void SetForeColor(long color);

  // Sub-item `index` (1 to ColumnHeaders.Count - 1, else error 380); "" when never set.
  std::string SubItems(int index) const;
  void SetSubItems(int index, std::string text);
  forms::ListSubItems& ListSubItems();

 private:
  friend class ListView;
  friend class ListItems;
  ListItem(ListView& view, std::string key, std::string text)
      : view_(&view), key_(std::move(key)), text_(std::move(text)) {}

  ListView& View() const;  // 35605 once removed
  void RequireColumn(int index) const;
  // The text the sort compares for SortKey `sortKey`.
  std::string SortText(int sortKey) const;

  ListView* view_;
  std::string key_;
  std::string text_;
  std::string tag_;
  bool selected_ = false;
  long foreColor_ = 0;
  forms::ListSubItems subItems_;
};

class ListItems {
 public:
  explicit ListItems(ListView& view) : view_(view) {}
  ListItems(const ListItems&) = delete;
  ListItems& operator=(const ListItems&) = delete;

  // Without an index (0) the row goes last, or in a sorted list to its place by the sort.
  // Raises 35600 for an index outside 1 to Count + 1, 35602 for a key already in the list.
  std::shared_ptr<ListItem> Add(int index = 0, std::string key = {}, std::string text = {});
  int Count() const;
  // 35600 for an index outside 1 to Count; 35601 when no row has the key.
  std::shared_ptr<ListItem> Item(int index) const;
  std::shared_ptr<ListItem> Item(std::string_view key) const;
  void Remove(int index);
  void Remove(std::string_view key);
  void Clear();

 private:
  ListView& view_;
};

class ListView : public Control {
 public:
  using Control::Control;

  // Qualified type names: the members are named after their types.
  forms::ListItems& ListItems();
  const forms::ListItems& ListItems() const;
  forms::ColumnHeaders& ColumnHeaders();
  const forms::ColumnHeaders& ColumnHeaders() const;

  std::shared_ptr<ListItem> SelectedItem() const;
  // nullptr clears the selection; a row of another list raises 35601.
  void SetSelectedItem(const std::shared_ptr<ListItem>& item);

  int View() const;
  // Raises error 380 for a view other than 0 to 3.
  void SetView(int view);
  bool MultiSelect() const;
  // Switching it off keeps SelectedItem selected and no other row.
  void SetMultiSelect(bool multiSelect);
  // True (the default) hides the selection while the list does not have the focus.
  bool HideSelection() const;
  void SetHideSelection(bool hide);
  bool FullRowSelect() const;
  void SetFullRowSelect(bool fullRow);
  bool Sorted() const;
  void SetSorted(bool sorted);
  int SortKey() const;
  // Raises error 380 for a negative key. Sorts again when the list is Sorted.
  void SetSortKey(int sortKey);
  int SortOrder() const;
  // Raises error 380 for an order other than lvwAscending or lvwDescending.
  void SetSortOrder(int order);

  std::function<void(std::shared_ptr<ListItem> item)> OnItemClick;
  std::function<void()> OnDblClick;
  std::function<void(std::shared_ptr<ColumnHeader> column)> OnColumnClick;

  // A person acts on a row of this list or a column header; DesktopError otherwise. `shift`
  // holds the keys held (vbCtrlMask toggles the row in a MultiSelect list).
  using Control::UserClick;
  void UserClick(const std::shared_ptr<ListItem>& item, int shift = 0);
  void UserDoubleClick(const std::shared_ptr<ListItem>& item);
  // A person presses and lets go of the right button over a row: the list selects the row
  // under the pointer itself, as Windows' list view does, then MouseDown and MouseUp run with
  // the pointer's place. No Click and no ItemClick.
  void UserRightClick(const std::shared_ptr<ListItem>& item);
  void UserColumnClick(const std::shared_ptr<ColumnHeader>& column);

  // What a person sees: the column headers, then one line per row with its cells joined by
  // " | ", "*" before a selected row, a cell's colour in braces when it is not black.
  std::string Describe() const;

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;
  void EditKey(int keyCode, int shift) override;

 private:
  friend class ListItem;
  friend class forms::ListItems;
  friend class forms::ColumnHeaders;
  friend class ColumnHeader;

  struct State {
    int view = lvwIcon;
    bool multiSelect = false;
    bool hideSelection = true;
    bool fullRowSelect = false;
    bool sorted = false;
    int sortKey = 0;
    int sortOrder = lvwAscending;
  };
  struct DesignedColumn {
    std::string key;
    std::string text;
    int width = 0;
  };

  std::shared_ptr<ListItem> Owned(const std::shared_ptr<ListItem>& item) const;  // 35601
  std::shared_ptr<ListItem> FindKey(std::string_view key) const;
  int PositionOf(const ListItem& item) const;
  std::shared_ptr<ListItem> Insert(int index, std::string key, std::string text);
  void RemoveItem(const std::shared_ptr<ListItem>& item);
  void ClearItems();
  // Before `a` comes before `b` by SortKey and SortOrder.
  bool SortsBefore(const ListItem& a, const ListItem& b) const;
  void Sort();
  void Select(const std::shared_ptr<ListItem>& item, bool alone);
  void RequireRow(const std::shared_ptr<ListItem>& item, std::string_view action) const;

  forms::ListItems listItems_{*this};
  forms::ColumnHeaders columnHeaders_{*this};
  std::vector<std::shared_ptr<ListItem>> rows_;  // in the order shown
  std::shared_ptr<ListItem> focused_;            // the row that last took the selection
  State state_;
  State designed_;
  std::vector<DesignedColumn> designedColumns_;
};

}  // namespace forms
