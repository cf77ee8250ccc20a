// One row of a list view coloured in every column, and the one message for a row that is not
// there.
#include "scheduling/modListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/forms/forms.h"

namespace {

class frmRows : public forms::Form {
 public:
  frmRows() {
    forms::Designing design(*this);
    lvwEvents.SetView(forms::lvwReport);
    for (const char* text : {"Start", "New Time", "Old Time", "Subject"}) {
      lvwEvents.ColumnHeaders().Add(0, "", text);
    }
  }
  forms::ListView lvwEvents{*this, "lvwEvents"};
};

// Each of the two rows keyed A1 and A2 gets its text plus sub-items 1 to 3, so every row fills all
// four columns and ColoursOf returns four colours for it.
class SetListItemColorTest : public addin_test::AddinTest {
 protected:
  SetListItemColorTest() {
    for (int i = 1; i <= 2; ++i) {
      auto row = form.lvwEvents.ListItems().Add(0, "A" + std::to_string(i), "row");
      for (int sub = 1; sub <= 3; ++sub) row->SetSubItems(sub, "cell");
    }
  }
  // The colours of the row's text and of its sub-items 1 to 3.
  std::vector<long> ColoursOf(int index) {
    auto row = form.lvwEvents.ListItems().Item(index);
    std::vector<long> colours = {row->ForeColor()};
    // The loop runs to the row's own sub-item count, not the column count, so a row with one
    // sub-item gives just two colours.
    for (int sub = 1; sub <= row->ListSubItems().Count(); ++sub) {
      colours.push_back(row->ListSubItems().Item(sub).ForeColor());
    }
    return colours;
  }
  frmRows form;
};

TEST_F(SetListItemColorTest, ColoursTheRowInEveryColumnAndOnlyThatRow) {
  // Rows count from 1, so index 2 is the second row; the first row must stay at colour 0.
  modListView::SetListItemColor(form.lvwEvents, 2, 255);
  EXPECT_EQ(ColoursOf(2), (std::vector<long>{255, 255, 255, 255}));
  EXPECT_EQ(ColoursOf(1), (std::vector<long>{0, 0, 0, 0}));
  // A second call overwrites the earlier colour in every column, so 0 brings the row back to its
  // starting black.
  modListView::SetListItemColor(form.lvwEvents, 2, 0);
  EXPECT_EQ(ColoursOf(2), (std::vector<long>{0, 0, 0, 0})) << "black again after an edit";
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(SetListItemColorTest, ARowWithFewerSubItemsThanColumnsColoursWhatItHas) {
  // This third row has only sub-item 1, so index 3 is now in range and only two colours can be
  // set.
  form.lvwEvents.ListItems().Add(0, "short", "row")->SetSubItems(1, "only one");
  modListView::SetListItemColor(form.lvwEvents, 3, 255);
  EXPECT_EQ(ColoursOf(3), (std::vector<long>{255, 255}));
  EXPECT_TRUE(Recorded("msgbox").empty()) << "a missing sub-item is no failure to report";
}

TEST_F(SetListItemColorTest, AnIndexPastTheLastRowIsReportedOnceAndColoursNothing) {
  // With two rows, 3 lies past the end and 0 and -1 lie before the start; clearing the transcript
  // each pass checks that each call alone gives exactly one message.
  for (int index : {3, 0, -1}) {
    transcript::Current().Clear();
    modListView::SetListItemColor(form.lvwEvents, index, 255);
    EXPECT_EQ(Recorded("msgbox"), (std::vector<std::string>{"[0] Scribbet: Index out of bounds"}))
        << index;
  }
  // Neither row changed colour after any of the refused indices.
  EXPECT_EQ(ColoursOf(1), (std::vector<long>{0, 0, 0, 0}));
  EXPECT_EQ(ColoursOf(2), (std::vector<long>{0, 0, 0, 0}));
}

}  // namespace
