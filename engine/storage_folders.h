// The add-in's own folders: the attachment staging folder under the temporary folder and the
// storage folder (category caches) under the application-data folder, and reading a file
// whole. Nothing here keeps state between calls.
#pragma once

#include <string>
#include <string_view>

namespace basWindowsFileRelated {

// True when a file or folder of that path is there.
bool FolderExists(std::string_view path);

// The staging folder "<temp>Tessaly\Scribbet", or "" when the temporary folder is unknown.
std::string StagingFolder();
// Makes the staging folder (both levels) when missing. True when it is there afterwards.
bool CreateStorageFolders();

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
