#include "engine/template_lists.h"

#include <ostream>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/append_template_records.h"
#include "engine/category_list.h"
#include "platform/ado/errors.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace {

using Texts = std::vector<std::string>;

class TemplateListsTest : public addin_test::AddinTest {
 protected:
  TemplateListsTest() { ado::RegisterClasses(); }

  static Texts Column(ado::Recordset& list, const char* field) {
    Texts values;
    const auto rows = list.Clone();
    for (; !rows->Eof(); rows->MoveNext()) values.push_back(rows->Fields()(field).Value().ToText());
    return values;
  }
  static void AddTemplate(ado::Recordset& list, const std::string& entryId,
                          const std::string& subject, const std::string& categories = {}) {
    list.AddNew({Quillset::kEntryIdField, Quillset::kStoreIdField, Quillset::kSubjectField,
                 Quillset::kCategoriesField},
                {entryId, "store", subject, categories});
  }
};

// --- Category lists

struct CategoryCase {
  const char* name;
  Texts texts;  // the categories texts added in turn
  Texts rows;
};
void PrintTo(const CategoryCase& test, std::ostream* out) {
  *out << test.name;
}

class AddCategoriesTest : public TemplateListsTest,
                          public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(AddCategoriesTest, AddsEachNameTheListLacks) {
  const auto list = Quillset::NewCategoryList();
  for (const std::string& text : GetParam().texts) {
    const std::string before = text;
    Quillset::AddCategoriesToList(text, *list);
    EXPECT_EQ(text, before);
  }
  EXPECT_EQ(Column(*list, Quillset::kCategoryField), GetParam().rows);
  EXPECT_TRUE(Recorded("msgbox").empty());

  // The scan's indexed list finds exactly what the filtered lookups find.
  const auto indexed = Quillset::NewCategoryList();
  Quillset::IndexedCategoryList index(*indexed);
  for (const std::string& text : GetParam().texts) index.AddCategories(text);
  EXPECT_EQ(Column(*indexed, Quillset::kCategoryField), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddCategoriesTest,
    ::testing::Values(CategoryCase{"FirstLetterCaseWins",
                                   {"Sales, Quotes", "sales,Support"},
                                   {"Sales", "Quotes", "Support"}},
                      CategoryCase{
                          "Apostrophes", {"O'Brien", "o'brien, D'Arcy's"}, {"O'Brien", "D'Arcy's"}},
                      CategoryCase{"EmptyPiecesAreOneEmptyName", {"A,,B,", ", ,"}, {"A", "", "B"}},
                      CategoryCase{"BlanksOnlyAddNothing", {"", "   "}, {}},
                      CategoryCase{"BlanksAroundNamesDoNotCount", {"  Sales  ,Sales"}, {"Sales"}},
                      CategoryCase{"FilterCharactersArePlainText",
                                   {"50% off, *, [x], #1, a AND b, x = 'y'"},
                                   {"50% off", "*", "[x]", "#1", "a AND b", "x = 'y'"}},
                      CategoryCase{"AccentedLettersFoldToo", {"Équipe, équipe"}, {"Équipe"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Thousands of different texts, far more than the index remembers whole, over names met in
// either letter case: every name once, in the order first met, as the plain lookups give.
TEST_F(TemplateListsTest, TheIndexedListAgreesWithThePlainLookupsOverManyTexts) {
  const auto plain = Quillset::NewCategoryList();
  const auto indexed = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("Existing", *indexed);
  Quillset::AddCategoriesToList("Existing", *plain);
  Quillset::IndexedCategoryList index(*indexed);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = "Name " + std::to_string(i % 97) + ", name " +
                             std::to_string(i * 7 % 131) + ",EXISTING, " + std::to_string(i % 3);
    index.AddCategories(text);
    Quillset::AddCategoriesToList(text, *plain);
  }
  const Texts rows = Column(*indexed, Quillset::kCategoryField);
  EXPECT_EQ(rows, Column(*plain, Quillset::kCategoryField));
  EXPECT_EQ(rows.size(), 1u + 131 + 3);
}

TEST_F(TemplateListsTest, ANameTheListRefusesIsReportedAndEndsTheSplit) {
  const auto list = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("A, " + vb::StringOf(1001, "x") + ", B", *list);

  EXPECT_EQ(Column(*list, Quillset::kCategoryField), Texts{"A"});
  const Texts messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("[16] Quillset.AddCategoriesToList - Scribbet: Error "))
      << messages[0];

  // No half-made row lingers to be committed by the next addition.
  Quillset::AddCategoriesToList("C", *list);
  EXPECT_EQ(Column(*list, Quillset::kCategoryField), (Texts{"A", "C"}));
}

TEST_F(TemplateListsTest, CategoryInListLeavesTheCallersPositionAndFilter) {
  const auto list = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("Sales, Quotes, Support", *list);
  list->SetFilter("strCategory LIKE 'S*'");
  list->MoveNext();

  EXPECT_TRUE(Quillset::CategoryInList(*list, "strCategory", "QUOTES"));
  EXPECT_FALSE(Quillset::CategoryInList(*list, "strCategory", "Quote"));
  EXPECT_EQ(list->Filter(), "strCategory LIKE 'S*'");
  EXPECT_EQ(list->Fields()("strCategory").Value().ToText(), "Support");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(TemplateListsTest, CategoryInListReportsAFailureAndAnswersFalse) {
  const auto list = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("Sales", *list);

  EXPECT_FALSE(Quillset::CategoryInList(*list, "strMissing", "Sales"));
  const Texts messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("[16] CategoryInList - Scribbet: Error 3265: "))
      << messages[0];
}

TEST_F(TemplateListsTest, NewListsNeedAdo) {
  com::MakeUnavailable("ADODB.Recordset");
  try {
    Quillset::NewTemplateList();
    ADD_FAILURE() << "no ADO, no list";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 429);
  }
}

// --- Copying a template list into the template window's working list

TEST_F(TemplateListsTest, AppendCopiesEveryRowAndMarksSharedSubjects) {
  const auto privateList = Quillset::NewTemplateList();
  AddTemplate(*privateList, "p1", "Quote", "Sales");
  AddTemplate(*privateList, "p2", "Thanks");
  const auto sharedList = Quillset::NewTemplateList();
  AddTemplate(*sharedList, "s1", "Price list", "Sales, Team");
  sharedList->MoveLast();  // wherever the source stands, all of it is copied
  const auto working = Quillset::NewTemplateList();

  basGlobals::AppendTemplateRecords(*privateList, *working, false);
  basGlobals::AppendTemplateRecords(*sharedList, *working, true);

  EXPECT_EQ(Column(*working, Quillset::kSubjectField),
            (Texts{"Quote", "Thanks", "Price list (Shared)"}));
  EXPECT_EQ(Column(*working, Quillset::kEntryIdField), (Texts{"p1", "p2", "s1"}));
  EXPECT_EQ(Column(*working, Quillset::kStoreIdField), (Texts{"store", "store", "store"}));
  EXPECT_EQ(Column(*working, Quillset::kCategoriesField), (Texts{"Sales", "", "Sales, Team"}));
  EXPECT_EQ(working->AbsolutePosition(), 1);
  EXPECT_TRUE(sharedList->Eof());
}

TEST_F(TemplateListsTest, AppendOfAnEmptySourceLeavesTheTargetAsItWas) {
  const auto empty = Quillset::NewTemplateList();
  const auto target = Quillset::NewTemplateList();

  // An empty target must not fail on going to its first row.
  EXPECT_NO_THROW(basGlobals::AppendTemplateRecords(*empty, *target, false));
  EXPECT_EQ(target->RecordCount(), 0);

  AddTemplate(*target, "t1", "Kept");
  basGlobals::AppendTemplateRecords(*empty, *target, true);
  EXPECT_EQ(Column(*target, Quillset::kSubjectField), Texts{"Kept"});
}

TEST_F(TemplateListsTest, ASharedSubjectAtTheFieldsLimitKeepsItsMarker) {
  const auto sharedList = Quillset::NewTemplateList();
  AddTemplate(*sharedList, "s1", vb::StringOf(1000, "a"));
  const auto working = Quillset::NewTemplateList();

  basGlobals::AppendTemplateRecords(*sharedList, *working, true);

  EXPECT_EQ(Column(*working, Quillset::kSubjectField), Texts{vb::StringOf(991, "a") + " (Shared)"});
}

TEST_F(TemplateListsTest, AppendPassesFailuresOnWithoutAHalfCopiedRow) {
  const auto source = Quillset::NewTemplateList();
  AddTemplate(*source, "s1", "Quote");
  const auto target = Quillset::NewCategoryList();  // lacks the template fields

  EXPECT_THROW(basGlobals::AppendTemplateRecords(*source, *target, false), vb::Error);
  EXPECT_EQ(target->RecordCount(), 0);
}

}  // namespace
