// The folders the system names for the user: the temporary folder and the special folders.
#pragma once

#include <cstdint>
#include <string>

namespace basWindowsFileRelated {

// Special folder numbers (the shell's CSIDL values) the add-in asks for.
inline constexpr std::int32_t kCsidlPersonal = 5;  // the user's documents
inline constexpr std::int32_t kCsidlAppData = 26;  // the per-user roaming application data

// The user's temporary folder with its trailing "\", or "" when the platform gives none.
std::string GetTempFolder();
// The special folder's path without a trailing "\"; "" for a number the shell does not know
// or a folder that is not there.
std::string GetSpecialFolderPath(std::int32_t folder);
// GetSpecialFolderPath(26).
std::string GetAppDataFolder();

}  // namespace basWindowsFileRelated
