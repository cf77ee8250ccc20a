// What each kind of item is: its message class, the folder a new one is saved in, the word the
// transcript calls it by, and which members it has (the others fail with 438, as late binding
// does).
#pragma once

#include <string>
#include <string_view>

#include "outlook/constants.h"

namespace outlook::memory {

std::string MessageClassOf(OlObjectClass kind);
// The item a folder of that default item type holds ("IPM.Note" for mail folders).
std::string MessageClassOf(OlItemType type);
// The kind CreateItem and Items.Add make; error 5 for a type the stand-in does not make.
OlObjectClass KindOf(OlItemType type);
// The default folder a new item of the kind is saved in (drafts for mail and posts).
OlDefaultFolders SaveFolderOf(OlObjectClass kind);
// The kind of item a new folder of that type holds (Folders.Add); error 5 for other values.
OlItemType ItemTypeOfFolder(OlDefaultFolders type);
// "mail", "post", "appointment", "task", "contact", "note", "meeting request".
std::string KindName(OlObjectClass kind);

// Whether the kind has the member (a member name of the Item interface).
bool KindHasMember(OlObjectClass kind, std::string_view member);

}  // namespace outlook::memory
