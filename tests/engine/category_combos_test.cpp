/*
 * Tests how the template and save windows fill their category combo. LoadCategories merges the
 * private and shared lists by scope under a leading empty line, and LoadCategoriesFromRS fills the
 * combo from one list without that line. Both report a closed list in a message box. Lists come
 * from the fixture's List helper, and Entries reads the combo back so that order is checked too.
 */
#include "engine/category_combos.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/category_list_fixture.h"
#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/forms/forms.h"

namespace {

class CategoryCombosTest : public addin_test::CategoryListTest {
 protected:
  // A window with the category combo the template and save windows have.
  class frmCategories : public forms::Form {
   public:
    frmCategories() : forms::Form("frmCategories") { forms::Designing design(*this); }
    forms::ComboBox cboCategories{*this, "cboCategories"};
  };
  // Reads rows 0 to ListCount-1 in display order, so a wrong order fails an expectation as surely
  // as a wrong entry.
  static std::vector<std::string> Entries(forms::ComboBox& combo) {
    std::vector<std::string> entries;
    for (int row = 0; row < combo.ListCount(); ++row) entries.push_back(combo.List(row));
    return entries;
  }
};

TEST_F(CategoryCombosTest, TheTemplateWindowsComboShowsTheScopesCategoriesSortedAfterAnEmptyLine) {
  // The private list holds an empty category, yet every expected combo has only one empty line, so
  // that entry never adds a second blank row.
  const auto privateList = List({"Sales", "Quotes", "", "Support", "zeta"});
  // "Quotes " with its trailing blank shows trimmed, and in scope 0 it merges with the private
  // Quotes.
  const auto sharedList = List({"sales", "Archive", "Quotes "});
  struct Case {
    std::int32_t scope;
    std::shared_ptr<ado::Recordset> privateList;
    std::shared_ptr<ado::Recordset> sharedList;
    std::vector<std::string> entries;
  };
  // Scope 1 reads only the private list and scope 2 only the shared one, even when the other list
  // is the only one given. A null or empty list, or a scope such as 7, leaves just the empty line.
  const std::vector<Case> cases = {
      {1, privateList, sharedList, {"", "Quotes", "Sales", "Support", "zeta"}},
      {2, privateList, sharedList, {"", "Archive", "Quotes", "sales"}},
      // Both scopes: a category of both lists once (letter case and blanks around it ignored),
      // as the private list writes it.
      {0, privateList, sharedList, {"", "Archive", "Quotes", "Sales", "Support", "zeta"}},
      {0, nullptr, sharedList, {"", "Archive", "Quotes", "sales"}},
      {0, privateList, nullptr, {"", "Quotes", "Sales", "Support", "zeta"}},
      {1, nullptr, sharedList, {""}},
      {2, privateList, List({}), {""}},
      {7, nullptr, nullptr, {""}},
  };
  frmCategories form;
  for (const Case& c : cases) {
    // Putting text in first shows that each load also clears the typed text.
    form.cboCategories.SetText("typed");
    Quillset::LoadCategories(form.cboCategories, c.privateList, c.sharedList, c.scope);
    EXPECT_EQ(Entries(form.cboCategories), c.entries) << "scope " << c.scope;
    EXPECT_EQ(form.cboCategories.Text(), "");
  }
  // The global lists are only read: their order stays as the scan made it.
  EXPECT_EQ(privateList->Sort(), "");
  EXPECT_EQ(Categories(sharedList), (std::vector<std::string>{"sales", "Archive", "Quotes "}));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Unlike the merge, this path trims names, drops the empty category, adds no empty line and leaves
// the list's Sort set to the category field.
TEST_F(CategoryCombosTest, OneListFillsTheComboWithoutAnEmptyLineAndStaysSorted) {
  frmCategories form;
  const auto list = List({"Support", "", "  Marketing ", "Sales"});
  Quillset::LoadCategoriesFromRS(form.cboCategories, list);
  EXPECT_EQ(Entries(form.cboCategories),
            (std::vector<std::string>{"Marketing", "Sales", "Support"}));
  EXPECT_EQ(list->Sort(), Quillset::kCategoryField);

  // A null list empties the combo of the three rows just loaded, and reports nothing.
  Quillset::LoadCategoriesFromRS(form.cboCategories, nullptr);
  EXPECT_EQ(form.cboCategories.ListCount(), 0);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// Each function reports the closed list under its own name, and the second call still runs after
// the first has reported.
TEST_F(CategoryCombosTest, AClosedListIsReportedByEachCombo) {
  frmCategories form;
  auto closed = List({"Sales"});
  closed->Close();
  Quillset::LoadCategoriesFromRS(form.cboCategories, closed);
  Quillset::LoadCategories(form.cboCategories, closed, nullptr, 1);
  const std::string error = "Error 3704: Operation is not allowed when the object is closed.";
  EXPECT_EQ(Recorded("msgbox"),
            (std::vector<std::string>{"[16] Quillset.LoadCategoriesFromRS - Scribbet: " + error,
                                      "[16] Quillset.LoadCategories - Scribbet: " + error}));
}

}  // namespace
