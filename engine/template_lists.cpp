#include "engine/template_lists.h"

#include "addin/instance_state.h"
#include "ado/constants.h"
#include "engine/create_object.h"

namespace Quillset {

namespace {

constexpr std::string_view kRecordsetProgId = "ADODB.Recordset";

std::shared_ptr<ado::Recordset> NewList(std::initializer_list<const char*> fieldNames) {
  auto list = engine::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
  for (const char* name : fieldNames) list->Fields().Append(name, ado::adVarChar, kListFieldSize);
  list->Open();
  return list;
}

}  // namespace

ListData& Lists() {
  return addin::ModuleState<ListData>();
}

std::shared_ptr<ado::Recordset> NewTemplateList() {
  return NewList({kEntryIdField, kStoreIdField, kSubjectField, kCategoriesField});
}

std::shared_ptr<ado::Recordset> NewCategoryList() {
  return NewList({kCategoryField});
}

}  // namespace Quillset
