// One registry read, answered as text. A missing key or value, or one the buffers cannot
// take, is answered with the not-found text rather than a failure.
#include "engine/registry_values.h"

#include <cstdint>
#include <string>

#include "platform/win/ansi.h"
#include "platform/win/machine.h"

namespace basPSTFileName {

namespace {

// The text buffer holds 255 characters with the terminating zero.
constexpr std::size_t kTextBufferCharacters = 255;

}  // namespace

std::string GetRegistryValue(std::string_view rootKey, std::string_view keyPath,
                             std::string_view valueName) {
  const win::Registry& registry = win::CurrentMachine().Registry();
  std::string key(rootKey);
  if (!keyPath.empty() && keyPath.front() != '\\') key += "\\";
  key += keyPath;
  if (!registry.KeyExists(key)) return std::string(kValueNotFound);
  const std::optional<win::RegistryValue> value = registry.GetValue(key, valueName);
  if (!value) return std::string(kValueNotFound);

  switch (value->kind) {
    case win::RegistryValue::Kind::Text:
      // The system hands the text over as ANSI.
      if (win::ToAnsi(value->data).size() + 1 > kTextBufferCharacters) {
        return std::string(kValueNotFound);
      }
      return value->data;
    case win::RegistryValue::Kind::Binary:
      return win::FromAnsi(value->data);
    case win::RegistryValue::Kind::Number:
      // Read into a signed Long.
      return std::to_string(static_cast<std::int32_t>(value->number));
  }
  return std::string(kValueNotFound);
}

}  // namespace basPSTFileName
