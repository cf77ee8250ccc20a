// The forms that a script can open by name with `show`. Whoever owns a form class registers
// it (tests register their test forms); the catalog makes one object per name and keeps it,
// as Visual Basic keeps a form's default instance. A name the catalog does not know is looked
// up among the default instances the add-in registered (platform/forms/default_instances.h):
// those objects are the add-in's own, so the catalog asks for them each time and keeps none.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace host {

using FormFactory = std::function<std::shared_ptr<forms::Form>()>;

void RegisterScriptForm(std::string_view name, FormFactory factory);
// The form's one object, made on first use (or the add-in's default instance of that name);
// raises ScriptError for a name neither knows.
std::shared_ptr<forms::Form> ScriptForm(std::string_view name);
// Releases every form the catalog made so far (the host does at its end, tests between cases).
// The add-in's default instances are the add-in's to release.
void ReleaseScriptForms();

}  // namespace host
