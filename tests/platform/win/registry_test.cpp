/*
 * Checks win::Registry, which keeps number, text and binary values under backslash-separated key
 * paths. Keys and value names are compared without letter case, and a trailing backslash is
 * ignored. A key exists when it, or any key below it, holds a value. DeleteKey removes a key with
 * everything below it. SubKeys lists the keys directly beneath a key, each once.
 */
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include "platform/win/machine.h"

namespace {

const char* const kMail =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\Options\\Mail";

TEST(WinRegistry, KeepsValuesOfEachKindUnderKeysAndNamesWithoutLetterCase) {
  win::ScopedMachine machine;
  win::Registry& registry = machine->Registry();
  registry.SetValue(kMail, "EditorPreference", win::RegistryValue::Number(131073));
  registry.SetValue(kMail, "Signature", win::RegistryValue::Text("Regards"));
  // A binary value keeps its embedded NUL: all three bytes come back.
  registry.SetValue(kMail, "Blob", win::RegistryValue::Binary(std::string("a\0b", 3)));
  // The empty name holds the key's default value.
  registry.SetValue(kMail, "", win::RegistryValue::Text("default"));

  // Other letter case and a trailing backslash name the same key.
  const char* const mailOtherCase =
      "hkey_current_user\\SOFTWARE\\microsoft\\office\\11.0\\outlook\\options\\mail\\";
  EXPECT_EQ(registry.GetValue(mailOtherCase, "editorpreference"),
            win::RegistryValue::Number(131073));
  EXPECT_EQ(registry.GetValue(kMail, "SIGNATURE"), win::RegistryValue::Text("Regards"));
  EXPECT_EQ(registry.GetValue(kMail, "Blob")->data, std::string("a\0b", 3));
  EXPECT_EQ(registry.GetValue(kMail, "Blob")->kind, win::RegistryValue::Kind::Binary);
  EXPECT_EQ(registry.GetValue(kMail, "")->data, "default");

  // Saving under another spelling replaces the value rather than adding a second one.
  registry.SetValue(kMail, "editorPREFERENCE", win::RegistryValue::Number(131072));
  EXPECT_EQ(registry.GetValue(kMail, "EditorPreference")->number, 131072u);

  EXPECT_FALSE(registry.GetValue(kMail, "Missing"));
  // The same path under another version number is another key, so nothing is found there.
  EXPECT_FALSE(
      registry.GetValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\10.0\\Outlook"
                        "\\Options\\Mail",
                        "EditorPreference"));
}

TEST(WinRegistry, KeysExistAboveTheirValuesAndDeleteWithWhatIsBelow) {
  win::ScopedMachine machine;
  win::Registry& registry = machine->Registry();
  registry.SetValue(kMail, "EditorPreference", win::RegistryValue::Number(1));
  registry.SetValue("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\Options-Old",
                    "Kept", win::RegistryValue::Number(2));

  EXPECT_TRUE(registry.KeyExists(kMail));
  EXPECT_TRUE(registry.KeyExists("HKEY_CURRENT_USER\\Software\\Microsoft"));
  // A partial component is no key: "Micro" does not match "Microsoft".
  EXPECT_FALSE(registry.KeyExists("HKEY_CURRENT_USER\\Software\\Micro"));
  EXPECT_FALSE(registry.KeyExists("HKEY_LOCAL_MACHINE\\Software"));

  // Deletes Options and Mail below it, but not Options-Old, which shares only a prefix of the
  // name.
  registry.DeleteKey("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\OPTIONS");
  EXPECT_FALSE(registry.KeyExists(kMail));
  EXPECT_FALSE(registry.GetValue(kMail, "EditorPreference"));
  EXPECT_TRUE(registry.GetValue(
      "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Outlook\\Options-Old", "Kept"));
  // Deleting a key that does not exist raises nothing.
  registry.DeleteKey("HKEY_CURRENT_USER\\Nothing\\Here");
}

}  // namespace

// A Registry built directly, with no ScopedMachine, works the same way.
TEST(WinRegistry, ListsSubKeysOnceEachInTheirFirstSpelling) {
  win::Registry registry;
  const std::string addins = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\Addins";
  registry.SetValue(addins + "\\Scribbet.Connect", "LoadBehavior", win::RegistryValue::Number(3));
  // The other spelling names the same subkey, which is listed once under its first spelling.
  // Deeper is not direct and Addins_Elsewhere is no child, so neither appears. Other.Addin comes
  // first though it was added later.
  registry.SetValue(addins + "\\SCRIBBET.CONNECT", "FriendlyName", win::RegistryValue::Text("x"));
  registry.SetValue(addins + "\\Other.Addin\\Deeper", "", win::RegistryValue::Text("y"));
  registry.SetValue(addins + "_Elsewhere\\Not.Below", "", win::RegistryValue::Text("z"));
  EXPECT_EQ(registry.SubKeys(addins),
            (std::vector<std::string>{"Other.Addin", "Scribbet.Connect"}));
  EXPECT_TRUE(registry.SubKeys(addins + "\\Missing").empty());
}
