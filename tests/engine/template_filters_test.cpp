/*
 * Checks the template window's filters over an ADO recordset of templates. FilterEmailSubject
 * gives a filtered view sharing the list's rows, matching the search text anywhere in the subject
 * in any letter case, with the filter's wildcard characters taken as plain text.
 * FilterEmailSubjectCategory returns a new recordset of copied rows whose comma-separated
 * categories include the category. Both report a failure in a message box and return null.
 * CategoryInTemplateCategories matches whole, trimmed category names in any letter case.
 */
#include "engine/template_filters.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/ado/constants.h"
#include "platform/ado/recordset.h"

namespace {

struct Template {
  std::string subject;
  std::optional<std::string> categories;  // none: the scan could not read them
};

// The working template list the template window filters, in the order the scan added rows.
const std::vector<Template> kTemplates = {
    {"Quote for Service", "Sales"},
    {"Re: QUOTE", "Marketing, sales"},
    {"Misquoted", "Salesforce"},
    {"Quotation", "O'Brien"},
    {"Client's renewal", "Support,O'Brien"},
    {"50% off offer", "Sales"},
    {"Price * 2", ""},
    {"Ärger mit Öl", "Sales,,Support"},
    {"Unread categories", std::nullopt},
};

// Builds four varchar fields of size 1000. Entry ids run EID1, EID2 and so on in row order, so
// EID6 is the sixth row, and a row with no categories leaves that field unset.
std::shared_ptr<ado::Recordset> TemplateList(const std::vector<Template>& templates) {
  auto list = std::make_shared<ado::Recordset>();
  for (const char* name : {"strEntryID", "strStoreID", "strSubject", "strCategories"}) {
    list->Fields().Append(name, ado::adVarChar, 1000);
  }
  list->Open();
  int id = 0;
  for (const Template& row : templates) {
    list->AddNew();
    list->Fields()("strEntryID").SetValue("EID" + std::to_string(++id));
    list->Fields()("strStoreID").SetValue("SID");
    list->Fields()("strSubject").SetValue(row.subject);
    if (row.categories) list->Fields()("strCategories").SetValue(*row.categories);
    list->Update();
  }
  return list;
}

// The subjects of the rows, walked from the first.
std::vector<std::string> Subjects(ado::Recordset& rows) {
  std::vector<std::string> subjects;
  // An empty set returns at once, so MoveFirst is only called on a set that has a row.
  if (rows.RecordCount() == 0) return subjects;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    subjects.push_back(rows.Fields()("strSubject").Value().ToText());
  }
  return subjects;
}

class TemplateFiltersTest : public addin_test::AddinTest {
 protected:
  // Each test gets a fresh list, so a change made in one test cannot be seen by another.
  std::shared_ptr<ado::Recordset> list = TemplateList(kTemplates);
};

// --- The filter table.

struct FilterCase {
  std::string search;
  std::string category;  // empty: the search text alone, through FilterEmailSubject
  std::vector<std::string> subjects;
};
// googletest prints a row with this when it fails, naming the search and the category.
void PrintTo(const FilterCase& row, std::ostream* out) {
  *out << "search '" << row.search << "', category '" << row.category << "'";
}

class FilterTable : public TemplateFiltersTest, public ::testing::WithParamInterface<FilterCase> {};

// An empty category picks the subject filter alone; otherwise the category filter runs with the
// search text. Either way no message may appear.
TEST_P(FilterTable, FindsTheTemplatesTheUserMeans) {
  const FilterCase& row = GetParam();
  const std::shared_ptr<ado::Recordset> result =
      row.category.empty() ? basSearch::FilterEmailSubject(list, "strSubject", row.search)
                           : basSearch::FilterEmailSubjectCategory(list, row.search, row.category);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Subjects(*result), row.subjects);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// The letter case of non-ASCII letters is ignored as well. "q*" finds nothing because the star is
// a literal character. "Sales " finds nothing because the category asked for is not trimmed. The
// row whose categories were not read never matches a category.
INSTANTIATE_TEST_SUITE_P(
    SearchAndCategory, FilterTable,
    ::testing::Values(
        // Any letter case, anywhere in the subject.
        FilterCase{"quote", "", {"Quote for Service", "Re: QUOTE", "Misquoted"}},
        FilterCase{"ÄRGER", "", {"Ärger mit Öl"}}, FilterCase{"Client's", "", {"Client's renewal"}},
        FilterCase{"nothing like it", "", {}},
        // The filter's wildcards are plain characters in a search text.
        FilterCase{"%", "", {"50% off offer"}}, FilterCase{"50% OFF", "", {"50% off offer"}},
        FilterCase{"*", "", {"Price * 2"}}, FilterCase{"e * 2", "", {"Price * 2"}},
        FilterCase{"q*", "", {}},
        // A category: whole names, trimmed pieces, letter case ignored, the list's order.
        FilterCase{
            "", "Sales", {"Quote for Service", "Re: QUOTE", "50% off offer", "Ärger mit Öl"}},
        FilterCase{"quote", "SALES", {"Quote for Service", "Re: QUOTE"}},
        FilterCase{"", "Support", {"Client's renewal", "Ärger mit Öl"}},
        FilterCase{"", "Sales ", {}}, FilterCase{"", "O'Brien", {"Quotation", "Client's renewal"}},
        FilterCase{"client's", "o'brien", {"Client's renewal"}},
        FilterCase{"% off", "Sales", {"50% off offer"}}, FilterCase{"%", "Support", {}},
        FilterCase{"quote", "Nobody", {}}));

// The view carries the LIKE filter while the list's own filter stays empty, and a row added to the
// list then shows in the view, so both use the same rows.
TEST_F(TemplateFiltersTest, TheSubjectFilterIsAViewSharingTheListsRows) {
  const std::shared_ptr<ado::Recordset> view =
      basSearch::FilterEmailSubject(list, "strSubject", "quote");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(list->Filter(), "");
  EXPECT_EQ(view->Filter(), "strSubject LIKE '*quote*'");

  list->AddNew({"strSubject"}, {ado::Variant("Another quote")});
  EXPECT_EQ(Subjects(*view).back(), "Another quote");

  // Apostrophes are doubled inside the filter's text value.
  EXPECT_EQ(basSearch::FilterEmailSubject(list, "strSubject", "Client's")->Filter(),
            "strSubject LIKE '*Client''s*'");
}

// A search holding a filter wildcard still gives rows with all four fields, their values and their
// defined size.
TEST_F(TemplateFiltersTest, RowsFoundByAWildcardCharacterKeepEveryField) {
  const std::shared_ptr<ado::Recordset> rows =
      basSearch::FilterEmailSubject(list, "strSubject", "%");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(rows->Fields().Count(), 4);
  EXPECT_EQ(rows->Fields()("strEntryID").Value().ToText(), "EID6");
  EXPECT_EQ(rows->Fields()("strCategories").Value().ToText(), "Sales");
  EXPECT_EQ(rows->Fields()("strSubject").DefinedSize(), 1000);
}

// The result starts at its first row, with copied values and field sizes. Deleting a row from it
// leaves the original list's nine rows in place.
TEST_F(TemplateFiltersTest, TheCategoryFilterGivesANewListOfCopies) {
  const std::shared_ptr<ado::Recordset> result =
      basSearch::FilterEmailSubjectCategory(list, "", "O'Brien");
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->RecordCount(), 2);
  EXPECT_EQ(result->AbsolutePosition(), 1);
  EXPECT_EQ(result->Fields()("strEntryID").Value().ToText(), "EID4");
  EXPECT_EQ(result->Fields()("strStoreID").Value().ToText(), "SID");
  EXPECT_EQ(result->Fields()("strCategories").DefinedSize(), 1000);

  result->Delete();
  EXPECT_EQ(list->RecordCount(), static_cast<long>(kTemplates.size()));
}

// An empty list gives a recordset with the same four fields and no rows, so callers can still read
// its fields.
TEST_F(TemplateFiltersTest, AnEmptyListGivesAnEmptyResultNotNothing) {
  const std::shared_ptr<ado::Recordset> empty = TemplateList({});
  const std::shared_ptr<ado::Recordset> result =
      basSearch::FilterEmailSubjectCategory(empty, "quote", "Sales");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->RecordCount(), 0);
  EXPECT_EQ(result->Fields().Count(), 4);
}

// An unknown field fails with 3265, with or without a wildcard in the search, and a null list
// fails with 91. Each failure gives one message and a null result.
TEST_F(TemplateFiltersTest, AFailingFilterIsReportedAndGivesNothing) {
  EXPECT_EQ(basSearch::FilterEmailSubject(list, "strNoSuchField", "quote"), nullptr);
  EXPECT_EQ(basSearch::FilterEmailSubject(list, "strNoSuchField", "50%"), nullptr);
  EXPECT_EQ(basSearch::FilterEmailSubjectCategory(nullptr, "quote", "Sales"), nullptr);

  const std::vector<std::string> messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_TRUE(messages[0].starts_with("[16] FilterEmailSubject - Scribbet: Error 3265: "));
  EXPECT_TRUE(messages[1].starts_with("[16] FilterEmailSubject - Scribbet: Error 3265: "));
  EXPECT_EQ(messages[2],
            "[16] FilterEmailSubjectCategory - Scribbet: Error 91: Object variable or With block "
            "variable not set");
}

// --- The category test.

struct CategoryCase {
  std::string category;
  std::string categories;
  bool found;
};
void PrintTo(const CategoryCase& row, std::ostream* out) {
  *out << "'" << row.category << "' in '" << row.categories << "'";
}

class CategoryTable : public ::testing::TestWithParam<CategoryCase> {};

// Surrounding spaces are trimmed from each listed category but not from the category asked for. An
// empty category matches an empty list or an empty piece between commas, but not "A,B", and a
// trailing comma is allowed.
TEST_P(CategoryTable, MatchesWholeTrimmedNamesInAnyLetterCase) {
  const CategoryCase& row = GetParam();
  EXPECT_EQ(basSearch::CategoryInTemplateCategories(row.category, row.categories), row.found);
}

INSTANTIATE_TEST_SUITE_P(
    CategoriesText, CategoryTable,
    ::testing::Values(CategoryCase{"Sales", "Marketing, sales", true},
                      CategoryCase{"Sales", "Salesforce", false},
                      CategoryCase{"Sales", "Sales Team,Marketing", false},
                      CategoryCase{"Sales ", "Sales", false},
                      CategoryCase{"Sales", "  SALES  ", true},
                      CategoryCase{"O'Brien", "o'brien", true}, CategoryCase{"Sales", "", false},
                      CategoryCase{"", "", true}, CategoryCase{"", "A,,B", true},
                      CategoryCase{"B", "A,,B,", true}, CategoryCase{"", "A,B", false}));

}  // namespace
