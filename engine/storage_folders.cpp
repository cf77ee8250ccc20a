#include "engine/storage_folders.h"

#include <string>

#include "engine/known_folders.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kMakerFolder[] = "Tessaly";
constexpr char kProductFolder[] = "Scribbet";

// "<root>Tessaly\Scribbet" for a root ending in "\"; "" for an unknown root, so that no path
// is ever built on an empty one (it would be relative).
std::string FolderPairIn(const std::string& root) {
  if (root.empty()) return "";
  return root + kMakerFolder + "\\" + kProductFolder;
}

// Makes both levels where missing; a level that cannot be made is left to the final test.
// True when the inner folder is there afterwards.
bool MakeFolderPair(const std::string& root) {
  if (root.empty()) return false;
  win::FileSystem& files = win::CurrentMachine().Files();
  const std::string outer = root + kMakerFolder;
  if (!basWindowsFileRelated::FolderExists(outer)) vb::PassOver([&] { files.MkDir(outer); });
  const std::string inner = FolderPairIn(root);
  if (!basWindowsFileRelated::FolderExists(inner)) vb::PassOver([&] { files.MkDir(inner); });
  return files.FolderExists(inner);
}

std::string AppDataRoot() {
  const std::string appData = basWindowsFileRelated::GetAppDataFolder();
  return appData.empty() ? "" : appData + "\\";
}

}  // namespace

namespace basWindowsFileRelated {

bool FolderExists(std::string_view path) {
  return !win::CurrentMachine().Files().Dir(path, win::vbDirectory).empty();
}

std::string StagingFolder() {
  return FolderPairIn(GetTempFolder());
}

bool CreateStorageFolders() {
  try {
    return MakeFolderPair(GetTempFolder());
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basWindowsFileRelated.CreateStorageFolders", shell::AppTitle());
    return false;
  }
}

}  // namespace basWindowsFileRelated

namespace basGlobals {

std::string StorageFolder() {
  return FolderPairIn(AppDataRoot());
}

bool StorageFoldersExist() {
  const std::string root = AppDataRoot();
  if (root.empty()) return false;
  if (!basWindowsFileRelated::FolderExists(root + kMakerFolder)) return false;
  return basWindowsFileRelated::FolderExists(FolderPairIn(root));
}

bool qolmCreateStorageFolders() {
  try {
    return MakeFolderPair(AppDataRoot());
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.qolmCreateStorageFolders", shell::AppTitle());
    return false;
  }
}

std::string ReadFile(std::string_view path) {
  win::FileSystem& files = win::CurrentMachine().Files();
  if (files.Dir(path, win::vbNormal).empty()) return "";
  return files.ReadAllText(path);
}

}  // namespace basGlobals
