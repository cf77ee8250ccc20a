/*
 * Boolean settings are stored as the words "True" and "False". SharingEnabled reads one of them,
 * SetCheckBox turns stored text into a check-box state, and SaveCheckBox writes a box's state
 * back. The text comparisons use StrComp in text mode, so letter case is ignored.
 */
#include "engine/sharing_switch.h"

#include "platform/forms/constants.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {
bool SameWord(std::string_view text, std::string_view word) {
  return vb::StrComp(text, word, vb::vbTextCompare) == 0;
}
}  // namespace

bool SharingEnabled() {
  try {
    // "TRUE" and "true" both count as on, while "1" or "" count as off.
    return SameWord(settings::Get(settings::SharedTemplates), "True");
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.SharingEnabled", shell::AppTitle());
    return false;
  }
}

void SetCheckBox(const std::string& text, forms::CheckBox& checkBox, int defaultState) {
  if (SameWord(text, "False")) {
    checkBox.SetValue(forms::vbUnchecked);
  } else if (SameWord(text, "True")) {
    checkBox.SetValue(forms::vbChecked);
  } else {
    checkBox.SetValue(defaultState);
  }
}

void SaveCheckBox(std::string_view key, const forms::CheckBox& checkBox) {
  switch (checkBox.Value()) {
    case forms::vbUnchecked:
      settings::Save(key, "False");
      break;
    case forms::vbChecked:
      settings::Save(key, "True");
      break;
    default:  // greyed: the user has not decided
      break;
  }
}

}  // namespace basGlobals
