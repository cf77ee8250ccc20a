/*
 * Keeps registry values in memory under paths that are lower-cased with their empty components
 * dropped, and keeps each key's first spelling beside them. SetValue fills both maps; GetValue and
 * KeyExists read the values; SubKeys walks the spellings in their lower-cased order; DeleteKey
 * erases a key and everything below it from both maps.
 */
#include "platform/win/registry.h"

#include <algorithm>
#include <utility>

#include "platform/win/name_match.h"

namespace win {

namespace {

// Lower-cased, without empty components: "HKEY_CURRENT_USER\Software\" is
// "hkey_current_user\software".
std::string KeyId(std::string_view key) {
  std::string id;
  std::size_t start = 0;
  // Using "<=" lets the text after the last backslash count as a component. Runs of backslashes
  // give nothing: "A\\\B\" becomes "a\b".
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
  // The backslash check keeps "software2" from counting as below "software".
  return id == ancestor ||
         (id.size() > ancestor.size() && id.starts_with(ancestor) && id[ancestor.size()] == '\\');
}

}  // namespace

// The path without empty components, in the spelling given.
static std::string Spelled(std::string_view key) {
  std::string spelled;
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t end = key.find('\\', start);
    if (end == std::string_view::npos) end = key.size();
    if (end > start) {
      if (!spelled.empty()) spelled += '\\';
      spelled += key.substr(start, end - start);
    }
    start = end + 1;
  }
  return spelled;
}

void Registry::SetValue(std::string_view key, std::string_view name, RegistryValue value) {
  const std::string id = KeyId(key);
  keys_[id][AsciiLower(name)] = std::move(value);
  // try_emplace keeps the spelling from the first call, so later calls with other letter case
  // leave it as it was.
  spellings_.try_emplace(id, Spelled(key));
}

std::vector<std::string> Registry::SubKeys(std::string_view key) const {
  const std::string id = KeyId(key);
  std::vector<std::string> names;
  std::string last;
  for (const auto& [path, spelled] : spellings_) {
    if (!IsAtOrBelow(path, id) || path == id) continue;
    // The component right below the key, in the spelling of the first path that named it.
    std::size_t from = id.size() + 1;
    std::size_t to = path.find('\\', from);
    std::string child = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
    if (child == last) continue;
    last = child;
    // Lowering changes no lengths, so the child starts the same distance from the end in both
    // strings: for id "a", path "a\bc\d" and spelled "A\Bc\D", from=2 and 6-(6-2)=2 give "Bc".
    std::size_t spelledFrom = spelled.size() - (path.size() - from);
    names.push_back(spelled.substr(spelledFrom, child.size()));
  }
  return names;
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
  // Keys above a stored key are never stored themselves; they exist only through the keys below
  // them.
  return std::any_of(keys_.begin(), keys_.end(),
                     [&id](const auto& entry) { return IsAtOrBelow(entry.first, id); });
}

void Registry::DeleteKey(std::string_view key) {
  const std::string id = KeyId(key);
  std::erase_if(keys_, [&id](const auto& entry) { return IsAtOrBelow(entry.first, id); });
  // The spellings go too, so SubKeys no longer lists deleted keys.
  std::erase_if(spellings_, [&id](const auto& entry) { return IsAtOrBelow(entry.first, id); });
}

}  // namespace win
