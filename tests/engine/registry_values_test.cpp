/*
 * Checks that GetRegistryValue answers each stored registry value as text, whatever its stored
 * type. It answers the module's not-found marker when the key or the value is missing or the text
 * is too long. Values are written once into the machine's registry under the full root path. They
 * are then read back through the engine, with the root given separately and the key path relative
 * to it.
 */
#include "engine/registry_values.h"

#include <string>
#include <vector>

#include "addin_fixture.h"
#include "platform/win/registry.h"

namespace {

using RegistryValuesTest = addin_test::AddinTest;

TEST_F(RegistryValuesTest, RegistryValuesAreAnsweredAsText) {
  const std::string key = "HKEY_CURRENT_USER\\Software\\Tessaly\\Scribbet";
  win::Registry& machineRegistry = machine->Registry();
  machineRegistry.SetValue(key, "Text", win::RegistryValue::Text("C:\\Mail\\personal.pst"));
  machineRegistry.SetValue(key, "Empty", win::RegistryValue::Text(""));
  machineRegistry.SetValue(key, "Bytes", win::RegistryValue::Binary(std::string("ab\0c", 4)));
  machineRegistry.SetValue(key, "Number", win::RegistryValue::Number(131073));
  machineRegistry.SetValue(key, "Negative", win::RegistryValue::Number(0xFFFFFFFF));
  // The values at 254 and 255 characters bracket the length limit. The first comes back whole and
  // the second answers the not-found marker.
  machineRegistry.SetValue(key, "Fits", win::RegistryValue::Text(std::string(254, 'x')));
  machineRegistry.SetValue(key, "TooLong", win::RegistryValue::Text(std::string(255, 'x')));
  machineRegistry.SetValue(key, "WideFits",
                           win::RegistryValue::Text(std::string(127, 'x') + "\xc3\xa9"));

  struct Case {
    std::string keyPath;
    std::string name;
    std::string expected;
  };
  const std::string notFound(basPSTFileName::kValueNotFound);
  // The first rows show that a trailing backslash and the letter case of key and value names do
  // not change the answer. Binary data comes back byte for byte, embedded zero included. Numbers
  // come back as decimal text, so 0xFFFFFFFF answers -1.
  const std::vector<Case> cases = {
      {"Software\\Tessaly\\Scribbet", "Text", "C:\\Mail\\personal.pst"},
      {"Software\\Tessaly\\Scribbet\\", "Text", "C:\\Mail\\personal.pst"},
      {"software\\tessaly\\scribbet", "text", "C:\\Mail\\personal.pst"},
      {"Software\\Tessaly\\Scribbet", "Empty", ""},
      {"Software\\Tessaly\\Scribbet", "Bytes", std::string("ab\0c", 4)},
      {"Software\\Tessaly\\Scribbet", "Number", "131073"},
      {"Software\\Tessaly\\Scribbet", "Negative", "-1"},  // read into a signed Long
      {"Software\\Tessaly\\Scribbet", "Fits", std::string(254, 'x')},
      {"Software\\Tessaly\\Scribbet", "TooLong", notFound},
      {"Software\\Tessaly\\Scribbet", "WideFits", std::string(127, 'x') + "\xc3\xa9"},
      {"Software\\Tessaly\\Scribbet", "Missing", notFound},
      {"Software\\Tessaly\\Nowhere", "Text", notFound},
  };
  // The streamed key path and name identify the failing row.
  for (const Case& c : cases) {
    EXPECT_EQ(
        basPSTFileName::GetRegistryValue(basPSTFileName::HKEY_CURRENT_USER, c.keyPath, c.name),
        c.expected)
        << c.keyPath << " " << c.name;
  }
}

}  // namespace
