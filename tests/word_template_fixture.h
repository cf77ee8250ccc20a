// The add-in's tests with Word as the e-mail editor of an Outlook 2003, and the shipped Word
// template in the add-in's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "addin_fixture.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/machine.h"
#include "platform/word/document.h"

namespace addin_test {

inline constexpr char kWordTemplate[] = "\\ScribbetQuenlo.dot";
inline constexpr char kTemplateBar[] = "Scribbet Quenlo";

// The bytes of the Word template that ships beside the add-in.
inline std::string ShippedWordTemplate() {
  std::ifstream file(std::string(SCRIBBET_RESOURCES_DIR) + "/ScribbetQuenlo.dot",
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The shipped Word template (or other bytes) in the add-in's folder, as the installer puts it.
inline void InstallWordTemplate(const std::string& bytes = ShippedWordTemplate()) {
  win::Machine& machine = win::CurrentMachine();
  std::filesystem::create_directories(machine.Files().HostPath(machine.Profile().AppPath()));
  machine.Files().WriteAll(machine.Profile().AppPath() + kWordTemplate, bytes);
}

class WordMailTest : public AddinTest {
 protected:
  WordMailTest() {
    outlook.App()->SetVersion("11.0.0.8312");
    outlook.App()->SetWordMail(true);
    std::filesystem::create_directories(
        win::CurrentMachine().Files().HostPath(win::CurrentMachine().Profile().AppPath()));
  }

  static std::string TemplatePath() {
    return win::CurrentMachine().Profile().AppPath() + kWordTemplate;
  }
  // The shipped template in the add-in's folder, or other bytes in its place.
  static void InstallTemplate(const std::string& bytes = ShippedTemplate()) {
    InstallWordTemplate(bytes);
  }
  static std::string ShippedTemplate() { return ShippedWordTemplate(); }

  // A new mail open in its item window, which is the active one.
  std::shared_ptr<outlook::Inspector> OpenNewMail() {
    outlook.App()->CreateItem(outlook::olMailItem)->Display();
    return outlook.App()->ActiveInspector();
  }

  static std::shared_ptr<word::Document> WordDocumentOf(
      const std::shared_ptr<outlook::Inspector>& inspector) {
    return std::dynamic_pointer_cast<word::Document>(inspector->WordEditor());
  }
  static std::shared_ptr<office::CommandBar> TemplateBarOf(
      const std::shared_ptr<outlook::Inspector>& inspector) {
    return WordDocumentOf(inspector)->CommandBars()->Item(kTemplateBar);
  }
};

}  // namespace addin_test
