#include "engine/category_list.h"

#include <cstdint>
#include <cstring>

#include "engine/template_lists.h"
#include "platform/ado/text_compare.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace Quillset {

namespace {

// Trim: blanks only, tabs and line breaks stay.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The split of AddCategoriesToList: each comma-separated name, trimmed, that `holds` does not
// find is added as a row; `added` hears of it. A failure is reported and ends the split; false
// then.
template <class Holds, class Added>
bool AddNames(const std::string& categories, ado::Recordset& list, Holds holds, Added added) {
  try {
    if (TrimBlanks(categories).empty()) return true;
    std::string_view rest = categories;
    for (;;) {
      const std::size_t comma = rest.find(',');
      const std::string_view name = TrimBlanks(rest.substr(0, comma));
      if (!holds(name)) {
        list.AddNew();
        try {
          list.Fields()(kCategoryField).SetValue(ado::Variant(name));
          list.Update();
        } catch (const vb::Error&) {
          // A refused name must not linger as an empty row that a later move would commit.
          vb::PassOver([&] { list.CancelUpdate(); });
          throw;
        }
        added(name);
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.AddCategoriesToList", shell::AppTitle());
    return false;
  }
  return true;
}

}  // namespace

void AddCategoriesToList(const std::string& categories, ado::Recordset& categoryList) {
  AddNames(
      categories, categoryList,
      [&](std::string_view name) { return CategoryInList(categoryList, kCategoryField, name); },
      [](std::string_view) {});
}

bool CategoryInList(const ado::Recordset& list, std::string_view field, std::string_view value) {
  try {
    const auto clone = list.Clone();
    clone->SetFilter(std::string(field) + " = '" + vb::Replace(value, "'", "''") + "'");
    return !clone->Eof();
  } catch (const vb::Error& error) {
    vb::ReportError(error, "CategoryInList", shell::AppTitle());
    return false;
  }
}

IndexedCategoryList::IndexedCategoryList(ado::Recordset& list) : list_(list) {
  for (const auto rows = list.Clone(); !rows->Eof(); rows->MoveNext()) {
    const ado::Variant name = rows->Fields()(kCategoryField).Value();
    if (const auto* text = name.GetIf<std::string>()) foldedNames_.insert(ado::FoldCase(*text));
  }
}

void IndexedCategoryList::AddCategories(const std::string& categories) {
  // Names never leave the list during a scan: a text met before adds nothing new.
  if (doneTexts_.Contains(categories)) return;
  const bool done = AddNames(
      categories, list_,
      [this](std::string_view name) {
        ado::FoldCaseInto(name, scratch_);
        return foldedNames_.contains(scratch_);
      },
      [this](std::string_view name) { foldedNames_.insert(ado::FoldCase(name)); });
  if (done) doneTexts_.Remember(categories);
}

std::size_t RecentTexts::SlotOf(std::string_view text) {
  // Eight bytes at a time, multiplied to spread them: cheap, and good enough for a cache.
  std::uint64_t hash = text.size();
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, text.data() + at, text.size() - at);
  hash = (hash ^ tail) * 0x9E3779B97F4A7C15u;
  return static_cast<std::size_t>(hash >> 54);  // 1024 slots
}

}  // namespace Quillset
