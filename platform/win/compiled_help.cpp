/*
 * Reads a .chm through chm_lib. Open wraps the handle in a unique_ptr whose deleter calls
 * chm_close, so each object owns its handle and can be moved but not copied. HasPage puts a path
 * into the leading-slash form it resolves, and StartPage reads the internal "/#SYSTEM" file and
 * walks its records to the default topic.
 */
#include "platform/win/compiled_help.h"

#include <chm_lib.h>

#include <cstdint>
#include <vector>

namespace win {

namespace {

// The record of the internal "/#SYSTEM" file that names the default topic.
constexpr std::uint16_t kDefaultTopicRecord = 2;

std::uint16_t ReadUInt16(const std::vector<unsigned char>& bytes, std::size_t at) {
  // The value is little-endian: the bytes 0x02, 0x00 read as 2.
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

void CompiledHelp::Close::operator()(chmFile* file) const { chm_close(file); }

std::optional<CompiledHelp> CompiledHelp::Open(const std::filesystem::path& file) {
  chmFile* opened = chm_open(file.c_str());
  if (opened == nullptr) return std::nullopt;
  return CompiledHelp(opened);
}

bool CompiledHelp::HasPage(std::string_view path) const {
  // "Tutorial/Tutorial.htm" and "/Tutorial/Tutorial.htm" both resolve as "/Tutorial/Tutorial.htm";
  // a path ending in "/" is refused before any lookup.
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty() || path.ends_with('/')) return false;
  chmUnitInfo unit{};
  const std::string object = "/" + std::string(path);
  return chm_resolve_object(file_.get(), object.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::string CompiledHelp::StartPage() const {
  chmUnitInfo unit{};
  if (chm_resolve_object(file_.get(), "/#SYSTEM", &unit) != CHM_RESOLVE_SUCCESS) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(unit.length));
  const LONGINT64 read = chm_retrieve_object(file_.get(), &unit, bytes.data(), 0,
                                             static_cast<LONGINT64>(bytes.size()));
  if (read < 0) return {};
  bytes.resize(static_cast<std::size_t>(read));
  // A version number, then records: a code and a length (16 bits each), then the data.
  for (std::size_t at = 4; at + 4 <= bytes.size();) {
    const std::uint16_t code = ReadUInt16(bytes, at);
    const std::size_t length = ReadUInt16(bytes, at + 2);
    at += 4;
    if (at + length > bytes.size()) break;
    if (code == kDefaultTopicRecord) {
      const std::string_view data(reinterpret_cast<const char*>(bytes.data() + at), length);
      // The topic is the text up to the first NUL, or the whole record when it holds none.
      return std::string(data.substr(0, data.find('\0')));
    }
    at += length;
  }
  return {};
}

}  // namespace win
