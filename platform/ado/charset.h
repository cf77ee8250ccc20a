// The character sets of a text Stream: how its text becomes bytes and back. "Unicode" (ADO's
// default) is UTF-16 little-endian; the ANSI names all mean Windows-1252, as on the machines
// the add-in runs on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/integer_types.h"

namespace ado {

enum class Charset { Unicode, Utf8, Ansi };

// "Unicode", "utf-8", "Windows-1252", "iso-8859-1", "us-ascii" (letter case ignored).
std::optional<Charset> CharsetNamed(std::string_view name);

std::string Encode(Charset charset, std::string_view text);
// Decodes up to `count` characters (all when negative) from the bytes; `used` receives the
// number of bytes they took. Bytes that do not decode become U+FFFD.
std::string Decode(Charset charset, std::string_view bytes, vb::Long count, std::size_t& used);

// What a text stream starts with when text is first written into it.
std::string_view ByteOrderMark(Charset charset);

}  // namespace ado
