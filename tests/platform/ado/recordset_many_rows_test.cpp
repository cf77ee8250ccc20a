// A recordset of thousands of rows: the rows' values are kept many rows to a block, and what is
// done to one row never reaches another, whatever block either is in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ado_test_support.h"
#include "platform/ado/recordset.h"

namespace {

using ado::Variant;
using ado_test::OpenFromText;
using ado_test::SavedText;

constexpr int kRows = 5'000;

// Every test starts from kRows rows where row i has subject "Subject i", number i, and strNote
// Null.
class AdoManyRows : public ::testing::Test {
 protected:
  void SetUp() override {
    list.Fields().Append("strSubject", ado::adVarChar, 1000);
    list.Fields().Append("lngNumber", ado::adInteger);
    list.Fields().Append("strNote", ado::adVarWChar);
    list.Open();
    for (int i = 0; i < kRows; ++i) {
      // strNote is not in the lists, so it stays Null, which Rows prints as (null).
      list.AddNew({"strSubject", "lngNumber"}, {"Subject " + std::to_string(i), i});
    }
  }

  // Each row's three values in one text, for comparing whole lists.
  std::vector<std::string> Rows(ado::Recordset& recordset) {
    std::vector<std::string> rows;
    // Returns early because MoveFirst raises no-current-record on an empty recordset.
    if (recordset.RecordCount() == 0) return rows;
    for (recordset.MoveFirst(); !recordset.Eof(); recordset.MoveNext()) {
      std::string row;
      for (const char* field : {"strSubject", "lngNumber", "strNote"}) {
        const Variant value = recordset.Fields()(field).Value();
        row += (value.IsNull() ? std::string("(null)") : value.ToText()) + "|";
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::vector<std::string> Expected() {
    std::vector<std::string> rows;
    for (int i = 0; i < kRows; ++i) {
      rows.push_back("Subject " + std::to_string(i) + "|" + std::to_string(i) + "|(null)|");
    }
    return rows;
  }

  ado::Recordset list;
};

TEST_F(AdoManyRows, EveryRowKeepsItsOwnValues) {
  EXPECT_EQ(list.RecordCount(), kRows);
  EXPECT_EQ(Rows(list), Expected());
}

TEST_F(AdoManyRows, EditsAndTheirCancellingStayInTheirRow) {
  std::vector<std::string> expected = Expected();
  // Positions are 1-based: the first and last rows, two neighbours, and one in the middle.
  for (const vb::Long position : {1, 8, 9, 2'500, 5'000}) {
    list.SetAbsolutePosition(position);
    list.Fields()("strNote").SetValue("changed");
    list.Fields()("lngNumber").SetValue(-1);
    // Edits made and cancelled on a row must not show in the value kept right after.
    list.CancelUpdate();
    list.Fields()("strNote").SetValue("kept " + std::to_string(position));
    list.Update();
    // position is 1-based and the rows were numbered from 0, so position 2500 is Subject 2499.
    expected[static_cast<std::size_t>(position - 1)] = "Subject " + std::to_string(position - 1) +
                                                       "|" + std::to_string(position - 1) +
                                                       "|kept " + std::to_string(position) + "|";
  }
  // A row begun by AddNew and cancelled is dropped, so the expected list does not grow.
  list.AddNew();
  list.Fields()("strSubject").SetValue("dropped");
  list.CancelUpdate();
  EXPECT_EQ(Rows(list), expected);
}

TEST_F(AdoManyRows, ACloneAndASavedCopySeeTheSameRows) {
  // The clone shares the rows, so a row added through it shows in list. The copy read back from
  // the saved text must then match, non-Null strNote included.
  const auto clone = list.Clone();
  clone->AddNew({"strSubject", "lngNumber", "strNote"}, {"Last", kRows, "added to the clone"});
  std::vector<std::string> expected = Expected();
  expected.push_back("Last|" + std::to_string(kRows) + "|added to the clone|");
  EXPECT_EQ(Rows(list), expected);

  ado::Recordset copy;
  OpenFromText(copy, SavedText(list));
  EXPECT_EQ(Rows(copy), expected);
}

// Rows with no attributes still count. Saving writes each empty row on its own line, after CR LF
// and a tab.
TEST(AdoRowsetWithoutFields, ARowsetDocumentWithoutColumnsStillCountsItsRows) {
  const std::string text =
      "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
      "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
      "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'/></s:Schema>"
      "<rs:data><z:row/><z:row/><z:row/></rs:data></xml>";
  ado::Recordset read;
  OpenFromText(read, text);
  EXPECT_EQ(read.Fields().Count(), 0);
  EXPECT_EQ(read.RecordCount(), 3);
  EXPECT_THAT(SavedText(read), ::testing::HasSubstr("<rs:data>\r\n\t<z:row/>\r\n\t<z:row/>"));
}

}  // namespace
