// Helpers of the file dialogs.
#pragma once

#include <string>
#include <string_view>

namespace modBrowseForFile {

// The text before the first occurrence of `part` (letter case counts): for a path and its last
// part, the folder with its trailing "\". Raises error 5 when `part` does not occur.
std::string GetFolderPart(std::string_view text, std::string_view part);

}  // namespace modBrowseForFile
