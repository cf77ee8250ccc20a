// The names under which a template's attachments arrive in the target: clean, and clashing
// with nothing already there.
#pragma once

#include <string>

#include "platform/outlook/item.h"

namespace basGlobals {

// A file name that clashes neither with the target's attachments nor with a second template
// attachment of the same name: "_1", "_2" ... is put before the last "." (at the end of a
// name without one) until it is free. The HTML's references to this attachment ("src" values
// naming the file, "cid:" references by its content id) are rewritten to the new name; other
// text is left alone.
std::string GetUniqueAttachmentName(const std::string& fileName, const std::string& contentId,
                                    outlook::Item& templateItem, outlook::Item& target,
                                    std::string& html);

// The name without \ / : * ? " < > |.
std::string RemoveSpecChars(const std::string& name);

}  // namespace basGlobals
