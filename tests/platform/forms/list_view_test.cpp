/*
 * Tests of the list view control through frmList, a form that builds a three-column report view
 * and logs each event the control raises. The fixture shows the form, then adds rows through the
 * control's ListItems collection. It reads them back by 1-based index, by key, or as lists of row
 * texts and selected texts. Each test drives the control either by code, which the tests expect to
 * raise no events, or through the User* calls and SendKeys that stand for a person. It then checks
 * rows, selection, sorting, error numbers and the event log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop_fixture.h"
#include "error_number.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms::ListItem;
using forms_test::DesktopTest;
using ItemPtr = std::shared_ptr<ListItem>;
using test_support::ErrorNumberOf;
using Texts = std::vector<std::string>;

// Report-view form whose handlers append one line per event to log, so a test can compare the
// exact order of events; ItemClick and ColumnClick lines carry the row's or the column's text.
class frmList : public forms::Form {
 public:
  frmList() {
    // Settings made while design is alive form the form's design, and the tests below expect
    // Unload to return columns, rows and Sorted to them.
    forms::Designing design(*this);
    SetCaption("Events");
    lvwEvents.SetView(forms::lvwReport);
    // Index 0 appends, so the columns come out as #, Email, Title; the third is given no width,
    // and a later test expects it to take 1440.
    lvwEvents.ColumnHeaders().Add(0, "", "#", 400);
    lvwEvents.ColumnHeaders().Add(0, "", "Email", 800);
    lvwEvents.ColumnHeaders().Add(0, "", "Title");
    lvwEvents.OnItemClick = [this](ItemPtr item) { log.push_back("ItemClick " + item->Text()); };
    lvwEvents.OnClick = [this] { log.push_back("Click"); };
    lvwEvents.OnDblClick = [this] { log.push_back("DblClick"); };
    lvwEvents.OnColumnClick = [this](std::shared_ptr<forms::ColumnHeader> column) {
      log.push_back("ColumnClick " + column->Text());
    };
    // Only the key code is logged; the test that sends {UP} expects 38.
    lvwEvents.OnKeyDown = [this](int& keyCode, int) {
      log.push_back("KeyDown " + std::to_string(keyCode));
    };
  }

  forms::ListView lvwEvents{*this, "lvwEvents"};
  forms::CommandButton cmdOK{*this, "cmdOK"};

  std::vector<std::string> log;
  // Returns what was logged and leaves log empty, so each check sees only the events since the
  // last call.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

class ListViewTest : public DesktopTest {
 protected:
  ListViewTest() { form.Show(); }

  forms::ListItems& items() { return form.lvwEvents.ListItems(); }
  // Appends a row whose text fills the first column and whose sub-items 1 and 2 fill the Email and
  // Title columns.
  ItemPtr AddRow(std::string key, std::string text, std::string email, std::string title) {
    ItemPtr item = items().Add(0, std::move(key), std::move(text));
    item->SetSubItems(1, std::move(email));
    item->SetSubItems(2, std::move(title));
    return item;
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    // Item indexes run from 1 to Count, so the loop bound is inclusive.
    for (int i = 1; i <= items().Count(); ++i) texts.push_back(items().Item(i)->Text());
    return texts;
  }
  std::vector<std::string> SelectedTexts() {
    std::vector<std::string> texts;
    for (int i = 1; i <= items().Count(); ++i) {
      if (items().Item(i)->Selected()) texts.push_back(items().Item(i)->Text());
    }
    return texts;
  }

  frmList form;
};

TEST_F(ListViewTest, RowsAreAddedAtAnIndexAndFoundByIndexOrKey) {
  ItemPtr second = items().Add(0, "B", "second");
  // Index 1 puts this row before "second", which moves to 2; index 3 on a two-row list is Count +
  // 1, which appends.
  ItemPtr first = items().Add(1, "A", "first");
  ItemPtr last = items().Add(3, "", "last");
  EXPECT_EQ(RowTexts(), (Texts{"first", "second", "last"}));
  EXPECT_EQ(second->Index(), 2);
  EXPECT_EQ(items().Item("b"), second) << "keys ignore letter case";
  EXPECT_EQ(items().Item(3), last);
  // An empty key means the row has none, which is why Item("") below finds nothing.
  EXPECT_EQ(last->Key(), "");

  struct Case {
    const char* what;
    std::function<void()> act;
    long error;
  };
  // Each case goes through ErrorNumberOf, which yields the number the call raised or 0. "adding
  // past the end" uses 5 on a three-row list, one beyond the Count + 1 that Add accepts. The
  // duplicate "a" clashes with "A" because keys ignore case.
  const std::vector<Case> cases = {
      {"index 0", [&] { items().Item(0); }, forms::kIndexOutOfBounds},
      {"index past the end", [&] { items().Item(4); }, forms::kIndexOutOfBounds},
      {"missing key", [&] { items().Item("Z"); }, forms::kElementNotFound},
      {"empty key", [&] { items().Item(""); }, forms::kElementNotFound},
      {"adding past the end", [&] { items().Add(5, "C", "x"); }, forms::kIndexOutOfBounds},
      {"duplicate key", [&] { items().Add(0, "a", "x"); }, forms::kKeyNotUnique},
      {"removing a missing key", [&] { items().Remove("Z"); }, forms::kElementNotFound},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf(c.act), c.error) << c.what;
  EXPECT_EQ(items().Count(), 3) << "nothing was added by a failed Add";
}

TEST_F(ListViewTest, RemovedRowsAreGoneAndTheRestMoveUp) {
  ItemPtr a = items().Add(0, "A", "a");
  ItemPtr b = items().Add(0, "B", "b");
  ItemPtr c = items().Add(0, "C", "c");
  form.lvwEvents.SetSelectedItem(b);
  // Removing the selected row clears SelectedItem, moves c from 3 to 2 and frees key B, while the
  // pointer b still held here raises kControlDeleted on use.
  items().Remove("b");
  EXPECT_EQ(c->Index(), 2);
  EXPECT_EQ(form.lvwEvents.SelectedItem(), nullptr) << "the selected row went";
  EXPECT_EQ(ErrorNumberOf([&] { b->Text(); }), forms::kControlDeleted);
  EXPECT_EQ(ErrorNumberOf([&] { items().Add(0, "B", "again"); }), 0) << "its key is free";
  // Removes "a" by index; "c" and "again" remain in that order because Add(0) appended "again".
  items().Remove(1);
  EXPECT_EQ(RowTexts(), (Texts{"c", "again"}));
  items().Clear();
  EXPECT_EQ(items().Count(), 0);
  EXPECT_EQ(ErrorNumberOf([&] { c->Index(); }), forms::kControlDeleted);
}

TEST_F(ListViewTest, SubItemsStayWithinTheColumns) {
  ItemPtr row = items().Add(0, "", "1");
  EXPECT_EQ(row->SubItems(2), "") << "never set";
  EXPECT_EQ(row->ListSubItems().Count(), 0);
  // Setting sub-item 2 on a row with none first fills sub-item 1 with an empty text, so
  // ListSubItems counts 2; sub-items run from 1 to the column count minus one, so 0 and 3 are
  // refused.
  row->SetSubItems(2, "Call back");
  EXPECT_EQ(row->ListSubItems().Count(), 2) << "sub-item 1 made empty on the way";
  EXPECT_EQ(row->SubItems(1), "");
  EXPECT_EQ(row->ListSubItems().Item(2).Text(), "Call back");
  EXPECT_EQ(ErrorNumberOf([&] { row->SubItems(3); }), forms::kInvalidPropertyValue)
      << "three columns hold sub-items 1 and 2";
  EXPECT_EQ(ErrorNumberOf([&] { row->SetSubItems(0, "x"); }), forms::kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { row->ListSubItems().Item(3); }), forms::kIndexOutOfBounds);
}

TEST_F(ListViewTest, ColumnHeadersCountFromOneAndKeepTheirDesignAcrossLoads) {
  auto& columns = form.lvwEvents.ColumnHeaders();
  ASSERT_EQ(columns.Count(), 3);
  EXPECT_EQ(columns.Item(2)->Text(), "Email");
  EXPECT_EQ(columns.Item(2)->Width(), 800);
  EXPECT_EQ(columns.Item(3)->Width(), 1440) << "the usual width";
  EXPECT_EQ(ErrorNumberOf([&] { columns.Item(4); }), forms::kIndexOutOfBounds);
  // The extra column, the row and Sorted are all undone by the Unload below.
  columns.Add(0, "extra", "Extra");
  items().Add(0, "A", "a");
  form.lvwEvents.SetSorted(true);

  form.Unload();
  EXPECT_EQ(form.lvwEvents.ColumnHeaders().Count(), 3) << "the design's columns come back";
  EXPECT_EQ(form.lvwEvents.ColumnHeaders().Item(1)->Text(), "#");
  EXPECT_EQ(form.lvwEvents.ListItems().Count(), 0);
  EXPECT_FALSE(form.lvwEvents.Sorted());
}

TEST_F(ListViewTest, SortingComparesTheSortKeysTextIgnoringCase) {
  AddRow("A1", "2026-03-05 14:30", "True", "beta");
  AddRow("A2", "2026-03-05 09:00", "False", "Alpha");
  AddRow("A3", "2026-02-28 23:59", "True", "gamma");
  EXPECT_EQ(RowTexts(), (Texts{"2026-03-05 14:30", "2026-03-05 09:00", "2026-02-28 23:59"}))
      << "unsorted rows stay as added";

  // Turning Sorted on reorders the rows at once by their own text, the default sort key 0, and
  // Index then reports each row's new place.
  form.lvwEvents.SetSorted(true);
  EXPECT_EQ(RowTexts(), (Texts{"2026-02-28 23:59", "2026-03-05 09:00", "2026-03-05 14:30"}));
  EXPECT_EQ(items().Item("A2")->Index(), 2) << "Index follows the sorted place";

  // SortKey 2 compares sub-item 2, the Title column. "Alpha" sorts before "beta" because case is
  // ignored, giving rows A2, A1, A3.
  form.lvwEvents.SetSortKey(2);
  EXPECT_EQ(RowTexts(), (Texts{"2026-03-05 09:00", "2026-03-05 14:30", "2026-02-28 23:59"}))
      << "Alpha, beta, gamma";
  // Descending reverses that to A3, A1, A2; the order value 2 and a negative SortKey are refused.
  form.lvwEvents.SetSortOrder(forms::lvwDescending);
  EXPECT_EQ(RowTexts(), (Texts{"2026-02-28 23:59", "2026-03-05 14:30", "2026-03-05 09:00"}));
  EXPECT_EQ(ErrorNumberOf([&] { form.lvwEvents.SetSortOrder(2); }), forms::kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { form.lvwEvents.SetSortKey(-1); }), forms::kInvalidPropertyValue);
}

TEST_F(ListViewTest, ASortedListPlacesNewRowsButNotChangedOnes) {
  form.lvwEvents.SetSorted(true);
  // With Sorted on, each Add places the row by its text whatever index it names, so "z" asks for
  // index 1 but lands last.
  for (const char* text : {"c", "a", "b"}) items().Add(0, "", text);
  EXPECT_EQ(RowTexts(), (Texts{"a", "b", "c"}));
  items().Add(1, "", "z");
  EXPECT_EQ(RowTexts(), (Texts{"a", "b", "c", "z"})) << "the sort outranks the index";
  // "B" compares equal to "b" when case is ignored and goes after it, at index 3 between b and c.
  items().Add(0, "second b", "B");
  EXPECT_EQ(items().Item(3)->Key(), "second b") << "after the rows it sorts equal to";

  // SetText changes "a" to "y" in place. Only setting Sorted again, even to the value it already
  // has, re-sorts, and b keeps its place before the equal B.
  items().Item(1)->SetText("y");
  EXPECT_EQ(RowTexts(), (Texts{"y", "b", "B", "c", "z"})) << "a changed text does not re-sort";
  form.lvwEvents.SetSorted(true);
  EXPECT_EQ(RowTexts(), (Texts{"b", "B", "c", "y", "z"}));
}

TEST_F(ListViewTest, SelectionByCodeWithAndWithoutMultiSelect) {
  ItemPtr a = items().Add(0, "A", "a");
  ItemPtr b = items().Add(0, "B", "b");
  ItemPtr c = items().Add(0, "C", "c");
  EXPECT_EQ(form.lvwEvents.SelectedItem(), nullptr) << "nothing selected";

  // Without MultiSelect, selecting c drops b, so at most one row is selected and SelectedItem is
  // that row.
  b->SetSelected(true);
  c->SetSelected(true);
  EXPECT_EQ(SelectedTexts(), (Texts{"c"})) << "one row at most";
  EXPECT_EQ(form.lvwEvents.SelectedItem(), c);

  form.lvwEvents.SetMultiSelect(true);
  a->SetSelected(true);
  b->SetSelected(true);
  EXPECT_EQ(SelectedTexts(), (Texts{"a", "b", "c"}));
  // With MultiSelect, SelectedItem is the row selected last; once that row is deselected, the test
  // expects the first selected row in index order.
  EXPECT_EQ(form.lvwEvents.SelectedItem(), b) << "the row that took the selection last";
  b->SetSelected(false);
  EXPECT_EQ(form.lvwEvents.SelectedItem(), a) << "then the first selected row";

  // Turning MultiSelect off keeps only the row SelectedItem named, here a.
  form.lvwEvents.SetMultiSelect(false);
  EXPECT_EQ(SelectedTexts(), (Texts{"a"}));
  form.lvwEvents.SetSelectedItem(nullptr);
  EXPECT_EQ(SelectedTexts(), Texts{});
  EXPECT_EQ(form.TakeLog(), Texts{}) << "selecting by code fires nothing";

  // A row from another form's list view is not in this collection, so selecting it raises
  // kElementNotFound.
  frmList other;
  ItemPtr stranger = other.lvwEvents.ListItems().Add(0, "", "x");
  EXPECT_EQ(ErrorNumberOf([&] { form.lvwEvents.SetSelectedItem(stranger); }),
            forms::kElementNotFound);
}

TEST_F(ListViewTest, APersonClicksDoubleClicksAndUsesTheKeys) {
  ItemPtr a = items().Add(0, "A", "a");
  ItemPtr b = items().Add(0, "B", "b");
  form.lvwEvents.SetMultiSelect(true);
  a->SetSelected(true);

  // A plain click clears a's earlier selection and logs ItemClick then Click. With vbCtrlMask the
  // click toggles its row instead, adding a and then removing b.
  form.lvwEvents.UserClick(b);
  EXPECT_EQ(SelectedTexts(), (Texts{"b"})) << "a plain click selects the row alone";
  EXPECT_EQ(form.TakeLog(), (Texts{"ItemClick b", "Click"}));
  form.lvwEvents.UserClick(a, forms::vbCtrlMask);
  EXPECT_EQ(SelectedTexts(), (Texts{"a", "b"}));
  form.lvwEvents.UserClick(b, forms::vbCtrlMask);
  EXPECT_EQ(SelectedTexts(), (Texts{"a"})) << "Ctrl toggles";
  form.TakeLog();

  // A double click is expected to log the click's ItemClick and Click before DblClick.
  form.lvwEvents.UserDoubleClick(b);
  EXPECT_EQ(form.TakeLog(), (Texts{"ItemClick b", "Click", "DblClick"}));

  // {UP} moves the selection from b to a, logging KeyDown before ItemClick; on the first row it
  // logs KeyDown only.
  forms::SendKeys("{UP}", true);
  EXPECT_EQ(SelectedTexts(), (Texts{"a"}));
  EXPECT_EQ(form.TakeLog(), (Texts{"KeyDown 38", "ItemClick a"}));
  forms::SendKeys("{UP}", true);
  EXPECT_EQ(form.TakeLog(), (Texts{"KeyDown 38"})) << "nothing above the first row";

  form.lvwEvents.UserColumnClick(form.lvwEvents.ColumnHeaders().Item(3));
  EXPECT_EQ(form.TakeLog(), (Texts{"ColumnClick Title"}));
  EXPECT_EQ(RowTexts(), (Texts{"a", "b"})) << "a column click does not sort by itself";

  // Index 3 is the row just added, so gone names a removed row. A person cannot click that row,
  // nor any row of a disabled control, and both throw DesktopError rather than raising a numbered
  // error.
  ItemPtr gone = items().Add(0, "", "gone");
  items().Remove(3);
  EXPECT_THROW(form.lvwEvents.UserClick(gone), forms::DesktopError);
  form.lvwEvents.SetEnabled(false);
  EXPECT_THROW(form.lvwEvents.UserClick(a), forms::DesktopError);
}

TEST_F(ListViewTest, RowsAndSubItemsKeepTheirOwnColours) {
  ItemPtr row = AddRow("A1", "2026-03-05 14:30", "True", "Call");
  row->SetForeColor(255);
  row->ListSubItems().Item(2).SetForeColor(255);
  EXPECT_EQ(row->ForeColor(), 255);
  EXPECT_EQ(row->ListSubItems().Item(1).ForeColor(), 0) << "a sub-item has its own colour";
  row->SetSelected(true);
  // Describe lists the columns, then each row: * marks a selected row, {n} follows a text whose
  // colour was set, and | separates sub-items. Sub-item 1 shows no colour since its ForeColor
  // stays 0.
  EXPECT_EQ(form.lvwEvents.Describe(),
            "list view, 1 rows\n"
            "      columns: # | Email | Title\n"
            "      * 2026-03-05 14:30 {255} | True | Call {255}");
}

TEST_F(ListViewTest, HideSelectionAndFullRowSelectAreKept) {
  EXPECT_TRUE(form.lvwEvents.HideSelection()) << "the control's default";
  form.lvwEvents.SetHideSelection(false);
  form.lvwEvents.SetFullRowSelect(true);
  EXPECT_FALSE(form.lvwEvents.HideSelection());
  EXPECT_TRUE(form.lvwEvents.FullRowSelect());
  EXPECT_EQ(ErrorNumberOf([&] { form.lvwEvents.SetView(4); }), forms::kInvalidPropertyValue);
}

}  // namespace
