// The registry, as far as the add-in reads it: keys named by their full path text
// ("HKEY_CURRENT_USER\Software\Microsoft\Office\11.0\Outlook\Options\Mail", letter case
// ignored, a trailing "\" allowed) holding named values of three kinds. Tests and the host
// write it; the add-in only reads. Kept in memory for the machine's life.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

struct RegistryValue {
  // Numbered as the registry numbers the kinds.
  enum class Kind { Text = 1, Binary = 3, Number = 4 };

  Kind kind = Kind::Text;
  std::string data;          // the text (UTF-8) or the raw bytes
  std::uint32_t number = 0;  // a 32-bit number

  static RegistryValue Text(std::string text) { return {Kind::Text, std::move(text), 0}; }
  static RegistryValue Binary(std::string bytes) { return {Kind::Binary, std::move(bytes), 0}; }
  static RegistryValue Number(std::uint32_t number) { return {Kind::Number, {}, number}; }

  bool operator==(const RegistryValue&) const = default;
};

class Registry {
 public:
  // Makes the key (and the keys above it) when missing. The empty name is the key's default
  // value.
  void SetValue(std::string_view key, std::string_view name, RegistryValue value);
  std::optional<RegistryValue> GetValue(std::string_view key, std::string_view name) const;
  // A key exists once a value was set in it or in a key below it.
  bool KeyExists(std::string_view key) const;
  // Deletes the key with every key below it; nothing happens when it is missing.
  void DeleteKey(std::string_view key);
  // The names of the keys directly below the key, as first spelled, in order without letter
  // case (RegEnumKey).
  std::vector<std::string> SubKeys(std::string_view key) const;

 private:
  // Keys and names are held lower-cased; a key is its components joined by "\".
  std::map<std::string, std::map<std::string, RegistryValue>> keys_;
  // Each key's path as first spelled, by its lower-cased path.
  std::map<std::string, std::string> spellings_;
};

}  // namespace win
