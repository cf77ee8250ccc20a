// Helpers shared by the ADO tests: recordsets built in memory, and the golden files beside
// these tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"

namespace ado_test {

// An open category list (one text field, strCategory, of 1000 characters) with the names.
inline std::unique_ptr<ado::Recordset> CategoryList(std::initializer_list<std::string> names) {
  auto list = std::make_unique<ado::Recordset>();
  list->Fields().Append("strCategory", ado::adVarChar, 1000);
  list->Open();
  for (const std::string& name : names) list->AddNew({"strCategory"}, {name});
  return list;
}

// The values of one field over the recordset's view, from its first row; "(null)" for Null.
inline std::vector<std::string> Column(ado::Recordset& recordset, std::string_view field) {
  std::vector<std::string> values;
  if (recordset.RecordCount() == 0) return values;
  for (recordset.MoveFirst(); !recordset.Eof(); recordset.MoveNext()) {
    const ado::Variant value = recordset.Fields()(field).Value();
    values.push_back(value.IsNull() ? "(null)" : value.ToText());
  }
  return values;
}

// The recordset saved into a fresh stream, read back as text.
inline std::string SavedText(ado::Recordset& recordset) {
  ado::Stream stream;
  stream.Open();
  recordset.Save(stream, ado::adPersistXML);
  stream.SetPosition(0);
  return stream.ReadText();
}

// Opens the recordset from the text, through a stream as the add-in does.
inline void OpenFromText(ado::Recordset& recordset, const std::string& text) {
  ado::Stream stream;
  stream.Open();
  stream.WriteText(text);
  stream.SetPosition(0);
  recordset.Open(stream);
}

inline std::string GoldenFile(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace ado_test
