#include "engine/known_folders.h"

#include <string>

#include "engine/storage_folders.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/win/machine.h"
#include "platform/win/windows_path.h"

namespace basWindowsFileRelated {

std::string GetTempFolder() {
  try {
    // The whole path however long, rather than "" when it outgrows a fixed buffer: an unknown
    // temporary folder stops every attachment copy.
    std::string folder = win::CurrentMachine().Profile().TempFolder();
    if (!folder.empty() && !folder.ends_with('\\')) folder += '\\';
    return folder;
  } catch (const vb::Error& error) {
    vb::MsgBox("Error number: " + std::to_string(error.Number()) + " " + error.Description(),
               vb::vbInformation, "Error in Archiving Class");
    return "";
  }
}

std::string GetSpecialFolderPath(std::int32_t folder) {
  constexpr std::int32_t kCsidlLocalAppData = 28;
  constexpr std::int32_t kCsidlProfile = 40;

  win::Machine& machine = win::CurrentMachine();
  const win::Profile& profile = machine.Profile();
  std::string path;
  switch (folder) {
    case kCsidlPersonal:
      path = profile.Documents();
      break;
    case kCsidlAppData:
      path = profile.ApplicationData();
      break;
    case kCsidlLocalAppData:
      path = profile.LocalApplicationData();
      break;
    case kCsidlProfile:
      path = profile.UserFolder();
      break;
    default:
      return "";
  }
  if (path.ends_with('\\')) path.pop_back();
  // The shell gives at most MAX_PATH characters, and without the creation flag only a folder
  // that is there.
  if (path.empty() || win::WindowsLength(path) >= win::kMaxPath) return "";
  if (!machine.Files().FolderExists(path)) return "";
  return path;
}

std::string GetAppDataFolder() {
  return GetSpecialFolderPath(kCsidlAppData);
}

}  // namespace basWindowsFileRelated
