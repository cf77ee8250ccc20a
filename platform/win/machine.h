// The machine: one Windows user's profile with the services the add-in calls (file system,
// settings store, registry, clipboard, shell, file dialogs, notification area, keyboard). Each
// test gets a fresh one through ScopedMachine; the host makes one on a sandbox folder of its
// choosing and installs it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/win/clipboard.h"
#include "platform/win/file_dialogs.h"
#include "platform/win/file_system.h"
#include "platform/win/keyboard.h"
#include "platform/win/notification_area.h"
#include "platform/win/profile.h"
#include "platform/win/registry.h"
#include "platform/win/settings_store.h"
#include "platform/win/shell.h"
#include "platform/win/window_position.h"

namespace win {

class Machine {
 public:
  // The sandbox folder is made when missing; the settings are read from settings.json in it
  // (beside the drives, out of the add-in's reach), and the profile folders are made.
  explicit Machine(std::filesystem::path sandbox);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const std::filesystem::path& Sandbox() const { return sandbox_; }

  // Qualified type names: the members are named after their types.
  win::Profile& Profile() { return profile_; }
  win::FileSystem& Files() { return files_; }
  win::SettingsStore& Settings() { return settings_; }
  win::Registry& Registry() { return registry_; }
  win::Clipboard& Clipboard() { return clipboard_; }
  win::Shell& Shell() { return shell_; }
  win::FileDialogs& FileDialogs() { return fileDialogs_; }
  win::NotificationArea& NotificationArea() { return notificationArea_; }
  win::Keyboard& Keyboard() { return keyboard_; }
  win::WindowBands& WindowBands() { return windowBands_; }

  // Makes every profile folder (and the add-in's folder) that is set and missing; for a
  // test that changed the user name or a folder and wants it there.
  void CreateProfileFolders();

 private:
  std::filesystem::path sandbox_;
  win::Profile profile_;
  win::FileSystem files_;
  win::SettingsStore settings_;
  win::Registry registry_;
  win::Clipboard clipboard_;
  win::Shell shell_;
  win::FileDialogs fileDialogs_;
  win::NotificationArea notificationArea_;
  win::Keyboard keyboard_;
  win::WindowBands windowBands_;
};

// The machine installed for this process; std::logic_error when there is none.
Machine& CurrentMachine();
// Installs a machine (nullptr for none) and returns the previous one.
Machine* SetCurrentMachine(Machine* machine);

// A fresh machine in a new temporary host folder, current while the guard lives; the guard
// then restores the previous machine and removes the folder.
class ScopedMachine {
 public:
  ScopedMachine();
  ~ScopedMachine();
  ScopedMachine(const ScopedMachine&) = delete;
  ScopedMachine& operator=(const ScopedMachine&) = delete;

  Machine& operator*() { return *machine_; }
  Machine* operator->() { return machine_.get(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Machine> machine_;
  Machine* previous_ = nullptr;
};

}  // namespace win
