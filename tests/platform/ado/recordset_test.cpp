/*
 * Tests the recordset's cursor over its view: the rows the filter leaves, in the order of the
 * sort, with 1-based positions within that view and Bof or Eof one step outside it. The fixture
 * adds six rows, A to F, whose categories differ in letter case and one of whose counts is Null,
 * so filters, sorts and moves can be checked against both. Edits to the current row stay pending
 * until Update or a move commits them; CancelUpdate takes them back or drops a row that AddNew
 * began. Clones share the rows but not the filter, sort or position, and keep the rows after the
 * original closes.
 */
#include "platform/ado/recordset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"

namespace {

using ado::Variant;
using ado_test::Column;
using test_support::ErrorNumberOf;
using ::testing::ElementsAre;

// Subjects with a category and a count; the order they were added in is A..F.
class AdoRecordset : public ::testing::Test {
 protected:
  void SetUp() override {
    list.Fields().Append("strSubject", ado::adVarChar, 1000);
    list.Fields().Append("strCategory", ado::adVarChar, 100);
    list.Fields().Append("lngCount", ado::adInteger);
    list.Open();
    Add("A", "Sales", 3);
    Add("B", "sales", 10);
    // C's count is Null; under lngCount DESC it comes last.
    Add("C", "Support", Variant());
    Add("D", "Other", 7);
    Add("E", "Support", 5);
    Add("F", "Sales", 5);
  }

  // Adds the row in one call. If any value is refused, the row is dropped, as a test below shows.
  void Add(const char* subject, const char* category, Variant count) {
    list.AddNew({"strSubject", "strCategory", "lngCount"}, {subject, category, count});
  }

  // Raises no-current-record on Bof, Eof or a deleted row.
  std::string Subject() { return list.Fields()("strSubject").Value().ToText(); }

  ado::Recordset list;
};

TEST_F(AdoRecordset, AnEmptyRecordsetIsAtBothBofAndEofAndRefusesToMove) {
  auto empty = ado_test::CategoryList({});
  EXPECT_TRUE(empty->Bof());
  EXPECT_TRUE(empty->Eof());
  EXPECT_EQ(empty->RecordCount(), 0);
  // With no rows the position is unknown, not BOF or EOF.
  EXPECT_EQ(empty->AbsolutePosition(), ado::adPosUnknown);
  // Each of the four moves, MoveFirst and MoveLast included, raises on an empty recordset.
  for (auto move : {&ado::Recordset::MoveFirst, &ado::Recordset::MoveLast,
                    &ado::Recordset::MoveNext, &ado::Recordset::MovePrevious}) {
    EXPECT_EQ(ErrorNumberOf([&] { (empty.get()->*move)(); }), ado::kNoCurrentRecord);
  }
  EXPECT_EQ(ErrorNumberOf([&] { empty->Fields()("strCategory").Value(); }), ado::kNoCurrentRecord);
}

TEST_F(AdoRecordset, NavigatesAFilteredSortedViewWithPositionsCountedInIt) {
  // LIKE ignores letter case, and * stands for any text, so Sales, sales and Support pass and
  // Other does not.
  list.SetFilter("strCategory LIKE 's*'");
  list.SetSort("lngCount DESC");
  // B(10), E(5) and F(5) in the order they were added, A(3), C(Null) last.
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("B", "E", "F", "A", "C"));
  EXPECT_EQ(list.RecordCount(), 5);

  list.MoveFirst();
  EXPECT_EQ(list.AbsolutePosition(), 1);
  EXPECT_FALSE(list.Bof());
  // One step before the first row is Bof, with position adPosBOF; a second step raises.
  list.MovePrevious();
  EXPECT_TRUE(list.Bof());
  EXPECT_FALSE(list.Eof());
  EXPECT_EQ(list.AbsolutePosition(), ado::adPosBOF);
  EXPECT_EQ(ErrorNumberOf([&] { list.MovePrevious(); }), ado::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { Subject(); }), ado::kNoCurrentRecord);

  list.MoveLast();
  EXPECT_EQ(list.AbsolutePosition(), 5);
  EXPECT_EQ(Subject(), "C");
  list.MoveNext();
  EXPECT_TRUE(list.Eof());
  EXPECT_EQ(list.AbsolutePosition(), ado::adPosEOF);
  EXPECT_EQ(ErrorNumberOf([&] { list.MoveNext(); }), ado::kNoCurrentRecord);

  // Position 3 counts in the view, so it is F, not the third row added.
  list.SetAbsolutePosition(3);
  EXPECT_EQ(Subject(), "F");
  // 6 is past the 5 rows and 0 comes before the first. Both are refused and the cursor stays on F.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetAbsolutePosition(6); }), ado::kWrongArguments);
  EXPECT_EQ(ErrorNumberOf([&] { list.SetAbsolutePosition(0); }), ado::kWrongArguments);
  EXPECT_EQ(Subject(), "F");
}

TEST_F(AdoRecordset, SettingAFilterOrSortGoesToTheFirstRowOfTheNewView) {
  list.SetAbsolutePosition(4);
  // The cursor at position 4 does not carry over; the new sort puts it on its first row, F.
  list.SetSort("strSubject DESC");
  EXPECT_EQ(list.AbsolutePosition(), 1);
  EXPECT_EQ(Subject(), "F");
  list.SetAbsolutePosition(2);
  list.SetFilter("lngCount = 7");
  EXPECT_EQ(Subject(), "D");
  // A filter that nothing matches leaves Bof and Eof both true.
  list.SetFilter("lngCount = 99");
  EXPECT_TRUE(list.Bof());
  EXPECT_TRUE(list.Eof());
}

TEST_F(AdoRecordset, ADeletedRowLeavesTheCursorOnNoRowUntilItMoves) {
  list.SetAbsolutePosition(2);
  // Delete takes the row out of RecordCount at once, 6 to 5. The cursor stays on the deleted row,
  // neither Bof nor Eof, with an unknown position.
  list.Delete();
  EXPECT_EQ(list.RecordCount(), 5);
  EXPECT_FALSE(list.Bof());
  EXPECT_FALSE(list.Eof());
  EXPECT_EQ(list.AbsolutePosition(), ado::adPosUnknown);
  EXPECT_EQ(ErrorNumberOf([&] { Subject(); }), ado::kNoCurrentRecord);
  EXPECT_EQ(ErrorNumberOf([&] { list.Delete(); }), ado::kNoCurrentRecord);
  list.Update();  // nothing to commit

  // Moving next from the deleted B reaches C, now at position 2.
  list.MoveNext();
  EXPECT_EQ(Subject(), "C");
  EXPECT_EQ(list.AbsolutePosition(), 2);
  list.SetAbsolutePosition(2);
  list.Delete();
  // C, at position 2, is deleted, and moving back from it reaches A.
  list.MovePrevious();
  EXPECT_EQ(Subject(), "A");
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("A", "D", "E", "F"));

  list.MoveLast();
  // After the last row is deleted, MoveNext goes straight to Eof.
  list.Delete();
  list.MoveNext();
  EXPECT_TRUE(list.Eof());
}

TEST_F(AdoRecordset, CancelUpdateTakesBackAnEditOrDropsTheRowAddNewBegan) {
  list.SetAbsolutePosition(2);
  list.Fields()("strSubject").SetValue("changed");
  list.CancelUpdate();
  EXPECT_EQ(Subject(), "B");

  list.AddNew();
  list.Fields()("strSubject").SetValue("G");
  EXPECT_EQ(list.RecordCount(), 7);
  // Cancelling a row begun by AddNew drops it and returns to the row that was current before, B.
  list.CancelUpdate();
  EXPECT_EQ(list.RecordCount(), 6);
  EXPECT_EQ(Subject(), "B");

  // Moving commits: nothing is left to cancel.
  list.Fields()("strSubject").SetValue("kept");
  list.MoveNext();
  // With nothing pending, CancelUpdate does nothing and does not raise.
  list.CancelUpdate();
  list.MovePrevious();
  EXPECT_EQ(Subject(), "kept");
}

TEST_F(AdoRecordset, AddNewWithListsDropsTheRowWhenAValueIsRefused) {
  // lngCount refuses "many", and the whole row is dropped. An unknown field name below drops the
  // row too, so RecordCount stays 6.
  EXPECT_EQ(ErrorNumberOf([&] { Add("G", "Sales", "many"); }), ado::kMultipleStepErrors);
  EXPECT_EQ(ErrorNumberOf([&] {
              list.AddNew({"strSubject", "strNothing"}, {"G", "x"});
            }),
            ado::kItemNotFound);
  EXPECT_EQ(list.RecordCount(), 6);
  // The text "12" is converted to the integer 12.
  Add("G", "Sales", "12");
  EXPECT_EQ(list.RecordCount(), 7);
  EXPECT_EQ(list.Fields()("lngCount").Value(), Variant(12));
}

TEST_F(AdoRecordset, ACloneSharesTheRowsButKeepsItsOwnFilterSortAndPosition) {
  // Equality ignores letter case too, so the filter matches A, B and F, and position 2 is B.
  list.SetFilter("strCategory = 'sales'");
  list.SetAbsolutePosition(2);
  const std::shared_ptr<ado::Recordset> clone = list.Clone();

  // The clone starts with neither filter nor sort, on its first row.
  EXPECT_EQ(clone->Filter(), "");
  EXPECT_EQ(clone->RecordCount(), 6);
  EXPECT_EQ(clone->AbsolutePosition(), 1);
  clone->SetFilter("strCategory = 'Support'");
  clone->SetSort("strSubject DESC");
  // The clone's Support rows, by subject descending, are E then C.
  EXPECT_THAT(Column(*clone, "strSubject"), ElementsAre("E", "C"));
  // list keeps its own filter and position: B, among its three rows.
  EXPECT_EQ(Subject(), "B");
  EXPECT_EQ(list.RecordCount(), 3);

  // A row added through one is seen by the other, under the other's filter and sort.
  clone->AddNew({"strSubject", "strCategory"}, {"G", "SALES"});
  clone->AddNew({"strSubject", "strCategory"}, {"H", "support"});
  EXPECT_EQ(Subject(), "B");
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("A", "B", "F", "G"));
  list.AddNew({"strSubject", "strCategory"}, {"I", "Support"});
  EXPECT_THAT(Column(*clone, "strSubject"), ElementsAre("I", "H", "E", "C"));

  // A row deleted through one is gone from the other; its edits show at once.
  clone->MoveFirst();
  clone->Delete();
  clone->MoveNext();
  clone->Fields()("strSubject").SetValue("H2");
  clone->Update();
  list.SetFilter(ado::adFilterNone);
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("A", "B", "C", "D", "E", "F", "G", "H2"));
}

TEST_F(AdoRecordset, ACloneOutlivesTheCloseOfItsOriginal) {
  const std::shared_ptr<ado::Recordset> clone = list.Clone();
  // Close empties list, and reopening gives 0 rows, while the clone still holds 6.
  list.Close();
  EXPECT_EQ(clone->RecordCount(), 6);
  list.Open();
  EXPECT_EQ(list.RecordCount(), 0);
  EXPECT_EQ(clone->RecordCount(), 6);
}

TEST_F(AdoRecordset, SortIsStableOverSeveralFieldsAndIgnoresLetterCase) {
  list.AddNew({"strSubject", "strCategory", "lngCount"}, {"a", "support", 5});
  // Fields are compared in turn. Other comes first, then Sales by count B10, F5, A3, then Support
  // with E and a tied at 5 in added order, and C's Null last.
  list.SetSort("strCategory ASC, lngCount DESC");
  // "Sales" and "sales" are one category; ties keep the order the rows were added in.
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("D", "B", "F", "A", "E", "a", "C"));
  // Brackets around a name, a lower-case desc and no space after the comma are accepted, and Sort
  // returns the text as given. Subjects ignore letter case, so a comes before C.
  list.SetSort("[strCategory] desc,strSubject");
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("a", "C", "E", "A", "B", "F", "D"));
  EXPECT_EQ(list.Sort(), "[strCategory] desc,strSubject");
  // An empty sort goes back to the order the rows were added in.
  list.SetSort("");
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("A", "B", "C", "D", "E", "F", "a"));
}

TEST_F(AdoRecordset, AMalformedSortIsRefusedAndTheOrderStays) {
  list.SetSort("strSubject DESC");
  for (const char* sort :
       {"strSubject DOWN", "strSubject,", ",strSubject", "strSubject ASC x", "[strSubject"}) {
    EXPECT_EQ(ErrorNumberOf([&] { list.SetSort(sort); }), ado::kWrongArguments) << sort;
  }
  // An unknown field raises not-found instead. None of these refusals changes Sort or the order.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetSort("strNothing"); }), ado::kItemNotFound);
  EXPECT_EQ(list.Sort(), "strSubject DESC");
  EXPECT_THAT(Column(list, "strSubject"), ElementsAre("F", "E", "D", "C", "B", "A"));
}

}  // namespace
