#include "engine/category_updates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/category_cache_files.h"
#include "engine/category_list_fixture.h"
#include "engine/category_text.h"
#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/registration.h"
#include "platform/win/file_system.h"

namespace {

using CategoryUpdatesTest = addin_test::CategoryListTest;

TEST_F(CategoryUpdatesTest, ASavedTemplatesCategoriesJoinTheListAndItsCache) {
  std::shared_ptr<ado::Recordset> list;
  Quillset::UpdateCategoryOnNew("a, b,a", list, true, false);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Categories(list), (std::vector<std::string>{"a", "b"}));

  // Letter case counts here, unlike in the scan; a trailing comma leaves an empty category.
  Quillset::UpdateCategoryOnNew(" A ,b,", list, true, false);
  const std::vector<std::string> expected = {"a", "b", "A", ""};
  EXPECT_EQ(Categories(list), expected);

  std::shared_ptr<ado::Recordset> cached;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(cached, PrivateCache()));
  EXPECT_EQ(Categories(cached), expected);
  EXPECT_FALSE(Files().FileExists(SharedCache()));

  Quillset::UpdateCategoryOnNew("Team", list, false, true);
  ASSERT_TRUE(basGlobals::LoadRSFromFile(cached, SharedCache()));
  EXPECT_EQ(Categories(cached).back(), "Team");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(CategoryUpdatesTest, EachCategoryIsCheckedAgainstEveryRowTheListHeldAndEveryOneAdded) {
  // A hand-edited cache may leave a row without its value: that row reads as the empty category.
  std::shared_ptr<ado::Recordset> list = List({"Sales", "Support"});
  list->AddNew();
  list->Update();
  list->AddNew({Quillset::kCategoryField}, {std::string("Quotes")});

  Quillset::UpdateCategoryOnNew("Quotes,, sales ,Sales,Support,New,new,New,", list, false, false);
  std::vector<std::string> texts;
  for (const auto rows = list->Clone(); !rows->Eof(); rows->MoveNext()) {
    texts.push_back(Quillset::CategoryText(*rows));
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Sales", "Support", "", "Quotes", "sales", "New", "new"}));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(CategoryUpdatesTest, ABlankCategoriesTextChangesNothing) {
  std::shared_ptr<ado::Recordset> list;
  Quillset::UpdateCategoryOnNew("   ", list, true, true);
  EXPECT_EQ(list, nullptr);
  EXPECT_FALSE(Files().FileExists(PrivateCache()));
}

TEST_F(CategoryUpdatesTest, ARefusedCategoryIsReportedAndTheCacheKeepsItsOldContent) {
  basGlobals::SaveRSToFile(List({"Sales"}), PrivateCache());
  const std::string before = Files().ReadAllBytes(PrivateCache());
  std::shared_ptr<ado::Recordset> list;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(list, PrivateCache()));

  Quillset::UpdateCategoryOnNew("Support," + std::string(1001, 'x') + ",Quotes", list, true, false);
  // What came before the refused one stays in the list, and no empty row is left behind.
  EXPECT_EQ(Categories(list), (std::vector<std::string>{"Sales", "Support"}));
  EXPECT_EQ(Files().ReadAllBytes(PrivateCache()), before);
  const std::vector<std::string> reports = Recorded("msgbox");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("[16] Quillset.UpdateCategoryOnNew - Scribbet: Error -2147217887", 0),
            0u);
}

TEST_F(CategoryUpdatesTest, AFailedReadNeverLeadsToAGoodCacheBeingOverwritten) {
  basGlobals::SaveRSToFile(List({"Sales", "Support"}), PrivateCache());
  const std::string good = Files().ReadAllBytes(PrivateCache());
  Files().WriteAll(SharedCache(), good.substr(0, good.size() - 40));

  // The window read its list, then fails to read the other scope's cache into it.
  std::shared_ptr<ado::Recordset> list;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(list, PrivateCache()));
  EXPECT_FALSE(basGlobals::LoadRSFromFile(list, SharedCache()));
  Quillset::UpdateCategoryOnNew("Quotes", list, true, false);

  std::shared_ptr<ado::Recordset> cached;
  ASSERT_TRUE(basGlobals::LoadRSFromFile(cached, PrivateCache()));
  EXPECT_EQ(Categories(cached), (std::vector<std::string>{"Sales", "Support", "Quotes"}));

  // A list left unopened by a failed read is refused rather than saved as an empty cache.
  auto unopened = Quillset::NewCategoryList();
  unopened->Close();
  std::shared_ptr<ado::Recordset> fresh = unopened;
  EXPECT_FALSE(basGlobals::LoadRSFromFile(fresh, SharedCache()));
  const std::string sharedBefore = Files().ReadAllBytes(SharedCache());
  Quillset::UpdateCategoryOnNew("Quotes", fresh, false, true);
  EXPECT_EQ(Files().ReadAllBytes(SharedCache()), sharedBefore);
  EXPECT_EQ(Recorded("msgbox").size(), 1u);
}

}  // namespace
