// Plain text made safe to stand in HTML.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "&", "<" and ">" as entities; with `quotes` also '"' and "'", for text that may land inside
// an attribute.
std::string EscapeHtml(std::string_view text, bool quotes = false);

}  // namespace engine
