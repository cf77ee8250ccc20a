/*
 * Keeps the forms a script can show by name: registered factories, plus the objects already made
 * from them, in one function-local static catalog. ScriptForm hands back a kept object when there
 * is one, and otherwise builds one and keeps it for later calls. A name with no factory goes to
 * the add-in's default instances, which are never stored. ReleaseScriptForms unloads and drops the
 * kept objects.
 */
#include "host/script/form_catalog.h"

#include <map>
#include <string>

#include "host/script/script_error.h"
#include "platform/forms/default_instances.h"

namespace host {

namespace {
struct Catalog {
  // std::less<> lets find take a string_view without first building a std::string.
  std::map<std::string, FormFactory, std::less<>> factories;
  std::map<std::string, std::shared_ptr<forms::Form>, std::less<>> made;
};
Catalog& TheCatalog() {
  static Catalog catalog;
  return catalog;
}
}  // namespace

void RegisterScriptForm(std::string_view name, FormFactory factory) {
  // Registering a name again replaces its factory; an object already made under that name stays
  // kept and is still what ScriptForm returns.
  TheCatalog().factories[std::string(name)] = std::move(factory);
}

std::shared_ptr<forms::Form> ScriptForm(std::string_view name) {
  Catalog& catalog = TheCatalog();
  if (auto made = catalog.made.find(name); made != catalog.made.end()) return made->second;
  auto factory = catalog.factories.find(name);
  if (factory == catalog.factories.end()) {
    if (auto addinForm = forms::DefaultInstance(name)) return addinForm;
    throw ScriptError("no form is called \"" + std::string(name) + "\"");
  }
  auto form = factory->second();
  catalog.made.emplace(std::string(name), form);
  return form;
}

void ReleaseScriptForms() {
  // Unload first, so that no released form stays on the desktop.
  for (auto& [name, form] : TheCatalog().made) {
    if (form->IsLoaded()) form->Unload();
  }
  TheCatalog().made.clear();
}

}  // namespace host
