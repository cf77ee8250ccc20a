/*
 * Gives each profile folder either the value a test set or a path built from the user name, so
 * changing the user name moves every folder not set explicitly. An override set to an empty text
 * is returned as it is. Environ maps the supported variable names, without letter case, onto these
 * same getters.
 */
#include "platform/win/profile.h"

#include "platform/win/name_match.h"

namespace win {

std::string Profile::UserFolder() const {
  return "C:\\Users\\" + userName_;
}

std::string Profile::ApplicationData() const {
  return applicationData_.value_or(UserFolder() + "\\AppData\\Roaming");
}

std::string Profile::LocalApplicationData() const {
  return localApplicationData_.value_or(UserFolder() + "\\AppData\\Local");
}

std::string Profile::Documents() const {
  return documents_.value_or(UserFolder() + "\\Documents");
}

std::string Profile::TempFolder() const {
  // Unlike the other folders, this one keeps a trailing "\".
  return tempFolder_.value_or(UserFolder() + "\\AppData\\Local\\Temp\\");
}

std::string Profile::AppPath() const {
  return appPath_.value_or("C:\\Program Files\\Scribbet");
}

std::string Profile::Environ(std::string_view name) const {
  // Folding first lets "TeMp" or "USERNAME" match.
  const std::string variable = AsciiLower(name);
  if (variable == "username") return userName_;
  if (variable == "userprofile") return UserFolder();
  if (variable == "appdata") return ApplicationData();
  if (variable == "localappdata") return LocalApplicationData();
  if (variable == "temp" || variable == "tmp") {
    std::string temp = TempFolder();
    // The variable has no trailing "\", except for a drive's own folder ("C:\").
    if (temp.ends_with('\\') && !temp.ends_with(":\\")) temp.pop_back();
    return temp;
  }
  return {};
}

}  // namespace win
