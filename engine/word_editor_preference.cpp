// Whether Word edits the mail of Outlook 2000 to 2003: Outlook keeps the choice as an odd
// EditorPreference.
#include "engine/word_editor_preference.h"

#include <cmath>
#include <string>

#include "engine/registry_values.h"
#include "platform/vb/numbers.h"
#include "shell/basWordMail.h"

namespace basGlobals {

namespace {

// "" for a version that keeps no editor preference there.
std::string MailOptionsKey(const std::string& major) {
  if (major == "9") return "Software\\Microsoft\\Office\\9.0\\Outlook\\Options\\Mail\\";
  if (major == "10") return "Software\\Microsoft\\Office\\10.0\\Outlook\\Options\\Mail\\";
  if (major == "11") return "Software\\Microsoft\\Office\\11.0\\Outlook\\Options\\Mail\\";
  return {};
}

}  // namespace

bool IsWordMail() {
  try {
    const std::string key = MailOptionsKey(basWordMail::OutlookVersion());
    if (key.empty()) return false;
    const std::string value = basPSTFileName::GetRegistryValue(basPSTFileName::HKEY_CURRENT_USER,
                                                               key, "EditorPreference");
    // The not-found answer is no number and fails here like any other text.
    if (!vb::IsNumeric(value)) return false;
    return std::fmod(std::trunc(vb::CDbl(value)), 2.0) == 1.0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace basGlobals
