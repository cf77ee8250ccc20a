/*
 * Per-user settings texts under the application name, read and written in the fixed section or in
 * the section named after the current application title.
 */
#include "shell/settings_catalogue.h"

#include "platform/win/machine.h"
#include "shell/shell_globals.h"

namespace settings {

namespace {
// Fetched anew on every call.
win::SettingsStore& Store() { return win::CurrentMachine().Settings(); }
}  // namespace

std::string Get(std::string_view key, std::string_view defaultValue) {
  return Store().GetSetting(std::string(kApplication), std::string(kSection), std::string(key),
                            std::string(defaultValue));
}

void Save(std::string_view key, std::string_view value) {
  Store().SaveSetting(std::string(kApplication), std::string(kSection), std::string(key),
                      std::string(value));
}

std::string GetInTitleSection(std::string_view key, std::string_view defaultValue) {
  // The section follows AppTitle(): "Scribbet Quenlo" until the connection sets "Scribbet", so the
  // same key lands in different sections before and after.
  return Store().GetSetting(std::string(kApplication), shell::AppTitle(), std::string(key),
                            std::string(defaultValue));
}

void SaveInTitleSection(std::string_view key, std::string_view value) {
  Store().SaveSetting(std::string(kApplication), shell::AppTitle(), std::string(key),
                      std::string(value));
}

}  // namespace settings
