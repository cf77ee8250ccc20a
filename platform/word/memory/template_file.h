// The stand-in's Word template file (".dot"): JSON naming the template's command bar and its
// controls. docs/word-template.md describes the format.
#pragma once

#include <string>
#include <vector>

namespace word::memory {

// A control of the template's bar: a button calling a method of an automation object, or a
// popup holding such buttons.
struct TemplateControl {
  std::string caption;
  std::string tooltip;
  // A button's action: CreateObject(object), then its method `member` by name.
  std::string object;
  std::string member;
  // A popup's entries (buttons); empty for a button.
  std::vector<TemplateControl> entries;
  bool popup = false;
};

struct TemplateDefinition {
  std::string bar;
  std::vector<TemplateControl> controls;
};

// Raises vb::Error 5151 ("Word was unable to read this document...") when the text is no such
// template.
TemplateDefinition ParseTemplateFile(const std::string& text);

}  // namespace word::memory
