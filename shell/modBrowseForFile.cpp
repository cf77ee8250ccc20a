#include "shell/modBrowseForFile.h"

#include "platform/vb/text.h"

namespace modBrowseForFile {

std::string GetFolderPart(std::string_view text, std::string_view part) {
  return vb::Left(text, vb::InStr(text, part) - 1);
}

}  // namespace modBrowseForFile
