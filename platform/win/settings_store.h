// The per-user settings store behind Visual Basic's GetSetting, SaveSetting, DeleteSetting
// and GetAllSettings: text values under an application, a section and a key, names compared
// without letter case. It lives in one JSON file of the machine's sandbox, so the host and
// tests can prepare and inspect it; a test reads and sets values through the same calls as the
// add-in.
//
// Like the per-user store it stands in for, it never refuses a value: every change counts for
// the session at once and is written to the file after it. Several hosts on one sandbox share
// the file, so a write holds a lock beside it (FILE.save-lock), reads the file as it stands,
// puts in only the values this store set or deleted since its last write, and replaces the
// file whole (never rewritten in place, so that it is never seen half-written). A read, too,
// answers the file as it stands: the file is read again once it changed since this store last
// read it, with this store's changes that the file did not take on top. Saving the value a key
// holds already is no change, so that a window writing back every value it showed does not put
// back what another host changed.
//
// Looking at the file costs a system call, which is worth it for a read the person asked for,
// not for each of the thousand reads of one run of appointments: within an operation
// (OneOperation) the file is looked at once, at its first read or save, and read again only by
// a save, which puts its change into the file as it stands then. A file changed in place
// within a tick of a coarse file clock of the moment it was read may bear the same stamp: its
// bytes are then compared with those read.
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

  // Before a session: a file that cannot be written (read-only, its folder not writable, its
  // lock not to be had) raises std::runtime_error naming it, rather than lose the session's
  // settings.
  void CheckCanBeSaved() const;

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

  // A change the file did not take (a read-only file, a full disk, an entry of the file that is
  // not an object where sections or keys belong) still counts for the session and is tried
  // again with the next change; the file keeps what it held. While such a change is not in the
  // file, this says why, for the host to report ("could not be saved to FILE: REASON", the
  // reason of the last write tried); empty once every change is in the file.
  std::string SaveFailure() const;

  // While one lives, the store looks at the file once, at the first read or save: one operation
  // of the person's (a run of appointments made) reads the settings as they stood at its first
  // look, or at its last save within it (a save reads the file as it stands to put its change in).
  // Operations nest; the outermost counts. Without one, every read and save looks.
  class OneOperation {
   public:
    explicit OneOperation(const SettingsStore& store);
    ~OneOperation();
    OneOperation(const OneOperation&) = delete;
    OneOperation& operator=(const OneOperation&) = delete;

   private:
    const SettingsStore& store_;
  };

 private:
  // The parsed file and the changes not yet written, kept inside settings_store.cpp so that the
  // JSON library stays out of every unit that reaches the machine.
  struct Settings;
  struct Change;

  // Reads the file again when it is no longer the one last read; a file that cannot be read
  // leaves the values last read, as a read never fails.
  void ReadAgainWhenChanged() const;
  void Record(Change change);
  // Writes the changes not yet in the file; the reason when one of them could not be written.
  std::string WriteChanges();
  std::filesystem::path LockFile() const;

  std::filesystem::path file_;
  std::unique_ptr<Settings> settings_;
  std::string lastFailure_;
};

// For tests: while one lives, the stores of this process see file times as a file system that
// keeps whole seconds gives them, the fraction dropped.
class WholeSecondFileTimes {
 public:
  WholeSecondFileTimes();
  ~WholeSecondFileTimes();
  WholeSecondFileTimes(const WholeSecondFileTimes&) = delete;
  WholeSecondFileTimes& operator=(const WholeSecondFileTimes&) = delete;
};

}  // namespace win
