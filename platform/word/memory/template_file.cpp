/*
 * Turns the JSON text of a template file into a TemplateDefinition and checks its shape while
 * reading it. Any departure raises error 5151 through Unreadable: text that cannot be parsed, a
 * missing or non-string required field, a nested popup, or an empty bar, object or member.
 */
#include "platform/word/memory/template_file.h"

#include <nlohmann/json.hpp>

#include "platform/vb/error.h"

namespace word::memory {

namespace {

using Json = nlohmann::json;

constexpr vb::Long kUnreadableDocument = 5151;

[[noreturn]] void Unreadable() {
  vb::Raise(kUnreadableDocument,
            "Word was unable to read this document. It may be corrupt.");
}

// A missing optional key gives empty text. A key that is present but holds anything other than a
// string raises, even when the key is optional.
std::string TextOf(const Json& object, const char* key, bool required) {
  if (!object.contains(key)) {
    if (required) Unreadable();
    return {};
  }
  if (!object[key].is_string()) Unreadable();
  return object[key].get<std::string>();
}

TemplateControl ControlOf(const Json& json, bool inPopup) {
  if (!json.is_object()) Unreadable();
  TemplateControl control;
  control.caption = TextOf(json, "caption", true);
  control.tooltip = TextOf(json, "tooltip", false);
  if (json.contains("entries")) {
    // Popups hold buttons only, as the add-in's own bars do.
    if (inPopup || !json["entries"].is_array()) Unreadable();
    control.popup = true;
    for (const Json& entry : json["entries"]) control.entries.push_back(ControlOf(entry, true));
    return control;
  }
  // Without "calls" this falls back to a null value, which fails the object check, so every button
  // needs "calls".
  const Json& calls = json.contains("calls") ? json["calls"] : Json();
  if (!calls.is_object()) Unreadable();
  control.object = TextOf(calls, "object", true);
  control.member = TextOf(calls, "member", true);
  if (control.object.empty() || control.member.empty()) Unreadable();
  return control;
}

}  // namespace

TemplateDefinition ParseTemplateFile(const std::string& text) {
  // With exceptions off, invalid text parses to a discarded value, which is no object. The check
  // below then raises 5151 instead of a JSON exception.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || !json.contains("controls") || !json["controls"].is_array()) {
    Unreadable();
  }
  TemplateDefinition definition;
  definition.bar = TextOf(json, "bar", true);
  if (definition.bar.empty()) Unreadable();
  for (const Json& control : json["controls"]) {
    definition.controls.push_back(ControlOf(control, false));
  }
  return definition;
}

}  // namespace word::memory
