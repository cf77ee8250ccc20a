#include "win/registry.h"

#include <algorithm>
#include <utility>

#include "win/name_match.h"

namespace win {

namespace {

// Lower-cased, without empty components: "HKEY_CURRENT_USER\Software\" is
// "hkey_current_user\software".
std::string KeyId(std::string_view key) {
  std::string id;
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t end = key.find('\\', start);
    if (end == std::string_view::npos) end = key.size();
    if (end > start) {
      if (!id.empty()) id += '\\';
      id += AsciiLower(key.substr(start, end - start));
    }
    start = end + 1;
  }
  return id;
}

// True when `id` is `ancestor` itself or a key below it.
bool IsAtOrBelow(const std::string& id, const std::string& ancestor) {
  return id == ancestor ||
         (id.size() > ancestor.size() && id.starts_with(ancestor) && id[ancestor.size()] == '\\');
}

}  // namespace

void Registry::SetValue(std::string_view key, std::string_view name, RegistryValue value) {
  keys_[KeyId(key)][AsciiLower(name)] = std::move(value);
}

std::optional<RegistryValue> Registry::GetValue(std::string_view key, std::string_view name) const {
  const auto values = keys_.find(KeyId(key));
  if (values == keys_.end()) return std::nullopt;
  const auto value = values->second.find(AsciiLower(name));
  if (value == values->second.end()) return std::nullopt;
  return value->second;
}

bool Registry::KeyExists(std::string_view key) const {
  const std::string id = KeyId(key);
  return std::any_of(keys_.begin(), keys_.end(),
                     [&id](const auto& entry) { return IsAtOrBelow(entry.first, id); });
}

void Registry::DeleteKey(std::string_view key) {
  const std::string id = KeyId(key);
  std::erase_if(keys_, [&id](const auto& entry) { return IsAtOrBelow(entry.first, id); });
}

}  // namespace win
