// The per-user settings store behind Visual Basic's GetSetting, SaveSetting, DeleteSetting
// and GetAllSettings: text values under an application, a section and a key, names compared
// without letter case. It lives in one JSON file of the machine's sandbox, read when the
// store is made and written after every change, so the host and tests can prepare and
// inspect it; a test reads and sets values through the same calls as the add-in.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

class SettingsStore {
 public:
  // Reads the file when it exists; an unreadable file raises std::runtime_error.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();

  const std::filesystem::path& File() const { return file_; }

  // The stored value, or the default when there is none.
  std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view defaultValue = {}) const;
  // An empty application, section or key raises error 5.
  void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value);
  // Deleting a section or key that is not stored raises error 5.
  void DeleteSetting(std::string_view app, std::string_view section);
  void DeleteSetting(std::string_view app, std::string_view section, std::string_view key);
  // The section's keys and values in the order they were first saved; none when missing.
  std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                  std::string_view section) const;

 private:
  // The parsed file, kept inside settings_store.cpp so that the JSON library stays out of
  // every unit that reaches the machine.
  struct Settings;

  void Write() const;

  std::filesystem::path file_;
  std::unique_ptr<Settings> settings_;
};

}  // namespace win
