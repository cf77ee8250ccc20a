#include "engine/category_typing.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/category_combos.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/forms/forms.h"
#include "platform/vb/text.h"

namespace {

// The category combo of a save window, with the change handler the save windows have: the
// typing step for each change of a non-blank text that the program did not make itself, then
// the text kept as the previous one and a caret at 0 moved to the end.
class frmSaveCategories : public forms::Form {
 public:
  frmSaveCategories() : forms::Form("frmSaveCategories") {
    forms::Designing design(*this);
    cboCategory.OnChange = [this] { cboCategory_Change(); };
  }

  forms::ComboBox cboCategory{*this, "cboCategory"};
  std::shared_ptr<ado::Recordset> rsCategories;

 private:
  void cboCategory_Change() {
    if (!cboCategory.Tag().empty()) return;
    const std::string text = cboCategory.Text();
    if (!vb::Trim(text).empty()) {
      Quillset::ManageCategoryListChange(vb::Right(text, 1), text, previousText_, rsCategories,
                                         cboCategory);
    }
    previousText_ = cboCategory.Text();
    if (cboCategory.SelStart() == 0) cboCategory.SetSelStart(vb::Len(cboCategory.Text()));
  }

  std::string previousText_;
};

class CategoryTypingTest : public addin_test::AddinTest {
 protected:
  CategoryTypingTest() {
    ado::RegisterClasses();
    form.rsCategories = List({"Sales", "Support", "Marketing"});
    Quillset::LoadCategoriesFromRS(form.cboCategory, form.rsCategories);
    form.Show();
  }

  static std::shared_ptr<ado::Recordset> List(const std::vector<std::string>& categories) {
    auto list = Quillset::NewCategoryList();
    for (const std::string& category : categories) {
      list->AddNew({Quillset::kCategoryField}, {category});
    }
    return list;
  }
  std::vector<std::string> Offers() {
    std::vector<std::string> offers;
    for (int row = 0; row < form.cboCategory.ListCount(); ++row) {
      offers.push_back(form.cboCategory.List(row));
    }
    return offers;
  }
  void Backspace() { desktop->SendKeys("{BACKSPACE}"); }

  frmSaveCategories form;
  const std::vector<std::string> kAll = {"Marketing", "Sales", "Support"};
};

TEST_F(CategoryTypingTest, EachCommaOffersTheCategoriesNotTypedYetAfterWhatWasTyped) {
  form.cboCategory.UserType("Sales,");
  EXPECT_EQ(Offers(), (std::vector<std::string>{"Sales,Marketing", "Sales,Support"}));
  EXPECT_TRUE(form.cboCategory.DroppedDown());
  EXPECT_EQ(form.cboCategory.Text(), "Sales,");
  EXPECT_EQ(form.cboCategory.Tag(), "");

  // The caret stays at the end, so typing goes on where the user left off.
  form.cboCategory.UserType("Support,");
  EXPECT_EQ(form.cboCategory.Text(), "Sales,Support,");
  EXPECT_EQ(Offers(), std::vector<std::string>{"Sales,Support,Marketing"});

  // Taking the last comma back offers the one being edited again, to be replaced.
  Backspace();
  EXPECT_EQ(form.cboCategory.Text(), "Sales,Support");
  EXPECT_EQ(Offers(), (std::vector<std::string>{"Sales,Marketing", "Sales,Support"}));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(CategoryTypingTest, PickingAnOfferAndTypingACommaGoesOn) {
  form.cboCategory.UserType("Sales,");
  form.cboCategory.UserDropDown();
  form.cboCategory.UserSelect(0);
  EXPECT_EQ(form.cboCategory.Text(), "Sales,Marketing");
  desktop->SendKeys("{END}");
  form.cboCategory.UserType(",");
  EXPECT_EQ(Offers(), std::vector<std::string>{"Sales,Marketing,Support"});
}

TEST_F(CategoryTypingTest, TypedCategoriesAreMatchedTrimmedAndWithoutLetterCase) {
  form.cboCategory.UserType(" sales , MARKETING,");
  // Entries are trimmed as every category combo shows them.
  EXPECT_EQ(Offers(), std::vector<std::string>{"sales , MARKETING,Support"});
  EXPECT_EQ(form.cboCategory.Text(), " sales , MARKETING,");
}

TEST_F(CategoryTypingTest, AFirstCommaPrefixesEveryCategoryAndRemovingTheOnlyCommaDropsThePrefix) {
  form.cboCategory.UserType(",");
  EXPECT_EQ(Offers(), (std::vector<std::string>{",Marketing", ",Sales", ",Support"}));

  Backspace();  // the text is blank: no step
  form.cboCategory.UserType("Sales,");
  Backspace();
  EXPECT_EQ(form.cboCategory.Text(), "Sales");
  EXPECT_EQ(Offers(), kAll);
}

TEST_F(CategoryTypingTest, OtherChangesLeaveTheDropDownAlone) {
  form.cboCategory.UserType("Sal");
  EXPECT_EQ(Offers(), kAll);
  EXPECT_FALSE(form.cboCategory.DroppedDown());
  Backspace();  // not a trailing comma
  EXPECT_EQ(Offers(), kAll);

  // "Sales,X" back to "Sales," ends with a comma, so the step runs as for typing it.
  form.cboCategory.UserType("les,X");
  form.cboCategory.SetDroppedDown(false);
  Backspace();
  EXPECT_EQ(Offers(), (std::vector<std::string>{"Sales,Marketing", "Sales,Support"}));
  EXPECT_TRUE(form.cboCategory.DroppedDown());
}

TEST_F(CategoryTypingTest, WithoutKnownCategoriesACommaOffersNothing) {
  for (auto list : {List({}), std::shared_ptr<ado::Recordset>()}) {
    form.rsCategories = list;
    form.cboCategory.SetText("");
    form.cboCategory.UserType("Sales,");
    EXPECT_EQ(Offers(), kAll);
    EXPECT_FALSE(form.cboCategory.DroppedDown());
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(CategoryTypingTest, AnOfferTooLongForTheListIsReportedAndTheTextStays) {
  const std::string text = std::string(995, 'x') + ",";
  form.cboCategory.SetText(text);
  EXPECT_EQ(form.cboCategory.Text(), text);
  EXPECT_EQ(form.cboCategory.Tag(), "");
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(
      reports[0].rfind("[16] Quillset.ManageCategoryListChange - Scribbet: Error -2147217887", 0),
      0u);
  // The window's own list is only read.
  EXPECT_EQ(form.rsCategories->RecordCount(), 3);
}

TEST(TrailingCommaRemoved, TellsATrailingCommaTakenBack) {
  struct Case {
    const char* text;
    const char* previous;
    bool removed;
  };
  const Case cases[] = {
      {"Sales", "Sales,", true},
      {"", ",", true},
      {"Zo\u00eb", "Zo\u00eb,", true},  // characters, not bytes
      {"Sales", "", false},
      {"Sale", "Sales", false},
      {"Sales", "Sales,,", false},
      {"Sales,", "Sales", false},
      {"Sales", "Sales;", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quillset::TrailingCommaRemoved(c.text, c.previous), c.removed)
        << '"' << c.text << "\" after \"" << c.previous << '"';
  }
}

}  // namespace
