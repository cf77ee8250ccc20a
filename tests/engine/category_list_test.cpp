/*
 * Tests the category list helpers. AddCategoriesToList splits a comma-separated text and adds each
 * name the list lacks, and IndexedCategoryList does the same through an index over a list.
 * CategoryInList looks up one name. A parameter table drives both add paths with the same texts
 * and expects the same rows, and further tests cover a long mixed run, a refused name and lookups
 * that fail or must leave the caller's position and filter alone.
 */
#include "engine/category_list.h"

#include <ostream>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/list_column.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/vb/text.h"

namespace {

using Texts = std::vector<std::string>;
using addin_test::Column;

// Registers only the ADO classes, because these tests build lists in memory and never touch the
// storage folders.
class CategoryListTest : public addin_test::AddinTest {
 protected:
  CategoryListTest() { ado::RegisterClasses(); }
};

struct CategoryCase {
  const char* name;
  Texts texts;  // the categories texts added in turn
  // The category column expected afterwards, in the order the rows were added.
  Texts rows;
};
// Lets each parameterised failure print the case's name instead of its raw bytes.
void PrintTo(const CategoryCase& test, std::ostream* out) {
  *out << test.name;
}

class AddCategoriesTest : public CategoryListTest,
                          public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(AddCategoriesTest, AddsEachNameTheListLacks) {
  const auto list = Quillset::NewCategoryList();
  for (const std::string& text : GetParam().texts) {
    // Keeping a copy shows the split leaves the caller's text as it was given.
    const std::string before = text;
    Quillset::AddCategoriesToList(text, *list);
    EXPECT_EQ(text, before);
  }
  EXPECT_EQ(Column(*list, Quillset::kCategoryField), GetParam().rows);
  EXPECT_TRUE(Recorded("msgbox").empty());

  // The scan's indexed list finds exactly what the filtered lookups find.
  const auto indexed = Quillset::NewCategoryList();
  // The index wraps the fresh list, so each call has to add rows to that list exactly as the plain
  // call would.
  Quillset::IndexedCategoryList index(*indexed);
  for (const std::string& text : GetParam().texts) index.AddCategories(text);
  EXPECT_EQ(Column(*indexed, Quillset::kCategoryField), GetParam().rows);
}

// Names match without regard to letter case, accented letters included, and the first spelling is
// kept. Pieces are trimmed. Empty pieces between commas add one empty name, once, so ", ," adds
// nothing more. A whole text of blanks adds no row at all.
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
    [](const auto& instance) { return std::string(instance.param.name); });

// Thousands of different texts, far more than the index remembers whole, over names met in
// either letter case: every name once, in the order first met, as the plain lookups give.
TEST_F(CategoryListTest, TheIndexedListAgreesWithThePlainLookupsOverManyTexts) {
  // Existing is added to both lists before the index is made, so the index must also find rows the
  // list held before it.
  const auto plain = Quillset::NewCategoryList();
  const auto indexed = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("Existing", *indexed);
  Quillset::AddCategoriesToList("Existing", *plain);
  Quillset::IndexedCategoryList index(*indexed);
  // Worked count: i*7%131 reaches all 131 values, because 7 and 131 share no factor and i runs
  // past 131. "Name n" for n up to 96 is the same name as "name n", EXISTING matches Existing, and
  // i%3 adds "0", "1" and "2". That gives 1+131+3 rows.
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

TEST_F(CategoryListTest, ANameTheListRefusesIsReportedAndEndsTheSplit) {
  const auto list = Quillset::NewCategoryList();
  // The 1001-character name is refused. The split stops there, so B is never added after it.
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

// The filter leaves Sales and Support visible, and MoveNext puts the caller on Support. The lookup
// must find QUOTES outside that filter, match whole names only (Quote misses) and then restore
// both the filter and the position.
TEST_F(CategoryListTest, CategoryInListLeavesTheCallersPositionAndFilter) {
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

// A missing field makes the lookup report error 3265 under its bare name and answer false, without
// throwing.
TEST_F(CategoryListTest, CategoryInListReportsAFailureAndAnswersFalse) {
  const auto list = Quillset::NewCategoryList();
  Quillset::AddCategoriesToList("Sales", *list);

  EXPECT_FALSE(Quillset::CategoryInList(*list, "strMissing", "Sales"));
  const Texts messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("[16] CategoryInList - Scribbet: Error 3265: "))
      << messages[0];
}

}  // namespace
