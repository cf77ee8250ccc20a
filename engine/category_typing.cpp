#include "engine/category_typing.h"

#include <vector>

#include "engine/category_combos.h"
#include "engine/category_text.h"
#include "engine/template_lists.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace {

bool HasComma(const std::string& text) {
  return vb::InStr(text, ",") > 0;
}

// Rewrites every category as the prefix followed by it; a text grown past the field's size
// is refused by the list and ends the typing step.
void PrefixEveryCategory(ado::Recordset& list, const std::string& prefix) {
  if (list.RecordCount() == 0) return;
  for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
    list.Fields().Item(Quillset::kCategoryField).SetValue(prefix + Quillset::CategoryText(list));
    list.Update();
  }
}

}  // namespace

namespace basGlobals {

void CopyCategoryRecords(ado::Recordset& from, ado::Recordset& to) {
  if (from.RecordCount() > 0) {
    for (from.MoveFirst(); !from.Eof(); from.MoveNext()) {
      to.AddNew({Quillset::kCategoryField}, {from.Fields().Item(Quillset::kCategoryField).Value()});
    }
  }
  if (to.RecordCount() > 0) to.MoveFirst();
}

void RemoveTypedCategories(ado::Recordset& list, const std::string& text,
                           const std::string& previousText) {
  std::vector<std::string> typed = vb::Split(text, ",");
  // The last item is the one being edited: it stays on offer as a replacement.
  if (Quillset::TrailingCommaRemoved(text, previousText) && !typed.empty()) typed.pop_back();

  for (const std::string& item : typed) {
    if (list.RecordCount() == 0) return;
    const std::string category = vb::Trim(item);
    for (list.MoveFirst(); !list.Eof(); list.MoveNext()) {
      if (vb::StrComp(vb::Trim(Quillset::CategoryText(list)), category, vb::vbTextCompare) == 0) {
        list.Delete();
      }
    }
  }
}

void PrefixCategories(ado::Recordset& list, const std::string& text) {
  PrefixEveryCategory(list, text);
}

void PrefixCategoriesToLastComma(ado::Recordset& list, const std::string& text) {
  PrefixEveryCategory(list, vb::Left(text, vb::InStrRev(text, ",")));
}

}  // namespace basGlobals

namespace Quillset {

bool TrailingCommaRemoved(const std::string& text, const std::string& previousText) {
  return !previousText.empty() && vb::Len(previousText) == vb::Len(text) + 1 &&
         vb::Right(previousText, 1) == ",";
}

void ManageCategoryListChange(const std::string& lastCharacter, const std::string& text,
                              const std::string& previousText,
                              const std::shared_ptr<ado::Recordset>& list, forms::ComboBox& combo) {
  try {
    const bool commaRemoved = TrailingCommaRemoved(text, previousText);
    if (lastCharacter != "," && !commaRemoved) return;

    const auto offers = NewCategoryList();
    if (!list || list->RecordCount() == 0) return;
    basGlobals::CopyCategoryRecords(*list, *offers);

    if (vb::Len(text) > 1 && HasComma(text)) {
      basGlobals::RemoveTypedCategories(*offers, text, previousText);
    }
    if (commaRemoved && HasComma(text)) {
      basGlobals::PrefixCategoriesToLastComma(*offers, text);
    } else if (HasComma(text)) {
      basGlobals::PrefixCategories(*offers, text);
    }

    LoadCategoriesFromRS(combo, offers);
    // Closing first makes the open drop-down show the new entries.
    combo.SetDroppedDown(false);
    combo.SetDroppedDown(true);

    // Refilling cleared the text: put back what the user typed, marked as the program's own
    // change so that the window's change handler lets it pass.
    combo.SetTag("Not");
    combo.SetText(text);
    combo.SetTag("");
  } catch (const vb::Error& error) {
    vb::ReportError(error, "Quillset.ManageCategoryListChange", shell::AppTitle());
  }
}

}  // namespace Quillset
