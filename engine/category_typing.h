// Category typing in the save windows' category combo: after each comma the drop-down offers
// the known categories not typed yet, each prefixed with what was typed, so that picking one
// completes the text.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/forms/combo_box.h"

namespace basGlobals {

// Adds a copy of every record of one category list to another, then goes to its first record.
void CopyCategoryRecords(ado::Recordset& from, ado::Recordset& to);
// Deletes the categories already typed (trimmed, letter case ignored); while the last item is
// being edited (a trailing comma just removed) that item stays on offer.
void RemoveTypedCategories(ado::Recordset& list, const std::string& text,
                           const std::string& previousText);
// Puts the text in front of every category.
void PrefixCategories(ado::Recordset& list, const std::string& text);
// Puts the text up to and including its last comma in front of every category.
void PrefixCategoriesToLastComma(ado::Recordset& list, const std::string& text);

}  // namespace basGlobals

namespace Quillset {

// True when the change removed a trailing comma: the previous text is one character longer
// and ends with ",".
bool TrailingCommaRemoved(const std::string& text, const std::string& previousText);

// The typing step, run from the combo's change event with the text's last character, the text
// and the text before the change; refills the combo from the window's list and opens its
// drop-down, keeping the typed text. Failures are reported.
void ManageCategoryListChange(const std::string& lastCharacter, const std::string& text,
                              const std::string& previousText,
                              const std::shared_ptr<ado::Recordset>& list, forms::ComboBox& combo);

}  // namespace Quillset
