// The per-user settings store behind Visual Basic's GetSetting, SaveSetting, DeleteSetting
// and GetAllSettings: text values under an application, a section and a key, names compared
// without letter case. It lives in one JSON file of the machine's sandbox, read when the
// store is made and replaced whole after every change (never rewritten in place, so that it is
// never seen half-written), so the host and tests can prepare and inspect it; a test reads
// and sets values through the same calls as the add-in.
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
  // Reads the file when it exists; an unreadable file, a directory, or a file nested deeper
  // than 64 objects and arrays, raises std::runtime_error naming the path.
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

  // A change that cannot be saved (a read-only file, a full disk, an entry of the file that is
  // not an object where sections or keys belong) raises error 5 naming the file, leaves the
  // file and the stored values as they were, and is remembered here for the host to report:
  // the first such failure ("could not be saved to FILE: REASON"), empty while every change
  // was saved.
  const std::string& SaveFailure() const { return saveFailure_; }

 private:
  // The parsed file, kept inside settings_store.cpp so that the JSON library stays out of
  // every unit that reaches the machine.
  struct Settings;

  // Writes the settings over the file; when that fails, takes back the change (the settings
  // as they were before it) and fails.
  void WriteOrUndo(Settings before);
  [[noreturn]] void Fail(const std::string& reason);

  std::filesystem::path file_;
  std::unique_ptr<Settings> settings_;
  std::string saveFailure_;
};

}  // namespace win
