/*
 * Makes the empty, open, in-memory ADO recordsets that the template scan fills: a template list
 * (entry id, store id, subject, categories) or a single-field category list, all text fields of
 * one size.
 */
#include "engine/template_lists.h"

#include "platform/ado/constants.h"
#include "shell/create_object.h"

namespace Quillset {

namespace {

constexpr std::string_view kRecordsetProgId = "ADODB.Recordset";

std::shared_ptr<ado::Recordset> NewList(std::initializer_list<const char*> fieldNames) {
  auto list = shell::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
  for (const char* name : fieldNames) list->Fields().Append(name, ado::adVarChar, kListFieldSize);
  // Opened only after every field is appended, since ADO takes new fields on a recordset only
  // before it opens.
  list->Open();
  return list;
}

}  // namespace

std::shared_ptr<ado::Recordset> NewTemplateList() {
  return NewList({kEntryIdField, kStoreIdField, kSubjectField, kCategoriesField});
}

std::shared_ptr<ado::Recordset> NewCategoryList() {
  return NewList({kCategoryField});
}

}  // namespace Quillset
