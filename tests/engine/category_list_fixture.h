// What the tests of the category lists, their cache files and their combos share: ADO
// registered, the storage folders made, and small helpers to build and read a category list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/category_cache_files.h"
#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/win/file_system.h"

namespace addin_test {

class CategoryListTest : public AddinTest {
 protected:
  CategoryListTest() {
    ado::RegisterClasses();
    basGlobals::qolmCreateStorageFolders();
  }

  static std::shared_ptr<ado::Recordset> List(const std::vector<std::string>& categories) {
    auto list = Quillset::NewCategoryList();
    for (const std::string& category : categories) {
      list->AddNew({Quillset::kCategoryField}, {category});
    }
    return list;
  }
  // The categories in the list's own order, its position left alone.
  static std::vector<std::string> Categories(const std::shared_ptr<ado::Recordset>& list) {
    std::vector<std::string> categories;
    for (auto rows = list->Clone(); !rows->Eof(); rows->MoveNext()) {
      categories.push_back(rows->Fields()(Quillset::kCategoryField).Value().ToText());
    }
    return categories;
  }
  static std::string PrivateCache() {
    return Quillset::CategoryCachePath(Quillset::kPrivateCategoriesFile);
  }
  static std::string SharedCache() {
    return Quillset::CategoryCachePath(Quillset::kSharedCategoriesFile);
  }
  win::FileSystem& Files() { return machine->Files(); }
};

}  // namespace addin_test
