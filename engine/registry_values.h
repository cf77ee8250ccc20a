// One registry read: a value as text.
#pragma once

#include <string>
#include <string_view>

namespace basPSTFileName {

inline constexpr std::string_view HKEY_CURRENT_USER = "HKEY_CURRENT_USER";
inline constexpr std::string_view kValueNotFound = "Error: Key or Value Not Found.";

// The registry value as text (a text value, raw bytes as characters, a 32-bit number as its
// decimal text), or kValueNotFound when the key or value is missing, of another kind, or a
// text too long for the 255-character buffer.
std::string GetRegistryValue(std::string_view rootKey, std::string_view keyPath,
                             std::string_view valueName);

}  // namespace basPSTFileName
