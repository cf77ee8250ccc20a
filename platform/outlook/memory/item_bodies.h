// How a saved item's bodies are completed when only some are given (the mailbox file and the
// message files read them so): a body left out is what the others give, the plain body what
// the HTML or RTF body shows, the HTML and RTF bodies the plain body's text.
#pragma once

#include <optional>
#include <string>

#include "platform/outlook/constants.h"
#include "platform/outlook/memory/item.h"

namespace outlook::memory {

// Fills the three bodies of the content and answers the format the richest body given implies
// (HTML, else rich text, else plain); the caller keeps an explicit format over it.
OlBodyFormat FillBodies(ItemContent& content, std::optional<std::string> body,
                        std::optional<std::string> html, std::optional<std::string> rtf);

}  // namespace outlook::memory
