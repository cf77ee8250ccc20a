// Folders and files of the add-in's own: the attachment staging folder under the temporary
// folder, the storage folder (category caches) under the application-data folder, the special
// folders, reading a file whole, and making an attachment's name into a file name that can be
// written to the staging folder. Nothing here keeps state between calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/numbers.h"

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

// True when a file or folder of that path is there.
bool FolderExists(std::string_view path);

// The staging folder "<temp>Tessaly\Scribbet", or "" when the temporary folder is unknown.
std::string StagingFolder();
// Makes the staging folder (both levels) when missing. True when it is there afterwards.
bool CreateStorageFolders();

// The name made fit to be one file name in a folder: "%20" becomes a blank and "#" an
// underscore (letter case ignored), then characters Windows refuses, a reserved device name,
// trailing dots and blanks, and names that would be empty, "." or ".." are made harmless.
std::string RemoveSpecialCharFromFilename(std::string_view name);
// True when the path has fewer than 260 characters.
bool VerifyWindowsPathLlimit(std::string_view path);
// The path when no file is there, else the first free numbered variant (report0.pdf,
// report1.pdf ...); the argument is left holding the result.
std::string GetAttachmentName(std::string& path);
// The path with the number put before the extension of its file name (the last "." after the
// last "\"), or after the name when it has none.
std::string MakeDuplicateFileName(std::string_view path, vb::Long number);
std::string ReverseString(std::string_view text);

}  // namespace basWindowsFileRelated

namespace basGlobals {

// The storage folder "<application data>\Tessaly\Scribbet", or "" when the application-data
// folder is unknown.
std::string StorageFolder();
// True when both levels of the storage folder are there.
bool StorageFoldersExist();
// Makes the storage folder (both levels) when missing. True when it is there afterwards.
bool qolmCreateStorageFolders();
// The file's bytes as ANSI text; "" when there is no such file.
std::string ReadFile(std::string_view path);

}  // namespace basGlobals
